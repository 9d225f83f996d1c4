// SPDX-License-Identifier: MIT
#include "shell/tabs.h"

#include "app/app.h"
#include "platform/log/console_log.h"
#include "shell/accessible_as.h"
#include "shell/tab_table.h"
#include "style/palette.h"

#include <algorithm>
#include <cmath>

namespace velmora::shell {

using platform::logLine;

namespace {

platform::Color colour(style::Colour c) {
    return {c.r, c.g, c.b, 1};
}

constexpr int kSlideToEndMs = 200;
// Closer than this to the bar's end counts as at the end.
constexpr double kRestTolerance = 0.5;

} // namespace

Tabs::Tabs(app::App& app) : app_(app) {}

Tabs::~Tabs() {
    destroyTabs();
}

void Tabs::crearTabs() {
    destroyTabs();
    platform::Platform& platform = app_.platform();
    platform::Display& display = platform.display();
    const double left = app_.limites().topLeft().x();
    const double width = app_.limites().bottomRight().x() - left;
    const int shown = std::clamp(app_.settings().tabsCount, 2, static_cast<int>(kTabTable.size()));
    tabWidth_ = shown >= 4 ? (platform.device().model() == "iPad" ? kFixedWidthIpad : kFixedWidth)
                           : width / shown;

    group_ = display.newGroup(&display.root());
    group_->setName("tabs");
    auto background =
        display.newRect(group_.get(), left + width / 2, kTop + kBarHeight / 2, width, kBarHeight);
    background->setFill(colour(style::kBarSlate));
    platform::ScrollViewOptions bar;
    bar.left = left;
    bar.top = kTop;
    bar.width = width;
    bar.height = kBarHeight;
    bar.direction = platform::ScrollDirection::Horizontal;
    bar.bounce = false;
    // A slide that leaves the last tab partly in view carries on to the bar's end, so its label
    // is never left cut at the screen's edge.
    auto resting = std::make_shared<std::weak_ptr<platform::ScrollView>>();
    bar.onRest = [resting, width = tabWidth_](double position) {
        const auto view = resting->lock();
        if (!view) {
            return;
        }
        const double end = view->maxScrollPosition();
        if (position > end - width && position < end - kRestTolerance) {
            view->scrollTo(end, kSlideToEndMs);
        }
    };
    scroll_ = platform::ScrollView::create(platform.widgets(), group_.get(), std::move(bar));
    *resting = scroll_;
    platform::Group& strip = scroll_->content();
    strip.setAccessible(
        accessibleAs(platform::AccessibleRole::TabBar, app_.traductor().traducir("Pestañas")));
    std::weak_ptr<platform::ScrollView> scroll = scroll_;
    for (int i = 1; i <= shown; ++i) {
        const TabEntry& entry = kTabTable[static_cast<std::size_t>(i - 1)];
        const double x = tabWidth_ / 2 + (i - 1) * tabWidth_;
        Tab tab;
        tab.scene = app::sceneName(entry.scene);
        // The tab speaks for its label, which it holds with its button.
        tab.group = display.newGroup(&strip);
        platform::WidgetButtonOptions button;
        button.id = std::to_string(i);
        button.defaultFile = "images/tab.png";
        button.overFile = "images/tab_over.png";
        button.x = x;
        button.y = kTabImageHeight / 2;
        button.width = tabWidth_;
        button.onRelease = [this](const platform::TouchEvent& e, platform::WidgetButton& b) {
            cambiarPantalla(e, b);
        };
        button.onTouch = [scroll](const platform::TouchEvent& e, platform::WidgetButton&) {
            // A sideways drag scrolls the bar instead of switching.
            auto view = scroll.lock();
            if (view && e.phase == platform::TouchPhase::Moved &&
                std::abs(e.pos.x() - e.start.x()) > platform::ScrollView::kTouchSlop) {
                view->takeFocus(e);
            }
        };
        tab.button =
            platform::WidgetButton::create(platform.widgets(), tab.group.get(), std::move(button));
        tab.label = display.newText(tab.group.get(), app_.traductor().traducir(entry.label), x,
                                    kTabImageHeight / 2,
                                    {"Helvetica", kLabelSize, kLabelWidth,
                                     platform::TextAlign::Center, colour(style::kWhite)});
        tabs_.push_back(std::move(tab));
        nameTab(tabs_.back(), false);
    }
    indicator_ = display.newImage(&strip, "images/tab_barra_over.png");
    if (indicator_) {
        indicator_->setSize(tabWidth_, kTabImageHeight);
        indicator_->setPosition(tabWidth_ / 2, kTabImageHeight / 2);
    } else {
        logLine("Tab indicator missing: images/tab_barra_over.png");
    }
    removeListeners();
}

void Tabs::removerListenerTab(const std::string& sceneName) {
    std::optional<std::size_t> current;
    if (pressed_ && *pressed_ < tabs_.size() && tabs_[*pressed_].scene == sceneName) {
        current = pressed_;
    } else {
        const auto first = std::find_if(tabs_.begin(), tabs_.end(),
                                        [&](const Tab& tab) { return tab.scene == sceneName; });
        if (first != tabs_.end()) {
            current = static_cast<std::size_t>(first - tabs_.begin());
        }
    }
    if (!current) {
        for (const Tab& tab : tabs_) {
            tab.button->setEnabled(true);
            tab.label->setColor(colour(style::kLightGrey));
            nameTab(tab, false);
        }
        return;
    }
    mark(*current);
}

void Tabs::mark(std::size_t index) {
    pressed_ = index;
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const Tab& tab = tabs_[i];
        const bool current = i == index;
        tab.button->setEnabled(!current);
        tab.label->setColor(colour(current ? style::kTabGreen : style::kLightGrey));
        nameTab(tab, current);
        if (current && indicator_) {
            indicator_->setX(tab.button->node()->x());
        }
    }
}

void Tabs::nameTab(const Tab& tab, bool current) {
    tab.group->setAccessible(
        accessibleAs(platform::AccessibleRole::PageTab, tab.label->text(), current));
}

void Tabs::removeListeners() {
    for (const Tab& tab : tabs_) {
        tab.button->setEnabled(false);
    }
}

// Works on a bar that was never built, as crearTabs and the destructor both rely on. A rebuilt bar
// starts with no pressed tab.
void Tabs::destroyTabs() {
    removeListeners();
    if (group_) {
        group_->removeFromParent();
    }
    group_.reset();
    scroll_.reset();
    indicator_.reset();
    tabs_.clear();
    pressed_.reset();
}

void Tabs::cambiarPantalla(const platform::TouchEvent& /*event*/, platform::WidgetButton& button) {
    const std::size_t index = static_cast<std::size_t>(std::stoi(button.id()) - 1);
    // Copied, not referenced, so the name stays valid even if the scene change rebuilds tabs_.
    const std::string target = tabs_.at(index).scene;
    platform::SceneManager& scenes = app_.platform().scenes();
    if (!scenes.registered(target)) {
        // A build that shows a tab whose screen it lacks leaves the user where they are.
        logLine("Tab scene not available: " + target);
        return;
    }
    if (target == scenes.currentName()) {
        // Another tab of the scene on screen: the scene stays, only the mark moves.
        mark(index);
        return;
    }
    // Stored before the scene is asked for, so that a removerListenerTab call made for the new
    // scene finds the tab the user chose. With the row off, a second tap cannot start another
    // change meanwhile.
    pressed_ = index;
    removeListeners();
    app_.platform().adClient().hideBanner();
    scenes.gotoScene(target);
}

} // namespace velmora::shell
