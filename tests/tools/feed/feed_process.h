// SPDX-License-Identifier: MIT
#pragma once

// Runs the velmora-feed executable the way users and the end-to-end checks do.

#include <QJsonArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <optional>
#include <string>

namespace velmora::feedtest {

inline constexpr const char* kFeedBinary = VELMORA_FEED_BIN;

// Runs `velmora-feed generate --out DIR` plus `extra` and returns its exit code.
int generateFeed(const std::filesystem::path& out, const QStringList& extra);

std::string readFile(const std::filesystem::path& file);

// Replaces the `fixtures` of one document of a generated feed, keeping its other parts. The
// document is written beside and renamed, as a publisher would: a server never reads half a file.
void replaceFixtures(const std::filesystem::path& file, const QJsonArray& fixtures);

// A `velmora-feed serve` on a free loopback port, stopped with SIGTERM when destroyed.
class ServedFeed {
public:
    ServedFeed(const std::filesystem::path& root, const QStringList& extra);
    ~ServedFeed();

    int port() const { return port_; }
    // Sends SIGTERM and returns the exit code, or nothing when the process does not end in time.
    std::optional<int> terminate();
    // Everything the server has printed so far.
    std::string output();

private:
    QProcess process_;
    std::string output_;
    int port_ = -1;
};

} // namespace velmora::feedtest
