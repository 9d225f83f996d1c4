// SPDX-License-Identifier: MIT
#include "platform/notify/desktop_notifier.h"

#include "platform/log/console_log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace velmora::platform {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// The action the service invokes when the notification itself is clicked.
const QString kDefaultAction = QStringLiteral("default");

// A service that keeps notifications in a tray and never says they closed would otherwise
// make the table grow for as long as the window runs; the oldest go first.
constexpr std::size_t kMostRemembered = 256;

} // namespace

DesktopNotifier::DesktopNotifier(std::string appName, BusLookup bus, NotificationOpener onClicked)
    : appName_(std::move(appName)), lookup_(std::move(bus)), onClicked_(std::move(onClicked)) {}

NotificationPresenter DesktopNotifier::presenter() {
    return [this](const ScheduledNotification& n) { present(n); };
}

void DesktopNotifier::present(const ScheduledNotification& n) {
    if (!bus_) {
        bus_ = lookup_();
    }
    if (!bus_->isConnected()) {
        logLine("Notification (no session bus): " + n.alert);
        return;
    }
    listen(*bus_);
    // The alert's first line is the summary, the rest its body.
    const QString alert = QString::fromStdString(n.alert);
    const qsizetype cut = alert.indexOf(QLatin1Char('\n'));
    const QString summary = cut < 0 ? alert : alert.left(cut);
    const QString body = cut < 0 ? QString() : alert.mid(cut + 1);
    const bool opens = !n.payload.isEmpty();
    const QStringList actions =
        opens ? QStringList{kDefaultAction, QStringLiteral("Open")} : QStringList{};
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    call << QString::fromStdString(appName_) << 0u << QString() << summary << body << actions
         << QVariantMap() << -1;
    if (!opens) {
        // Nothing to open: the service's answer is not needed.
        if (!bus_->send(call)) {
            logLine("Notification (session bus refused it): " + n.alert);
        }
        return;
    }
    // The presenter runs on the window's thread: the answer, which names the notification, is
    // taken when it comes, so that a hung service never freezes the window.
    auto* watcher = new QDBusPendingCallWatcher(bus_->asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, payload = n.payload, alert = n.alert](QDBusPendingCallWatcher* done) {
                done->deleteLater();
                const QDBusPendingReply<uint> reply = *done;
                if (reply.isError()) {
                    logLine("Notification (the service did not take it: " +
                            reply.error().message().toStdString() + "): " + alert);
                    return;
                }
                posted(reply.value(), payload);
            });
}

void DesktopNotifier::listen(QDBusConnection& bus) {
    if (listening_) {
        return;
    }
    listening_ = true;
    bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                SLOT(actionInvoked(uint, QString)));
    bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                SLOT(notificationClosed(uint, uint)));
}

void DesktopNotifier::posted(uint id, const QJsonObject& payload) {
    open_[id] = payload;
    if (open_.size() > kMostRemembered) {
        open_.erase(open_.begin());
    }
}

void DesktopNotifier::actionInvoked(uint id, const QString& actionKey) {
    const auto found = open_.find(id);
    // Other programs' notifications come by on the same signal.
    if (actionKey != kDefaultAction || found == open_.end()) {
        return;
    }
    const QJsonObject payload = found->second;
    onClicked_(payload);
}

void DesktopNotifier::notificationClosed(uint id, uint /*reason*/) {
    open_.erase(id);
}

} // namespace velmora::platform
