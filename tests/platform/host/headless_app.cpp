// SPDX-License-Identifier: MIT
#include "platform/host/headless_app.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <fstream>

namespace velmora::platform {

Outcome runProgram(const QString& program, const QStringList& args,
                   QProcess::ProcessChannelMode channels) {
    QProcess process;
    process.setProcessChannelMode(channels);
    process.start(program, args);
    // A failed start or a run past 60 seconds marks the test as failed but does not leave the
    // function, so the caller still gets an Outcome.
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    const bool separate = channels == QProcess::SeparateChannels;
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            separate ? process.readAllStandardError().toStdString() : std::string()};
}

Outcome HeadlessAppTest::run(const std::string& script, const QStringList& extra) {
    return runHeadless(VELMORA_APP_BIN, script,
                       QStringList{"--resources", VELMORA_RESOURCES_DIR} + extra);
}

Outcome HeadlessAppTest::runHeadless(const QString& binary, const std::string& script,
                                     const QStringList& extra) {
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before the program starts.
    std::ofstream(path("script.txt")) << script;
    return runProgram(binary, QStringList{"--headless", "--documents",
                                          QString::fromStdString(path("documents")), "--script",
                                          QString::fromStdString(path("script.txt"))} +
                                  extra);
}

QJsonObject HeadlessAppTest::readDump(const std::string& name) const {
    QFile file(QString::fromStdString(path(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QJsonDocument::fromJson(file.readAll()).object();
}

bool HeadlessAppTest::hasImage(const QJsonObject& dump, const QString& file) {
    for (const auto& object : dump["objects"].toArray()) {
        if (object.toObject()["file"].toString() == file) {
            return true;
        }
    }
    return false;
}

} // namespace velmora::platform
