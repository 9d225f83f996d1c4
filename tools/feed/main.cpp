// SPDX-License-Identifier: MIT
// velmora-feed: generates a season of sample feed documents and serves them over HTTP.

#include "tools/feed/calendar.h"
#include "tools/feed/feed_options.h"
#include "tools/feed/feed_server.h"
#include "tools/feed/generate.h"

#include <QGuiApplication>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <iostream>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace {

using namespace velmora::feedgen;

// Compared as a whole with the path given to beforeServing, so it is relative to the root and has
// no leading slash.
constexpr std::string_view kCupFixtures = "Apps/Sardeno/fixtures_sardeno.json";

int generate(const FeedOptions& options) {
    if (!writeFeed(options.out, options.season)) {
        return 1;
    }
    std::cout << "wrote the feed for " << isoInstant(options.season.now) << " to " << options.out
              << std::endl;
    return 0;
}

// The step mode's season: written for --now at the start, then moved on by one step at each
// request of the cup fixtures document after the first.
class SteppedSeason {
public:
    explicit SteppedSeason(const FeedOptions& options) : options_(options) {}

    bool write() {
        SeasonOptions season = options_.season;
        // The anchor keeps the unshifted now while now itself moves on, so today's round keeps its
        // layout and only its progress changes. With a step of 30 and steps_ at 4, now is the base
        // plus 120.
        season.todayAnchor = season.now;
        season.now += options_.step * steps_;
        std::cout << "season now " << isoInstant(season.now) << std::endl;
        return writeFeed(options_.serve.root, season);
    }

    void beforeServing(std::string_view path) {
        if (path != kCupFixtures) {
            return;
        }
        // Held through the write as well as the counting, so requests that arrive together take
        // their steps one after another and never write the files at the same time.
        const std::lock_guard lock(mutex_);
        // The post-increment lets the first request through on the files written at start-up; the
        // second finds 1 and makes the first step.
        if (requests_++ > 0) {
            ++steps_;
            write();
        }
    }

private:
    const FeedOptions& options_;
    std::mutex mutex_;
    Instant requests_ = 0;
    Instant steps_ = 0;
};

// The system's wording of why a bind failed, in the lower case of the tool's other messages.
std::string bindFailure(int error) {
    std::string reason = error == 0 ? "cannot bind" : std::strerror(error);
    if (!reason.empty()) {
        reason.front() = char(std::tolower(static_cast<unsigned char>(reason.front())));
    }
    return reason;
}

int serve(FeedOptions options) {
    if (!std::filesystem::is_directory(options.serve.root) && options.regenerateEvery == 0 &&
        options.step == 0) {
        std::cerr << "velmora-feed: " << options.serve.root << " is not a folder\n";
        return 1;
    }
    // Termination stopSignals are taken by one thread that waits for them, so the server and the
    // regeneration loop stop in order instead of being cut off inside a handler.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    const auto startedAt = std::chrono::steady_clock::now();
    auto regenerate = [&options, startedAt] {
        SeasonOptions season = options.season;
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count();
        season.todayAnchor = season.now;
        season.now += Instant(elapsed * options.nowSpeed);
        return writeFeed(options.serve.root, season);
    };
    if (options.regenerateEvery > 0 && !regenerate()) {
        return 1;
    }
    SteppedSeason stepped(options);
    if (options.step > 0) {
        if (!stepped.write()) {
            return 1;
        }
        options.serve.beforeServing = [&stepped](std::string_view path) {
            stepped.beforeServing(path);
        };
    }

    FeedServer server(options.serve);
    const auto address = server.bind();
    if (!address) {
        std::cerr << "velmora-feed: cannot listen on " << options.serve.host << ":"
                  << options.serve.port << ": " << bindFailure(errno) << "\n";
        return 1;
    }
    std::cout << "listening on " << address->host << ":" << address->port << std::endl;

    std::mutex mutex;
    std::condition_variable wake;
    bool stopRequested = false;
    std::thread signalWaiter([&] {
        int received = 0;
        sigwait(&stopSignals, &received);
        std::cout << "stopping on signal " << received << std::endl;
        const std::lock_guard lock(mutex);
        stopRequested = true;
        wake.notify_all();
    });
    std::thread listener([&server] { server.run(); });

    std::unique_lock lock(mutex);
    while (!stopRequested) {
        if (options.regenerateEvery > 0) {
            wake.wait_for(lock, std::chrono::duration<double>(options.regenerateEvery));
            if (!stopRequested) {
                lock.unlock();
                regenerate();
                lock.lock();
            }
        } else {
            wake.wait(lock);
        }
    }
    lock.unlock();
    server.stop();
    listener.join();
    signalWaiter.join();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = parseFeedOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "velmora-feed: " << error
                  << "\nTry 'velmora-feed --help' for more information.\n";
        return 2;
    }
    if (options->help) {
        std::cout << feedHelpText();
        return 0;
    }
    if (options->version) {
        std::cout << "velmora-feed " VELMORA_VERSION "\n";
        return 0;
    }
    // The bracket image needs fonts, which need a GUI application, but never a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    return options->command == "generate" ? generate(*options) : serve(*options);
}
