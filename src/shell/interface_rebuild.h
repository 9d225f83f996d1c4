// SPDX-License-Identifier: MIT
#pragma once

#include "app/shell.h"

namespace velmora::app {
class App;
}

namespace velmora::shell {

// Follows a change of language: every scene goes, so that each is built anew in the new
// language when it next shows, the top bar and the tab bar are built again with their buttons
// off, and the feed downloads again into emptied lists, ending on the match list
// (`SceneId::Matches`).
class InterfaceRebuild {
public:
    // Listens to the app's translator from here on.
    InterfaceRebuild(app::App& app, const app::Shell& shell);
    InterfaceRebuild(const InterfaceRebuild&) = delete;
    InterfaceRebuild& operator=(const InterfaceRebuild&) = delete;

private:
    void rebuild();

    app::App& app_;
    const app::Shell& shell_;
};

} // namespace velmora::shell
