/*
 * Turns a notification into a call to the desktop's notification service over D-Bus. Both
 * factories return a closure that owns a copy of the app name and passes each notification to one
 * shared routine, which falls back to logging the alert when the bus is unconnected or the send
 * fails.
 */
#include "platform/notify/desktop_notifier.h"

#include "platform/log/console_log.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace velmora::platform {
namespace {

void present(const std::string& appName, const QDBusConnection& bus,
             const ScheduledNotification& n) {
    if (!bus.isConnected()) {
        logLine("Notification (no session bus): " + n.alert);
        return;
    }
    // The alert's first line is the summary, the rest its body.
    const QString alert = QString::fromStdString(n.alert);
    // Only the first line break splits the text: "A\nB\nC" gives summary "A" and body "B\nC", and
    // a one-line alert gets an empty body.
    const qsizetype cut = alert.indexOf(QLatin1Char('\n'));
    const QString summary = cut < 0 ? alert : alert.left(cut);
    const QString body = cut < 0 ? QString() : alert.mid(cut + 1);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // Argument order and types must match Notify's signature, hence the unsigned 0u (replace no
    // earlier notification); -1 leaves the display time to the service.
    call << QString::fromStdString(appName) << 0u << QString() << summary << body << QStringList()
         << QVariantMap() << -1;
    if (!bus.send(call)) {
        logLine("Notification (session bus refused it): " + n.alert);
    }
}

} // namespace

NotificationPresenter desktopNotificationPresenter(const std::string& appName) {
    // The session bus is looked up when a notification comes due, not when the window opens.
    return [appName](const ScheduledNotification& n) {
        present(appName, QDBusConnection::sessionBus(), n);
    };
}

NotificationPresenter desktopNotificationPresenter(const std::string& appName,
                                                   const QDBusConnection& bus) {
    return [appName, bus](const ScheduledNotification& n) { present(appName, bus, n); };
}

} // namespace velmora::platform
