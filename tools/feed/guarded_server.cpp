// SPDX-License-Identifier: MIT
#include "tools/feed/guarded_server.h"

#include "tools/feed/connection_stream.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora::feedgen {
namespace {

// Enough workers that a handful of stalled responses (a fault the server is told to play) leave
// the rest served.
std::size_t workerCount() {
    return std::max(8u, std::thread::hardware_concurrency());
}

// httplib's queue for accepted sockets: handing one to the waiting room is immediate, so it
// runs there and then, on the accepting thread.
class ImmediateQueue : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

// httplib listens with a backlog of 5: a burst of connections would see its SYNs dropped and
// retried a second later, however fast they are accepted.
constexpr int kBacklog = 1024;

bool headComplete(const std::string& bytes) {
    return bytes.find("\r\n\r\n") != std::string::npos || bytes.find("\n\n") != std::string::npos;
}

} // namespace

struct GuardedServer::Connection {
    int socket = -1;
    std::string arrived;
    std::size_t requestsLeft = 0;
    Clock::time_point deadline;
};

GuardedServer::GuardedServer(Log log)
    : log_(std::move(log)), workers_(workerCount()), wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    new_task_queue = [] { return new ImmediateQueue; };
    // What the responses' Keep-Alive header announces: the time a kept-alive connection has for
    // its next head.
    set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(kHeadDeadline).count());
    // httplib's default turns SO_REUSEPORT on, which lets a second server bind a port that one
    // already listens on and share its clients. SO_REUSEADDR alone only lets a restarted server
    // take the port over from connections still closing; Linux refuses it a port in use.
    set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    room_ = std::thread([this] { watch(); });
}

GuardedServer::~GuardedServer() {
    close();
    ::close(wake_);
}

std::optional<ListenAddress> GuardedServer::bindTo(const std::string& host, int port) {
    errno = 0;
    const bool bound = port == 0 ? bind_to_any_port(host) > 0 : bind_to_port(host, port);
    if (!bound) {
        return std::nullopt;
    }
    ::listen(svr_sock_, kBacklog);
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(svr_sock_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return ListenAddress{host, port};
    }
    char name[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET6) {
        const auto* six = reinterpret_cast<const sockaddr_in6*>(&address);
        inet_ntop(AF_INET6, &six->sin6_addr, name, sizeof name);
        return ListenAddress{"[" + std::string(name) + "]", ntohs(six->sin6_port)};
    }
    const auto* four = reinterpret_cast<const sockaddr_in*>(&address);
    inet_ntop(AF_INET, &four->sin_addr, name, sizeof name);
    return ListenAddress{name, ntohs(four->sin_port)};
}

void GuardedServer::close() {
    {
        const std::lock_guard lock(mutex_);
        if (closed_) {
            return;
        }
        closed_ = true;
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
    room_.join();
    workers_.shutdown();
}

bool GuardedServer::process_and_close_socket(int socket) {
    // Header and body leave as two writes; without this the second waits on the client's
    // delayed acknowledgement.
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    auto connection = std::make_unique<Connection>();
    connection->socket = socket;
    connection->requestsLeft = keep_alive_max_count_;
    wait(std::move(connection));
    return true;
}

void GuardedServer::wait(std::unique_ptr<Connection> connection) {
    connection->deadline = Clock::now() + kHeadDeadline;
    {
        const std::lock_guard lock(mutex_);
        if (!closed_) {
            arrived_.push_back(std::move(connection));
        }
    }
    if (connection) {
        drop(std::move(connection));
        return;
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
}

void GuardedServer::watch() {
    std::vector<std::unique_ptr<Connection>> waiting;
    std::vector<pollfd> entries;
    for (;;) {
        {
            const std::lock_guard lock(mutex_);
            if (closed_) {
                break;
            }
            for (auto& connection : arrived_) {
                waiting.push_back(std::move(connection));
            }
            arrived_.clear();
        }
        // A kept-alive connection may bring its next head with the previous request.
        const Clock::time_point now = Clock::now();
        Clock::time_point next = now + kHeadDeadline;
        std::vector<std::unique_ptr<Connection>> still;
        for (auto& connection : waiting) {
            if (headComplete(connection->arrived)) {
                serve(std::move(connection));
            } else if (connection->deadline <= now) {
                log_("dropped a connection whose request head did not come within " +
                     std::to_string(kHeadDeadline.count()) + " s (" +
                     std::to_string(connection->arrived.size()) + " bytes)");
                drop(std::move(connection));
            } else {
                next = std::min(next, connection->deadline);
                still.push_back(std::move(connection));
            }
        }
        waiting = std::move(still);
        entries.assign(1, pollfd{wake_, POLLIN, 0});
        for (const auto& connection : waiting) {
            entries.push_back(pollfd{connection->socket, POLLIN, 0});
        }
        const auto timeout = std::chrono::ceil<std::chrono::milliseconds>(next - now);
        if (::poll(entries.data(), entries.size(), static_cast<int>(timeout.count())) < 0) {
            continue;
        }
        if (entries[0].revents != 0) {
            std::uint64_t count = 0;
            [[maybe_unused]] const auto got = ::read(wake_, &count, sizeof count);
        }
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            if (entries[i + 1].revents != 0 && !take(*waiting[i])) {
                drop(std::move(waiting[i]));
            }
        }
        std::erase(waiting, nullptr);
    }
    for (auto& connection : waiting) {
        drop(std::move(connection));
    }
    const std::lock_guard lock(mutex_);
    for (auto& connection : arrived_) {
        drop(std::move(connection));
    }
    arrived_.clear();
}

bool GuardedServer::take(Connection& connection) {
    char bytes[4096];
    const ssize_t got = ::recv(connection.socket, bytes, sizeof bytes, MSG_DONTWAIT);
    if (got < 0) {
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    }
    if (got == 0) {
        return false; // the client has gone
    }
    connection.arrived.append(bytes, static_cast<std::size_t>(got));
    if (connection.arrived.size() > kHeadLimit && !headComplete(connection.arrived)) {
        log_("dropped a connection whose request head is over " + std::to_string(kHeadLimit) +
             " bytes");
        return false;
    }
    return true;
}

void GuardedServer::serve(std::unique_ptr<Connection> connection) {
    // The pool's tasks are copyable functions, so the connection travels as a raw pointer.
    workers_.enqueue([this, raw = connection.release()] {
        std::unique_ptr<Connection> connection(raw);
        ConnectionStream stream(connection->socket, connection->arrived, kIoTimeout, kIoTimeout);
        const bool last = connection->requestsLeft <= 1;
        bool closedByClient = false;
        const bool served = process_request(stream, last, closedByClient, nullptr);
        --connection->requestsLeft;
        if (!served || last || closedByClient) {
            drop(std::move(connection));
            return;
        }
        wait(std::move(connection));
    });
}

void GuardedServer::drop(std::unique_ptr<Connection> connection) {
    shutdown(connection->socket, SHUT_RDWR);
    ::close(connection->socket);
}

} // namespace velmora::feedgen
