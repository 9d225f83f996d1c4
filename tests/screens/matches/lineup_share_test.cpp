// SPDX-License-Identifier: MIT
#include "platform/host/dump.h"
#include "screens/matches/lineup_view.h"
#include "screens/matches/match_detail_support.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <array>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <tuple>

namespace velmora::testing {
namespace {

HarnessOptions onPlatform(platform::PlatformProfile profile) {
    HarnessOptions options;
    options.profile = profile;
    return options;
}

// Dereferences the view straight away, so the line-ups have to be open first, through share() or
// showLineups().
matches::LineupView& lineups(DetailHarness& h) {
    return *h.app().velmora().matchDetail().lineupView();
}

// Opens the line-up view of the live match, scrolls to the share button and presses it.
void share(DetailHarness& h, const std::string& lang = "en") {
    // With the detail already open the button is pressed where it is, so a test can share twice in
    // a row without scrolling again.
    if (!h.app().velmora().matchDetail().isOpen()) {
        h.open(kLiveLineups);
        h.showLineups();
        h.app().drag(384, 950, 384, 300);
        h.app().advance(1500);
    }
    // The button's picture carries the language in its file name, so lang has to match the
    // language of the harness. A failed ASSERT leaves this helper but not the calling test, which
    // goes on to its own checks.
    ASSERT_TRUE(h.app().tapImage("images/btn_compartir_formacion_" + lang + ".png"));
    h.app().advance(50);
}

// Reads in binary mode, so a comparison is byte for byte with no newline translation. A file that
// cannot be opened gives an empty string.
std::string bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Dumps the state afresh on each call, so the outcomes are those of that moment and a new call is
// needed after a tap.
QJsonArray sharedInDump(DetailHarness& h) {
    return platform::dumpState(h.app().platform())["device"].toObject()["shared"].toArray();
}

// The JPEG pixel that shows a canvas point of the captured group.
QColor pixelAt(const QImage& jpeg, const platform::Group& group, double scale, QPointF canvas) {
    // The inverse transform takes the point back to the group's own units first. Pixel (0, 0) is
    // the top left of the local bounds: with that corner at (100, 50) and a scale of 2, the local
    // point (110, 60) is pixel (20, 20).
    const QPointF local = group.canvasTransform().inverted().map(canvas);
    const QPointF origin = group.localBounds().topLeft();
    return jpeg.pixelColor(static_cast<int>((local.x() - origin.x()) * scale),
                           static_cast<int>((local.y() - origin.y()) * scale));
}

// JPEG compression is lossy, so black means each channel below 30 rather than exactly 0.
bool dark(const QColor& c) {
    return c.red() < 30 && c.green() < 30 && c.blue() < 30;
}

TEST(ShareOnAndroid, TheSharedJpegShowsTheLineupWithBothCrestsAndVs) {
    DetailHarness h;
    share(h);
    auto& platform = h.app().platform();
    ASSERT_TRUE(platform.share().showing());
    EXPECT_TRUE(h.app().showsText("Save to Pictures"));
    EXPECT_TRUE(h.app().showsText("Copy image"));
    EXPECT_TRUE(h.app().showsText("Cancel"));
    EXPECT_FALSE(lineups(h).shareListening());

    // While the sheet shows, the crests and "VS." are out, in a row inside the pitch's
    // bottom-right corner.
    const auto vs = drawnTextBounds(platform, "VS.");
    ASSERT_EQ(vs.size(), 1u);
    const auto homeCrests = drawnImageBounds(platform, "images/shirts/Fliverpool.png");
    // The same picture serves the home team's outfield shirts, so several are drawn; the last one
    // found is taken as the crest.
    const QRectF homeCrest = homeCrests.back();
    const auto awayCrests = drawnImageBounds(platform, "images/shirts/Fmanchester-united.png");
    ASSERT_FALSE(awayCrests.empty());
    const QRectF awayCrest = awayCrests.back();
    const auto pitches = drawnImageBounds(platform, "images/campo.png");
    ASSERT_EQ(pitches.size(), 1u);
    const QRectF pitch = pitches[0];
    EXPECT_LT(homeCrest.right(), vs[0].left());
    EXPECT_LT(vs[0].right(), awayCrest.left());
    for (const QRectF& part : {homeCrest, vs[0], awayCrest}) {
        EXPECT_TRUE(pitch.contains(part)) << "out of the pitch at x " << part.right();
    }

    const auto file = h.app().documents() / "TarvikFormacion.jpg";
    const QImage jpeg(QString::fromStdString(file.string()), "JPEG");
    ASSERT_FALSE(jpeg.isNull());
    const platform::Group& group = *lineups(h).formacionGroup();
    const double scale = platform.display().canvas().scale();
    // The picture has the group's local size times the canvas scale, with 2 pixels allowed for
    // rounding.
    EXPECT_NEAR(jpeg.width(), group.localBounds().width() * scale, 2);
    EXPECT_NEAR(jpeg.height(), group.localBounds().height() * scale, 2);
    // The picture is the pitch, with nothing beside it.
    EXPECT_NEAR(jpeg.width(), pitch.width() * scale, 2);
    EXPECT_NEAR(jpeg.height(), pitch.height() * scale, 2);

    // The away crest past "VS." is in the picture: its shirt is red.
    const QColor away = pixelAt(jpeg, group, scale, awayCrest.center());
    EXPECT_GT(away.red(), 120);
    EXPECT_LT(away.green(), 100);
    bool white = false;
    // Letters are strokes with gaps between them, so one fixed point could miss. The row through
    // their middle is searched in half-unit steps until a white pixel turns up.
    for (double x = vs[0].left(); x < vs[0].right() && !white; x += 0.5) {
        const QColor c = pixelAt(jpeg, group, scale, {x, vs[0].center().y()});
        white = c.red() > 200 && c.green() > 200 && c.blue() > 200;
    }
    EXPECT_TRUE(white) << "no white of \"VS.\" in the picture";
    // No band of transparent background (black in a JPEG) at the right: the pitch reaches the
    // picture's right edge.
    EXPECT_FALSE(dark(pixelAt(jpeg, group, scale, {pitch.right() - 3, pitch.center().y()})));
    // The selected (home) formation is in the picture: the keeper's yellow shirt at the top.
    const QColor keeper = pixelAt(jpeg, group, scale, {384, group.canvasBounds().top() + 42});
    EXPECT_GT(keeper.red(), 150);
    EXPECT_GT(keeper.green(), 150);
    EXPECT_LT(keeper.blue(), 120);
}

TEST(ShareOnAndroid, SaveToPicturesKeepsEveryCopyUnderItsOwnName) {
    DetailHarness h;
    share(h);
    ASSERT_TRUE(h.app().tapText("Save to Pictures"));
    auto& platform = h.app().platform();
    EXPECT_FALSE(platform.share().showing());
    const auto pictures = h.app().pictures();
    EXPECT_EQ(bytes(pictures / "TarvikFormacion.jpg"),
              bytes(h.app().documents() / "TarvikFormacion.jpg"));
    // Back to normal on screen: crests and "VS." hidden, the button listens.
    EXPECT_FALSE(h.app().showsText("VS."));
    EXPECT_TRUE(lineups(h).shareListening());

    share(h);
    // The first copy already holds the plain name, so this one gets a number instead of
    // overwriting it.
    ASSERT_TRUE(h.app().tapText("Save to Pictures"));
    EXPECT_TRUE(std::filesystem::exists(pictures / "TarvikFormacion-2.jpg"));

    const QJsonArray shared = sharedInDump(h);
    ASSERT_EQ(shared.size(), 2);
    // Both entries name the shared document, not the copy: the second was saved as
    // TarvikFormacion-2.jpg and is still listed as TarvikFormacion.jpg.
    for (const auto& entry : shared) {
        EXPECT_EQ(entry.toObject()["service"].toString(), "share");
        EXPECT_EQ(entry.toObject()["file"].toString(), "TarvikFormacion.jpg");
        EXPECT_EQ(entry.toObject()["outcome"].toString(), "sent");
    }
}

TEST(ShareOnAndroid, CopyPutsThePictureOnTheClipboard) {
    DetailHarness h;
    share(h);
    // Cleared after sharing and before the tap, so an image found afterwards comes from "Copy
    // image" and not from an earlier test.
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(h.app().tapText("Copy image"));
    const QImage copied = QGuiApplication::clipboard()->image();
    const QImage saved(
        QString::fromStdString((h.app().documents() / "TarvikFormacion.jpg").string()));
    EXPECT_EQ(copied.size(), saved.size());
    EXPECT_EQ(sharedInDump(h).at(0).toObject()["outcome"].toString(), "sent");
    EXPECT_TRUE(lineups(h).shareListening());
}

TEST(ShareOnAndroid, CancelReportsCancelledAndRestoresTheView) {
    DetailHarness h;
    share(h);
    // The sheet is modal: the detail's back button beneath it does not react.
    h.app().tap(146, 60);
    EXPECT_TRUE(h.app().velmora().matchDetail().isOpen());
    ASSERT_TRUE(h.app().tapText("Cancel"));
    // Cancelling still leaves an entry, with an outcome of its own.
    EXPECT_EQ(sharedInDump(h).at(0).toObject()["outcome"].toString(), "cancelled");
    EXPECT_FALSE(h.app().showsText("VS."));
    EXPECT_TRUE(lineups(h).shareListening());
    EXPECT_FALSE(std::filesystem::exists(h.app().pictures() / "TarvikFormacion.jpg"));
}

TEST(ShareOnAndroid, APictureThatCannotBeSavedLeavesTheSheetUp) {
    DetailHarness h;
    // A directory cannot be made beneath a regular file, so placing the pictures under db.sqlite
    // makes the save fail.
    h.app().platform().share().setPicturesDirectory(h.app().documents() / "db.sqlite" / "x");
    share(h);
    ASSERT_TRUE(h.app().tapText("Save to Pictures"));
    EXPECT_TRUE(h.app().platform().share().showing());
    // The outcome stays null while the sheet is still up, and Cancel goes on working after the
    // failure.
    EXPECT_TRUE(sharedInDump(h).at(0).toObject()["outcome"].isNull());
    ASSERT_TRUE(h.app().tapText("Cancel"));
    EXPECT_TRUE(lineups(h).shareListening());
}

TEST(ShareSheetLabels, FollowTheInterfaceLanguage) {
    const std::array<std::array<const char*, 3>, 2> labels{{
        {"Guardar en Imágenes", "Copiar imagen", "Cancelar"},
        {"Save to Pictures", "Copy image", "Cancel"},
    }};
    // Each round also checks that the other language's labels are absent, so a sheet stuck in one
    // language fails in one of the rounds.
    for (const auto& [lang, own, other] :
         {std::tuple{"es", labels[0], labels[1]}, std::tuple{"en", labels[1], labels[0]}}) {
        HarnessOptions options;
        options.lang = lang;
        DetailHarness h(options);
        share(h, lang);
        ASSERT_TRUE(h.app().platform().share().showing()) << lang;
        for (const char* label : own) {
            EXPECT_TRUE(h.app().showsText(label)) << lang << ": " << label;
        }
        for (const char* label : other) {
            EXPECT_FALSE(h.app().showsText(label)) << lang << ": " << label;
        }
        ASSERT_TRUE(h.app().tapText(own[2])) << lang;
        EXPECT_EQ(sharedInDump(h).at(0).toObject()["outcome"].toString(), "cancelled") << lang;
    }
}

TEST(ShareOnIos, FacebookHasNoAccountHereSoTheAlertShows) {
    // No sheet comes up here: the alert takes its place, nothing joins the shared list, and the
    // view is back to normal while the alert still waits for its OK.
    DetailHarness h(onPlatform(platform::PlatformProfile::Ios));
    share(h);
    auto& platform = h.app().platform();
    EXPECT_FALSE(platform.share().showing());
    const auto* alert = platform.alerts().current();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title, "Cannot send facebook message.");
    EXPECT_EQ(alert->message,
              "Please setup your facebook account or check your network connection.");
    EXPECT_EQ(alert->buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(sharedInDump(h).isEmpty());
    EXPECT_FALSE(h.app().showsText("VS."));
    EXPECT_TRUE(lineups(h).shareListening());
    ASSERT_TRUE(h.app().tapText("OK"));
    EXPECT_FALSE(platform.alerts().showing());
}

} // namespace
} // namespace velmora::testing
