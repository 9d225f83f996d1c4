// velmora-feed: generates a season of sample feed documents and serves them over HTTP.

#include "tools/feed/calendar.h"
#include "tools/feed/feed_server.h"
#include "tools/feed/generate.h"

#include <QGuiApplication>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <iostream>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace {

using namespace velmora::feedgen;

constexpr std::string_view kUsage =
    "usage:\n"
    "  velmora-feed --help | --version\n"
    "  velmora-feed generate --out DIR [--season 2018-19|synthetic] [--now ISO] [--seed N]\n"
    "                        [--scale K]\n"
    "  velmora-feed serve --root DIR [--host 127.0.0.1] [--port 8417] [--fault PATH=KIND]...\n"
    "                     [--regenerate-every SECONDS [--now-speed X] [--now ISO] [--seed N]\n"
    "                      [--scale K]]\n"
    "                     [--step SECONDS [--now ISO] [--seed N] [--scale K]]\n"
    "fault kinds: null empty garbage status500 reset truncate stall\n"
    "--season: 2018-19 (the default) plays the real season as it was (moved by whole weeks when\n"
    "  now lies outside its year); synthetic makes one up. --scale K above 1 multiplies the\n"
    "  synthetic season and selects it. serve takes --season with --step or\n"
    "  --regenerate-every.\n"
    "--regenerate-every: the season moves on with the real clock (times --now-speed).\n"
    "--step: the season is written for --now, and each later request of the cup fixtures\n"
    "  document (the first one of every download and quiet refresh) moves its now on by\n"
    "  SECONDS and writes it again before answering, so a client on a virtual clock that asks\n"
    "  every SECONDS sees the matches play out in step with it.\n"
    "Every file is sent with ETag and Last-Modified; a conditional request for an unchanged\n"
    "file is answered 304.\n";

struct Options {
    bool help = false;
    bool version = false;
    std::string command;
    std::string out;
    SeasonOptions season;
    ServeOptions serve;
    double regenerateEvery = 0;
    double nowSpeed = 1;
    Instant step = 0;
    bool seasonGiven = false;
};

constexpr std::string_view kCupFixtures = "Apps/Sardeno/fixtures_sardeno.json";

int usageError(const std::string& message) {
    std::cerr << "velmora-feed: " << message << "\n" << kUsage;
    return 2;
}

template <typename Number> bool parseNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

// Returns an error message, or "" when the arguments are usable.
std::string parseArguments(int argc, char** argv, Options& options) {
    if (argc < 2) {
        return "no command given";
    }
    options.command = argv[1];
    options.help = options.command == "--help" || options.command == "-h";
    options.version = options.command == "--version";
    if (options.help || options.version) {
        return "";
    }
    if (options.command != "generate" && options.command != "serve") {
        return "unknown command " + options.command;
    }
    options.season.now = currentInstant();
    for (int i = 2; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            options.help = true;
            return "";
        }
        if (i + 1 >= argc) {
            return "missing value after " + std::string(flag);
        }
        const std::string_view value = argv[++i];
        bool ok = true;
        if (flag == "--out" && options.command == "generate") {
            options.out = value;
        } else if (flag == "--root" && options.command == "serve") {
            options.serve.root = std::string(value);
        } else if (flag == "--now") {
            const auto now = parseInstant(value);
            ok = now.has_value();
            options.season.now = now.value_or(0);
        } else if (flag == "--season") {
            ok = value == "2018-19" || value == "synthetic";
            options.season.kind = value == "2018-19" ? SeasonKind::Real : SeasonKind::Synthetic;
            options.seasonGiven = true;
        } else if (flag == "--seed") {
            ok = parseNumber(value, options.season.seed);
        } else if (flag == "--scale") {
            ok = parseNumber(value, options.season.scale) && options.season.scale >= 1 &&
                 options.season.scale <= 1000;
        } else if (flag == "--host") {
            options.serve.host = value;
        } else if (flag == "--port") {
            ok = parseNumber(value, options.serve.port) && options.serve.port >= 0 &&
                 options.serve.port <= 65535;
        } else if (flag == "--fault") {
            const auto equals = value.rfind('=');
            const auto kind = equals == std::string_view::npos
                                  ? std::nullopt
                                  : faultNamed(value.substr(equals + 1));
            ok = kind.has_value() && equals > 0;
            if (ok) {
                std::string_view path = value.substr(0, equals);
                path.remove_prefix(path.front() == '/' ? 1 : 0);
                options.serve.faults[std::string(path)] = *kind;
            }
        } else if (flag == "--regenerate-every") {
            ok = parseNumber(value, options.regenerateEvery) && options.regenerateEvery > 0;
        } else if (flag == "--step") {
            ok = parseNumber(value, options.step) && options.step > 0;
        } else if (flag == "--now-speed") {
            ok = parseNumber(value, options.nowSpeed) && options.nowSpeed >= 0;
        } else {
            return "unknown option " + std::string(flag);
        }
        if (!ok) {
            return "bad value for " + std::string(flag) + ": " + std::string(value);
        }
    }
    if (options.command == "generate" && options.out.empty()) {
        return "generate needs --out DIR";
    }
    if (options.command == "serve" && options.serve.root.empty()) {
        return "serve needs --root DIR";
    }
    if (options.season.scale > 1) {
        if (options.seasonGiven && options.season.kind == SeasonKind::Real) {
            return "--scale multiplies the synthetic season; the 2018-19 season was played once";
        }
        options.season.kind = SeasonKind::Synthetic;
    }
    if (options.step > 0 && options.regenerateEvery > 0) {
        return "--step and --regenerate-every each move the season: give one of them";
    }
    return "";
}

// The system's wording of why a bind failed, in the lower case of the tool's other messages.
std::string bindFailure(int error) {
    std::string reason = error == 0 ? "cannot bind" : std::strerror(error);
    if (!reason.empty()) {
        reason.front() = char(std::tolower(static_cast<unsigned char>(reason.front())));
    }
    return reason;
}

int generate(const Options& options) {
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
    explicit SteppedSeason(const Options& options) : options_(options) {}

    bool write() {
        SeasonOptions season = options_.season;
        season.todayAnchor = season.now;
        season.now += options_.step * steps_;
        std::cout << "season now " << isoInstant(season.now) << std::endl;
        return writeFeed(options_.serve.root, season);
    }

    void beforeServing(std::string_view path) {
        if (path != kCupFixtures) {
            return;
        }
        const std::lock_guard lock(mutex_);
        if (requests_++ > 0) {
            ++steps_;
            write();
        }
    }

private:
    const Options& options_;
    std::mutex mutex_;
    Instant requests_ = 0;
    Instant steps_ = 0;
};

int serve(Options options) {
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
    Options options;
    if (const std::string error = parseArguments(argc, argv, options); !error.empty()) {
        return usageError(error);
    }
    if (options.help) {
        std::cout << kUsage;
        return 0;
    }
    if (options.version) {
        std::cout << "velmora-feed " VELMORA_VERSION "\n";
        return 0;
    }
    // The bracket image needs fonts, which need a GUI application, but never a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    return options.command == "generate" ? generate(options) : serve(options);
}
