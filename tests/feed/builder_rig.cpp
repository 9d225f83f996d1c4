#include "feed/builder_rig.h"

#include "platform/host/host_options.h"

#include <cstdlib>
#include <ctime>

namespace velmora::feedtest {

BuilderRig::BuilderRig(const std::string& now, bool onlyFollowed)
    : runtime(platform::parseUtcTimestamp(now).value_or(0)),
      device(runtime, {platform::PlatformProfile::Android, "Test", "en", temp.path()}),
      notifications(runtime, device), traductor(store), following(store),
      reminders(notifications, device, store, traductor, following, onlyFollowed),
      builder(lists, traductor, reminders) {
    store.crearBD(temp.path());
    store.crearTablaNotificaciones();
    store.insertDatosNotificaciones(1, 1);
    following.load();
}

std::string BuilderRig::document(const std::vector<std::string>& fixtures,
                                 const std::string& extraKeys) {
    std::string text = "{\"fixtures\": [";
    for (std::size_t i = 0; i < fixtures.size(); ++i) {
        text += (i ? "," : "") + fixtures[i];
    }
    return text + "]" + (extraKeys.empty() ? "" : ", " + extraKeys) + "}";
}

std::string BuilderRig::fixture(const std::string& home, const std::string& away,
                                const std::string& date, const std::string& stage,
                                const std::string& extra) {
    std::string text = "{\"homeTeamName\": \"" + home + "\", \"awayTeamName\": \"" + away +
                       "\", \"date\": \"" + date + "\", \"stage\": \"" + stage +
                       "\", \"status\": \"TIMED\"";
    if (extra.find("\"result\"") == std::string::npos) {
        text += ", \"result\": {}";
    }
    if (extra.find("\"tv\"") == std::string::npos) {
        text += ", \"tv\": \"TV\"";
    }
    return text + (extra.empty() ? "" : ", " + extra) + "}";
}

ZoneScope::ZoneScope(const char* zone) {
    if (const char* tz = std::getenv("TZ")) {
        previous_ = tz;
    }
    setenv("TZ", zone, 1);
    tzset();
}

ZoneScope::~ZoneScope() {
    if (previous_) {
        setenv("TZ", previous_->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

} // namespace velmora::feedtest
