// SPDX-License-Identifier: MIT
#pragma once

// Runs of the real executables for the benchmarks that measure a whole process: a feed server
// on a free port with a generated season, and the app headless against it.

#include "qt_app.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace velmora::bench {

inline constexpr const char* kNow = "2018-12-11T20:31:00Z";

struct ProcessRun {
    long peakRssKib = -1;
    double wallMs = 0;
};

// Runs a program to its end; nothing when it could not start or did not exit with 0. It is
// started through a small runner that reads its peak memory, since a process started straight
// from this one would count this one's memory as its own.
inline std::optional<ProcessRun> runProcess(const std::vector<std::string>& args) {
    QTemporaryDir dir;
    const std::string figure = (dir.path() + "/peak_rss").toStdString();
    std::vector<std::string> runner{VELMORA_PEAK_RSS_BIN, figure};
    runner.insert(runner.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (const std::string& a : runner) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, runner[0].c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return std::nullopt;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    const auto end = std::chrono::steady_clock::now();
    long peakKib = -1;
    std::ifstream(figure) >> peakKib;
    if (peakKib <= 0) {
        return std::nullopt;
    }
    return ProcessRun{peakKib, std::chrono::duration<double, std::milli>(end - start).count()};
}

inline std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A season at `scale` generated into a temporary folder and served on a free loopback port: the
// synthetic one, which scales, unless another is named.
class ServedFeed {
public:
    explicit ServedFeed(int scale, const char* season = "synthetic") {
        qtApp();
        const QString feed = dir_.path() + "/feed";
        QProcess generate;
        generate.start(VELMORA_FEED_BIN, {"generate", "--out", feed, "--season", season, "--now",
                                          kNow, "--scale", QString::number(scale)});
        if (!generate.waitForFinished(300000) || generate.exitCode() != 0) {
            problem_ = "velmora-feed generate failed";
            return;
        }
        serve_.start(VELMORA_FEED_BIN, {"serve", "--root", feed, "--port", "0"});
        const QRegularExpression listening(R"(listening on 127\.0\.0\.1:(\d+))");
        QString output;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (port_ < 0 && std::chrono::steady_clock::now() < deadline) {
            serve_.waitForReadyRead(200);
            output += serve_.readAllStandardOutput();
            if (const auto match = listening.match(output); match.hasMatch()) {
                port_ = match.captured(1).toInt();
            }
        }
        if (port_ < 0) {
            problem_ = "velmora-feed serve did not start";
        }
    }
    ~ServedFeed() {
        if (serve_.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(serve_.processId()), SIGTERM);
            serve_.waitForFinished(10000);
        }
    }
    ServedFeed(const ServedFeed&) = delete;
    ServedFeed& operator=(const ServedFeed&) = delete;

    // Empty when the feed is ready.
    const std::string& problem() const { return problem_; }
    std::string path(const char* name) const { return (dir_.path() + "/" + name).toStdString(); }
    // The feed's address, for runs that pass the app more than runApp does.
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    // The app headless with `script`; the run and whether the whole download chain completed.
    std::optional<ProcessRun> runApp(const std::string& script, bool& chainCompleted) const {
        const std::string scriptFile = path("run.script");
        std::ofstream(scriptFile) << script;
        const std::string log = path("run.log");
        std::remove(log.c_str());
        auto run = runProcess({VELMORA_APP_BIN, "--headless", "--now", kNow, "--feed",
                               "http://127.0.0.1:" + std::to_string(port_) + "/", "--documents",
                               path("documents"), "--log", log, "--script", scriptFile});
        chainCompleted =
            readText(log).find("-- descargo datos finales FINALES --") != std::string::npos;
        return run;
    }

private:
    QTemporaryDir dir_;
    QProcess serve_;
    int port_ = -1;
    std::string problem_;
};

} // namespace velmora::bench
