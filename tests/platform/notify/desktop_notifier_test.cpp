// SPDX-License-Identifier: MIT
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

ScheduledNotification due(std::string alert, QJsonObject payload = {}) {
    return {1, 1544560260, std::move(alert), 1, std::move(payload)};
}

// Runs the event loop until `done` holds or two seconds have passed.
template <typename Done> bool spinUntil(Done done) {
    const QDeadlineTimer deadline(2000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

// The actions of a notification that opens something when clicked.
const QStringList kOpens{QStringLiteral("default"), QStringLiteral("Open")};

// Checks one recorded Notify against what a notification daemon must be sent for a new,
// plain notification that the server times out.
void expectNotify(const QDBusMessage& call, const std::string& summary, const std::string& body,
                  const QStringList& actions = {}) {
    EXPECT_EQ(call.path(), kPath);
    EXPECT_EQ(call.signature().toStdString(), "susssasa{sv}i");
    const QList<QVariant> args = call.arguments();
    ASSERT_EQ(args.size(), 8);
    EXPECT_EQ(args[0].toString().toStdString(), "Velmora");
    EXPECT_EQ(args[1].toUInt(), 0u) << "replaces_id";
    EXPECT_EQ(args[2].toString().toStdString(), "") << "app_icon";
    EXPECT_EQ(args[3].toString().toStdString(), summary);
    EXPECT_EQ(args[4].toString().toStdString(), body);
    EXPECT_EQ(qdbus_cast<QStringList>(args[5]), actions) << "actions";
    EXPECT_TRUE(qdbus_cast<QVariantMap>(args[6]).isEmpty()) << "hints";
    EXPECT_EQ(args[7].toInt(), -1) << "expire_timeout";
}

class DesktopNotifierOnBus : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string error = bus_.start();
        ASSERT_TRUE(error.empty()) << error;
        server_ = bus_.connect();
        ASSERT_TRUE(server_->isConnected()) << server_->lastError().message().toStdString();
        ASSERT_TRUE(server_->registerVirtualObject(kPath, &service_));
        ASSERT_TRUE(server_->registerService(kService))
            << server_->lastError().message().toStdString();
        client_ = bus_.connect();
        ASSERT_TRUE(client_->isConnected()) << client_->lastError().message().toStdString();
    }

    // A notifier on the test's bus whose clicks land in `clicked_`.
    DesktopNotifier notifier() {
        return DesktopNotifier(
            "Velmora", [this] { return *client_; },
            [this](const QJsonObject& payload) { clicked_.push_back(payload); });
    }

    // What the service sends when the user clicks a notification's action or it goes away.
    void serviceSignals(const QString& name, const QList<QVariant>& arguments) {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, name);
        signal.setArguments(arguments);
        ASSERT_TRUE(server_->send(signal));
    }

    // The service outlives the bus, so no connection ever points at a destroyed object.
    FakeNotificationService service_;
    PrivateBus bus_;
    std::optional<QDBusConnection> server_;
    std::optional<QDBusConnection> client_;
    std::vector<QJsonObject> clicked_;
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
    DesktopNotifier notifier = this->notifier();
    const NotificationPresenter present = notifier.presenter();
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
    DesktopNotifier notifier = this->notifier();
    notifications.setPresenter(notifier.presenter());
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
    DesktopNotifier notifier = this->notifier();
    const NotificationPresenter present = notifier.presenter();
    QElapsedTimer clock;
    clock.start();
    present(due("Kick-off\nA VS. B", QJsonObject{{"match", "A|B|Final"}}));
    EXPECT_LT(clock.elapsed(), 5000) << "the presenter waited for the daemon's answer";
    const std::vector<QDBusMessage> calls = service_.waitForCalls(1);
    ASSERT_EQ(calls.size(), 1u);
    expectNotify(calls.front(), "Kick-off", "A VS. B", kOpens);
}

TEST_F(DesktopNotifierOnBus, ANotificationThatCarriesSomethingIsPostedWithTheDefaultAction) {
    DesktopNotifier notifier = this->notifier();
    notifier.presenter()(due("¡Gol!\nA 1 - 0 B", QJsonObject{{"match", "A|B|Final"}}));
    const std::vector<QDBusMessage> calls = service_.waitForCalls(1);
    ASSERT_EQ(calls.size(), 1u);
    expectNotify(calls.front(), "¡Gol!", "A 1 - 0 B", kOpens);
}

// The service's ids count its Notify calls from 1, so the n-th notification posted is id n.
TEST_F(DesktopNotifierOnBus, OnlyAClickOnOneOfItsOwnOpenNotificationsReachesTheApp) {
    const QJsonObject first{{"match", "Arsenal|Chelsea|Jornada 17"}};
    const QJsonObject second{{"match", "Liverpool|Napoli|Grupo C"}};
    DesktopNotifier notifier = this->notifier();
    notifier.presenter()(due("¡Gol!\nARSENAL 1 - 0 CHELSEA", first));
    notifier.presenter()(due("El partido va a comenzar!\nLIVERPOOL VS. NAPOLI", second));
    ASSERT_EQ(service_.waitForCalls(2).size(), 2u);

    struct Case {
        const char* what;
        QString signal;
        QList<QVariant> arguments;
    };
    const std::vector<Case> ignored = {
        {"an action other than the default",
         QStringLiteral("ActionInvoked"),
         {QVariant::fromValue(1u), QStringLiteral("mute")}},
        {"another program's notification",
         QStringLiteral("ActionInvoked"),
         {QVariant::fromValue(99u), QStringLiteral("default")}},
        {"the first one goes away",
         QStringLiteral("NotificationClosed"),
         {QVariant::fromValue(1u), QVariant::fromValue(2u)}},
        {"a click on it after it went",
         QStringLiteral("ActionInvoked"),
         {QVariant::fromValue(1u), QStringLiteral("default")}},
    };
    for (const Case& c : ignored) {
        SCOPED_TRACE(c.what);
        serviceSignals(c.signal, c.arguments);
    }
    // The bus keeps one sender's messages in order: once this click is heard, every signal
    // above has been heard before it.
    serviceSignals(QStringLiteral("ActionInvoked"),
                   {QVariant::fromValue(2u), QStringLiteral("default")});
    ASSERT_TRUE(spinUntil([this] { return !clicked_.empty(); })) << "the click never came";
    EXPECT_EQ(clicked_, std::vector<QJsonObject>{second});
}

TEST(DesktopNotifierWithoutBus, LogsTheWholeAlertInstead) {
    const QString name = uniqueConnectionName();
    {
        const QDBusConnection nowhere = QDBusConnection::connectToBus(
            QStringLiteral("unix:path=/nonexistent/velmora-test-bus"), name);
        ASSERT_FALSE(nowhere.isConnected());
        DesktopNotifier notifier(
            "Velmora", [&nowhere] { return nowhere; }, [](const QJsonObject&) {});
        const NotificationPresenter present = notifier.presenter();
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
