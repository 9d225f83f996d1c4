// Desktop notifications reach the freedesktop notification service over a real D-Bus: a private
// dbus-daemon per test, with a stand-in service that records what it is sent.

#include "platform/log/console_log.h"
#include "platform/notify/desktop_notifier.h"
#include "platform/notify/local_notifications.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace velmora::platform {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// Connection names are process-wide in Qt, and the test binary runs every test in one process.
QString uniqueConnectionName() {
    static int next = 0;
    return QStringLiteral("velmora-desktop-notifier-test-%1").arg(++next);
}

// A session bus of the test's own, so no test touches the desktop's bus; the daemon is killed
// and every connection to it closed when this goes.
class PrivateBus {
public:
    PrivateBus() = default;
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    ~PrivateBus() {
        for (const QString& name : connections_) {
            QDBusConnection::disconnectFromBus(name);
        }
        if (daemon_.state() != QProcess::NotRunning) {
            daemon_.kill();
            daemon_.waitForFinished(5000);
        }
    }

    // Empty when the bus is up, otherwise why it is not.
    std::string start() {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (program.isEmpty()) {
            return "dbus-daemon is not on PATH: install the Debian package dbus-daemon "
                   "(scripts/install-deps does)";
        }
        daemon_.start(program, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                QStringLiteral("--print-address")});
        if (!daemon_.waitForStarted(5000)) {
            return "dbus-daemon did not start: " + daemon_.errorString().toStdString();
        }
        while (!daemon_.canReadLine()) {
            if (!daemon_.waitForReadyRead(5000)) {
                return "dbus-daemon printed no address: " +
                       daemon_.readAllStandardError().toStdString();
            }
        }
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        return {};
    }

    QDBusConnection connect() {
        const QString name = uniqueConnectionName();
        connections_.push_back(name);
        return QDBusConnection::connectToBus(address_, name);
    }

private:
    QProcess daemon_;
    QString address_;
    std::vector<QString> connections_;
};

// Stands in for the desktop's notification daemon: answers Notify like one (unless told to keep
// silent, like a daemon that hangs) and keeps every call.
class FakeNotificationService : public QDBusVirtualObject {
public:
    void neverAnswer() { answer_ = false; }

    QString introspect(const QString&) const override {
        return QStringLiteral("<interface name=\"org.freedesktop.Notifications\">"
                              "<method name=\"Notify\">"
                              "<arg name=\"app_name\" type=\"s\" direction=\"in\"/>"
                              "<arg name=\"replaces_id\" type=\"u\" direction=\"in\"/>"
                              "<arg name=\"app_icon\" type=\"s\" direction=\"in\"/>"
                              "<arg name=\"summary\" type=\"s\" direction=\"in\"/>"
                              "<arg name=\"body\" type=\"s\" direction=\"in\"/>"
                              "<arg name=\"actions\" type=\"as\" direction=\"in\"/>"
                              "<arg name=\"hints\" type=\"a{sv}\" direction=\"in\"/>"
                              "<arg name=\"expire_timeout\" type=\"i\" direction=\"in\"/>"
                              "<arg name=\"id\" type=\"u\" direction=\"out\"/>"
                              "</method></interface>");
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != kInterface || message.member() != QLatin1String("Notify")) {
            return false;
        }
        quint32 id = 0;
        {
            const QMutexLocker lock(&mutex_);
            calls_.push_back(message);
            id = static_cast<quint32>(calls_.size());
        }
        if (answer_) {
            connection.send(message.createReply(QVariant::fromValue(id)));
        } else {
            message.setDelayedReply(true);
        }
        return true;
    }

    // Runs the event loop until `count` calls have arrived or five seconds have passed.
    std::vector<QDBusMessage> waitForCalls(std::size_t count) {
        const QDeadlineTimer deadline(5000);
        for (;;) {
            {
                const QMutexLocker lock(&mutex_);
                if (calls_.size() >= count || deadline.hasExpired()) {
                    return calls_;
                }
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(2);
        }
    }

private:
    QMutex mutex_;
    std::vector<QDBusMessage> calls_;
    std::atomic<bool> answer_ = true;
};

ScheduledNotification due(std::string alert) {
    return {1, 1544560260, std::move(alert), 1, {}};
}

// Checks one recorded Notify against what a notification daemon must be sent for a new,
// plain notification that the server times out.
void expectNotify(const QDBusMessage& call, const std::string& summary, const std::string& body) {
    EXPECT_EQ(call.path(), kPath);
    EXPECT_EQ(call.signature().toStdString(), "susssasa{sv}i");
    const QList<QVariant> args = call.arguments();
    ASSERT_EQ(args.size(), 8);
    EXPECT_EQ(args[0].toString().toStdString(), "Velmora");
    EXPECT_EQ(args[1].toUInt(), 0u) << "replaces_id";
    EXPECT_EQ(args[2].toString().toStdString(), "") << "app_icon";
    EXPECT_EQ(args[3].toString().toStdString(), summary);
    EXPECT_EQ(args[4].toString().toStdString(), body);
    EXPECT_TRUE(qdbus_cast<QStringList>(args[5]).isEmpty()) << "actions";
    EXPECT_TRUE(qdbus_cast<QVariantMap>(args[6]).isEmpty()) << "hints";
    EXPECT_EQ(args[7].toInt(), -1) << "expire_timeout";
}

class DesktopNotifierOnBus : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string error = bus_.start();
        ASSERT_TRUE(error.empty()) << error;
        QDBusConnection server = bus_.connect();
        ASSERT_TRUE(server.isConnected()) << server.lastError().message().toStdString();
        ASSERT_TRUE(server.registerVirtualObject(kPath, &service_));
        ASSERT_TRUE(server.registerService(kService)) << server.lastError().message().toStdString();
        client_ = bus_.connect();
        ASSERT_TRUE(client_->isConnected()) << client_->lastError().message().toStdString();
    }

    // The service outlives the bus, so no connection ever points at a destroyed object.
    FakeNotificationService service_;
    PrivateBus bus_;
    std::optional<QDBusConnection> client_;
};

TEST_F(DesktopNotifierOnBus, SendsNotifyWithTheFirstLineAsSummaryAndTheRestAsBody) {
    struct Case {
        std::string alert;
        std::string summary;
        std::string body;
    };
    const std::vector<Case> cases = {
        // What a match reminder reads.
        {"El partido va a comenzar!\nBarcelona VS. Real Madrid", "El partido va a comenzar!",
         "Barcelona VS. Real Madrid"},
        {"Kick-off", "Kick-off", ""},
        {"\u00a1Empieza!\nAtl\u00e9tico VS. M\u00e1laga", "\u00a1Empieza!",
         "Atl\u00e9tico VS. M\u00e1laga"},
        // Only the first line break splits.
        {"Heads up\nline two\nline three", "Heads up", "line two\nline three"},
        {"Trailing\n", "Trailing", ""},
    };
    const NotificationPresenter present = desktopNotificationPresenter("Velmora", *client_);
    LogCapture log;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].alert);
        present(due(cases[i].alert));
        const std::vector<QDBusMessage> calls = service_.waitForCalls(i + 1);
        ASSERT_EQ(calls.size(), i + 1) << "Notify never reached the service";
        expectNotify(calls.back(), cases[i].summary, cases[i].body);
    }
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(DesktopNotifierOnBus, AReminderFiringOnTheDeviceClockReachesTheService) {
    Runtime runtime(1544560260000);
    Device device(runtime, {PlatformProfile::Android, "Test", "en", {}});
    LocalNotifications notifications(runtime, device);
    notifications.setPresenter(desktopNotificationPresenter("Velmora", *client_));
    notifications.schedule(device.nowSeconds() + 2, "Soon\nA VS. B", 1, {});

    runtime.advance(3000);
    const std::vector<QDBusMessage> calls = service_.waitForCalls(1);
    ASSERT_EQ(calls.size(), 1u);
    expectNotify(calls.front(), "Soon", "A VS. B");
}

// The presenter runs on the window's thread when a reminder comes due: waiting for the daemon's
// answer would freeze the window for as long as D-Bus waits (25 s) whenever the daemon hangs.
TEST_F(DesktopNotifierOnBus, DoesNotWaitForTheServiceToAnswer) {
    service_.neverAnswer();
    const NotificationPresenter present = desktopNotificationPresenter("Velmora", *client_);
    QElapsedTimer clock;
    clock.start();
    present(due("Kick-off\nA VS. B"));
    EXPECT_LT(clock.elapsed(), 5000) << "the presenter waited for the daemon's answer";
    const std::vector<QDBusMessage> calls = service_.waitForCalls(1);
    ASSERT_EQ(calls.size(), 1u);
    expectNotify(calls.front(), "Kick-off", "A VS. B");
}

TEST(DesktopNotifierWithoutBus, LogsTheWholeAlertInstead) {
    const QString name = uniqueConnectionName();
    {
        const QDBusConnection nowhere = QDBusConnection::connectToBus(
            QStringLiteral("unix:path=/nonexistent/velmora-test-bus"), name);
        ASSERT_FALSE(nowhere.isConnected());
        const NotificationPresenter present = desktopNotificationPresenter("Velmora", nowhere);
        LogCapture log;
        present(due("El partido va a comenzar!\nBarcelona VS. Real Madrid"));
        present(due("Kick-off"));
        EXPECT_EQ(log.lines(),
                  (std::vector<std::string>{
                      "Notification (no session bus): El partido va a comenzar!\nBarcelona VS. "
                      "Real Madrid",
                      "Notification (no session bus): Kick-off"}));
    }
    QDBusConnection::disconnectFromBus(name);
}

} // namespace
} // namespace velmora::platform
