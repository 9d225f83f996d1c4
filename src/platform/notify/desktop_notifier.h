#pragma once

#include "platform/notify/local_notifications.h"

namespace velmora::platform {

// Shows due notifications through the freedesktop notification service on the session bus;
// without a session bus it writes them to the log instead.
NotificationPresenter desktopNotificationPresenter(const std::string& appName);

} // namespace velmora::platform
