#pragma once

#include "screens/matches/detail_frame.h"
#include "screens/screen_context.h"
#include "screens/standings/contenido_tabla.h"
#include "screens/standings/dibujo_tabla.h"
#include "screens/standings/variante_tabla.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::standings {

// A standings screen (`TablaInglaterra`, `TablaChampions`): a detail screen laid over the
// picker with its own bar, back button and inner tabs. The league and the cup are this one
// component, told apart by their `VarianteTabla`.
class TablaPosiciones {
public:
    TablaPosiciones(screens::ScreenContext& ctx, VarianteTabla variante);
    TablaPosiciones(const TablaPosiciones&) = delete;
    TablaPosiciones& operator=(const TablaPosiciones&) = delete;

    const std::string& modulo() const { return variante_.modulo; }
    const VarianteTabla& variante() const { return variante_; }
    bool abierta() const { return frame_.isOpen(); }

    // Builds the screen afresh from the current lists and slides it in. `imagen` is the bracket
    // picture's base name, for a screen with a bracket tab.
    void crearTabla(const std::string& nombre, const std::optional<std::string>& imagen = {});

    // A team detail has closed: the table listens again and tab `tab` is made current.
    void addListenersTabla(int tab);
    // The scorer card has closed: the scorers listen again and tab `tab` is made current.
    void addListenersGoleadores(int tab);

private:
    void crearMarco(const std::string& nombre);
    void crearPestanas();
    platform::Group& crearGrupo(int n);
    void crearContenidos(const std::optional<std::string>& imagen);
    void mostrarTabla(int n);
    void cambiarTab(const platform::TouchEvent& event);
    void abrirDetalleEquipo(const std::string& club);
    void abrirGoleador(const std::string& posicion);
    void removeListeners();
    void removeListenersTabla();
    void removeListenersGoleadores();
    void listen(FilasTabla& rows, bool activas);
    // A detail opened from `rows` has closed.
    void volverDeDetalle(FilasTabla& rows, int tab);
    void cerrarPlantilla();
    // The screen has gone: its parts go with it and the picker listens again.
    void afterClosing();

    double barraAbajo() const;

    screens::ScreenContext& ctx_;
    VarianteTabla variante_;
    matches::DetailFrame frame_;
    std::optional<Painter> painter_;
    std::map<int, std::shared_ptr<platform::Group>> tablaGroup_;
    std::shared_ptr<platform::ScrollView> tira_;
    std::vector<std::shared_ptr<platform::WidgetButton>> tabs_;
    std::vector<std::shared_ptr<platform::TextNode>> etiquetas_;
    std::shared_ptr<platform::ImageNode> barra_indicadora_;
    FilasTabla general_;    // `scrollView_general` and the standings rows
    FilasTabla scorers_; // `scrollView_goleadores` and the scorer rows
    std::shared_ptr<platform::ScrollView> llaves_;
};

} // namespace velmora::standings
