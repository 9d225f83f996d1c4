// SPDX-License-Identifier: MIT
// The app with the keyboard alone: the real binary on the sample feed runs the keyboard's own
// tour script, the file users run, so that the script and what is tested cannot part.

#include "platform/host/headless_app.h"
#include "tools/feed/feed_process.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <algorithm>
#include <fstream>

namespace velmora::platform {
namespace {

constexpr auto kTourNow = "2018-12-11T20:31:00Z";

QString fileText(const QString& name) {
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromUtf8(file.readAll());
}

// The accessible names of a dump's objects with `role`.
QStringList named(const QJsonObject& dump, const QString& role) {
    QStringList names;
    for (const auto& value : dump["objects"].toArray()) {
        const QJsonObject object = value.toObject();
        if (object["role"].toString() == role) {
            names << object["name"].toString();
        }
    }
    return names;
}

// The widest drawn picture from the documents folder: the bracket's, once downloaded.
double widestDocumentImage(const QJsonObject& dump) {
    double widest = 0;
    for (const auto& value : dump["objects"].toArray()) {
        const QJsonObject object = value.toObject();
        if (object["kind"].toString() == "image" && object["base"].toString() == "documents") {
            widest = std::max(widest, object["bounds"].toArray()[2].toDouble());
        }
    }
    return widest;
}

class KeyboardTour : public HeadlessAppTest {};

TEST_F(KeyboardTour, TheKeyboardAloneReachesEveryScreenOfTheTour) {
    const auto feedRoot = temp.path() / "feed";
    ASSERT_EQ(feedtest::generateFeed(feedRoot, {"--now", kTourNow}), 0);
    feedtest::ServedFeed server(feedRoot, {});
    ASSERT_GT(server.port(), 0);

    // Five tabs, as the tour runs.
    const std::string settings =
        fileText(VELMORA_RESOURCES_DIR "/velmora.conf")
            .replace(QRegularExpression("^count *=.*$", QRegularExpression::MultilineOption),
                     "count = 5")
            .toStdString();
    std::ofstream(path("tour.conf")) << settings;
    const std::string script = fileText(VELMORA_SOURCE_DIR "/scripts/keyboard-tour.script")
                                   .replace("@OUT@", QString::fromStdString(temp.path().string()))
                                   .toStdString();

    const Outcome outcome =
        run(script, {"--feed", QString("http://127.0.0.1:%1/").arg(server.port()), "--config",
                     QString::fromStdString(path("tour.conf")), "--now", kTourNow, "--lang", "en"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;

    // Two screens draw no text to expect: what the script dumped there shows them.
    EXPECT_GT(widestDocumentImage(readDump("bracket-zoomed.json")), 576)
        << "the bracket picture is zoomed past the visible width";
    const QStringList menu = named(readDump("side-menu.json"), "button");
    for (const char* entry : {"Send a suggestion", "Follow us", "Reminders", "Language"}) {
        EXPECT_TRUE(menu.contains(entry)) << entry << " in " << menu.join(", ").toStdString();
    }
}

} // namespace
} // namespace velmora::platform
