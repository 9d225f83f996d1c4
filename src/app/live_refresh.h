#pragma once

#include "app/app.h"
#include "app/fixture_updates.h"
#include "app/reminders.h"
#include "feed/due_reminders.h"
#include "feed/feed_builder.h"
#include "feed/feed_lists.h"
#include "platform/net/network_event.h"
#include "platform/runtime/lifetime_guard.h"

#include <array>
#include <cstdint>
#include <vector>

namespace velmora::app {

// The quiet refresh: while a screen that shows fixtures is up, the window is in view and a
// match is in play or kicks off within a quarter of an hour, it asks for the two fixtures
// documents again every `[live] refresh_s` seconds, only if they changed since it last saw
// them, and writes what changed into the listed fixtures in place. It is not the download
// chain: no overlay, no alert, no reset, and the list keeps its fixtures and their order. A
// failure is logged and the period doubles, up to five minutes, until the next success.
class LiveRefresh : public FixtureUpdates {
public:
    static constexpr int kLongestPeriodS = 300;
    // How close to its kick-off a match counts as live, either side of it: a feed may mark it
    // in play a little late.
    static constexpr std::int64_t kKickOffWindowS = 15 * 60;
    // How soon a refresh put off by a finger on the screen looks again.
    static constexpr int kTouchRecheckMs = 250;

    LiveRefresh(App& app, feed::FeedLists& lists, Reminders& reminders);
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

    void arm(int delayMs);
    void due();
    bool somethingLive() const;
    std::string address(std::size_t document) const;
    void request(std::size_t document);
    void received(std::size_t document, const platform::NetworkEvent& event);
    void failed(std::size_t document, const std::string& why);
    // Ends a round: what arrived goes into the list once no finger is on the screen.
    void settleRound();
    void apply();
    void rescheduleReminders(const std::vector<FixtureChange>& changed);

    App& app_;
    feed::FeedLists& lists_;
    Reminders& reminders_;
    std::array<Document, 2> documents_;
    std::vector<FixtureListener*> listeners_;
    std::vector<FixtureListener*> observers_;
    // The documents are decoded into lists of their own, then matched to the listed fixtures.
    feed::FeedLists fresh_;
    feed::DueReminders noReminders_;
    feed::FeedBuilder builder_;
    std::vector<feed::Partido> arrived_;
    int failures_ = 0;
    bool armed_ = false;
    platform::TimerId timer_ = 0;
    platform::RequestId current_ = 0;
    bool running_ = false;
    platform::LifetimeGuard lifetime_;
};

} // namespace velmora::app
