#pragma once

#include "platform/notify/local_notifications.h"

class QDBusConnection;

namespace velmora::platform {

// Shows due notifications through the freedesktop notification service on the session bus;
// without a session bus it writes them to the log instead.
NotificationPresenter desktopNotificationPresenter(const std::string& appName);
// The same on a bus of the caller's choosing; when it is not connected, the log gets them.
NotificationPresenter desktopNotificationPresenter(const std::string& appName,
                                                   const QDBusConnection& bus);

} // namespace velmora::platform
