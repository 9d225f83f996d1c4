// SPDX-License-Identifier: MIT
// What the app costs while it only shows live clocks: the real window on the real clock, on the
// sample feed at a moment with matches in play, beside a trivial Qt window redrawing six labels
// each second, both measured over the same seconds by the kernel. Needs an X display: run the
// benchmarks under `xvfb-run -a`. VELMORA_BENCH_APP names another build of the app to measure
// (an older one, to compare).

#include "qt_app.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

constexpr const char* kNow = "2018-12-11T20:31:00Z";

struct Usage {
    double cpuSeconds = 0;
    std::map<QString, long> wakeUpsByThread;
};

// The CPU time of the whole process, threads that have ended included, and how often each of
// its threads went to sleep and was woken again: their voluntary context switches.
Usage usageOf(qint64 pid) {
    Usage usage;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the command name, which may hold spaces, start past its ')'; user and
    // system time are the 14th and 15th.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i >= 14) {
            ticks += std::stol(field);
        }
    }
    usage.cpuSeconds = static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    const QDir tasks(QString("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        std::ifstream status(tasks.filePath(task + "/status").toStdString());
        while (std::getline(status, line)) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) {
                usage.wakeUpsByThread[task] = std::stol(line.substr(line.find(':') + 1));
            }
        }
    }
    return usage;
}

// Wake-ups between two looks: a thread that ended in between is left out, one that started is
// counted whole.
long wakeUpsBetween(const Usage& before, const Usage& after) {
    long sum = 0;
    for (const auto& [thread, count] : after.wakeUpsByThread) {
        const auto earlier = before.wakeUpsByThread.find(thread);
        sum += count - (earlier == before.wakeUpsByThread.end() ? 0 : earlier->second);
    }
    return sum;
}

int servedPort(QProcess& serve) {
    const QRegularExpression listening(R"(listening on 127\.0\.0\.1:(\d+))");
    QString output;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        serve.waitForReadyRead(200);
        output += serve.readAllStandardOutput();
        if (const auto match = listening.match(output); match.hasMatch()) {
            return match.captured(1).toInt();
        }
    }
    return -1;
}

void stop(QProcess& process) {
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

void BM_IdleWindowWithLiveClocks(benchmark::State& state) {
    velmora::bench::qtApp();
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X display: run under xvfb-run -a");
        return;
    }
    const QString app = qEnvironmentVariableIsEmpty("VELMORA_BENCH_APP")
                            ? QString(VELMORA_APP_BIN)
                            : qEnvironmentVariable("VELMORA_BENCH_APP");
    const int seconds = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString feed = dir.path() + "/feed";
    QProcess generate;
    generate.start(VELMORA_FEED_BIN,
                   {"generate", "--out", feed, "--season", "synthetic", "--now", kNow});
    if (!generate.waitForFinished(120000) || generate.exitCode() != 0) {
        state.SkipWithError("velmora-feed generate failed");
        return;
    }
    QProcess serve;
    serve.start(VELMORA_FEED_BIN, {"serve", "--root", feed, "--port", "0"});
    const int port = servedPort(serve);
    if (port < 0) {
        state.SkipWithError("velmora-feed serve did not start");
        return;
    }
    for (auto _ : state) {
        QProcess window;
        window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        window.setStandardOutputFile(QProcess::nullDevice());
        window.start(app, {"--now", kNow, "--feed", QString("http://127.0.0.1:%1/").arg(port),
                           "--documents", dir.path() + "/documents", "--resources",
                           VELMORA_RESOURCES_DIR, "--lang", "es"});
        QProcess floor;
        floor.start(VELMORA_IDLE_FLOOR_BIN, {});
        if (!window.waitForStarted(10000) || !floor.waitForStarted(10000)) {
            state.SkipWithError("the window or the floor did not start");
            return;
        }
        // The splash, the downloads and the list, then only the clocks.
        std::this_thread::sleep_for(std::chrono::seconds(10));
        const Usage appBefore = usageOf(window.processId());
        const Usage floorBefore = usageOf(floor.processId());
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        const Usage appAfter = usageOf(window.processId());
        const Usage floorAfter = usageOf(floor.processId());
        const bool bothRan =
            window.state() == QProcess::Running && floor.state() == QProcess::Running;
        stop(window);
        stop(floor);
        if (!bothRan) {
            state.SkipWithError("the window or the floor ended early");
            return;
        }
        const double appCpu = 100 * (appAfter.cpuSeconds - appBefore.cpuSeconds) / seconds;
        const double floorCpu = 100 * (floorAfter.cpuSeconds - floorBefore.cpuSeconds) / seconds;
        const double appWakes = static_cast<double>(wakeUpsBetween(appBefore, appAfter)) / seconds;
        const double floorWakes =
            static_cast<double>(wakeUpsBetween(floorBefore, floorAfter)) / seconds;
        state.counters["app_cpu_pct"] = appCpu;
        state.counters["app_wakeups_per_s"] = appWakes;
        state.counters["floor_cpu_pct"] = floorCpu;
        state.counters["floor_wakeups_per_s"] = floorWakes;
        state.counters["cpu_ratio"] = floorCpu > 0 ? appCpu / floorCpu : 0;
        state.counters["wakeups_ratio"] = floorWakes > 0 ? appWakes / floorWakes : 0;
    }
    stop(serve);
}
BENCHMARK(BM_IdleWindowWithLiveClocks)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
