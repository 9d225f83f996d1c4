// SPDX-License-Identifier: MIT
#include "app/storage_alert.h"

#include "app/app_name.h"

namespace velmora::app {
namespace {

constexpr const char* kChangesNotSaved =
    "Tus cambios no se podrán guardar. No se puede escribir en:";
constexpr const char* kFolderNotWritable = "No se puede escribir en la carpeta de documentos:";
constexpr const char* kFileReplaced =
    "El archivo de ajustes estaba dañado y se reemplazó por uno nuevo.";
constexpr const char* kKept = "Se conservaron:";
constexpr const char* kNothingKept = "No se pudo conservar nada de él.";
constexpr const char* kInPart = "(en parte)";

// What the user chose that each table holds; the load state and PARTIDO are the app's own.
struct KeptItem {
    std::string_view table;
    const char* text;
};
constexpr KeptItem kKeptItems[] = {
    {"IDIOMA", "idioma"},
    {"NOTIFICACIONES", "recordatorios"},
    {"FOLLOWED_TEAMS", "equipos seguidos"},
    {"FOLLOWED_MATCHES", "avisos ya recibidos"},
};

std::string keptList(const std::vector<store::SalvagedTable>& kept, const i18n::Frases& t) {
    std::string list;
    for (const KeptItem& item : kKeptItems) {
        for (const store::SalvagedTable& table : kept) {
            if (table.name == item.table && table.rows > 0) {
                list += (list.empty() ? "" : ", ") + t(item.text) +
                        (table.whole ? "" : " " + t(kInPart));
            }
        }
    }
    return list;
}

} // namespace

StorageAlert::StorageAlert(platform::Platform& platform, const i18n::Traductor& traductor)
    : platform_(platform), traductor_(traductor) {}

void StorageAlert::changesNotSaved(const std::filesystem::path& where) {
    show(kChangesNotSaved, where);
}

void StorageAlert::folderNotWritable(const std::filesystem::path& folder) {
    show(kFolderNotWritable, folder);
}

void StorageAlert::damagedFileReplaced(const std::vector<store::SalvagedTable>& kept) {
    post([kept](const i18n::Frases& t) {
        const std::string list = keptList(kept, t);
        return t(kFileReplaced) + "\n" + (list.empty() ? t(kNothingKept) : t(kKept) + " " + list);
    });
}

void StorageAlert::show(const char* text, const std::filesystem::path& where) {
    if (shown_) {
        return;
    }
    shown_ = true;
    post([text, where](const i18n::Frases& t) { return t(text) + "\n" + where.string(); });
}

void StorageAlert::post(std::function<std::string(const i18n::Frases&)> message) {
    // The store finds out while it opens, before start-up has written the language: the alert
    // waits for the next turn of the event loop, so it speaks the language the user will see.
    platform_.runtime().addTimer(
        0,
        [this, message = std::move(message)] {
            const i18n::Frases t(traductor_);
            platform_.alerts().show({t(kAppName), message(t), {"OK"}},
                                    [](const platform::AlertEvent&) {});
        },
        1, lifetime_.owner());
}

} // namespace velmora::app
