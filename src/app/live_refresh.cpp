// SPDX-License-Identifier: MIT
#include "app/live_refresh.h"

#include "app/cargar_data.h"
#include "feed/fixture_merge.h"
#include "platform/log/console_log.h"

#include <algorithm>

namespace velmora::app {
namespace {

using platform::logLine;

constexpr int kNotModified = 304;
constexpr int kOk = 200;

bool inPlay(std::string_view estado) {
    return estado == "LIVE" || estado == "EXTRATIME" || estado == "PENALTIES";
}

bool over(std::string_view estado) {
    return estado == "FINISHED" || estado == "POSTPONED";
}

} // namespace

LiveRefresh::LiveRefresh(App& app, feed::FeedLists& lists, CargarData& chain, OfflineSign& sign)
    : app_(app), lists_(lists), chain_(chain),
      sign_(sign), documents_{Document{CargarData::kCupFixtures, true, {}},
                              Document{CargarData::kLeagueFixtures, false, {}}},
      merge_(app.traductor(),
             [&device = app.platform().device()](std::int64_t t) { return device.localTime(t); }) {}

LiveRefresh::~LiveRefresh() {
    app_.platform().runtime().cancelTimer(timer_);
    app_.platform().runtime().cancelTimer(offlineTimer_);
    app_.platform().net().cancel(current_);
}

void LiveRefresh::addFixtureListener(FixtureListener& listener) {
    // Signing up twice keeps one entry, so a screen is told of a change once.
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) {
        listeners_.push_back(&listener);
    }
    // A waiting timer or a round under way will arm the next one itself; arming here too would
    // give two loops.
    if (!armed_ && !running_) {
        arm(periodS() * 1000);
    }
}

void LiveRefresh::removeFixtureListener(FixtureListener& listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener),
                     listeners_.end());
    // A round already running is left to finish. It arms the timer once more, and `due` then stops
    // because nobody is listening.
    if (listeners_.empty() && armed_) {
        // No screen shows fixtures any more: the next one to come up starts the count again.
        app_.platform().runtime().cancelTimer(timer_);
        armed_ = false;
    }
}

int LiveRefresh::periodS() const {
    const int base = app_.settings().liveRefreshS;
    // A setting above the cap stays as it is: with 400 the period is 400 however many failures
    // there are. With 60 it goes 60, 120, 240 and then 300, since 480 is over the cap.
    const int longest = std::max(base, kLongestPeriodS);
    long long period = base;
    for (int i = 0; i < failures_ && period < longest; ++i) {
        period *= 2;
    }
    return static_cast<int>(std::min<long long>(period, longest));
}

void LiveRefresh::arm(int delayMs) {
    if (app_.settings().liveRefreshS <= 0) {
        return;
    }
    armed_ = true;
    timer_ = app_.platform().runtime().addTimer(
        delayMs,
        [this] {
            armed_ = false;
            due();
        },
        1, lifetime_.owner());
}

bool LiveRefresh::somethingLive() const {
    const std::int64_t now = app_.platform().device().nowSeconds();
    const auto& matches = lists_.retornarPartidos().partido;
    return std::any_of(matches.begin(), matches.end(), [now](const feed::Partido& p) {
        if (inPlay(p.estado)) {
            return !p.kickoffUtc || now <= *p.kickoffUtc + kLongestMatchS;
        }
        return !over(p.estado) && p.kickoffUtc && *p.kickoffUtc - kKickOffWindowS <= now &&
               now <= *p.kickoffUtc + kKickOffWindowS;
    });
}

void LiveRefresh::due() {
    if (listeners_.empty()) {
        // No screen shows fixtures: the next one to come up starts the refresh again.
        return;
    }
    platform::Platform& platform = app_.platform();
    if (platform.input().touchActive()) {
        arm(kTouchRecheckMs);
        return;
    }
    followDownload();
    // The download chain runs with the load state at 0 and fills the lists itself; before its
    // first complete download there is nothing to refresh.
    if (!platform.device().inForeground() || !listsAsIndexed() || !somethingLive()) {
        arm(periodS() * 1000);
        return;
    }
    running_ = true;
    arrived_ = false;
    merge_.beginRound();
    request(0);
}

bool LiveRefresh::listsAsIndexed() const {
    return download_ != 0 && chain_.filledFixtures().count == download_ &&
           app_.store().consultarTablaParametros(1) == 1;
}

void LiveRefresh::followDownload() {
    const CargarData::FilledFixtures& filled = chain_.filledFixtures();
    if (filled.count == download_) {
        return;
    }
    download_ = filled.count;
    documents_[0].known = filled.cup;
    documents_[1].known = filled.league;
    freshUtc_ = filled.freshUtc;
    merge_.index(lists_.retornarPartidos().partido);
    // The download reached the feed and took the offline line away itself.
    failures_ = 0;
    offlineLine_ = false;
    app_.platform().runtime().cancelTimer(offlineTimer_);
}

void LiveRefresh::showOfflineLine() {
    const std::int64_t since =
        std::max<std::int64_t>(0, app_.platform().device().nowSeconds() - freshUtc_);
    sign_.showOffline(kOfflinePhrase, since / 60);
    offlineLine_ = true;
    // The minutes go on while the feed stays away: the line is written again as each one ends.
    app_.platform().runtime().cancelTimer(offlineTimer_);
    offlineTimer_ = app_.platform().runtime().addTimer(
        static_cast<int>((60 - since % 60) * 1000),
        [this] {
            if (chain_.filledFixtures().count != download_) {
                // A download since took the line away.
                offlineLine_ = false;
            } else if (offlineLine_) {
                showOfflineLine();
            }
        },
        1, lifetime_.owner());
}

void LiveRefresh::hideOfflineLine() {
    if (!std::exchange(offlineLine_, false)) {
        return;
    }
    app_.platform().runtime().cancelTimer(offlineTimer_);
    sign_.hideOffline();
}

std::string LiveRefresh::address(std::size_t document) const {
    std::string address = app_.settings().feedBaseAddress;
    if (!address.empty() && address.back() != '/') {
        address += '/';
    }
    return address + documents_[document].path;
}

void LiveRefresh::request(std::size_t document) {
    current_ = app_.platform().net().request(
        address(document),
        [this, document](platform::NetworkEvent& event) { received(document, event); },
        app_.settings().feedTimeoutS, documents_[document].known, std::move(body_));
}

void LiveRefresh::received(std::size_t document, platform::NetworkEvent& event) {
    current_ = 0;
    // The body goes back with the next request, so a round after round of the same document
    // fills the memory the first one took.
    body_ = std::move(event.response);
    Document& doc = documents_[document];
    if (!listsAsIndexed()) {
        // A download started or ended meanwhile: it fills the list itself, from newer documents.
        merge_.dropRound();
        running_ = false;
        arm(periodS() * 1000);
        return;
    }
    if (event.isError) {
        failed(document, event.errorText.empty() ? "no reply" : event.errorText);
        return;
    }
    if (event.status == kNotModified) {
        logLine(std::string("Quiet refresh: ") + doc.path + " not modified (304), nothing decoded");
    } else if (event.status != kOk) {
        failed(document, "status " + std::to_string(event.status));
        return;
    } else if (body_.empty() || body_ == "null") {
        failed(document, "no document in the reply");
        return;
    } else if (app_.freshness().isOlder(address(document), event.validators)) {
        // A stale copy changes nothing, and its validators are not kept: the next round asks
        // again with those of the copy already taken.
    } else {
        // Only the league document's records carry the shoot-out.
        if (const auto problem = merge_.read(lists_.retornarPartidos().partido, body_, !doc.cup,
                                             app_.traductor().consultarIdioma(), doc.path)) {
            failed(document, *problem);
            return;
        }
        arrived_ = true;
        doc.known = event.validators;
        app_.freshness().accepted(address(document), event.validators);
    }
    if (document + 1 < documents_.size()) {
        request(document + 1);
        return;
    }
    failures_ = 0;
    freshUtc_ = app_.platform().device().nowSeconds();
    hideOfflineLine();
    settleRound();
}

void LiveRefresh::failed(std::size_t document, const std::string& why) {
    ++failures_;
    logLine(std::string("Quiet refresh failed at ") + documents_[document].path + ": " + why +
            "; next try in " + std::to_string(periodS()) + " s");
    if (failures_ >= kFailuresBeforeOfflineLine) {
        showOfflineLine();
    }
    // What the documents before it brought is sound; their validators are kept, so it would
    // not come again.
    settleRound();
}

void LiveRefresh::settleRound() {
    if (app_.platform().input().touchActive()) {
        // A row must not change under a finger: the round ends when the touch does.
        app_.platform().runtime().addTimer(
            kTouchRecheckMs, [this] { settleRound(); }, 1, lifetime_.owner());
        return;
    }
    apply();
    running_ = false;
    arm(periodS() * 1000);
}

void LiveRefresh::apply() {
    if (!std::exchange(arrived_, false)) {
        return;
    }
    // A download that started meanwhile fills the list itself, from newer documents.
    if (!listsAsIndexed()) {
        merge_.dropRound();
        return;
    }
    std::vector<feed::MergedFixture> merged = merge_.apply(lists_.retornarPartidos().partido);
    if (merged.empty()) {
        logLine("Quiet refresh: no fixture changed");
        return;
    }
    FixtureChanges changes;
    changes.changed.reserve(merged.size());
    for (feed::MergedFixture& m : merged) {
        changes.changed.push_back({m.position, std::move(m.before)});
    }
    logLine("Quiet refresh: " + std::to_string(changes.changed.size()) + " fixtures changed");
    rescheduleReminders(changes.changed);
    for (FixtureListener* observer : observers_) {
        observer->fixturesChanged(changes);
    }
    // A listener may go (or another come) while it redraws; each one still there hears once.
    const std::vector<FixtureListener*> listening = listeners_;
    for (FixtureListener* listener : listening) {
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) {
            listener->fixturesChanged(changes);
        }
    }
}

void LiveRefresh::rescheduleReminders(const std::vector<FixtureChange>& changed) {
    const auto& matches = lists_.retornarPartidos().partido;
    const bool moved = std::any_of(changed.begin(), changed.end(), [&](const FixtureChange& c) {
        const feed::Partido& now = matches[c.position];
        return now.kickoffUtc != c.before.kickoffUtc ||
               (now.estado == "POSTPONED") != (c.before.estado == "POSTPONED");
    });
    if (moved) {
        chain_.reminders().reschedule(matches, app_.traductor().consultarIdioma());
    }
}

} // namespace velmora::app
