#include "platform/host/headless_app.h"
#include "support/temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace velmora::platform {
namespace {

Outcome run(const char* binary, const QStringList& args) {
    return runProgram(binary, args, QProcess::SeparateChannels);
}

struct Program {
    const char* name;
    const char* binary;
};

const Program kPrograms[] = {{"velmora", VELMORA_APP_BIN},
                             {"velmora-feed", VELMORA_FEED_BIN},
                             {"velmora-assets", VELMORA_ASSETS_BIN}};

// A newcomer's first tries: help and version go to stdout and succeed, whatever the program.
TEST(CommandLine, HelpPrintsTheUsageAndSucceeds) {
    for (const Program& program : kPrograms) {
        for (const char* flag : {"--help", "-h"}) {
            const Outcome result = run(program.binary, {flag});
            EXPECT_EQ(result.exitCode, 0) << program.name << " " << flag << "\n" << result.errors;
            EXPECT_EQ(result.output.rfind("usage:", 0), 0u) << program.name << "\n"
                                                            << result.output;
            EXPECT_NE(result.output.find(std::string(program.name) + " --help"), std::string::npos)
                << result.output;
        }
    }
}

TEST(CommandLine, VersionPrintsTheProjectVersion) {
    for (const Program& program : kPrograms) {
        const Outcome result = run(program.binary, {"--version"});
        EXPECT_EQ(result.exitCode, 0) << program.name << "\n" << result.errors;
        EXPECT_EQ(result.output, std::string(program.name) + " " VELMORA_VERSION "\n");
    }
}

TEST(CommandLine, HelpAfterOtherOptionsStillWins) {
    const struct {
        const char* binary;
        QStringList args;
    } cases[] = {
        {VELMORA_APP_BIN, {"--lang", "es", "--help"}},
        {VELMORA_APP_BIN, {"--headless", "--help"}},
        {VELMORA_FEED_BIN, {"serve", "--port", "0", "--help"}},
        {VELMORA_ASSETS_BIN, {"--scale", "2", "--help"}},
    };
    for (const auto& c : cases) {
        const Outcome result = run(c.binary, c.args);
        EXPECT_EQ(result.exitCode, 0) << c.args.join(' ').toStdString() << "\n" << result.errors;
        EXPECT_EQ(result.output.rfind("usage:", 0), 0u) << result.output;
    }
}

TEST(CommandLine, UnknownOptionFailsWithTheUsageOnStderr) {
    for (const Program& program : kPrograms) {
        const QStringList args = std::string(program.name) == "velmora-feed"
                                     ? QStringList{"serve", "--bogus", "1"}
                                     : QStringList{"--bogus", "1"};
        const Outcome result = run(program.binary, args);
        EXPECT_EQ(result.exitCode, 2) << program.name;
        EXPECT_TRUE(result.output.empty()) << program.name << "\n" << result.output;
        EXPECT_NE(result.errors.find("usage:"), std::string::npos) << program.name << "\n"
                                                                   << result.errors;
    }
}

// A script the driver cannot carry out ends the run at once with exit 2 and says why, naming the
// file: one that cannot be read (a folder, a FIFO with no writer, a device that never ends, one
// too large or with too long a line) must not pass for an empty tour, hang or run out of memory.
TEST(CommandLine, AnUnusableScriptFailsAtOnceNamingItAndWhy) {
    testing::TempDir folder;
    const auto at = [&folder](const char* name) { return (folder.path() / name).string(); };
    ASSERT_EQ(mkfifo(at("fifo").c_str(), 0600), 0);
    std::ofstream(at("large.script")) << std::string(17 * 1024 * 1024, '\n');
    std::ofstream(at("long-line.script")) << "wait 1\ntap-text " << std::string(70 * 1024, 'A');
    std::ofstream(at("wait-inf.script")) << "wait 10\nwait inf\n";
    const struct {
        std::string script;
        std::string message;
    } cases[] = {
        {folder.path().string(), "not a regular file"},
        {at("missing.script"), "No such file or directory"},
        {at("fifo"), "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {at("large.script"), "larger than 16 MB"},
        {at("long-line.script"), "line 2 is longer than 64 KB"},
    };
    for (const auto& c : cases) {
        const Outcome result =
            run(VELMORA_APP_BIN, {"--headless", "--script", QString::fromStdString(c.script)});
        EXPECT_EQ(result.exitCode, 2) << c.script;
        EXPECT_NE(result.errors.find("cannot read script \"" + c.script + "\": " + c.message),
                  std::string::npos)
            << result.errors;
    }
    const Outcome waitInf = run(
        VELMORA_APP_BIN, {"--headless", "--script", QString::fromStdString(at("wait-inf.script"))});
    EXPECT_EQ(waitInf.exitCode, 2);
    EXPECT_NE(waitInf.errors.find(at("wait-inf.script") + ": line 2: not a finite number: inf"),
              std::string::npos)
        << waitInf.errors;
}

} // namespace
} // namespace velmora::platform
