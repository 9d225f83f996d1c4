// SPDX-License-Identifier: MIT
#include "platform/scene/scene_manager.h"

#include "platform/log/console_log.h"

namespace velmora::platform {

void SceneManager::attach(Group& parent) {
    if (!layer_) {
        layer_ = display_.newGroup(&parent);
        layer_->setName("scenes");
    }
}

void SceneManager::registerScene(const std::string& name, SceneFactory factory) {
    factories_[name] = std::move(factory);
}

Scene* SceneManager::scene(const std::string& name) {
    auto it = live_.find(name);
    return it == live_.end() ? nullptr : it->second.scene.get();
}

void SceneManager::gotoScene(const std::string& name) {
    if (!layer_) {
        attach(display_.root());
    }
    if (name == current_ && live_.count(name)) {
        return;
    }
    auto factory = factories_.find(name);
    if (factory == factories_.end()) {
        logLine("Unknown scene " + name);
        return;
    }
    if (!live_.count(name)) {
        Live fresh{factory->second(), display_.newGroup(layer_.get())};
        fresh.view->setName(name);
        fresh.view->setVisible(false);
        auto [it, inserted] = live_.emplace(name, std::move(fresh));
        it->second.scene->create(*it->second.view);
    }
    // The handlers below may remove scenes, so every step looks its scene up again.
    const std::string previous = current_;
    // Going back to a scene that was removed while current creates it afresh: the new one was
    // never shown, so it is not hidden either.
    if (auto* old = previous != name && live_.count(previous) ? &live_.at(previous) : nullptr) {
        old->scene->hide(*old->view, ScenePhase::Will);
    }
    current_ = name;
    if (auto it = live_.find(name); it != live_.end()) {
        // Bring the new view to the top of the scenes' layer and show it.
        layer_->insert(it->second.view);
        it->second.view->setVisible(true);
        it->second.scene->show(*it->second.view, ScenePhase::Will);
    }
    if (auto it = live_.find(previous); it != live_.end() && previous != name) {
        it->second.view->setVisible(false);
        it->second.scene->hide(*it->second.view, ScenePhase::Did);
    }
    if (auto it = live_.find(name); it != live_.end() && current_ == name) {
        it->second.scene->show(*it->second.view, ScenePhase::Did);
    }
}

void SceneManager::removeScene(const std::string& name) {
    auto it = live_.find(name);
    if (it == live_.end()) {
        return;
    }
    Live gone = std::move(it->second);
    live_.erase(it);
    gone.scene->destroy(*gone.view);
    gone.view->removeFromParent();
}

void SceneManager::removeHidden() {
    std::vector<std::string> hidden;
    for (const auto& [name, live] : live_) {
        if (name != current_) {
            hidden.push_back(name);
        }
    }
    for (const auto& name : hidden) {
        removeScene(name);
    }
}

} // namespace velmora::platform
