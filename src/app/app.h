// SPDX-License-Identifier: MIT
#pragma once

#include "app/app_settings.h"
#include "app/document_freshness.h"
#include "app/followed_teams.h"
#include "app/limites.h"
#include "app/storage_alert.h"
#include "i18n/traductor.h"
#include "platform/platform.h"
#include "store/file_sqlite.h"

namespace velmora::app {

// The app's context: the platform it runs on, its settings, the store, the translator, the
// followed teams, the age of the fixtures last taken and the visible area. It is built first and
// refers to nothing built after it; a test builds a fresh one per case.
class App {
public:
    App(platform::Platform& platform, AppSettings settings);

    platform::Platform& platform() { return platform_; }
    const AppSettings& settings() const { return settings_; }
    store::FileSqlite& store() { return store_; }
    i18n::Traductor& traductor() { return traductor_; }
    const i18n::Traductor& traductor() const { return traductor_; }
    FollowedTeams& following() { return following_; }
    const FollowedTeams& following() const { return following_; }
    const Limites& limites() const { return limites_; }
    StorageAlert& storageAlert() { return storageAlert_; }
    DocumentFreshness& freshness() { return freshness_; }

private:
    platform::Platform& platform_;
    AppSettings settings_;
    store::FileSqlite store_;
    i18n::Traductor traductor_;
    FollowedTeams following_{store_};
    DocumentFreshness freshness_{store_};
    Limites limites_;
    StorageAlert storageAlert_;
};

} // namespace velmora::app
