// SPDX-License-Identifier: MIT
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
