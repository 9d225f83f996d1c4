// SPDX-License-Identifier: MIT
#include "shell/idioma.h"

#include "app/app.h"
#include "platform/display/whole_area.h"
#include "shell/accessible_as.h"
#include "shell/navbar.h"

namespace velmora::shell {

using platform::Canvas;

namespace {

constexpr double kButtonSize = 90;
constexpr double kTextInset = 25;
constexpr double kRadioInset = 30;
constexpr double kTitleY = 72;

} // namespace

Idioma::~Idioma() {
    if (group_) {
        group_->removeFromParent();
    }
}

std::string Idioma::selected() const {
    // radios_ outlives a closed screen, so group_ has to be tested too.
    return radios_ && group_ ? radios_->selected() : std::string();
}

void Idioma::crearIdioma() {
    if (group_) {
        return;
    }
    platform::Platform& platform = app_.platform();
    platform::Display& display = platform.display();
    const std::string& language = app_.traductor().consultarIdioma();
    const QPointF topLeft = app_.limites().topLeft();
    const double centreX = Canvas::kWidth / 2;
    const double barHeight = Navbar::kHeight;

    group_ = display.newGroup(&display.root());
    group_->setName("idioma");
    if (auto background = display.newImage(group_.get(), "images/background.jpg")) {
        platform::coverWholeArea(*background, display.canvas());
    }
    if (auto bar = display.newImage(group_.get(), "images/navbar.png")) {
        bar->setSize(Canvas::kWidth, barHeight);
        bar->setPosition(centreX, topLeft.y() - 5 + barHeight / 2);
    }
    const double barBottom = topLeft.y() + barHeight - 5;
    platform::WidgetButtonOptions back;
    back.id = "volver";
    back.defaultFile = "images/btn_volver_white.png";
    back.overFile = "images/btn_volver_white_over.png";
    back.x = topLeft.x() + kButtonSize / 2;
    back.y = barBottom - kButtonSize / 2;
    back.onRelease = [this](const platform::TouchEvent&, platform::WidgetButton&) {
        cerrarPlantilla();
    };
    back_ = platform::WidgetButton::create(platform.widgets(), group_.get(), std::move(back));
    back_->group().setAccessible(
        accessibleAs(platform::AccessibleRole::Button, app_.traductor().traducir("Volver")));
    display.newText(
        group_.get(), app_.traductor().traducir("Idioma"), centreX, topLeft.y() + kTitleY,
        {"RobotoCondensed-Regular", kFontSize, 0, platform::TextAlign::Center, {1, 1, 1, 1}});

    radioSwitches_.clear();
    rows_.clear();
    rowNames_.clear();
    radios_ = platform::RadioGroup::create([this](const std::string& code) {
        app_.store().updateTablaIdioma(code, 1);
        nameRows();
    });
    addRow("Español", "es", barBottom + kRowHeight / 2, language == "es");
    addRow("English", "en", barBottom + kRowHeight * 1.5, language == "en");
    nameRows();

    // Grow into place from the canvas centre with a bounce.
    group_->setScale(kStartScale, kStartScale);
    group_->setPosition(centreX * (1 - kStartScale), Canvas::kHeight / 2 * (1 - kStartScale));
    platform.runtime().tween(group_, {.to = {.x = 0.0, .y = 0.0, .xScale = 1.0, .yScale = 1.0},
                                      .timeMs = kGrowMs,
                                      .easing = QEasingCurve::OutBounce});
}

void Idioma::addRow(const std::string& name, const std::string& code, double y, bool on) {
    platform::Display& display = app_.platform().display();
    // The whole row chooses its language, as its switch does; the switch on top keeps its own.
    const std::size_t index = radioSwitches_.size();
    // The row holds its label and its switch, and speaks for both.
    auto entry = display.newGroup(group_.get());
    platform::WidgetButtonOptions row;
    row.id = code;
    row.defaultFile = "images/fondo_partido.png";
    row.overFile = "images/fondo_partido_over.png";
    row.x = Canvas::kWidth / 2;
    row.y = y;
    row.onRelease = [this, index](const platform::TouchEvent&, platform::WidgetButton&) {
        radioSwitches_.at(index)->choose();
    };
    rows_.push_back(
        platform::WidgetButton::create(app_.platform().widgets(), entry.get(), std::move(row)));
    auto label = display.newText(
        entry.get(), name, app_.limites().topLeft().x() + kTextInset, y,
        {"RobotoCondensed-Regular", kFontSize, 0, platform::TextAlign::Left, {1, 1, 1, 1}});
    label->setAnchor(0, 0.5);
    const double radius = platform::RadioSwitch::kRadius * kRadioScale;
    auto radio =
        platform::RadioSwitch::create(app_.platform().widgets(), entry.get(), radios_,
                                      {.id = code,
                                       .x = app_.limites().bottomRight().x() - kRadioInset - radius,
                                       .y = y,
                                       .on = on});
    radio->group().setScale(kRadioScale, kRadioScale);
    radioSwitches_.push_back(std::move(radio));
    rowNames_.push_back(name);
}

void Idioma::nameRows() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Each language is named in its own words, as the row shows it.
        rows_[i]->node()->parent()->setAccessible(accessibleAs(
            platform::AccessibleRole::ListItem, rowNames_[i], radioSwitches_[i]->isOn()));
    }
}

void Idioma::cerrarPlantilla() {
    if (!group_) {
        return;
    }
    // The back button's own release handler leads here, so the button is switched off but kept;
    // releasing it could destroy the handler while it runs.
    back_->setEnabled(false);
    const std::string chosen = radios_->selected();
    // The screen is gone before the translator is told, so showing() is already false for whatever
    // the change sets off.
    group_->removeFromParent();
    group_.reset();
    // Each press has stored its choice already; the language the screen closes on becomes the
    // app's, and the interface is rebuilt in it whether it changed or not.
    app_.traductor().cambiarIdioma(chosen);
}

} // namespace velmora::shell
