// SPDX-License-Identifier: MIT
#include "tools/feed/connection_stream.h"

#include <algorithm>
#include <cstring>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

namespace velmora::feedgen {
namespace {

bool ready(int socket, short events, std::chrono::milliseconds timeout) {
    pollfd entry{socket, events, 0};
    int result = 0;
    do {
        result = ::poll(&entry, 1, static_cast<int>(timeout.count()));
    } while (result < 0 && errno == EINTR);
    return result > 0 && (entry.revents & (events | POLLHUP | POLLERR)) != 0;
}

void addressOf(const sockaddr_storage& address, socklen_t length, std::string& ip, int& port) {
    char host[NI_MAXHOST] = {};
    char service[NI_MAXSERV] = {};
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host, service,
                    sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host;
        port = std::atoi(service);
    }
}

} // namespace

ConnectionStream::ConnectionStream(int socket, std::string& arrived,
                                   std::chrono::milliseconds readTimeout,
                                   std::chrono::milliseconds writeTimeout)
    : socket_(socket), arrived_(arrived), readTimeout_(readTimeout), writeTimeout_(writeTimeout) {}

bool ConnectionStream::is_readable() const {
    return !arrived_.empty() || ready(socket_, POLLIN, readTimeout_);
}

bool ConnectionStream::is_writable() const {
    if (!ready(socket_, POLLOUT, writeTimeout_)) {
        return false;
    }
    // A client that has gone reads as an end of stream, which tells a stalled body to give up.
    char byte = 0;
    return ::recv(socket_, &byte, 1, MSG_PEEK | MSG_DONTWAIT) != 0;
}

ssize_t ConnectionStream::read(char* ptr, size_t size) {
    if (!arrived_.empty()) {
        const std::size_t taken = std::min(size, arrived_.size());
        std::memcpy(ptr, arrived_.data(), taken);
        arrived_.erase(0, taken);
        return static_cast<ssize_t>(taken);
    }
    if (!ready(socket_, POLLIN, readTimeout_)) {
        return -1;
    }
    ssize_t got = 0;
    do {
        got = ::recv(socket_, ptr, size, 0);
    } while (got < 0 && errno == EINTR);
    return got;
}

ssize_t ConnectionStream::write(const char* ptr, size_t size) {
    if (!ready(socket_, POLLOUT, writeTimeout_)) {
        return -1;
    }
    ssize_t sent = 0;
    do {
        sent = ::send(socket_, ptr, size, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        addressOf(address, length, ip, port);
    }
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        addressOf(address, length, ip, port);
    }
}

} // namespace velmora::feedgen
