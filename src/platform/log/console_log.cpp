// SPDX-License-Identifier: MIT
#include "platform/log/console_log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

namespace velmora::platform {
namespace {

std::unique_ptr<std::ofstream>& logFile() {
    static std::unique_ptr<std::ofstream> file;
    return file;
}

LogCapture*& activeCapture() {
    static LogCapture* capture = nullptr;
    return capture;
}

} // namespace

void logLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    if (auto& file = logFile()) {
        *file << line << '\n';
        file->flush();
    }
    if (LogCapture* capture = activeCapture()) {
        capture->lines_.emplace_back(line);
    }
}

void setLogFile(const std::filesystem::path& file) {
    if (file.empty()) {
        logFile().reset();
        return;
    }
    auto stream = std::make_unique<std::ofstream>(file, std::ios::app);
    // On failure the earlier file, if any, stays in use and receives this message too.
    if (!*stream) {
        logLine("Cannot open log file " + file.string());
        return;
    }
    logFile() = std::move(stream);
}

LogCapture::LogCapture() : previous_(activeCapture()) {
    activeCapture() = this;
}

// Captures nest like a stack, so they must be destroyed in reverse order of creation.
LogCapture::~LogCapture() {
    activeCapture() = previous_;
}

bool LogCapture::contains(std::string_view line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

} // namespace velmora::platform
