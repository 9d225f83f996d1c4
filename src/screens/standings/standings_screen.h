// SPDX-License-Identifier: MIT
#pragma once

#include "platform/widgets/zoom_view.h"
#include "screens/matches/detail_frame.h"
#include "screens/screen_context.h"
#include "screens/standings/painter.h"
#include "screens/standings/standings_variant.h"
#include "screens/standings/tab_rows.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::standings {

// A standings screen (`TablaInglaterra`, `TablaChampions`): a detail screen laid over the
// picker with its own bar, back button and inner tabs. The league and the cup are this one
// component, told apart by their `StandingsVariant`.
class StandingsScreen {
public:
    StandingsScreen(screens::ScreenContext& ctx, StandingsVariant variant);
    StandingsScreen(const StandingsScreen&) = delete;
    StandingsScreen& operator=(const StandingsScreen&) = delete;

    const std::string& modulo() const { return variant_.modulo; }
    const StandingsVariant& variant() const { return variant_; }
    bool isOpen() const { return frame_.isOpen(); }
    // The list of the standings or the scorers tab as drawn, for the screens' own checks; none
    // while the screen is closed.
    platform::ScrollView* list(TabContent content) const;

    // Builds the screen afresh from the current lists and slides it in. `imagen` is the bracket
    // picture's base name, for a screen with a bracket tab.
    void crearTabla(const std::string& nombre, const std::optional<std::string>& imagen = {});

    // A team detail has closed: the table listens again and tab `tab` is made current.
    void addListenersTabla(int tab);
    // The scorer card has closed: the scorers listen again and tab `tab` is made current.
    void addListenersGoleadores(int tab);

private:
    void buildFrame(const std::string& nombre);
    void buildTabStrip();
    platform::Group& crearGrupo(int n);
    void buildContents(const std::optional<std::string>& imagen);
    void mostrarTabla(int n);
    void cambiarTab(const platform::TouchEvent& event);
    void abrirDetalleEquipo(const std::string& club);
    void abrirGoleador(const std::string& posicion);
    void buildBracketTab(platform::Group& tab, const std::optional<std::string>& imagen,
                         double top);
    // Between the drawn bracket and the server's picture; the button names the other one.
    void showBracketPicture(bool picture);
    void removeListeners();
    void removeListenersTabla();
    void removeListenersGoleadores();
    void listen(TabRows& rows, bool on);
    // A detail opened from `rows` has closed.
    void returnFromDetail(TabRows& rows, int tab);
    void cerrarPlantilla();
    // The screen has gone: its parts go with it and the picker listens again.
    void afterClosing();

    double barBottom() const;

    screens::ScreenContext& ctx_;
    StandingsVariant variant_;
    matches::DetailFrame frame_;
    std::optional<Painter> painter_;
    std::map<int, std::shared_ptr<platform::Group>> tabGroups_;
    std::shared_ptr<platform::ScrollView> strip_;
    std::vector<std::shared_ptr<platform::WidgetButton>> tabs_;
    std::vector<std::shared_ptr<platform::TextNode>> labels_;
    std::shared_ptr<platform::ImageNode> indicator_;
    TabRows general_; // `scrollView_general` and the standings rows
    TabRows scorers_; // `scrollView_goleadores` and the scorer rows
    // The bracket tab: drawn from the fixtures, with the server's picture one tap away.
    TabRows knockout_;
    std::shared_ptr<platform::ZoomView> bracket_;
    std::shared_ptr<platform::WidgetButton> bracketToggle_;
    platform::Group* bracketTab_ = nullptr;
    double bracketTop_ = 0;
};

} // namespace velmora::standings
