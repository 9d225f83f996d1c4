// SPDX-License-Identifier: MIT
#include "shell/navbar.h"

#include "app/app.h"
#include "app/app_name.h"
#include "app/scene_id.h"
#include "platform/dialogs/mail_composer.h"
#include "platform/log/console_log.h"
#include "shell/idioma.h"
#include "style/palette.h"
#include "text/ascii_case.h"
#include "text/replace_all.h"

namespace velmora::shell {

using platform::logLine;

namespace {

constexpr double kButtonSize = 90;
// The buttons and the title sit in the lower part of the bar, under the status bar.
constexpr double kControlsY = 72;
// The offline line sits under the title, inside the bar, so that it covers no row.
constexpr double kOfflineLineY = 103;
constexpr double kOfflineLineSize = 16;

} // namespace

Navbar::Navbar(app::App& app, Idioma& language) : app_(app), languageScreen_(language) {}

Navbar::~Navbar() {
    destruirNavbar();
}

std::shared_ptr<platform::Group> Navbar::crear(const std::string& /*sceneName*/) {
    destruirNavbar();
    platform::Platform& platform = app_.platform();
    platform::Display& display = platform.display();
    const QPointF topLeft = app_.limites().topLeft();
    const QPointF bottomRight = app_.limites().bottomRight();
    const double centreX = platform::Canvas::kWidth / 2;

    navbarGroup_ = display.newGroup(&display.root());
    navbarGroup_->setName("navbar");
    if (auto bar = display.newImage(navbarGroup_.get(), "images/navbar.png")) {
        bar->setSize(platform::Canvas::kWidth, kHeight);
        bar->setPosition(centreX, topLeft.y() - 5 + kHeight / 2);
    } else {
        logLine("Top bar image missing: images/navbar.png");
    }
    display.newText(navbarGroup_.get(), text::toUpperAscii(app_.traductor().traducir("VELMORA")),
                    centreX, topLeft.y() + kControlsY,
                    {"Helvetica", kTitleSize, 0, platform::TextAlign::Center, {1, 1, 1, 1}});

    menuButton_ = UiButton::create(platform, navbarGroup_.get(),
                                   {"images/btn_menu.png", "images/btn_menu_over.png",
                                    [this](const platform::TouchEvent&) {
                                        mostrarMenu();
                                        return true;
                                    },
                                    app_.traductor().traducir("Menú")});
    menuButton_->group().setPosition(topLeft.x() + kButtonSize / 2, topLeft.y() + kControlsY);
    refreshButton_ =
        UiButton::create(platform, navbarGroup_.get(),
                         {"images/btn_actualizar.png", "images/btn_actualizar_over.png",
                          [this](const platform::TouchEvent&) {
                              actualizarApp();
                              return true;
                          },
                          app_.traductor().traducir("Actualizar")});
    refreshButton_->group().setPosition(bottomRight.x() - kButtonSize / 2,
                                        topLeft.y() + kControlsY);
    drawOfflineLine();
    return navbarGroup_;
}

void Navbar::showOffline(const std::string& phrase, std::optional<long long> number) {
    offlinePhrase_ = phrase;
    offlineNumber_ = number;
    drawOfflineLine();
}

void Navbar::hideOffline() {
    offlinePhrase_.reset();
    drawOfflineLine();
}

void Navbar::drawOfflineLine() {
    if (offlineLine_) {
        offlineLine_->removeFromParent();
        offlineLine_.reset();
    }
    if (!navbarGroup_ || !offlinePhrase_) {
        return;
    }
    const style::Colour grey = style::kLightGrey;
    std::string line = app_.traductor().traducir(*offlinePhrase_);
    if (offlineNumber_) {
        text::replaceAll(line, "#", std::to_string(*offlineNumber_));
    }
    offlineLine_ =
        app_.platform().display().newText(navbarGroup_.get(), line, platform::Canvas::kWidth / 2,
                                          app_.limites().topLeft().y() + kOfflineLineY,
                                          {"RobotoCondensed-Regular",
                                           kOfflineLineSize,
                                           0,
                                           platform::TextAlign::Center,
                                           {grey.r, grey.g, grey.b, 1}});
}

void Navbar::destruirNavbar() {
    if (navbarGroup_) {
        navbarGroup_->removeFromParent();
    }
    navbarGroup_.reset();
    offlineLine_.reset();
    menuButton_.reset();
    refreshButton_.reset();
}

void Navbar::removeListeners() {
    // Both buttons are created and released together, so testing one covers the two.
    if (menuButton_) {
        menuButton_->removeListener();
        refreshButton_->removeListener();
    }
}

void Navbar::addListeners() {
    if (menuButton_) {
        menuButton_->addListener();
        refreshButton_->addListener();
    }
}

// Turns on the refresh button alone and leaves the menu button as it was.
void Navbar::addListenerUpdate() {
    if (refreshButton_) {
        refreshButton_->addListener();
    }
}

void Navbar::actualizarApp() {
    removeListeners();
    platform::SceneManager& scenes = app_.platform().scenes();
    if (const std::string current = scenes.currentName(); !current.empty()) {
        scenes.removeScene(current);
        scenes.removeScene(app::sceneName(app::SceneId::Matches));
    }
    app_.store().updateTablaParametros(0, 1);
    shell_->chain.resetArrays();
    scenes.gotoScene(app::sceneName(app::SceneId::Matches));
}

void Navbar::mostrarMenu() {
    if (menu_) {
        return;
    }
    takeTouches(app_.platform().scenes(), *shell_);
    menu_ = SideMenu::open(app_, {.entry = [this](const std::string& id) { menuEntry(id); },
                                  .closed = [this] { menuClosed(); }});
}

// The ids are those SideMenu::build gives its entries; an id without a branch here is ignored.
void Navbar::menuEntry(const std::string& id) {
    if (id == "sugerencia") {
        enviarSugerencia();
    } else if (id == "twitter") {
        irTwitter();
    } else if (id == "idioma") {
        cambiarIdioma();
    }
}

void Navbar::menuClosed() {
    menu_.reset();
    platform::SceneManager& scenes = app_.platform().scenes();
    giveTouchesBack(scenes, *shell_, scenes.currentName());
}

void Navbar::enviarSugerencia() {
    const std::string& to = app_.settings().supportEmail;
    if (to.empty()) {
        logLine("No support address in the settings: no suggestion e-mail");
        return;
    }
    platform::composeMail(app_.platform().device(), to, std::string("Suggestion ") + app::kAppName);
}

void Navbar::irTwitter() {
    const std::string& page = app_.settings().socialPage;
    if (page.empty()) {
        logLine("No social page in the settings: nothing to open");
        return;
    }
    app_.platform().device().openUrl(page);
}

void Navbar::cambiarIdioma() {
    if (menu_) {
        // Unlike close(), this never reports back through the closed handler, so menuClosed does
        // not run. The entry handler that led here keeps the menu alive past the reset.
        menu_->leaveForLanguage();
        // The dimming fades on its own; the top bar, the tabs and the scene stay off.
        menu_.reset();
    }
    languageScreen_.crearIdioma();
}

} // namespace velmora::shell
