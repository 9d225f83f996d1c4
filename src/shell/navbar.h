// SPDX-License-Identifier: MIT
#pragma once

#include "app/shell.h"
#include "shell/side_menu.h"
#include "shell/ui_button.h"
#include "style/bars.h"

#include <memory>
#include <optional>
#include <string>

namespace velmora::app {
class App;
}

namespace velmora::shell {

class Idioma;

// The top bar (`navbar`): the app's name between the menu button and the refresh button, and
// the side menu the menu button opens.
class Navbar : public app::TopBar {
public:
    static constexpr double kHeight = style::kTopBarHeight;
    static constexpr double kTitleSize = 23;

    // `language` is the language screen the menu's language entry opens.
    Navbar(app::App& app, Idioma& language);
    // The shell this bar belongs to, told once by the root when the chain the refresh button
    // restarts is built, since that chain drives this bar in turn. Before it, nothing runs.
    void joinShell(const app::Shell& shell) { shell_ = &shell; }
    ~Navbar() override;
    Navbar(const Navbar&) = delete;
    Navbar& operator=(const Navbar&) = delete;

    // Builds the bar in the current language; the scene name is not used.
    std::shared_ptr<platform::Group> crear(const std::string& sceneName) override;
    void destruirNavbar() override;
    double height() const override { return kHeight; }

    void removeListeners() override;
    void addListeners() override;
    void addListenerUpdate() override;

    void showOffline(const std::string& phrase, std::optional<long long> number) override;
    void hideOffline() override;

    void actualizarApp();
    void mostrarMenu();
    void enviarSugerencia();
    void irTwitter();
    void cambiarIdioma();

    bool menuListening() const { return menuButton_ && menuButton_->listening(); }
    bool refreshListening() const { return refreshButton_ && refreshButton_->listening(); }
    // The open side menu, or null.
    SideMenu* menu() { return menu_.get(); }

private:
    void menuEntry(const std::string& id);
    void menuClosed();
    void drawOfflineLine();

    app::App& app_;
    Idioma& languageScreen_;
    const app::Shell* shell_ = nullptr;
    std::shared_ptr<platform::Group> navbarGroup_;
    std::shared_ptr<UiButton> menuButton_;
    std::shared_ptr<UiButton> refreshButton_;
    std::shared_ptr<SideMenu> menu_;
    // Kept across rebuilds of the bar, so that a change of language redraws it translated.
    std::optional<std::string> offlinePhrase_;
    std::optional<long long> offlineNumber_;
    std::shared_ptr<platform::TextNode> offlineLine_;
};

} // namespace velmora::shell
