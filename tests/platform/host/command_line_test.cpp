/*
 * Starts the three built programs as real processes and judges them by exit code, stdout and
 * stderr. The tests go through run, which keeps the two streams apart, so usage printed on request
 * can be told from usage printed as a complaint. Requests for help or the version must end with 0,
 * an unknown option or an unreadable script with 2.
 */
#include "platform/host/headless_app.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>

namespace velmora::platform {
namespace {

// runProgram merges the channels unless told otherwise; then `errors` would be empty and stderr
// would turn up in `output`.
Outcome run(const char* binary, const QStringList& args) {
    return runProgram(binary, args, QProcess::SeparateChannels);
}

struct Program {
    const char* name;
    const char* binary;
};

// The names are also compared with what the programs print, and one of them selects the arguments
// in the unknown option test, so they must stay the exact program names.
const Program kPrograms[] = {{"velmora", VELMORA_APP_BIN},
                             {"velmora-feed", VELMORA_FEED_BIN},
                             {"velmora-assets", VELMORA_ASSETS_BIN}};

// A newcomer's first tries: help and version go to stdout and succeed, whatever the program.
TEST(CommandLine, HelpPrintsTheUsageAndSucceeds) {
    for (const Program& program : kPrograms) {
        for (const char* flag : {"--help", "-h"}) {
            const Outcome result = run(program.binary, {flag});
            EXPECT_EQ(result.exitCode, 0) << program.name << " " << flag << "\n" << result.errors;
            // rfind from position 0 can match only at the very start, so even one line printed
            // before the usage fails the test.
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
        // The feed program gets its `serve` word first, so the unknown option is met after a valid
        // command.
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

// A script that cannot be read (a folder opens as an empty stream) must not pass for an empty
// tour that ran and succeeded.
TEST(CommandLine, AScriptThatIsNoReadableFileFailsNamingIt) {
    testing::TempDir folder;
    // The first path exists but is a folder, the second does not exist; both must give the same
    // message with the path in quotes.
    for (const std::string& script :
         {folder.path().string(), (folder.path() / "missing.script").string()}) {
        const Outcome result =
            run(VELMORA_APP_BIN, {"--headless", "--script", QString::fromStdString(script)});
        EXPECT_EQ(result.exitCode, 2) << script;
        EXPECT_NE(result.errors.find("cannot read script \"" + script + "\": not a readable file"),
                  std::string::npos)
            << result.errors;
    }
}

} // namespace
} // namespace velmora::platform
