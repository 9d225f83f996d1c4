/*
 * Builds the settings by reading up to two INI files into the same object, the base first and the
 * override second. Only keys that a file contains are written, so the rest keep the earlier file's
 * value or the default.
 */
#include "app/settings.h"

#include "platform/log/console_log.h"

#include <QSettings>
#include <utility>

namespace velmora::app {
namespace {

// An empty path means no file was asked for and passes silently, while a named file that doesn't
// exist is logged. Either way `s` stays as it was.
void readInto(AppSettings& s, const std::filesystem::path& file) {
    if (file.empty()) {
        return;
    }
    if (!std::filesystem::exists(file)) {
        platform::logLine("Settings file not found: " + file.string());
        return;
    }
    QSettings ini(QString::fromStdString(file.string()), QSettings::IniFormat);
    const std::pair<const char*, std::string*> keys[] = {
        {"feed/base_address", &s.feedBaseAddress},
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
        // A key that is present but blank still counts, and replaces the earlier value with an
        // empty text.
        if (ini.contains(QString::fromLatin1(key))) {
            *target = ini.value(QString::fromLatin1(key)).toString().toStdString();
        }
    }
    if (ini.status() != QSettings::NoError) {
        platform::logLine("Settings file could not be read completely: " + file.string());
    }
}

} // namespace

// If both files set `league/label`, the override's text wins; if only the base does, its text
// stays.
AppSettings loadSettings(const std::filesystem::path& base, const std::filesystem::path& override) {
    AppSettings settings;
    readInto(settings, base);
    readInto(settings, override);
    return settings;
}

} // namespace velmora::app
