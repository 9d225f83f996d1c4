// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <httplib.h>
#include <string>

namespace velmora::feedgen {

// One client connection as httplib reads and writes it: what arrived before a worker took the
// connection (the request head, at least) comes first, then the socket. Each read and each write
// waits at most its timeout, so a client that stops reading or sending frees the worker.
class ConnectionStream : public httplib::Stream {
public:
    ConnectionStream(int socket, std::string& arrived, std::chrono::milliseconds readTimeout,
                     std::chrono::milliseconds writeTimeout);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return socket_; }

private:
    int socket_;
    std::string& arrived_;
    std::chrono::milliseconds readTimeout_;
    std::chrono::milliseconds writeTimeout_;
};

} // namespace velmora::feedgen
