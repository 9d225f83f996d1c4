// SPDX-License-Identifier: MIT
#include "shell/side_menu.h"

#include "app/app.h"
#include "platform/log/console_log.h"
#include "shell/accessible_as.h"
#include "style/bars.h"
#include "style/palette.h"

#include <cmath>

namespace velmora::shell {

using platform::TouchEvent;
using platform::TouchPhase;

namespace {

constexpr double kMenuWidth = 480;
// The green edge the menu picture draws down its right side.
constexpr double kEdgeWidth = 2;
constexpr double kSwitchMargin = 24;

} // namespace

std::shared_ptr<SideMenu> SideMenu::open(app::App& app, Handlers handlers) {
    std::shared_ptr<SideMenu> menu(new SideMenu(app, std::move(handlers)));
    // Building is a step of its own because weak_from_this() gives an empty pointer until a
    // shared_ptr owns the menu.
    menu->build();
    return menu;
}

void SideMenu::build() {
    platform::Platform& platform = app_.platform();
    platform::Display& display = platform.display();
    const double left = app_.limites().topLeft().x();
    const double top = app_.limites().topLeft().y();
    const double width = app_.limites().bottomRight().x() - left;

    // The dimming layer swallows touches without reacting to them.
    alphaMenu_ = UiButton::create(platform, &display.root(),
                                  {"images/fondo_alpha.png", "images/fondo_alpha.png", {}});
    const QRectF whole = display.canvas().wholeArea();
    alphaMenu_->group().setScale(width / platform::Canvas::kWidth,
                                 whole.height() / platform::Canvas::kHeight);
    alphaMenu_->group().setPosition(whole.center().x(), whole.center().y());
    alphaMenu_->group().setName("alpha_menu");

    std::weak_ptr<SideMenu> weak = weak_from_this();
    platform::ScrollViewOptions view;
    view.left = left;
    view.top = 0;
    view.width = width;
    view.height = whole.height();
    view.direction = platform::ScrollDirection::Horizontal;
    view.bounce = false;
    view.listener = [weak](const TouchEvent& event) {
        if (auto self = weak.lock()) {
            self->onSwipe(event);
        }
    };
    scrollView_ =
        platform::ScrollView::create(platform.widgets(), &display.root(), std::move(view));
    scrollView_->group().setName("side-menu");
    menuGroup_ = display.newGroup(&scrollView_->content());
    if (auto background = display.newImage(menuGroup_.get(), "images/fondo_menu.png")) {
        background->setPosition(kMenuWidth / 2, platform::Canvas::kHeight / 2);
    } else {
        platform::logLine("Menu background missing: images/fondo_menu.png");
    }
    // On a phone taller than the picture, the panel goes on to the visible bottom in the
    // picture's own last colours, its deepest surface and its green edge, without stretching
    // the picture and its wordmark.
    if (const double below = whole.bottom() - platform::Canvas::kHeight; below > 0) {
        const double middle = platform::Canvas::kHeight + below / 2;
        auto rest = display.newRect(menuGroup_.get(), kMenuWidth / 2, middle, kMenuWidth, below);
        rest->setFill(
            {style::kBackgroundDeep.r, style::kBackgroundDeep.g, style::kBackgroundDeep.b, 1});
        auto edge = display.newRect(menuGroup_.get(), kMenuWidth - kEdgeWidth / 2, middle,
                                    kEdgeWidth, below);
        edge->setFill({style::kTabGreen.r, style::kTabGreen.g, style::kTabGreen.b, 0.5f});
    }

    const auto image = [&](const char* key) {
        return "images/" + app_.traductor().traducir(key) + ".png";
    };
    double y = top + style::kTopBarHeight + kEntryHeight / 2;
    addEntry("sugerencia", image("menu_btn_sugerencias"), image("menu_btn_sugerencias_over"), y,
             "Enviar sugerencia");
    y += kEntryHeight;
    addEntry("twitter", image("menu_btn_twitter"), image("menu_btn_twitter_over"), y, "Síguenos");
    y += kEntryHeight;
    if (auto reminders = display.newImage(menuGroup_.get(), image("menu_btn_notificaciones"))) {
        reminders->setPosition(kMenuWidth / 2, y);
    }
    switch_ = platform::OnOffSwitch::create(
        platform.widgets(), menuGroup_.get(),
        {.id = "notificaciones",
         .x = kMenuWidth - kSwitchMargin - platform::OnOffSwitch::kWidth / 2,
         .y = y,
         .on = app_.store().consultarTablaNotificaciones() == 1,
         .onChange = [weak](bool on) {
             if (auto self = weak.lock()) {
                 self->onReminders(on);
             }
         }});
    nameRemindersSwitch();
    y += kEntryHeight;
    addEntry("idioma", image("menu_btn_idioma"), image("menu_btn_idioma_over"), y, "Idioma");

    // Slide in from wholly left of the visible area while the screen dims.
    platform::Group& frame = scrollView_->group();
    frame.setX(left - width);
    platform.runtime().tween(scrollView_->node(), {.to = {.x = left}, .timeMs = kSlideInMs});
    alphaMenu_->group().setAlpha(0);
    platform.runtime().tween(alphaMenu_->groupPtr(), {.to = {.alpha = 1.0}, .timeMs = kSlideInMs});
}

void SideMenu::addEntry(const std::string& id, const std::string& image, const std::string& over,
                        double y, std::string_view spokenName) {
    std::weak_ptr<SideMenu> weak = weak_from_this();
    const auto listener = [weak](const TouchEvent& event, platform::WidgetButton&) {
        if (auto self = weak.lock()) {
            self->botonListener(event);
        }
    };
    platform::WidgetButtonOptions options;
    options.id = id;
    options.defaultFile = image;
    options.overFile = over;
    options.x = kMenuWidth / 2;
    options.y = y;
    options.onRelease = [weak](const TouchEvent&, platform::WidgetButton& button) {
        if (auto self = weak.lock(); self && self->handlers_.entry) {
            self->handlers_.entry(button.id());
        }
    };
    options.onTouch = listener;
    buttons_.push_back(
        platform::WidgetButton::create(app_.platform().widgets(), menuGroup_.get(), options));
    // The entry's words are drawn in its picture, which a screen reader cannot read.
    buttons_.back()->group().setAccessible(
        accessibleAs(platform::AccessibleRole::Button, app_.traductor().traducir(spokenName)));
}

void SideMenu::botonListener(const TouchEvent& event) {
    // Sideways movement within the slop still counts as a tap, so a slightly unsteady finger opens
    // the entry.
    if (event.phase != TouchPhase::Moved ||
        std::abs(event.pos.x() - event.start.x()) <= platform::ScrollView::kTouchSlop) {
        return;
    }
    // A swipe that starts on an entry still closes the menu and does not open the entry.
    if (scrollView_->takeFocus(event)) {
        // Measured here as well, so that a swipe which ends without another move still has its
        // distance when onSwipe sees the end.
        drag_ = event.pos.x() - event.start.x();
    }
}

void SideMenu::onSwipe(const TouchEvent& event) {
    switch (event.phase) {
    case TouchPhase::Began:
        drag_ = 0;
        break;
    case TouchPhase::Moved:
        drag_ = event.pos.x() - event.start.x();
        break;
    case TouchPhase::Ended:
        // Movement to the left is negative: from x 300 to x 180 gives -120. Only the last position
        // counts, so a finger that returns to its start does not close the menu.
        if (drag_ < kCloseSwipe) {
            close();
        }
        drag_ = 0;
        break;
    case TouchPhase::Cancelled:
        // A cancelled touch forgets its distance and never closes the menu.
        drag_ = 0;
        break;
    }
}

void SideMenu::nameRemindersSwitch() {
    switch_->group().setAccessible(accessibleAs(platform::AccessibleRole::Button,
                                                app_.traductor().traducir("Recordatorios"),
                                                std::nullopt, switch_->isOn()));
}

void SideMenu::onReminders(bool on) {
    nameRemindersSwitch();
    if (on) {
        // Reminders come back with the next download.
        app_.store().updateTablaNotificaciones(1, 1);
        return;
    }
    app_.store().updateTablaNotificaciones(0, 1);
    app_.platform().notifications().cancelAll();
}

// Stops the entries from being chosen while the menu is on its way out.
void SideMenu::removelistenersMenu() {
    for (const auto& button : buttons_) {
        button->setEnabled(false);
    }
}

// `done` may be empty, as it is in close(), where the end of the slide does the tidying up.
void SideMenu::fadeDimming(std::function<void()> done) {
    app_.platform().runtime().tween(
        alphaMenu_->groupPtr(),
        {.to = {.alpha = 0.0}, .timeMs = kSlideOutMs, .onComplete = std::move(done)});
}

void SideMenu::close() {
    if (closing_) {
        return;
    }
    // Set before the animation starts, so a second swipe cannot run the exit again and call the
    // closed handler twice.
    closing_ = true;
    removelistenersMenu();
    std::weak_ptr<SideMenu> weak = weak_from_this();
    fadeDimming({});
    // The opening moved the whole frame; here the group inside it moves by its own width, from 0
    // to -480. The slide and the fade take the same time, so both layers can be removed when the
    // slide ends.
    app_.platform().runtime().tween(
        menuGroup_, {.to = {.x = -kMenuWidth}, .timeMs = kSlideOutMs, .onComplete = [weak] {
                         auto self = weak.lock();
                         if (!self) {
                             return;
                         }
                         self->alphaMenu_->group().removeFromParent();
                         self->scrollView_->group().removeFromParent();
                         if (self->handlers_.closed) {
                             // Called last, because the owner drops its reference in here; `self`
                             // keeps the menu alive until the handler returns.
                             self->handlers_.closed();
                         }
                     }});
}

void SideMenu::leaveForLanguage() {
    if (closing_) {
        return;
    }
    closing_ = true;
    removelistenersMenu();
    scrollView_->group().removeFromParent();
    // The owner may drop the menu before the fade ends. The closure therefore holds the dimming
    // layer itself and takes it off the display when the fade is over.
    std::shared_ptr<UiButton> dimming = alphaMenu_;
    fadeDimming([dimming] { dimming->group().removeFromParent(); });
}

} // namespace velmora::shell
