// SPDX-License-Identifier: MIT
#pragma once

#include "app/app.h"
#include "app/cargar_data.h"
#include "app/fixture_updates.h"
#include "app/offline_sign.h"
#include "feed/feed_lists.h"
#include "feed/fixture_merge.h"
#include "platform/net/network_event.h"
#include "platform/runtime/lifetime_guard.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::app {

// The quiet refresh: while a screen that shows fixtures is up, the window is in view and a
// match is in play or kicks off within a quarter of an hour, it asks for the two fixtures
// documents again every `[live] refresh_s` seconds, only if they changed since it last saw
// them, and writes what changed into the listed fixtures in place. It is not the download
// chain: no overlay, no alert, no reset, and the list keeps its fixtures and their order. A
// failure is logged and the period doubles, up to five minutes, until the next success. From
// the second failure in a row until the next success, the offline line under the top bar says
// how long ago the lists were last fresh.
class LiveRefresh : public FixtureUpdates {
public:
    static constexpr int kLongestPeriodS = 300;
    // How close to its kick-off a match counts as live, either side of it: a feed may mark it
    // in play a little late.
    static constexpr std::int64_t kKickOffWindowS = 15 * 60;
    // The longest a match stays in play after its kick-off, extra time, penalties and a late
    // start included. A feed that still marks it in play after that has forgotten it: asking
    // every period would not change it, and the next full download will.
    static constexpr std::int64_t kLongestMatchS = 4 * 60 * 60;
    // How soon a refresh put off by a finger on the screen looks again.
    static constexpr int kTouchRecheckMs = 250;
    static constexpr int kFailuresBeforeOfflineLine = 2;
    static constexpr const char* kOfflinePhrase = "Sin conexión · actualizado hace # min";

    // The chain's lists are the ones refreshed, from the validators of the download that filled
    // them; `sign` is where the offline line shows.
    LiveRefresh(App& app, feed::FeedLists& lists, CargarData& chain, OfflineSign& sign);
    ~LiveRefresh();
    LiveRefresh(const LiveRefresh&) = delete;
    LiveRefresh& operator=(const LiveRefresh&) = delete;

    void addFixtureListener(FixtureListener& listener) override;
    void removeFixtureListener(FixtureListener& listener) override;
    // Hears every change, first, for as long as the refresh lives, without keeping it running:
    // only the screens that show fixtures do that.
    void addObserver(FixtureListener& observer) { observers_.push_back(&observer); }

    // Seconds until the next refresh after the last one ended: the setting, doubled per failure
    // in a row.
    int periodS() const;

private:
    struct Document {
        const char* path;
        bool cup;
        platform::Validators known;
    };

    // A download filled the lists since the last look: its validators and its fixtures' index.
    void followDownload();
    void showOfflineLine();
    void hideOfflineLine();
    // The lists are those of the download `merge_` indexes, and no other download runs.
    bool listsAsIndexed() const;
    void arm(int delayMs);
    void due();
    bool somethingLive() const;
    std::string address(std::size_t document) const;
    void request(std::size_t document);
    void received(std::size_t document, platform::NetworkEvent& event);
    void failed(std::size_t document, const std::string& why);
    // Ends a round: what arrived goes into the list once no finger is on the screen.
    void settleRound();
    void apply();
    void rescheduleReminders(const std::vector<FixtureChange>& changed);

    App& app_;
    feed::FeedLists& lists_;
    CargarData& chain_;
    OfflineSign& sign_;
    std::array<Document, 2> documents_;
    std::vector<FixtureListener*> listeners_;
    std::vector<FixtureListener*> observers_;
    feed::FixtureMerge merge_;
    // The one buffer every refresh's body is read into and parsed in place.
    std::string body_;
    // The download whose lists `merge_` indexes.
    std::uint64_t download_ = 0;
    // When the lists were last fresh from the feed: their download, or the last refresh.
    std::int64_t freshUtc_ = 0;
    // A round read something to write into the list.
    bool arrived_ = false;
    bool offlineLine_ = false;
    platform::TimerId offlineTimer_ = 0;
    int failures_ = 0;
    bool armed_ = false;
    platform::TimerId timer_ = 0;
    platform::RequestId current_ = 0;
    bool running_ = false;
    platform::LifetimeGuard lifetime_;
};

} // namespace velmora::app
