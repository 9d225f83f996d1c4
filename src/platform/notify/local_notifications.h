// SPDX-License-Identifier: MIT
#pragma once

#include "platform/device/device.h"
#include "platform/runtime/lifetime_guard.h"
#include "platform/runtime/runtime.h"

#include <QJsonObject>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora::platform {

struct ScheduledNotification {
    std::uint64_t id;
    std::int64_t fireAtUtcSeconds;
    std::string alert;
    int badge;
    QJsonObject payload;

    bool operator==(const ScheduledNotification&) const = default;
};

// A notification shown at once rather than scheduled (a match alert), as it was delivered.
struct DeliveredNotification {
    std::int64_t utcSeconds;
    std::string title;
    std::string body;
};

// A notification the user has been shown this run, an alert or a fired reminder, and what it
// carries for the app when the user opens it.
struct ShownNotification {
    std::string alert;
    QJsonObject payload;
};

// What a listener gets when a notification comes due while the app runs.
struct NotificationEvent {
    std::string name = "notification";
    std::string type = "local";
    std::string alert;
    int badge = 0;
    QJsonObject payload;
};

using NotificationListener = std::function<void(const NotificationEvent&)>;
// What the app does when the user opens a notification: it gets the notification's payload.
using NotificationOpener = std::function<void(const QJsonObject&)>;
// How a due notification is shown to the user outside the app (the desktop's service).
using NotificationPresenter = std::function<void(const ScheduledNotification&)>;

// Local notifications scheduled with the system. Like a phone's, the scheduled set outlives the
// app's run: it is kept in a file of its own in the documents directory (none when the platform
// has no documents directory). A notification fires when the device clock passes its time,
// also on the virtual clock: it leaves the set, sets the app icon badge and reaches the
// presenter and the listeners.
class LocalNotifications {
public:
    static constexpr const char* kFileName = "notifications.json";
    // A set this large is no set the app wrote: reading it would stall the start.
    static constexpr qint64 kLargestFileBytes = 10LL * 1024 * 1024;
    // Fire times from year 1 to year 9999: any other is no calendar time, and is refused.
    static constexpr std::int64_t kEarliestFireUtc = -62135596800LL;
    static constexpr std::int64_t kLatestFireUtc = 253402300799LL;

    LocalNotifications(Runtime& runtime, Device& device);
    ~LocalNotifications();
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;

    // Answers the notification's id, or 0 when its time is outside the calendar (logged).
    std::uint64_t schedule(std::int64_t fireAtUtcSeconds, std::string alert, int badge,
                           QJsonObject payload);
    void cancelAll();
    // In the order scheduled.
    const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }

    // Shows a notification now, through the same presenter as the scheduled ones; it is not
    // kept in the file, since it is over once shown. This run's deliveries stay readable.
    void deliver(std::string title, std::string body, QJsonObject payload);
    const std::vector<DeliveredNotification>& delivered() const { return delivered_; }
    // Every notification shown this run, delivered or fired, in the order it was shown: the
    // ones the user may still open.
    const std::vector<ShownNotification>& shown() const { return shown_; }

    // The user opened a notification (clicked it on the desktop, tapped it on the phone): the
    // opener gets its payload.
    void open(const QJsonObject& payload) const;
    void setOpener(NotificationOpener opener) { opener_ = std::move(opener); }

    int addListener(NotificationListener listener);
    void removeListener(int id);
    void setPresenter(NotificationPresenter presenter) { presenter_ = std::move(presenter); }

    // Writes the set now if it changed; otherwise the write waits for the next frame, so that a
    // download scheduling hundreds of reminders writes the file once. A set that came back as
    // the file already holds it (a download scheduling the same reminders again) is not
    // written.
    void flush();

private:
    void changed();
    void load();
    // Sets the alarm for the earliest scheduled notification, or for one time.
    void arm();
    void armAt(std::int64_t fireAtUtcSeconds);
    void fireDue();

    Runtime& runtime_;
    Device& device_;
    std::filesystem::path file_;
    std::vector<ScheduledNotification> scheduled_;
    // The set as the file holds it, when known: as read whole, or as last written.
    std::optional<std::vector<ScheduledNotification>> onDisk_;
    std::vector<DeliveredNotification> delivered_;
    std::vector<ShownNotification> shown_;
    std::vector<std::pair<int, NotificationListener>> listeners_;
    NotificationPresenter presenter_;
    NotificationOpener opener_;
    std::uint64_t nextId_ = 1;
    int nextListener_ = 1;
    bool dirty_ = false;
    bool flushQueued_ = false;
    TimerId alarm_ = 0;
    std::int64_t armedFor_ = 0;
    LifetimeGuard lifetime_;
};

} // namespace velmora::platform
