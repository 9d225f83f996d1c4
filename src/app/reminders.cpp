// SPDX-License-Identifier: MIT
#include "app/reminders.h"

#include "app/match_payload.h"
#include "platform/log/console_log.h"

namespace velmora::app {

Reminders::Reminders(platform::LocalNotifications& notifications, const platform::Device& device,
                     store::FileSqlite& store, const i18n::Traductor& traductor,
                     const FollowedTeams& following, bool onlyFollowed)
    : notifications_(notifications), device_(device), store_(store), traductor_(traductor),
      following_(following), onlyFollowed_(onlyFollowed) {}

Reminders::~Reminders() {
    if (listener_) {
        notifications_.removeListener(listener_);
    }
}

// The filter captures this object, so `due` must not use it after this object is gone. Without
// `onlyFollowed_` the filter stays empty.
void Reminders::beginDocument(feed::DueReminders& due, const std::string& language) const {
    feed::DueReminders::Wanted wanted;
    if (onlyFollowed_) {
        wanted = [this](const feed::Partido& partido) { return following_.followsEither(partido); };
    }
    due.beginDocument(store_.consultarTablaNotificaciones() == 1, device_.nowSeconds(),
                      traductor_.traducir(language, feed::DueReminders::kAlert), std::move(wanted));
}

void Reminders::schedule(feed::DueReminders& due) {
    std::vector<feed::DueReminder> found = due.take();
    if (found.empty()) {
        return;
    }
    if (!listener_) {
        listen();
    }
    for (feed::DueReminder& reminder : found) {
        notifications_.schedule(reminder.fireUtc, std::move(reminder.alert), 1,
                                MatchPayload::with(payload_, reminder.match));
    }
}

void Reminders::reschedule(std::span<const feed::Partido> matches, const std::string& language) {
    feed::DueReminders due;
    // Seen from one lead and a second later, a match is due only while its reminder has yet to
    // fire.
    due.beginDocument(store_.consultarTablaNotificaciones() == 1,
                      device_.nowSeconds() + feed::DueReminders::kLeadSeconds + 1,
                      traductor_.traducir(language, feed::DueReminders::kAlert), wanted());
    for (const feed::Partido& partido : matches) {
        due.consider(partido);
    }
    // Cancelling has to come before scheduling, or it would wipe the new set too. It also runs
    // when nothing is due, so a postponed match loses its old reminder.
    notifications_.cancelAll();
    schedule(due);
}

feed::DueReminders::Wanted Reminders::wanted() const {
    if (!onlyFollowed_) {
        return {};
    }
    return [this](const feed::Partido& partido) { return following_.followsEither(partido); };
}

// The callback captures nothing, so it doesn't depend on this object's lifetime.
void Reminders::listen() {
    listener_ = notifications_.addListener([](const platform::NotificationEvent& event) {
        platform::logLine("**************");
        platform::logLine(event.name);
        if (event.payload.contains("foo")) {
            platform::logLine(event.payload.value("foo").toString().toStdString());
        }
    });
}

} // namespace velmora::app
