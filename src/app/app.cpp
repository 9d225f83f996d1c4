#include "app/app.h"

namespace velmora::app {

App::App(platform::Platform& platform, AppSettings settings, Shell shell)
    : platform_(platform), settings_(std::move(settings)),
      traductor_(store_, settings_.leagueLabel), limites_(platform.display().canvas()),
      shell_(shell) {}

} // namespace velmora::app
