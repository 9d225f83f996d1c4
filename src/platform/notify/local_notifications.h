#pragma once

#include <QJsonObject>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::platform {

struct ScheduledNotification {
    std::uint64_t id;
    std::int64_t fireAtUtcSeconds;
    std::string alert;
    int badge;
    QJsonObject payload;
};

// Local notifications scheduled with the system. The desktop keeps them in a list; nothing
// pops up, but the count and the contents are visible to tests and the driver's dump.
class LocalNotifications {
public:
    std::uint64_t schedule(std::int64_t fireAtUtcSeconds, std::string alert, int badge,
                           QJsonObject payload);
    void cancelAll() { scheduled_.clear(); }
    const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }

private:
    std::vector<ScheduledNotification> scheduled_;
    std::uint64_t nextId_ = 1;
};

} // namespace velmora::platform
