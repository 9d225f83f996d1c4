// SPDX-License-Identifier: MIT
#include "platform/host/headless_app.h"
#include "support/temp_dir.h"

#include <QRegularExpression>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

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
    const char* usage; // how its help begins
};

// The app and the feed tool print Qt's form of a usage line; the build-time drawer its own.
const Program kPrograms[] = {{"velmora", VELMORA_APP_BIN, "Usage: velmora [options]\n"},
                             {"velmora-feed", VELMORA_FEED_BIN, "Usage: velmora-feed generate"},
                             {"velmora-assets", VELMORA_ASSETS_BIN, "usage: velmora-assets"}};

// A newcomer's first tries: help and version go to stdout and succeed, whatever the program.
TEST(CommandLine, HelpPrintsTheUsageAndSucceeds) {
    for (const Program& program : kPrograms) {
        for (const char* flag : {"--help", "-h"}) {
            const Outcome result = run(program.binary, {flag});
            EXPECT_EQ(result.exitCode, 0) << program.name << " " << flag << "\n" << result.errors;
            EXPECT_EQ(result.output.rfind(program.usage, 0), 0u) << program.name << "\n"
                                                                 << result.output;
            EXPECT_NE(result.output.find("--help"), std::string::npos) << result.output;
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
        const Program& program;
        QStringList args;
    } cases[] = {
        {kPrograms[0], {"--lang", "es", "--help"}},
        {kPrograms[0], {"--headless", "--help"}},
        {kPrograms[0], {"--bogus", "-h"}},
        {kPrograms[1], {"serve", "--port", "0", "--help"}},
        {kPrograms[1], {"generate", "--seed=4", "-h"}},
        {kPrograms[2], {"--scale", "2", "--help"}},
    };
    for (const auto& c : cases) {
        const Outcome result = run(c.program.binary, c.args);
        EXPECT_EQ(result.exitCode, 0) << c.args.join(' ').toStdString() << "\n" << result.errors;
        EXPECT_EQ(result.output.rfind(c.program.usage, 0), 0u) << result.output;
    }
}

// An unknown option fails with exit 2 and nothing on stdout, and stderr leads to --help.
TEST(CommandLine, UnknownOptionFailsPointingToTheHelp) {
    for (const Program& program : kPrograms) {
        const QStringList args = std::string(program.name) == "velmora-feed"
                                     ? QStringList{"serve", "--bogus", "1"}
                                     : QStringList{"--bogus", "1"};
        const Outcome result = run(program.binary, args);
        EXPECT_EQ(result.exitCode, 2) << program.name;
        EXPECT_TRUE(result.output.empty()) << program.name << "\n" << result.output;
        EXPECT_NE(result.errors.find(std::string(program.name) + " --help"), std::string::npos)
            << program.name << "\n"
            << result.errors;
    }
}

// One option as a reader sees it: its names and value, and what it does.
using OptionRows = std::vector<std::pair<std::string, std::string>>;

// The option lists of a --help, by section title ("Options:", "Options of serve:"), with each
// wrapped description joined back into one line.
std::map<std::string, OptionRows> helpSections(const std::string& help) {
    static const QRegularExpression optionLine(R"(^  (-\S.*?)(?:  +(.*))?$)");
    std::map<std::string, OptionRows> sections;
    OptionRows* section = nullptr;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        const auto option = optionLine.match(QString::fromStdString(line));
        if (line.starts_with("Options") && line.ends_with(":")) {
            section = &sections[line];
        } else if (section && option.hasMatch()) {
            section->emplace_back(option.captured(1).toStdString(),
                                  option.captured(2).toStdString());
        } else if (section && line.starts_with("  ") && !section->empty()) {
            std::string& description = section->back().second;
            const std::string words = line.substr(line.find_first_not_of(' '));
            description += (description.empty() ? "" : " ") + words;
        } else if (!line.empty()) {
            section = nullptr;
        }
    }
    return sections;
}

// The README's option tables, by the program and command their header names: the rows of
// "| `velmora-feed serve` option | Meaning |", code spans and escaped bars undone.
std::map<std::string, OptionRows> readmeTables() {
    static const QRegularExpression header(R"(^\| `([^`]+)` option \| Meaning \|$)");
    static const QRegularExpression row(R"(^\| `((?:[^`])+)` \| (.*) \|$)");
    std::map<std::string, OptionRows> tables;
    OptionRows* table = nullptr;
    std::ifstream readme(VELMORA_SOURCE_DIR "/README.md");
    for (std::string line; std::getline(readme, line);) {
        const QString text = QString::fromStdString(line);
        if (const auto title = header.match(text); title.hasMatch()) {
            table = &tables[title.captured(1).toStdString()];
        } else if (const auto cells = row.match(text); table && cells.hasMatch()) {
            table->emplace_back(cells.captured(1).replace("\\|", "|").toStdString(),
                                cells.captured(2).toStdString());
        } else if (!line.starts_with("|")) {
            table = nullptr;
        }
    }
    return tables;
}

// The README documents every option in --help's own words, and nothing --help lacks: a changed
// option, default or range shows up here before a reader trusts the page.
TEST(CommandLine, TheReadmeTablesSayWhatHelpSays) {
    const std::map<std::string, OptionRows> readme = readmeTables();
    const struct {
        const char* binary;
        std::map<std::string, std::string> tableOfSection;
    } programs[] = {
        {VELMORA_APP_BIN, {{"Options:", "velmora"}}},
        {VELMORA_FEED_BIN,
         {{"Options:", "velmora-feed"},
          {"Options of generate:", "velmora-feed generate"},
          {"Options of serve:", "velmora-feed serve"}}},
    };
    std::size_t tablesCompared = 0;
    for (const auto& program : programs) {
        const Outcome help = run(program.binary, {"--help"});
        ASSERT_EQ(help.exitCode, 0) << program.binary;
        const std::map<std::string, OptionRows> sections = helpSections(help.output);
        ASSERT_EQ(sections.size(), program.tableOfSection.size()) << help.output;
        for (const auto& [title, rows] : sections) {
            ASSERT_TRUE(program.tableOfSection.contains(title)) << title;
            const std::string& table = program.tableOfSection.at(title);
            ASSERT_TRUE(readme.contains(table)) << "README has no table of " << table;
            EXPECT_EQ(readme.at(table), rows) << table;
            ++tablesCompared;
        }
    }
    EXPECT_EQ(tablesCompared, readme.size()) << "the README has a table --help does not print";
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
