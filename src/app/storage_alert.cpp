#include "app/storage_alert.h"

#include "app/app_name.h"
#include "i18n/frases.h"

namespace velmora::app {
namespace {

constexpr const char* kChangesNotSaved =
    "Tus cambios no se podrán guardar. No se puede escribir en:";
constexpr const char* kFolderNotWritable = "No se puede escribir en la carpeta de documentos:";

} // namespace

StorageAlert::StorageAlert(platform::Platform& platform, const i18n::Traductor& traductor)
    : platform_(platform), traductor_(traductor) {}

void StorageAlert::changesNotSaved(const std::filesystem::path& where) {
    show(kChangesNotSaved, where);
}

void StorageAlert::folderNotWritable(const std::filesystem::path& folder) {
    show(kFolderNotWritable, folder);
}

void StorageAlert::show(const char* text, const std::filesystem::path& where) {
    if (shown_) {
        return;
    }
    shown_ = true;
    // The store finds out while it opens, before start-up has written the language: the alert
    // waits for the next turn of the event loop, so it speaks the language the user will see.
    platform_.runtime().addTimer(
        0,
        [this, text, where] {
            const i18n::Frases t(traductor_);
            platform_.alerts().show({t(kAppName), t(text) + "\n" + where.string(), {"OK"}},
                                    [](const platform::AlertEvent&) {});
        },
        1, lifetime_.owner());
}

} // namespace velmora::app
