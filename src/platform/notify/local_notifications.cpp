#include "platform/notify/local_notifications.h"

namespace velmora::platform {

std::uint64_t LocalNotifications::schedule(std::int64_t fireAtUtcSeconds, std::string alert,
                                           int badge, QJsonObject payload) {
    const std::uint64_t id = nextId_++;
    scheduled_.push_back({id, fireAtUtcSeconds, std::move(alert), badge, std::move(payload)});
    return id;
}

} // namespace velmora::platform
