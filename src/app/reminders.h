// SPDX-License-Identifier: MIT
#pragma once

#include "app/followed_teams.h"
#include "feed/due_reminders.h"
#include "i18n/traductor.h"
#include "platform/device/device.h"
#include "platform/notify/local_notifications.h"
#include "store/file_sqlite.h"

#include <span>
#include <string>
#include <vector>

namespace velmora::app {

// The kick-off reminders as local notifications: the feed finds which are due, this schedules
// them on the device and logs the ones the user opens.
class Reminders {
public:
    // With `onlyFollowed`, only the matches of followed teams get a reminder.
    Reminders(platform::LocalNotifications& notifications, const platform::Device& device,
              store::FileSqlite& store, const i18n::Traductor& traductor,
              const FollowedTeams& following, bool onlyFollowed);
    ~Reminders();
    Reminders(const Reminders&) = delete;
    Reminders& operator=(const Reminders&) = delete;

    void cancelAll() { notifications_.cancelAll(); }

    // Gives `due` the rules for the next document: the stored switch, the device clock, the
    // alert's first line in `language` and which matches qualify.
    void beginDocument(feed::DueReminders& due, const std::string& language) const;
    // Schedules every reminder `due` found, one badge each.
    void schedule(feed::DueReminders& due);
    // After a quiet refresh moved or postponed a match: the whole set again from the listed
    // matches, one per match whose reminder is still to fire, none for a postponed one. A
    // reminder that has fired already is not set again, so none comes twice.
    void reschedule(std::span<const feed::Partido> matches, const std::string& language);

private:
    void listen();
    // Every match, or only the followed teams' ones when the setting asks so.
    feed::DueReminders::Wanted wanted() const;

    platform::LocalNotifications& notifications_;
    const platform::Device& device_;
    store::FileSqlite& store_;
    const i18n::Traductor& traductor_;
    const FollowedTeams& following_;
    bool onlyFollowed_;
    int listener_ = 0;
    const QJsonObject payload_{{"foo", "bar"}};
};

} // namespace velmora::app
