#pragma once

#include "feed/records.h"
#include "i18n/traductor.h"
#include "platform/device/device.h"
#include "platform/notify/local_notifications.h"
#include "store/file_sqlite.h"

#include <cstdint>
#include <string>

namespace velmora::feed {

// The kick-off reminders: one local notification a minute before each match that has not
// started, while the reminders switch is on.
class Reminders {
public:
    static constexpr int kLeadSeconds = 60;
    static constexpr const char* kAlert = "El partido va a comenzar!";

    Reminders(platform::LocalNotifications& notifications, const platform::Device& device,
              store::FileSqlite& store, const i18n::Traductor& traductor);
    ~Reminders();
    Reminders(const Reminders&) = delete;
    Reminders& operator=(const Reminders&) = delete;

    void cancelAll() { notifications_.cancelAll(); }

    // Reads the switch, the device clock and the alert's first line once for a document: all
    // three hold while its fixtures are built, which run without a break on the event loop.
    void beginDocument(const std::string& language);
    // The kick-off counts to the minute (its seconds dropped); a match gets a reminder when that
    // is not before the device clock, even when its fire time is already past.
    void schedule(const Partido& partido, std::int64_t kickoffUtc);

private:
    void listen();

    platform::LocalNotifications& notifications_;
    const platform::Device& device_;
    store::FileSqlite& store_;
    const i18n::Traductor& traductor_;
    bool on_ = false;
    std::int64_t now_ = 0;
    std::string firstLine_;
    int listener_ = 0;
    const QJsonObject payload_{{"foo", "bar"}};
};

} // namespace velmora::feed
