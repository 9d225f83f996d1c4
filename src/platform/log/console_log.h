// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform {

// The app's only log: plain lines on stderr, optionally copied to a file. Everything the app
// reports that is not an alert goes here.
void logLine(std::string_view line);

// Copies every later line to this file as well (appending); an empty path stops the copy.
void setLogFile(const std::filesystem::path& file);

// Collects the lines written while it lives, so a test can assert on what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view line) const;

private:
    friend void logLine(std::string_view line);
    std::vector<std::string> lines_;
    LogCapture* previous_;
};

} // namespace velmora::platform
