// SPDX-License-Identifier: MIT
// The feed server against clients that open a connection and send their request head a byte a
// second and never finish it: a probe must still be answered at once, and each slow client is
// dropped once its head is overdue.

#include "tools/feed/feed_server.h"

#include <QTemporaryDir>
#include <arpa/inet.h>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace velmora::feedgen {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

int connectTo(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// A head that never ends: a request line, then one header whose value grows a byte a second.
char slowByte(std::size_t index) {
    constexpr std::string_view start = "GET /Apps/probe.json HTTP/1.1\r\nX-Slow: ";
    return index < start.size() ? start[index] : 'a';
}

struct SlowClient {
    int socket = -1;
    std::size_t sent = 0;
};

TEST(FeedServeSlowClients, TwoHundredSlowClientsForTenSecondsLeaveEveryProbeServedWithinASecond) {
    QTemporaryDir folder;
    const std::filesystem::path root = folder.path().toStdString();
    std::filesystem::create_directories(root / "Apps");
    std::ofstream(root / "Apps" / "probe.json") << "{\"probe\": true}";
    ServeOptions options;
    options.root = root;
    options.port = 0;
    FeedServer server(options);
    const auto address = server.bind();
    ASSERT_TRUE(address);
    const int port = address->port;
    std::thread running([&server] { server.run(); });

    constexpr int kSlowClients = 200;
    std::vector<SlowClient> slow(kSlowClients);
    for (SlowClient& client : slow) {
        client.socket = connectTo(port);
        ASSERT_GE(client.socket, 0);
    }
    int dropped = 0;
    std::vector<long> probeMs;
    const Clock::time_point end = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < end) {
        const Clock::time_point round = Clock::now();
        for (SlowClient& client : slow) {
            char byte = 0;
            // The server closing the connection reads as its end here.
            if (::recv(client.socket, &byte, 1, MSG_DONTWAIT) == 0) {
                ++dropped;
                ::close(client.socket);
                client = {connectTo(port), 0};
                ASSERT_GE(client.socket, 0);
            }
            byte = slowByte(client.sent++);
            ::send(client.socket, &byte, 1, MSG_NOSIGNAL);
        }
        httplib::Client probe("127.0.0.1", port);
        probe.set_connection_timeout(std::chrono::seconds(1));
        probe.set_read_timeout(std::chrono::seconds(1));
        const Clock::time_point asked = Clock::now();
        const auto answer = probe.Get("/Apps/probe.json");
        probeMs.push_back(std::chrono::duration_cast<milliseconds>(Clock::now() - asked).count());
        ASSERT_TRUE(answer) << "probe " << probeMs.size() << ": "
                            << httplib::to_string(answer.error());
        EXPECT_EQ(answer->status, 200);
        EXPECT_EQ(answer->body, "{\"probe\": true}");
        std::this_thread::sleep_until(round + std::chrono::seconds(1));
    }
    for (const SlowClient& client : slow) {
        ::close(client.socket);
    }
    server.stop();
    running.join();

    EXPECT_GE(probeMs.size(), 9u);
    for (std::size_t i = 0; i < probeMs.size(); ++i) {
        EXPECT_LT(probeMs[i], 1000) << "probe " << i + 1;
    }
    // Each of the first connections ran out of time for its head and was dropped.
    EXPECT_GE(dropped, kSlowClients);
}

} // namespace
} // namespace velmora::feedgen
