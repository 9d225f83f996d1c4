// SPDX-License-Identifier: MIT
#include "tools/feed/feed_process.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <chrono>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace velmora::feedtest {

int generateFeed(const std::filesystem::path& out, const QStringList& extra) {
    QProcess process;
    process.start(kFeedBinary,
                  QStringList{"generate", "--out", QString::fromStdString(out.string())} + extra);
    // A timeout, a failed start or a crash gives -1, which differs from the 0 and 2 that the tests
    // expect.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished(5000);
        return -1;
    }
    return process.exitCode();
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void replaceFixtures(const std::filesystem::path& file, const QJsonArray& fixtures) {
    QFile in(QString::fromStdString(file.string()));
    // A failed ASSERT leaves only this function, before anything has been written.
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << file;
    QJsonObject document = QJsonDocument::fromJson(in.readAll()).object();
    in.close();
    document["fixtures"] = fixtures;
    const std::filesystem::path part = file.string() + ".part";
    QFile out(QString::fromStdString(part.string()));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << part;
    out.write(QJsonDocument(document).toJson());
    out.close();
    std::filesystem::rename(part, file);
}

ServedFeed::ServedFeed(const std::filesystem::path& root, const QStringList& extra) {
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.start(kFeedBinary, QStringList{"serve", "--root",
                                            QString::fromStdString(root.string()), "--port", "0"} +
                                    extra);
    // Port 0 lets the system pick a free port, so the real number has to be taken from this
    // printed line.
    const QRegularExpression listening(R"(listening on 127\.0\.0\.1:(\d+))");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The wait ends with the port, after 20 seconds, or as soon as the child exits. In the last
    // two cases port_ stays -1, which is why tests check port() first.
    while (port_ < 0 && std::chrono::steady_clock::now() < deadline &&
           process_.state() != QProcess::NotRunning) {
        process_.waitForReadyRead(200);
        output_ += process_.readAllStandardOutput().toStdString();
        // The whole text so far is searched, since the line may arrive in pieces over several
        // reads.
        const auto match = listening.match(QString::fromStdString(output_));
        if (match.hasMatch()) {
            port_ = match.captured(1).toInt();
        }
    }
}

ServedFeed::~ServedFeed() {
    if (process_.state() != QProcess::NotRunning && !terminate()) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

std::optional<int> ServedFeed::terminate() {
    // A second call, or one after the child ended by itself, returns the known exit code without
    // sending a signal.
    if (process_.state() == QProcess::NotRunning) {
        return process_.exitCode();
    }
    ::kill(pid_t(process_.processId()), SIGTERM);
    if (!process_.waitForFinished(10000) || process_.exitStatus() != QProcess::NormalExit) {
        return std::nullopt;
    }
    // Picks up lines printed during shutdown, so output() can still return them afterwards.
    output_ += process_.readAllStandardOutput().toStdString();
    return process_.exitCode();
}

std::string ServedFeed::output() {
    process_.waitForReadyRead(100);
    output_ += process_.readAllStandardOutput().toStdString();
    return output_;
}

} // namespace velmora::feedtest
