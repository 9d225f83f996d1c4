// SPDX-License-Identifier: MIT
// The match detail end to end: the app binary on the sample feed server, driven by a script.

#include "platform/host/headless_app.h"
#include "tools/feed/feed_process.h"

#include <QImage>
#include <QJsonArray>
#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

// The share sheet saves into the pictures folder of $HOME; the test gives the app its own.
class ScratchHome {
public:
    // The old value is read in the initialiser, before the body overwrites it.
    explicit ScratchHome(const std::filesystem::path& home) : saved_(qgetenv("HOME")) {
        qputenv("HOME", QByteArray::fromStdString(home.string()));
    }
    // Runs on an early return from a failed ASSERT too, so later tests in this process do not
    // inherit the scratch folder.
    ~ScratchHome() { qputenv("HOME", saved_); }

private:
    QByteArray saved_;
};

class MatchDetailOnTheSampleFeed : public HeadlessAppTest {};

TEST_F(MatchDetailOnTheSampleFeed, ShootOutThenALineupSharedToPictures) {
    const auto feedRoot = temp.path() / "feed";
    ASSERT_EQ(feedtest::generateFeed(feedRoot,
                                     {"--season", "synthetic", "--now", "2018-12-11T20:31:00Z"}),
              0);
    feedtest::ServedFeed server(feedRoot, {});
    ASSERT_GT(server.port(), 0);
    ScratchHome home(temp.path() / "home");

    // Two slow drags bring today's league matches into view: the one decided on penalties and
    // the live one with line-ups.
    const std::string script = "wait 5000\n"
                               "settle\n"
                               "drag 384 900 384 500 1500\n"
                               "wait 1500\n"
                               "drag 384 900 384 500 1500\n"
                               "wait 1500\n"
                               "tap-text HUDDERSFIELD TOWN\n"
                               "wait 1200\n"
                               "expect-text Penalties\n"
                               "expect-text Match events\n"
                               "expect-text FINAL\n"
                               "expect-text 1 - 1\n"
                               "tap-image images/btn_volver_white.png\n"
                               "wait 500\n"
                               "expect-no-text Match events\n"
                               "tap-text LIVERPOOL\n"
                               "wait 1200\n"
                               "tap-image images/icon_field.png\n"
                               "wait 300\n"
                               "expect-text LIVERPOOL\n"
                               "drag 384 900 384 300 300\n"
                               "wait 1500\n"
                               "tap-image images/btn_compartir_formacion_en.png\n"
                               "wait 100\n"
                               "expect-text VS.\n"
                               "tap-text Save to Pictures\n"
                               "wait 100\n"
                               "expect-no-text VS.\n"
                               "expect-no-text Save to Pictures\n"
                               "dump " +
                               path("after.json") + "\n";
    const Outcome outcome =
        run(script, {"--feed", QString("http://127.0.0.1:%1/").arg(server.port()), "--now",
                     "2018-12-11T20:31:00Z", "--lang", "en", "--ads", "nofill"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;

    const QJsonArray shared = readDump("after.json")["device"].toObject()["shared"].toArray();
    ASSERT_EQ(shared.size(), 1);
    EXPECT_EQ(shared[0].toObject()["service"].toString(), "share");
    EXPECT_EQ(shared[0].toObject()["file"].toString(), "TarvikFormacion.jpg");
    EXPECT_EQ(shared[0].toObject()["outcome"].toString(), "sent");
    const QImage captured(QString::fromStdString(path("documents/TarvikFormacion.jpg")), "JPEG");
    ASSERT_FALSE(captured.isNull());
    const QImage saved(
        QString::fromStdString((temp.path() / "home/Pictures/TarvikFormacion.jpg").string()),
        "JPEG");
    EXPECT_EQ(saved.size(), captured.size());
}

} // namespace
} // namespace velmora::platform
