// SPDX-License-Identifier: MIT
#pragma once

#include "platform/widgets/on_off_switch.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget_button.h"
#include "shell/ui_button.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::app {
class App;
}

namespace velmora::shell {

// The side menu: a dimmed screen with the menu sliding in from the left over it. Its four entries
// are a suggestion e-mail, the social page, the reminders switch and the language screen. A
// swipe to the left closes it; a tap beside it does nothing.
class SideMenu : public std::enable_shared_from_this<SideMenu> {
public:
    static constexpr int kSlideInMs = 600;
    static constexpr int kSlideOutMs = 400;
    // How far left a swipe has to go to close the menu.
    static constexpr double kCloseSwipe = -8;
    static constexpr double kEntryHeight = 96;

    struct Handlers {
        // A menu button was released, with its id: "sugerencia", "twitter" or "idioma".
        std::function<void(const std::string&)> entry;
        // The slide out has finished and the menu is gone.
        std::function<void()> closed;
    };

    static std::shared_ptr<SideMenu> open(app::App& app, Handlers handlers);

    // Turns the three menu buttons off.
    void removelistenersMenu();
    // The language entry's way out: the menu goes at once and the dimming fades.
    void leaveForLanguage();
    bool closing() const { return closing_; }

    platform::OnOffSwitch& remindersSwitch() { return *switch_; }
    platform::ScrollView& scrollView() { return *scrollView_; }

private:
    SideMenu(app::App& app, Handlers handlers) : app_(app), handlers_(std::move(handlers)) {}
    void build();
    // `spokenName`: what the entry does, for a screen reader, before translation.
    void addEntry(const std::string& id, const std::string& image, const std::string& over,
                  double y, std::string_view spokenName);
    void onSwipe(const platform::TouchEvent& event);
    void botonListener(const platform::TouchEvent& event);
    // The reminders switch reads its state: on or off.
    void nameRemindersSwitch();
    void onReminders(bool on);
    void close();
    void fadeDimming(std::function<void()> done);

    app::App& app_;
    Handlers handlers_;
    std::shared_ptr<UiButton> alphaMenu_;
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::Group> menuGroup_;
    std::vector<std::shared_ptr<platform::WidgetButton>> buttons_;
    std::shared_ptr<platform::OnOffSwitch> switch_;
    double drag_ = 0;
    bool closing_ = false;
};

} // namespace velmora::shell
