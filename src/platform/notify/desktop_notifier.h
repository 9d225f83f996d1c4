// SPDX-License-Identifier: MIT
#pragma once

#include "platform/notify/local_notifications.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace velmora::platform {

// Shows due notifications through the freedesktop notification service on the session bus;
// without a session bus it writes them to the log instead. A notification that carries a
// payload is posted with the default action, and the service's word that the user clicked it
// reaches `onClicked` with that payload.
class DesktopNotifier : public QObject {
    Q_OBJECT

public:
    using BusLookup = std::function<QDBusConnection()>;

    // The bus is looked up when a notification comes due, not when the window opens.
    DesktopNotifier(std::string appName, BusLookup bus, NotificationOpener onClicked);

    // What LocalNotifications shows its notifications with; valid while this notifier lives.
    NotificationPresenter presenter();

private slots:
    void actionInvoked(uint id, const QString& actionKey);
    void notificationClosed(uint id, uint reason);

private:
    void present(const ScheduledNotification& n);
    // Hears the service's clicks and closings from the first notification on.
    void listen(QDBusConnection& bus);
    void posted(uint id, const QJsonObject& payload);

    std::string appName_;
    BusLookup lookup_;
    NotificationOpener onClicked_;
    std::optional<QDBusConnection> bus_;
    bool listening_ = false;
    // The payloads of the notifications the service still shows, by the id it gave them.
    std::map<uint, QJsonObject> open_;
};

} // namespace velmora::platform
