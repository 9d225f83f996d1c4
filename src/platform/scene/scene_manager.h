// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/display.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace velmora::platform {

enum class ScenePhase { Will, Did };

// A screen that the scene manager creates, shows, hides and destroys. Its view is the group it
// draws into; the manager owns the view and puts it on the stage.
class Scene {
public:
    virtual ~Scene() = default;
    virtual void create(Group& view) = 0;
    virtual void show(Group& /*view*/, ScenePhase /*phase*/) {}
    virtual void hide(Group& /*view*/, ScenePhase /*phase*/) {}
    virtual void destroy(Group& /*view*/) {}
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

// Named scenes. Going to a scene creates it when it does not exist yet, hides the current one
// and shows the new one; a hidden scene keeps its view (invisible) until it is removed.
class SceneManager {
public:
    explicit SceneManager(Display& display) : display_(display) {}

    // The scenes' layer goes on the stage at the moment the app loads the manager, so that it
    // lies above what was drawn before and below what comes after.
    void attach(Group& parent);

    void registerScene(const std::string& name, SceneFactory factory);
    bool registered(const std::string& name) const { return factories_.count(name) > 0; }
    void gotoScene(const std::string& name);
    void removeScene(const std::string& name);
    void removeHidden();

    // The scene last gone to; empty before the first one.
    const std::string& currentName() const { return current_; }
    bool exists(const std::string& name) const { return live_.count(name) > 0; }
    Scene* scene(const std::string& name);

private:
    struct Live {
        std::unique_ptr<Scene> scene;
        std::shared_ptr<Group> view;
    };

    Display& display_;
    std::shared_ptr<Group> layer_;
    std::map<std::string, SceneFactory> factories_;
    std::map<std::string, Live> live_;
    std::string current_;
};

} // namespace velmora::platform
