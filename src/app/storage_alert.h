#pragma once

#include "i18n/traductor.h"
#include "platform/platform.h"
#include "platform/runtime/lifetime_guard.h"

#include <filesystem>

namespace velmora::app {

// Tells the user, once per launch and in the interface language, that the device refuses what
// the app writes, naming where: otherwise a full disk or a read-only folder would pass for a
// missing connection, or for settings that silently come back changed.
class StorageAlert {
public:
    StorageAlert(platform::Platform& platform, const i18n::Traductor& traductor);

    // The settings store: changes made from now on last only until the app closes.
    void changesNotSaved(const std::filesystem::path& where);
    // A downloaded file (the bracket picture) could not be written into the documents folder.
    void folderNotWritable(const std::filesystem::path& folder);

private:
    void show(const char* text, const std::filesystem::path& where);

    platform::Platform& platform_;
    const i18n::Traductor& traductor_;
    bool shown_ = false;
    platform::LifetimeGuard lifetime_;
};

} // namespace velmora::app
