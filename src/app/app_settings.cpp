// SPDX-License-Identifier: MIT
#include "app/app_settings.h"

#include "platform/log/console_log.h"

#include <QSettings>
#include <QUrl>
#include <cstdint>
#include <system_error>
#include <utility>

namespace velmora::app {
namespace {

// Far more than any settings file needs; QSettings holds a whole file and more in memory, so a
// larger one is not read at all.
constexpr std::uintmax_t kLargestFileBytes = 1024 * 1024;

void readInto(AppSettings& s, const std::filesystem::path& file) {
    if (file.empty()) {
        return;
    }
    if (!std::filesystem::exists(file)) {
        platform::logLine("Settings file not found: " + file.string());
        return;
    }
    std::error_code status;
    if (const auto size = std::filesystem::file_size(file, status);
        !status && size > kLargestFileBytes) {
        platform::logLine("Settings file " + file.string() + " is larger than 1 MB (" +
                          std::to_string(size) + " bytes); none of its values is used");
        return;
    }
    QSettings ini(QString::fromStdString(file.string()), QSettings::IniFormat);
    if (const QString key = QStringLiteral("feed/base_address"); ini.contains(key)) {
        setFeedBaseAddress(s, ini.value(key).toString().toStdString(),
                           file.string() + " [feed] base_address");
    }
    const std::pair<const char*, std::string*> keys[] = {
        {"support/email", &s.supportEmail},
        {"support/social_page", &s.socialPage},
        {"push/app_id", &s.pushAppId},
        {"push/sender_number", &s.pushSenderNumber},
        {"ads/app_id_android", &s.adsAppIdAndroid},
        {"ads/interstitial_android", &s.adsInterstitialAndroid},
        {"ads/banner_android", &s.adsBannerAndroid},
        {"ads/app_id_other", &s.adsAppIdOther},
        {"ads/interstitial_other", &s.adsInterstitialOther},
        {"ads/banner_other", &s.adsBannerOther},
        {"league/label", &s.leagueLabel},
    };
    for (const auto& [key, target] : keys) {
        if (ini.contains(QString::fromLatin1(key))) {
            *target = ini.value(QString::fromLatin1(key)).toString().toStdString();
        }
    }
    const struct {
        const char* key;
        int* target;
        int lowest;
        int highest;
        bool zeroTurnsOff;
    } numbers[] = {
        {"feed/timeout_s", &s.feedTimeoutS, 1, 3600, false},
        {"tabs/count", &s.tabsCount, 2, 5, false},
        {"ads/displayed_timeout_s", &s.adsDisplayedTimeoutS, 1, 600, false},
        {"live/refresh_s", &s.liveRefreshS, 5, 300, true},
    };
    for (const auto& number : numbers) {
        const QString key = QString::fromLatin1(number.key);
        if (!ini.contains(key)) {
            continue;
        }
        bool ok = false;
        const int value = ini.value(key).toString().trimmed().toInt(&ok);
        if (ok && ((value >= number.lowest && value <= number.highest) ||
                   (number.zeroTurnsOff && value == 0))) {
            *number.target = value;
        } else {
            platform::logLine("Setting " + std::string(number.key) +
                              " must be a whole number from " + std::to_string(number.lowest) +
                              " to " + std::to_string(number.highest) +
                              (number.zeroTurnsOff ? " (or 0 for off)" : "") + "; keeping " +
                              std::to_string(*number.target));
        }
    }
    const std::pair<const char*, bool*> switches[] = {
        {"reminders/only_followed", &s.remindersOnlyFollowed},
        {"alerts/kickoff", &s.alerts.kickoff},
        {"alerts/goals", &s.alerts.goals},
        {"alerts/red_cards", &s.alerts.redCards},
        {"alerts/full_time", &s.alerts.fullTime},
    };
    for (const auto& [key, target] : switches) {
        const QString name = QString::fromLatin1(key);
        if (!ini.contains(name)) {
            continue;
        }
        const QString value = ini.value(name).toString().trimmed().toLower();
        if (value == "1" || value == "true" || value == "on" || value == "yes") {
            *target = true;
        } else if (value == "0" || value == "false" || value == "off" || value == "no") {
            *target = false;
        } else {
            platform::logLine("Setting " + std::string(key) + " must be true or false; keeping " +
                              (*target ? "true" : "false"));
        }
    }
    if (ini.status() != QSettings::NoError) {
        platform::logLine("Settings file could not be read completely: " + file.string());
    }
}

} // namespace

void setFeedBaseAddress(AppSettings& settings, const std::string& address,
                        std::string_view source) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty()) {
        settings.feedBaseAddress = address;
        return;
    }
    platform::logLine("Feed address \"" + address + "\" from " + std::string(source) +
                      " is not an http or https address; keeping " + settings.feedBaseAddress);
}

AppSettings loadSettings(const std::filesystem::path& base, const std::filesystem::path& override) {
    AppSettings settings;
    readInto(settings, base);
    readInto(settings, override);
    return settings;
}

} // namespace velmora::app
