// SPDX-License-Identifier: MIT
#include "platform/host/script.h"
#include "platform/host/script_file.h"
#include "support/temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace velmora::platform {
namespace {

// Every number a script gives is finite and within its command's range, edges included; what
// falls outside is refused on its line with the reason, before anything runs.
TEST(ScriptNumbers, EachCommandTakesOnlyFiniteNumbersWithinItsRange) {
    const struct {
        const char* line;
        std::vector<double> numbers; // empty: refused
        const char* why = "";
    } cases[] = {
        {"wait 0", {0}},
        {"wait 2.5", {2.5}},
        {"wait 315576000000", {315576000000.0}},
        {"wait 315576000001", {}, "number out of range: 315576000001 (from 0 to 315576000000 ms)"},
        {"wait 1e15", {}, "number out of range: 1e15"},
        {"wait 1e308", {}, "number out of range: 1e308"},
        {"wait 1e400", {}, "number out of range: 1e400"},
        {"wait -1", {}, "number out of range: -1"},
        {"wait inf", {}, "not a finite number: inf"},
        {"wait -infinity", {}, "not a finite number: -infinity"},
        {"wait nan", {}, "not a finite number: nan"},
        {"wait 0x10", {}, "not a number: 0x10"},
        {"wait 5ms", {}, "not a number: 5ms"},
        {"wait 1,5", {}, "not a number: 1,5"},
        {"settle 600000", {600000}},
        {"settle 600001", {}, "number out of range: 600001 (from 0 to 600000 ms)"},
        {"drag 1 1 2 2 600000", {1, 1, 2, 2, 600000}},
        {"drag 1 1 2 2 1e12", {}, "number out of range: 1e12 (from 0 to 600000 ms)"},
        {"drag 1 1 2 2 -5", {}, "number out of range: -5"},
        {"drag 1 nan 2 2", {}, "not a finite number: nan"},
        {"tap -1000000 1000000", {-1000000, 1000000}},
        {"tap 1000001 5",
         {},
         "number out of range: 1000001 (from -1000000 to 1000000 canvas units)"},
        {"tap 5 -inf", {}, "not a finite number: -inf"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto script = parseScript(std::string("wait 1\n") + c.line + "\n", error);
        if (c.numbers.empty()) {
            EXPECT_FALSE(script) << c.line;
            EXPECT_NE(error.find(std::string("line 2: ") + c.why), std::string::npos)
                << c.line << " -> " << error;
        } else {
            ASSERT_TRUE(script) << c.line << " -> " << error;
            EXPECT_EQ(script->back().numbers, c.numbers) << c.line;
        }
    }
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A script is a regular file of at most 16 MB with lines of at most 64 KB: anything else is
// refused before it is read whole, a FIFO with no writer included, which would block forever.
TEST(ScriptFile, ReadsOnlyBoundedRegularFiles) {
    testing::TempDir dir;
    const auto at = [&dir](const char* name) { return dir.path() / name; };
    writeFile(at("tour.script"), "wait 10\nshot a.png");
    writeFile(at("largest.script"), std::string(kMaxScriptBytes, '\n'));
    writeFile(at("too-large.script"), std::string(kMaxScriptBytes + 1, '\n'));
    writeFile(at("longest-line.script"), std::string(kMaxScriptLineBytes, '#') + "\nwait 1\n");
    writeFile(at("long-line.script"), "wait 1\n" + std::string(kMaxScriptLineBytes + 1, '#'));
    ASSERT_EQ(mkfifo(at("fifo").c_str(), 0600), 0);
    const struct {
        std::filesystem::path file;
        const char* why; // empty: read
    } cases[] = {
        {at("tour.script"), ""},
        {at("largest.script"), ""},
        {at("longest-line.script"), ""},
        {at("too-large.script"), "larger than 16 MB"},
        {at("long-line.script"), "line 2 is longer than 64 KB"},
        {at("missing.script"), "No such file or directory"},
        {dir.path(), "not a regular file"},
        {at("fifo"), "not a regular file"},
        {"/dev/zero", "not a regular file"},
    };
    for (const auto& c : cases) {
        std::string why;
        const auto text = readScriptFile(c.file, why);
        EXPECT_EQ(text.has_value(), std::string(c.why).empty()) << c.file << ": " << why;
        EXPECT_EQ(why, c.why) << c.file;
    }
    std::string why;
    EXPECT_EQ(readScriptFile(at("tour.script"), why), "wait 10\nshot a.png");
}

} // namespace
} // namespace velmora::platform
