// SPDX-License-Identifier: MIT
#pragma once

#include "i18n/frases.h"
#include "i18n/traductor.h"
#include "platform/platform.h"
#include "platform/runtime/lifetime_guard.h"
#include "store/table_salvage.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora::app {

// Tells the user, once per launch and in the interface language, that the device refuses what
// the app writes, naming where: otherwise a full disk or a read-only folder would pass for a
// missing connection, or for settings that silently come back changed. Also tells, once, that
// the settings file was found damaged and replaced, and what of it was kept, so that choices
// that come back as defaults are not a mystery.
class StorageAlert {
public:
    StorageAlert(platform::Platform& platform, const i18n::Traductor& traductor);

    // The settings store: changes made from now on last only until the app closes.
    void changesNotSaved(const std::filesystem::path& where);
    // A downloaded file (the bracket picture) could not be written into the documents folder.
    void folderNotWritable(const std::filesystem::path& folder);
    // The settings store replaced a damaged file, keeping these of its tables' rows.
    void damagedFileReplaced(const std::vector<store::SalvagedTable>& kept);

private:
    void show(const char* text, const std::filesystem::path& where);
    // The message is made when the alert shows, in the language the user then sees.
    void post(std::function<std::string(const i18n::Frases&)> message);

    platform::Platform& platform_;
    const i18n::Traductor& traductor_;
    bool shown_ = false;
    platform::LifetimeGuard lifetime_;
};

} // namespace velmora::app
