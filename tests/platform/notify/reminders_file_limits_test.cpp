// SPDX-License-Identifier: MIT
// What the reminders file may not do to the app: a file too large to be one the app wrote, fire
// times no calendar holds, and a disk that refuses the next write.

#include "platform/log/console_log.h"
#include "platform/notify/local_notifications.h"
#include "support/phone.h"
#include "support/scoped_mount.h"
#include "support/temp_dir.h"

#include <QFile>
#include <fstream>
#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

namespace fs = std::filesystem;

using testing::Phone;

// A file that cannot be opened gives an empty string, not a failure, so a caller has to check the
// content before relying on it.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The time is pasted in as bare text, so a test can write numbers such as 1e300 that no 64-bit
// integer holds. The alert is not escaped and must not contain quotes or backslashes. Every entry
// has id 1, and entries that share it are still loaded side by side.
std::string entry(const std::string& fireAt, const std::string& alert) {
    return "{\"id\": 1, \"fire_at_utc\": " + fireAt + ", \"alert\": \"" + alert +
           "\", \"badge\": 1, \"payload\": {}}";
}

TEST(RemindersFileSize, AFileOverTheLimitIsNotReadAndStaysUntilTheSetChanges) {
    testing::TempDir documents;
    const fs::path file = documents.path() / LocalNotifications::kFileName;
    std::string big = "{\"scheduled\": [" + entry("1544600000", "kept") + "]}";
    big.append(static_cast<std::size_t>(LocalNotifications::kLargestFileBytes), ' ');
    std::ofstream(file, std::ios::binary) << big;

    LogCapture log;
    {
        Phone phone(Phone::kNow, documents.path());
        EXPECT_TRUE(phone.notifications.scheduled().empty());
        EXPECT_TRUE(log.contains("Scheduled notifications in " + file.string() + " are " +
                                 std::to_string(big.size()) + " bytes, over the limit of " +
                                 std::to_string(LocalNotifications::kLargestFileBytes) +
                                 "; not read, starting empty"));
        phone.runtime.advance(1000);
    }
    EXPECT_EQ(fs::file_size(file), big.size());

    // Just under the limit is read as usual.
    big.resize(static_cast<std::size_t>(LocalNotifications::kLargestFileBytes));
    std::ofstream(file, std::ios::binary | std::ios::trunc) << big;
    Phone phone(Phone::kNow, documents.path());
    ASSERT_EQ(phone.notifications.scheduled().size(), 1u);
    phone.notifications.schedule(1544700000, "new", 1, {});
    phone.notifications.flush();
    EXPECT_LT(fs::file_size(file), 1000u);
}

TEST(RemindersFireTime, TimesOutsideTheCalendarAreSkippedWithALogLine) {
    testing::TempDir documents;
    const fs::path file = documents.path() / LocalNotifications::kFileName;
    std::ofstream(file) << "{\"scheduled\": [" << entry("-1e17", "past") << ", "
                        << entry("1e300", "far") << ", " << entry("253402300800", "year10000")
                        << ", " << entry("1544600000", "kept") << ", "
                        << entry("-62135596800", "year1") << "]}";
    LogCapture log;
    Phone phone(Phone::kNow, documents.path());
    ASSERT_EQ(phone.notifications.scheduled().size(), 2u);
    EXPECT_EQ(phone.notifications.scheduled()[0].alert, "kept");
    EXPECT_EQ(phone.notifications.scheduled()[1].alert, "year1");
    EXPECT_TRUE(log.contains("Scheduled notifications in " + file.string() +
                             ": skipped 3 with a time outside the calendar"));

    const struct {
        std::int64_t fireAt;
        bool scheduled;
    } cases[] = {{std::numeric_limits<std::int64_t>::min(), false},
                 {std::numeric_limits<std::int64_t>::max(), false},
                 {LocalNotifications::kLatestFireUtc + 1, false},
                 {LocalNotifications::kLatestFireUtc, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(phone.notifications.schedule(c.fireAt, "x", 1, {}) != 0, c.scheduled) << c.fireAt;
    }
    // The year-1 reminder is long due and fires; the one at the end of the calendar waits.
    phone.runtime.advance(1000);
    EXPECT_EQ(phone.notifications.scheduled().size(), 2u);
}

TEST(RemindersFileWrite, AFullDiskKeepsThePreviousFileAndLeavesNoPart) {
    testing::TempDir scratch;
    const fs::path documents = scratch.path() / "Documents";
    auto disk = testing::ScopedMount::tmpfs(documents, 64 * 1024);
    if (!disk.ok()) {
        GTEST_SKIP() << "this machine does not allow mounting a small disk: " << disk.error();
    }
    const fs::path file = documents / LocalNotifications::kFileName;
    Phone phone(Phone::kNow, documents);
    phone.notifications.schedule(1544600000, "first", 1, {});
    phone.notifications.flush();
    const std::string before = contentOf(file);
    ASSERT_NE(before.find("first"), std::string::npos);

    {
        std::ofstream filler(documents / "filler", std::ios::binary);
        const std::string block(4096, '\0');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
               filler.flush()) {
        }
    }
    // A small set: all of it fits in a write buffer, so only the flush meets the full disk.
    LogCapture log;
    phone.notifications.schedule(1544600100, "second", 1, {});
    phone.notifications.flush();

    EXPECT_EQ(contentOf(file), before);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_TRUE(log.lines().back().starts_with("Cannot save the scheduled notifications to " +
                                               file.string()))
        << log.lines().back();
    for (const auto& e : fs::directory_iterator(documents)) {
        EXPECT_TRUE(e.path().filename() == LocalNotifications::kFileName ||
                    e.path().filename() == "filler")
            << e.path();
    }
    EXPECT_EQ(phone.notifications.scheduled().size(), 2u);
}

} // namespace
} // namespace velmora::platform
