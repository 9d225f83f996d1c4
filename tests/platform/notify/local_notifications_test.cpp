// SPDX-License-Identifier: MIT
// The scheduled set of local notifications: kept in its own file across launches, fired on the
// device clock.

#include "platform/log/console_log.h"
#include "platform/notify/local_notifications.h"
#include "support/phone.h"
#include "support/temp_dir.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace velmora::platform {
namespace {

using testing::Phone;

TEST(LocalNotificationsFile, TheSetOutlivesTheRunAndCancelAllToo) {
    testing::TempDir documents;
    {
        Phone phone(Phone::kNow, documents.path());
        phone.notifications.schedule(1544600000, "first", 1, QJsonObject{{"foo", "bar"}});
        phone.notifications.schedule(1544500000 + 200000, "second", 2, {});
    }
    {
        Phone phone(Phone::kNow, documents.path());
        const auto& set = phone.notifications.scheduled();
        ASSERT_EQ(set.size(), 2u);
        EXPECT_EQ(set[0].alert, "first");
        EXPECT_EQ(set[0].fireAtUtcSeconds, 1544600000);
        EXPECT_EQ(set[0].payload.value("foo").toString(), "bar");
        EXPECT_EQ(set[1].badge, 2);
        // New ids never repeat the ones loaded.
        const std::uint64_t loaded = std::max(set[0].id, set[1].id);
        EXPECT_GT(phone.notifications.schedule(1544700000, "third", 1, {}), loaded);
        phone.notifications.cancelAll();
    }
    Phone phone(Phone::kNow, documents.path());
    EXPECT_TRUE(phone.notifications.scheduled().empty());
}

// Which file holds the set now: every write puts a new file in place of the old one.
ino_t fileId(const std::filesystem::path& file) {
    // A failed stat only records a failure and the function goes on, so the braces keep it from
    // returning an indeterminate number.
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
    return status.st_ino;
}

// Called once to write the file and once to match it, so every argument has to be the same on both
// calls; a value taken from the clock here would make the sets differ.
void scheduleEvening(LocalNotifications& notifications) {
    notifications.schedule(1544600000, "The match is going to start!\nA VS. B", 1,
                           QJsonObject{{"foo", "bar"}});
    notifications.schedule(1544610000, "The match is going to start!\nC VS. D", 1,
                           QJsonObject{{"foo", "bar"}});
}

// Every download cancels the set and schedules it again: when it comes back as the file holds
// it, the file is left alone; any difference is written.
TEST(LocalNotificationsFile, TheSameSetScheduledAgainIsNotRewritten) {
    testing::TempDir documents;
    const std::filesystem::path file = documents.path() / LocalNotifications::kFileName;
    {
        Phone phone(Phone::kNow, documents.path());
        phone.notifications.cancelAll();
        scheduleEvening(phone.notifications);
    }
    const ino_t written = fileId(file);
    {
        Phone phone(Phone::kNow, documents.path());
        ASSERT_EQ(phone.notifications.scheduled().size(), 2u);
        phone.notifications.cancelAll();
        scheduleEvening(phone.notifications);
        phone.notifications.flush();
        EXPECT_EQ(fileId(file), written);

        const struct {
            const char* what;
            std::function<void(LocalNotifications&)> change;
        } cases[] = {
            {"one more", [](LocalNotifications& n) { n.schedule(1544620000, "E", 1, {}); }},
            {"another badge",
             [](LocalNotifications& n) {
                 n.schedule(1544600000, "The match is going to start!\nA VS. B", 2,
                            QJsonObject{{"foo", "bar"}});
             }},
            {"none", [](LocalNotifications&) {}},
        };
        ino_t last = written;
        for (const auto& c : cases) {
            phone.notifications.cancelAll();
            c.change(phone.notifications);
            phone.notifications.flush();
            EXPECT_NE(fileId(file), last) << c.what;
            last = fileId(file);
        }
    }
    Phone phone(Phone::kNow, documents.path());
    EXPECT_TRUE(phone.notifications.scheduled().empty());
}

// A file the reader had to leave entries out of does not hold the set in memory: the next
// flush writes the set even though nothing was scheduled or cancelled since.
TEST(LocalNotificationsFile, AFileWithEntriesLeftOutIsRewrittenAtTheNextChange) {
    testing::TempDir documents;
    const std::filesystem::path file = documents.path() / LocalNotifications::kFileName;
    {
        QFile out(QString::fromStdString(file.string()));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(R"({"scheduled": [{"id": 1, "fire_at_utc": 1544600000, "alert": "kept",
                     "badge": 1, "payload": {}}, {"id": 2, "alert": "no time"}]})");
    }
    Phone phone(Phone::kNow, documents.path());
    ASSERT_EQ(phone.notifications.scheduled().size(), 1u);
    const ino_t before = fileId(file);
    phone.notifications.cancelAll();
    phone.notifications.schedule(1544600000, "kept", 1, {});
    phone.notifications.flush();
    EXPECT_NE(fileId(file), before);
    QFile in(QString::fromStdString(file.string()));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_FALSE(in.readAll().contains("no time"));
}

TEST(LocalNotificationsFile, AnUnreadableFileStartsEmptyAndSaysSo) {
    testing::TempDir documents;
    {
        QFile file(
            QString::fromStdString((documents.path() / LocalNotifications::kFileName).string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\"scheduled\": [");
    }
    LogCapture log;
    Phone phone(Phone::kNow, documents.path());
    EXPECT_TRUE(phone.notifications.scheduled().empty());
    ASSERT_FALSE(log.lines().empty());
    EXPECT_TRUE(log.lines().back().starts_with("Scheduled notifications in"));
}

TEST(LocalNotificationsFiring, DueOnesFireInOrderLeaveTheSetAndSetTheBadge) {
    Phone phone(Phone::kNow);
    const std::int64_t now = phone.device.nowSeconds();
    phone.notifications.schedule(now + 3, "later", 3, {});
    phone.notifications.schedule(now - 10, "past", 1, {});
    phone.notifications.schedule(now + 40 * 24 * 3600, "next month", 5, {});
    std::vector<std::string> fired;
    std::vector<std::string> presented;
    phone.notifications.addListener([&](const NotificationEvent& e) {
        EXPECT_EQ(e.name, "notification");
        fired.push_back(e.alert);
    });
    phone.notifications.setPresenter(
        [&](const ScheduledNotification& n) { presented.push_back(n.alert); });

    phone.runtime.advance(20);
    EXPECT_EQ(fired, std::vector<std::string>{"past"});
    EXPECT_EQ(phone.device.badge(), 1);
    phone.runtime.advance(3000);
    EXPECT_EQ(fired, (std::vector<std::string>{"past", "later"}));
    EXPECT_EQ(presented, fired);
    EXPECT_EQ(phone.device.badge(), 3);
    ASSERT_EQ(phone.notifications.scheduled().size(), 1u);

    // A fire time beyond what one timer can wait is reached in steps.
    constexpr double kDayMs = 24.0 * 3600 * 1000;
    for (int day = 0; day < 39; ++day) {
        phone.runtime.step(kDayMs);
    }
    EXPECT_EQ(fired.size(), 2u);
    phone.runtime.step(kDayMs);
    phone.runtime.step(kDayMs);
    EXPECT_EQ(fired.back(), "next month");
    EXPECT_TRUE(phone.notifications.scheduled().empty());
}

TEST(LocalNotificationsFiring, CancelledOnesNeverFire) {
    Phone phone(Phone::kNow);
    phone.notifications.schedule(phone.device.nowSeconds() + 1, "gone", 1, {});
    int fired = 0;
    phone.notifications.addListener([&](const NotificationEvent&) { ++fired; });
    phone.notifications.cancelAll();
    phone.runtime.advance(5000);
    EXPECT_EQ(fired, 0);
}

} // namespace
} // namespace velmora::platform
