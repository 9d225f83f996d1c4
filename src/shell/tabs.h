// SPDX-License-Identifier: MIT
#pragma once

#include "app/shell.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget_button.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::app {
class App;
}

namespace velmora::shell {

// The tab bar (`tabs`): the strip under the top bar that switches between the app's scenes. The
// current tab is green, marked by the indicator and off; all tabs are off while a download or
// an overlay runs.
class Tabs : public app::TabBar {
public:
    static constexpr double kTop = 119;
    static constexpr double kBarHeight = 90;
    static constexpr double kHeight = kTop + kBarHeight;
    static constexpr double kTabImageHeight = 85;
    static constexpr double kLabelWidth = 163;
    static constexpr double kLabelSize = 19;
    // The fixed widths used once the bar shows four tabs or more.
    static constexpr double kFixedWidth = 160;
    static constexpr double kFixedWidthIpad = 192;

    explicit Tabs(app::App& app);
    ~Tabs() override;
    Tabs(const Tabs&) = delete;
    Tabs& operator=(const Tabs&) = delete;

    void crearTabs() override;
    double getHeight() const override { return kHeight; }
    void removerListenerTab(const std::string& sceneName) override;
    void removeListeners() override;
    void destroyTabs() override;

    bool built() const { return group_ != nullptr; }
    // The number of tabs shown and the width of each.
    int count() const { return static_cast<int>(tabs_.size()); }
    double tabWidth() const { return tabWidth_; }
    // Whether the 1-based tab reacts to touches now.
    bool listening(int tab) const {
        return tabs_.at(static_cast<std::size_t>(tab - 1)).button->enabled();
    }

private:
    struct Tab {
        std::string scene;
        std::shared_ptr<platform::Group> group;
        std::shared_ptr<platform::WidgetButton> button;
        std::shared_ptr<platform::TextNode> label;
    };

    // What a screen reader hears of a tab: its label, and whether it is the one marked.
    static void nameTab(const Tab& tab, bool current);
    void cambiarPantalla(const platform::TouchEvent& event, platform::WidgetButton& button);
    // Lights one tab and turns every other on: several tabs may lead to the same scene, and the
    // one the user pressed is the one marked.
    void mark(std::size_t index);

    app::App& app_;
    std::shared_ptr<platform::Group> group_;
    std::shared_ptr<platform::ScrollView> scroll_;
    std::shared_ptr<platform::ImageNode> indicator_;
    std::vector<Tab> tabs_;
    double tabWidth_ = 0;
    // The 0-based tab last pressed; it wins over other tabs of its scene when the scene shows.
    std::optional<std::size_t> pressed_;
};

} // namespace velmora::shell
