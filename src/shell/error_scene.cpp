// SPDX-License-Identifier: MIT
#include "shell/error_scene.h"

#include "platform/display/canvas.h"
#include "platform/log/console_log.h"
#include "shell/accessible_as.h"
#include "style/palette.h"
#include "text/replace_all.h"

#include <algorithm>

namespace velmora::shell {

using platform::logLine;

namespace {

// This text is itself the translator key, so rewording it changes what is looked up.
constexpr const char* kMessage = "Lo sentimos la información no pudo ser cargada. Oprime el "
                                 "botón actualizar para recargar la aplicación.";

constexpr const char* kLastResults = "Ver últimos resultados (hace # h)";
constexpr double kButtonGap = 200;
constexpr double kLabelSize = 24;

platform::Color colour(style::Colour c, float alpha = 1) {
    return {c.r, c.g, c.b, alpha};
}

const char* phaseWord(platform::ScenePhase phase) {
    return phase == platform::ScenePhase::Will ? "will" : "did";
}

} // namespace

void ErrorScene::create(platform::Group& view) {
    logLine("Error: create");
    auto message = platform_.display().newText(
        &view, traductor_.traducir(kMessage), platform::Canvas::kWidth / 2, contentTop_ + kGap,
        {"RobotoCondensed-Regular", kFontSize, kWidth, platform::TextAlign::Center, {1, 1, 1, 1}});
    message->setAnchor(0.5, 0);
    if (const auto saved = lastResults_.lastResultsSaved()) {
        addLastResultsButton(view, *saved);
    }
}

std::string ErrorScene::lastResultsLabel(const i18n::Traductor& traductor,
                                         std::int64_t ageSeconds) {
    // Whole hours, to the nearest, and never "0 h": a copy minutes old is an hour's news.
    const std::int64_t hours =
        std::max<std::int64_t>(1, (std::max<std::int64_t>(ageSeconds, 0) + 1800) / 3600);
    std::string label = traductor.traducir(kLastResults);
    text::replaceAll(label, "#", std::to_string(hours));
    return label;
}

void ErrorScene::addLastResultsButton(platform::Group& view, std::int64_t savedUtc) {
    platform::Display& display = platform_.display();
    const double x = platform::Canvas::kWidth / 2;
    const double y = contentTop_ + kButtonGap;
    // The button and its label in one group, which a screen reader hears as the button.
    auto button = display.newGroup(&view);
    button_ = display.newRect(button.get(), x, y, kButtonWidth, kButtonHeight);
    button_->setFill(colour(style::kBarSlate));
    button_->setStroke(colour(style::kTabGreen), 2);
    button_->setCornerRadius(kButtonHeight / 2);
    button_->setName("last-results");
    const std::int64_t age = platform_.device().nowSeconds() - savedUtc;
    const std::string label = lastResultsLabel(traductor_, age);
    display.newText(button.get(), label, x, y,
                    {"RobotoCondensed-Regular", kLabelSize, 0, platform::TextAlign::Center,
                     colour(style::kWhite)});
    button->setAccessible(accessibleAs(platform::AccessibleRole::Button, label));
    addListeners();
}

bool ErrorScene::onButtonTouch(const platform::TouchEvent& event) {
    const auto step = tracker_.handle(platform_.input(), *button_, event);
    button_->setFill(colour(tracker_.pressed() ? style::kRowPressed : style::kBarSlate));
    if (step == platform::PressTracker::Step::Released) {
        logLine("Error: last results");
        lastResults_.openLastResults();
    }
    return true;
}

void ErrorScene::removeListeners() {
    if (button_) {
        button_->clearTouchHandler();
        tracker_.reset();
    }
}

void ErrorScene::addListeners() {
    if (button_) {
        button_->setTouchHandler(
            [this](const platform::TouchEvent& event) { return onButtonTouch(event); });
    }
}

void ErrorScene::show(platform::Group& /*view*/, platform::ScenePhase phase) {
    logLine(std::string("Error: show ") + phaseWord(phase));
}

void ErrorScene::hide(platform::Group& /*view*/, platform::ScenePhase phase) {
    logLine(std::string("Error: hide ") + phaseWord(phase));
}

void ErrorScene::destroy(platform::Group& /*view*/) {
    logLine("Error: destroy");
    button_.reset();
}

} // namespace velmora::shell
