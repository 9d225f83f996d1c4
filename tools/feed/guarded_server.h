// SPDX-License-Identifier: MIT
#pragma once

#include "tools/feed/listen_address.h"

#include <chrono>
#include <functional>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace velmora::feedgen {

// An httplib server that clients sending slowly, or not at all, cannot stop. A connection waits
// for its request head in one waiting room that watches every such connection at once; only a
// complete head goes to the pool of workers, which queues what it cannot take yet. A head that
// is not complete within kHeadDeadline of the connection's opening (or of its previous
// response, on a kept-alive one) is dropped, and each read or write of a worker waits at most
// kIoTimeout.
class GuardedServer : public httplib::Server {
public:
    static constexpr auto kHeadDeadline = std::chrono::seconds(5);
    static constexpr auto kIoTimeout = std::chrono::seconds(5);
    // A head longer than this is dropped too: a feed request takes a few hundred bytes.
    static constexpr std::size_t kHeadLimit = 16 * 1024;

    using Log = std::function<void(const std::string& line)>;

    explicit GuardedServer(Log log);
    ~GuardedServer() override;
    GuardedServer(const GuardedServer&) = delete;
    GuardedServer& operator=(const GuardedServer&) = delete;

    // Binds the listening socket alone (port 0 picks a free one) and returns the address it
    // really listens on; nothing when it cannot, with errno saying why.
    std::optional<ListenAddress> bindTo(const std::string& host, int port);
    // Drops the waiting connections and lets the workers finish; call after httplib's stop().
    void close();

private:
    struct Connection;
    using Clock = std::chrono::steady_clock;

    // Called by httplib for each accepted socket, on the accepting thread: never blocks.
    bool process_and_close_socket(int socket) override;
    void wait(std::unique_ptr<Connection> connection);
    void watch();
    // Reads what is there; false when the connection is to be dropped.
    bool take(Connection& connection);
    void serve(std::unique_ptr<Connection> connection);
    static void drop(std::unique_ptr<Connection> connection);

    Log log_;
    httplib::ThreadPool workers_;
    int wake_ = -1; // an eventfd that brings the waiting room round
    std::mutex mutex_;
    std::vector<std::unique_ptr<Connection>> arrived_;
    bool closed_ = false;
    std::thread room_;
};

} // namespace velmora::feedgen
