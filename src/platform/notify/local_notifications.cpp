// SPDX-License-Identifier: MIT
#include "platform/notify/local_notifications.h"

#include "platform/files/atomic_file.h"
#include "platform/log/console_log.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <limits>

namespace velmora::platform {
namespace {

// A timer's delay is an int of milliseconds; a reminder months ahead is reached in steps.
constexpr std::int64_t kLongestWaitMs = 24LL * 3600 * 1000;

// Milliseconds of a fire time. Both ways into the set check the calendar range; this is checked
// all the same, so that a time slipping past them saturates instead of overflowing.
std::int64_t toMs(std::int64_t seconds) {
    std::int64_t ms = 0;
    if (__builtin_mul_overflow(seconds, 1000, &ms)) {
        return seconds < 0 ? std::numeric_limits<std::int64_t>::min()
                           : std::numeric_limits<std::int64_t>::max();
    }
    return ms;
}

// The file's keys, read for every entry at every start.
constexpr QLatin1StringView kScheduled("scheduled");
constexpr QLatin1StringView kId("id");
constexpr QLatin1StringView kFireAt("fire_at_utc");
constexpr QLatin1StringView kAlert("alert");
constexpr QLatin1StringView kBadge("badge");
constexpr QLatin1StringView kPayload("payload");

bool inCalendarRange(double fireAtUtcSeconds) {
    return fireAtUtcSeconds >= static_cast<double>(LocalNotifications::kEarliestFireUtc) &&
           fireAtUtcSeconds <= static_cast<double>(LocalNotifications::kLatestFireUtc);
}

} // namespace

LocalNotifications::LocalNotifications(Runtime& runtime, Device& device)
    : runtime_(runtime), device_(device) {
    if (!device.documentsDirectory().empty()) {
        file_ = device.documentsDirectory() / kFileName;
        load();
        arm();
    }
}

LocalNotifications::~LocalNotifications() {
    flush();
}

std::uint64_t LocalNotifications::schedule(std::int64_t fireAtUtcSeconds, std::string alert,
                                           int badge, QJsonObject payload) {
    if (!inCalendarRange(static_cast<double>(fireAtUtcSeconds))) {
        logLine("Reminder not scheduled: its time " + std::to_string(fireAtUtcSeconds) +
                " is outside the calendar");
        return 0;
    }
    const std::uint64_t id = nextId_++;
    scheduled_.push_back({id, fireAtUtcSeconds, std::move(alert), badge, std::move(payload)});
    changed();
    // Only an earlier time moves the alarm, so a download scheduling many costs no rescans.
    if (!alarm_ || fireAtUtcSeconds < armedFor_) {
        armAt(fireAtUtcSeconds);
    }
    return id;
}

void LocalNotifications::cancelAll() {
    scheduled_.clear();
    // Ids tell apart the notifications of one set. Numbered afresh, a set scheduled again as it
    // was is the same set, and the file needs no rewrite.
    nextId_ = 1;
    changed();
    arm();
}

int LocalNotifications::addListener(NotificationListener listener) {
    const int id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void LocalNotifications::removeListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void LocalNotifications::changed() {
    if (file_.empty()) {
        return;
    }
    dirty_ = true;
    if (!flushQueued_) {
        flushQueued_ = true;
        runtime_.addTimer(
            0,
            [this] {
                flushQueued_ = false;
                flush();
            },
            1, lifetime_.owner());
    }
}

void LocalNotifications::flush() {
    if (!dirty_ || file_.empty()) {
        return;
    }
    dirty_ = false;
    if (onDisk_ == scheduled_) {
        return;
    }
    QJsonArray entries;
    for (const ScheduledNotification& n : scheduled_) {
        entries.append(QJsonObject{{kId, static_cast<qint64>(n.id)},
                                   {kFireAt, static_cast<qint64>(n.fireAtUtcSeconds)},
                                   {kAlert, QString::fromStdString(n.alert)},
                                   {kBadge, n.badge},
                                   {kPayload, n.payload}});
    }
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    // On failure the file keeps the last set written; the set in memory stays as it is.
    if (const auto error =
            AtomicFile::replace(file_, QJsonDocument(QJsonObject{{kScheduled, entries}})
                                           .toJson(QJsonDocument::Compact)
                                           .toStdString())) {
        logLine("Cannot save the scheduled notifications to " + file_.string() + ": " + *error);
        onDisk_.reset();
        return;
    }
    onDisk_ = scheduled_;
}

void LocalNotifications::load() {
    QFile in(QString::fromStdString(file_.string()));
    if (!in.exists()) {
        return;
    }
    // The file is only ever rewritten when the set changes, so a refused one stays as it is
    // until the next download schedules the reminders anew.
    if (in.size() > kLargestFileBytes) {
        logLine("Scheduled notifications in " + file_.string() + " are " +
                std::to_string(in.size()) + " bytes, over the limit of " +
                std::to_string(kLargestFileBytes) + "; not read, starting empty");
        return;
    }
    if (!in.open(QIODevice::ReadOnly)) {
        logLine("Cannot read the scheduled notifications from " + file_.string());
        return;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(in.readAll(), &error);
    if (!doc.isObject() || !doc.object().value(kScheduled).isArray()) {
        logLine("Scheduled notifications in " + file_.string() +
                " are unreadable and start empty: " + error.errorString().toStdString());
        return;
    }
    int outOfRange = 0;
    bool skipped = false;
    for (const QJsonValue& value : doc.object().value(kScheduled).toArray()) {
        const QJsonObject o = value.toObject();
        const QJsonValue fireAt = o.value(kFireAt);
        const QJsonValue alert = o.value(kAlert);
        if (!fireAt.isDouble() || !alert.isString()) {
            skipped = true;
            continue;
        }
        if (!inCalendarRange(fireAt.toDouble())) {
            ++outOfRange;
            continue;
        }
        const auto id = static_cast<std::uint64_t>(o.value(kId).toInteger());
        scheduled_.push_back({id, fireAt.toInteger(), alert.toString().toStdString(),
                              o.value(kBadge).toInt(), o.value(kPayload).toObject()});
        nextId_ = std::max(nextId_, id + 1);
    }
    if (outOfRange > 0) {
        logLine("Scheduled notifications in " + file_.string() + ": skipped " +
                std::to_string(outOfRange) + " with a time outside the calendar");
    }
    // A file with entries left out does not hold the set: the next change rewrites it whole.
    if (!skipped && outOfRange == 0) {
        onDisk_ = scheduled_;
    }
}

void LocalNotifications::arm() {
    if (alarm_) {
        runtime_.cancelTimer(alarm_);
        alarm_ = 0;
    }
    if (scheduled_.empty()) {
        return;
    }
    const auto next =
        std::min_element(scheduled_.begin(), scheduled_.end(), [](const auto& a, const auto& b) {
            return a.fireAtUtcSeconds < b.fireAtUtcSeconds;
        });
    armAt(next->fireAtUtcSeconds);
}

void LocalNotifications::armAt(std::int64_t fireAtUtcSeconds) {
    if (alarm_) {
        runtime_.cancelTimer(alarm_);
    }
    armedFor_ = fireAtUtcSeconds;
    const std::int64_t waitMs = std::clamp<std::int64_t>(
        toMs(fireAtUtcSeconds) - runtime_.wallClockMs(), 0, kLongestWaitMs);
    alarm_ = runtime_.addTimer(
        static_cast<int>(waitMs),
        [this] {
            alarm_ = 0;
            fireDue();
        },
        1, lifetime_.owner());
}

void LocalNotifications::fireDue() {
    const std::int64_t nowMs = runtime_.wallClockMs();
    const auto split = std::stable_partition(
        scheduled_.begin(), scheduled_.end(),
        [nowMs](const ScheduledNotification& n) { return toMs(n.fireAtUtcSeconds) > nowMs; });
    std::vector<ScheduledNotification> due(std::make_move_iterator(split),
                                           std::make_move_iterator(scheduled_.end()));
    scheduled_.erase(split, scheduled_.end());
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a.fireAtUtcSeconds < b.fireAtUtcSeconds;
    });
    if (!due.empty()) {
        changed();
    }
    arm();
    for (const ScheduledNotification& n : due) {
        device_.setBadge(n.badge);
        if (presenter_) {
            presenter_(n);
        }
        shown_.push_back({n.alert, n.payload});
        const auto listeners = listeners_;
        for (const auto& [id, listener] : listeners) {
            listener(NotificationEvent{"notification", "local", n.alert, n.badge, n.payload});
        }
    }
}

void LocalNotifications::deliver(std::string title, std::string body, QJsonObject payload) {
    const std::int64_t now = device_.nowSeconds();
    ScheduledNotification shown{0, now, title + "\n" + body, 0, std::move(payload)};
    if (presenter_) {
        presenter_(shown);
    }
    shown_.push_back({std::move(shown.alert), std::move(shown.payload)});
    delivered_.push_back({now, std::move(title), std::move(body)});
}

void LocalNotifications::open(const QJsonObject& payload) const {
    if (!opener_) {
        logLine("Notification opened, but nothing in the app opens it");
        return;
    }
    opener_(payload);
}

} // namespace velmora::platform
