// SPDX-License-Identifier: MIT
#pragma once

#include "app/shell.h"
#include "feed/records.h"
#include "platform/display/drawn.h"
#include "screens/matches/list/partidos.h"
#include "support/app_harness.h"
#include "support/recording_shell.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora::matchtest {

// One match of a fixture; the fields the list reads, the rest left empty.
struct ListMatch {
    std::string fecha;
    std::string hora = "20:00:00";
    std::string estado = "TIMED";
    std::string local = "ARSENAL";
    std::string away = "CHELSEA";
    std::optional<int> homeGoals = {};
    std::optional<int> awayGoals = {};
    std::optional<std::string> mensaje = {};
    std::optional<int> siguiente_ronda = {};
    std::string fase = "English Premier League | Jornada 17";
};

feed::Partido partido(const ListMatch& entry);

// The day list and the match list as the feed builds them: matches sorted by date and time,
// one day per date with its stages in order of first appearance.
void fillList(feed::FeedLists& feed, const std::vector<ListMatch>& rows);

// The local date `days` after the harness's now (2018-12-11 20:31 UTC, tests run at TZ=UTC).
std::string relativeDay(int days);

// The app on the virtual clock with its store ready and the load state 1, as at the end of a
// download, without the start-up sequence: the list is shown straight from a fixture.
class MatchListHarness {
public:
    // The shell's modules are the recording ones of `shell()`, and the match detail opener
    // writes the match index into their log.
    explicit MatchListHarness(const std::string& lang = "en");

    // Fills the feed's lists and goes to "Partidos".
    void showList(const std::vector<ListMatch>& rows);

    testing::AppHarness& harness() { return harness_; }
    testing::RecordingShell& shell() { return shell_; }
    matches::MatchListState& estado();
    // The match indexes the detail opener was called with.
    const std::vector<std::string>& openedDetails() const { return openers_.matches; }
    feed::FeedLists& feed() { return harness_.velmora().feed(); }
    platform::SceneManager& scenes() { return harness_.platform().scenes(); }
    matches::Partidos* list();

    // Drawn objects: texts equal to `text`, and the drawn object named `name`.
    std::vector<QRectF> texts(const std::string& text);
    std::optional<QRectF> object(const std::string& name);
    std::optional<std::string> textOf(const std::string& name);
    // The canvas centre of the drawn row of match `index`.
    std::optional<QPointF> entry(int index);
    // What the row of match `index` holds, drawn or scrolled out of view.
    struct RowText {
        std::string caption;
        platform::TextStyle textStyle;
        QRectF bounds;
    };
    struct RowImage {
        std::string file;
        QRectF bounds;
    };
    std::vector<RowText> rowTexts(int index);
    std::vector<RowImage> rowImages(int index);
    bool showsImage(const std::string& file) { return harness_.showsImage(file); }

private:
    // Every shown leaf of the row of match `index`, in drawing order.
    void forEachLeaf(int index, const std::function<void(const platform::Node&)>& f);
    // Every drawn object of the stage, back to front.
    void forEachDrawn(const std::function<void(const platform::DrawnNode&)>& f);

    // The match detail opener, writing into the shell's log.
    struct Openers : testing::RecordingOpeners {
        explicit Openers(testing::RecordingShell& shell) : shell(shell) {}
        void abrirPartido(const std::string& index) override {
            shell.calls.push_back("abrirPartido " + index);
            RecordingOpeners::abrirPartido(index);
        }
        testing::RecordingShell& shell;
    };

    testing::RecordingShell shell_;
    Openers openers_{shell_};
    testing::AppHarness harness_;
};

} // namespace velmora::matchtest
