// SPDX-License-Identifier: MIT
#include "app/app.h"

namespace velmora::app {

App::App(platform::Platform& platform, AppSettings settings)
    : platform_(platform), settings_(std::move(settings)),
      traductor_(store_, settings_.leagueLabel), limites_(platform.display().canvas()),
      storageAlert_(platform, traductor_) {
    store_.whenChangesCannotBeSaved(
        [this](const std::filesystem::path& where) { storageAlert_.changesNotSaved(where); });
    store_.whenDamagedFileReplaced([this](const std::vector<store::SalvagedTable>& kept) {
        storageAlert_.damagedFileReplaced(kept);
    });
}

} // namespace velmora::app
