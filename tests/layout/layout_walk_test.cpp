// SPDX-License-Identifier: MIT
// Every screen of the tour at every phone and tablet shape sold today, in both languages: the
// whole app in process on the sample feed served over loopback, each screen's drawn objects read
// for texts cut by the screen edge, texts run into each other and texts run into score boxes,
// badges and buttons.

#include "layout/layout_faults.h"
#include "platform/display/canvas.h"
#include "platform/host/dump.h"
#include "support/app_harness.h"
#include "support/temp_dir.h"
#include "tools/feed/feed_process.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace velmora::layout {
namespace {

constexpr const char* kNow = "2018-12-11T20:31:00Z";

struct Walk {
    const char* shape;
    QSize screen;
    const char* lang;
};

// ctest names a case by its parameter: by what it is, not by its bytes.
void PrintTo(const Walk& walk, std::ostream* os) {
    *os << walk.shape << " " << walk.screen.width() << "x" << walk.screen.height() << " "
        << walk.lang;
}

std::string walkName(const ::testing::TestParamInfo<Walk>& info) {
    return std::string(info.param.shape) + "_" + std::to_string(info.param.screen.width()) + "x" +
           std::to_string(info.param.screen.height()) + "_" + info.param.lang;
}

class LayoutAtEveryShape : public ::testing::TestWithParam<Walk> {
protected:
    static void SetUpTestSuite() {
        feedRoot_ = std::make_unique<testing::TempDir>();
        ASSERT_EQ(feedtest::generateFeed(feedRoot_->path() / "feed", {"--now", kNow}), 0);
        server_ = std::make_unique<feedtest::ServedFeed>(feedRoot_->path() / "feed", QStringList{});
        ASSERT_GT(server_->port(), 0);
    }
    static void TearDownTestSuite() {
        server_.reset();
        feedRoot_.reset();
    }

    testing::HarnessOptions options(std::string feed) const {
        testing::HarnessOptions o;
        o.lang = GetParam().lang;
        o.screen = GetParam().screen;
        o.now = kNow;
        o.feed = std::move(feed);
        o.settings = [](app::AppSettings& settings) { settings.tabsCount = 5; };
        return o;
    }

    // Reads the screen as it is drawn now; a step that did not reach its screen is a fault too.
    void check(testing::AppHarness& app, const std::string& screen, bool reached = true) {
        if (!reached) {
            faults_ << "\n  " << screen << ": not reached";
            return;
        }
        for (const std::string& fault : layoutFaults(platform::dumpState(app.platform()))) {
            faults_ << "\n  " << screen << ": " << fault;
        }
    }

    // The n-th of `count` tabs sharing the visible width evenly, on a detail's strip at height `y`.
    static void tapTab(testing::AppHarness& app, int n, int count, double y) {
        const QRectF visible = app.platform().display().canvas().visibleArea();
        app.tap(visible.left() + (n - 0.5) * visible.width() / count, y);
    }

    std::ostringstream faults_;
    static inline std::unique_ptr<testing::TempDir> feedRoot_;
    static inline std::unique_ptr<feedtest::ServedFeed> server_;
};

TEST_P(LayoutAtEveryShape, NoTextIsCutOrRunsIntoAnother) {
    const std::string lang = GetParam().lang;
    testing::AppHarness app(options("http://127.0.0.1:" + std::to_string(server_->port()) + "/"));
    const auto tr = [&](const char* key) { return app.app().traductor().traducir(key); };
    const auto back = [&] {
        const bool tapped = app.tapImage("images/btn_volver_white.png");
        app.advance(800);
        return tapped;
    };
    const QRectF visible = app.platform().display().canvas().visibleArea();

    app.start();
    app.advance(4200);
    app.settle(10000);
    app.advance(2000);
    check(app, "list");
    app.drag(384, 800, 384, 600, 400);
    app.advance(1500);
    check(app, "live row");
    bool reached = app.tapText("FC BARCELONA");
    app.advance(1500);
    check(app, "detail", reached);
    app.drag(384, 900, 384, 300, 400);
    app.advance(1500);
    check(app, "events", reached);
    reached = reached && app.tapImage("images/icon_field.png");
    app.advance(800);
    check(app, "line-up", reached);
    app.drag(384, 900, 384, 300, 400);
    app.advance(800);
    app.drag(384, 900, 384, 300, 400);
    app.advance(1500);
    reached = reached && app.tapImage("images/btn_compartir_formacion_" + lang + ".png");
    app.advance(800);
    check(app, "share sheet", reached);
    app.tapText(tr("Cancelar"));
    app.advance(800);
    back();
    // Leaving the detail shows the interstitial: its close control.
    app.tap(visible.right() - 46, visible.top() + 46);
    app.settle(10000);
    app.advance(800);

    reached = app.tapText(tr("STANDINGS"));
    app.settle(10000);
    app.advance(800);
    check(app, "picker", reached);
    reached = app.tapText("Premier League");
    app.advance(1500);
    check(app, "league table", reached);
    reached = reached && app.tapText("ARSENAL");
    app.advance(1500);
    check(app, "team detail", reached);
    back();
    back();
    reached = app.tapText("Champions League");
    app.advance(1500);
    check(app, "cup groups", reached);
    tapTab(app, 2, 3, 167);
    app.advance(800);
    check(app, "bracket", reached);
    back();

    reached = app.tapText(tr("TOP SCORERS"));
    app.settle(10000);
    app.advance(800);
    check(app, "scorers", reached);
    app.tap(384, 409);
    app.advance(1000);
    check(app, "scorer card", reached);
    back();

    app.drag(600, 164, 200, 164, 400);
    app.advance(1000);
    reached = app.tapText(tr("TEAMS"));
    app.settle(10000);
    app.advance(800);
    check(app, "teams", reached);
    app.tap(384, 294);
    app.advance(1000);
    check(app, "team's matches", reached);
    tapTab(app, 2, 2, 170);
    app.advance(500);
    check(app, "squad", reached);
    back();
    app.drag(200, 164, 600, 164, 400);
    app.advance(1000);
    app.tapText(tr("MATCHES"));
    app.settle(10000);
    app.advance(800);
    reached = app.tapImage("images/btn_menu.png");
    app.advance(700);
    check(app, "side menu", reached);
    reached = reached && app.tapImage(lang == "en" ? "images/menu_btn_idioma_en.png"
                                                   : "images/menu_btn_idioma.png");
    app.advance(800);
    check(app, "language", reached);

    // Where nothing answers, the download fails: the error scene after its alert.
    testing::AppHarness failing(options("http://127.0.0.1:9/"));
    failing.start();
    failing.advance(4200);
    failing.settle(20000);
    failing.advance(500);
    check(failing, "error alert");
    failing.tapText("OK");
    failing.settle(10000);
    failing.advance(800);
    check(failing, "error");

    const std::string found = faults_.str();
    EXPECT_TRUE(found.empty()) << walkName({GetParam(), 0}) << found;
}

// The check on the real list with one thing planted: a team name moved onto the score beside it,
// as the score boxes covered the names when the visible area was too narrow.
TEST_P(LayoutAtEveryShape, APlantedOverlapOnTheListIsNamed) {
    testing::AppHarness app(options("http://127.0.0.1:" + std::to_string(server_->port()) + "/"));
    app.start();
    app.advance(4200);
    app.settle(10000);
    app.advance(2000);
    QJsonObject dump = platform::dumpState(app.platform());
    ASSERT_TRUE(layoutFaults(dump).empty());

    QJsonArray objects = dump["objects"].toArray();
    const auto indexOf = [&](const char* shown) {
        for (qsizetype i = 0; i < objects.size(); ++i) {
            if (objects[i].toObject()["text"].toString() == shown) {
                return i;
            }
        }
        return qsizetype(-1);
    };
    const qsizetype name = indexOf("FC PORTO");
    const qsizetype score = indexOf("2 - 3");
    ASSERT_GE(name, 0);
    ASSERT_GE(score, 0);
    QJsonObject moved = objects[name].toObject();
    const QJsonArray scoreInk = objects[score].toObject()["ink"].toArray();
    moved["ink"] =
        QJsonArray{scoreInk[0].toDouble() + 20, scoreInk[1], moved["ink"][2], moved["ink"][3]};
    objects[name] = moved;
    dump["objects"] = objects;

    const std::vector<std::string> faults = layoutFaults(dump);
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults.front().find("FC PORTO"), std::string::npos) << faults.front();
}

INSTANTIATE_TEST_SUITE_P(
    PhonesAndTablets, LayoutAtEveryShape,
    ::testing::Values(
        Walk{"phone_9x16", {720, 1280}, "es"}, Walk{"phone_9x16", {720, 1280}, "en"},
        Walk{"phone_9x16", {1080, 1920}, "es"}, Walk{"phone_9x16", {1080, 1920}, "en"},
        Walk{"phone_19_5x9", {1080, 2340}, "es"}, Walk{"phone_19_5x9", {1080, 2340}, "en"},
        Walk{"phone_20x9", {1440, 3200}, "es"}, Walk{"phone_20x9", {1440, 3200}, "en"},
        Walk{"phone_21x9", {1080, 2520}, "es"}, Walk{"phone_21x9", {1080, 2520}, "en"},
        Walk{"tablet_3x4", {1536, 2048}, "es"}, Walk{"tablet_3x4", {1536, 2048}, "en"},
        Walk{"tablet_10x16", {1600, 2560}, "es"}, Walk{"tablet_10x16", {1600, 2560}, "en"}),
    walkName);

} // namespace
} // namespace velmora::layout
