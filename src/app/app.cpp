#include "app/app.h"

namespace velmora::app {

App::App(platform::Platform& platform, AppSettings settings)
    : platform_(platform), settings_(std::move(settings)),
      traductor_(store_, settings_.leagueLabel), limites_(platform.display().canvas()),
      main_(platform_, settings_, store_, traductor_, modules_) {}

void App::start() {
    main_.load();
}

} // namespace velmora::app
