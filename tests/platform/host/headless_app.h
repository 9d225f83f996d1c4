// SPDX-License-Identifier: MIT
#pragma once

// Runs a real app binary headless on a script, as the acceptance checks do.

#include "support/temp_dir.h"

#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

namespace velmora::platform {

struct Outcome {
    int exitCode;
    std::string output; // stdout, with stderr mixed in when the channels are merged
    std::string errors; // stderr when the channels are separate
};

// Runs `program` with its arguments and waits for it to end.
Outcome runProgram(const QString& program, const QStringList& args,
                   QProcess::ProcessChannelMode channels = QProcess::MergedChannels);

class HeadlessAppTest : public ::testing::Test {
protected:
    testing::TempDir temp;

    std::string path(const std::string& name) const { return (temp.path() / name).string(); }

    // The app of this build tree, on the build's resources folder.
    Outcome run(const std::string& script, const QStringList& extra = {});
    // `binary --headless` with a scratch documents folder, on the script and `extra`.
    Outcome runHeadless(const QString& binary, const std::string& script, const QStringList& extra);

    QJsonObject readDump(const std::string& name) const;
    static bool hasImage(const QJsonObject& dump, const QString& file);
};

} // namespace velmora::platform
