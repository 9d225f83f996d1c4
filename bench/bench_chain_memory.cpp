// The peak memory of the app running the whole download chain on a season ten times the usual
// size: the real executable against the real feed server, measured by the kernel.

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr const char* kNow = "2018-12-11T20:31:00Z";

QCoreApplication& qtApp() {
    static int argc = 1;
    static char name[] = "velmora_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Runs the app to the end of its script; answers its peak resident size in KiB, or -1.
long runApp(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0].c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1;
    }
    return usage.ru_maxrss;
}

void BM_FullChainPeakRss(benchmark::State& state) {
    qtApp();
    const int scale = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString feed = dir.path() + "/feed";
    QProcess generate;
    generate.start(VELMORA_FEED_BIN,
                   {"generate", "--out", feed, "--now", kNow, "--scale", QString::number(scale)});
    if (!generate.waitForFinished(120000) || generate.exitCode() != 0) {
        state.SkipWithError("velmora-feed generate failed");
        return;
    }
    QProcess serve;
    serve.start(VELMORA_FEED_BIN, {"serve", "--root", feed, "--port", "0"});
    const QRegularExpression listening(R"(listening on 127\.0\.0\.1:(\d+))");
    QString output;
    int port = -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (port < 0 && std::chrono::steady_clock::now() < deadline) {
        serve.waitForReadyRead(200);
        output += serve.readAllStandardOutput();
        if (const auto match = listening.match(output); match.hasMatch()) {
            port = match.captured(1).toInt();
        }
    }
    if (port < 0) {
        state.SkipWithError("velmora-feed serve did not start");
        return;
    }
    const std::string script = (dir.path() + "/chain.script").toStdString();
    std::ofstream(script) << "wait 4500\nsettle\n";
    const std::string log = (dir.path() + "/chain.log").toStdString();
    long peak = -1;
    for (auto _ : state) {
        peak =
            runApp({VELMORA_APP_BIN, "--headless", "--now", kNow, "--feed",
                    "http://127.0.0.1:" + std::to_string(port) + "/", "--documents",
                    (dir.path() + "/documents").toStdString(), "--log", log, "--script", script});
    }
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    ::kill(static_cast<pid_t>(serve.processId()), SIGTERM);
    serve.waitForFinished(10000);
    if (peak < 0 || text.str().find("-- descargo datos finales FINALES --") == std::string::npos) {
        state.SkipWithError("the chain did not complete");
        return;
    }
    state.counters["peak_rss_mib"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(BM_FullChainPeakRss)->Arg(1)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
