#pragma once

#include "shell/ui_button.h"
#include "feed/records.h"
#include "platform/widgets/scroll_view.h"
#include "screens/matches/detalles_dibujo.h"
#include "screens/screen_context.h"

#include <memory>
#include <optional>
#include <string>

namespace velmora::matches {

// The line-up view of the match detail: one team's starting eleven at a time on a pitch, two
// team tabs to switch, and a button that shares the drawn line-up as a JPEG.
class Formacion : public std::enable_shared_from_this<Formacion> {
public:
    static constexpr const char* kArchivoCompartido = "TarvikFormacion.jpg";

    // Builds the view (`crearFormacion`) in `parent`, its top 12 units over the bottom of the
    // detail's tab strip at `bottomTabs`.
    static std::shared_ptr<Formacion> crear(screens::ScreenContext& context,
                                            platform::Group& parent, const feed::Partido& partido,
                                            const Dibujo& dibujo, double bottomTabs);

    // The view's frame, which the detail moves in and out of sight.
    platform::Group& vista() { return scrollviewFormacion_->group(); }

    void mostrarFormacionLocal();
    void mostrarFormacionVisitante();
    void compartirFormacion();

    // What tests look at: the captured group, and whether the share button listens.
    const platform::Group* formacionGroup() const { return formacionGroup_.get(); }
    bool compartirEscucha() const { return btnCompartir_ && btnCompartir_->listening(); }

private:
    struct Equipo {
        std::shared_ptr<shell::UiButton> tab;
        std::shared_ptr<platform::TextNode> nombre;
        std::shared_ptr<platform::Group> grupo;
        std::shared_ptr<platform::ImageNode> escudo;
        bool dibujable = false;
    };

    Formacion(screens::ScreenContext& context, const feed::Partido& partido, const Dibujo& dibujo);
    void crearFormacion(platform::Group& parent, double bottomTabs);
    void crearTabs(platform::Group* g);
    void crearCompartir(platform::Group* g);
    void crearEscudos();
    void formacionLocal(const std::optional<std::string>& alineacion, const std::string& equipo);
    void formacionVisitante(const std::optional<std::string>& alineacion,
                            const std::string& equipo);
    void seleccionar(bool local);
    void mostrarEscudos(bool visibles);
    void volverANormal();

    screens::ScreenContext& context_;
    feed::Partido partido_;
    Dibujo dibujo_;
    double altoTab_ = 0;
    double topCampo_ = 0;
    double anchoCampo_ = 0;
    double bottomCampo_ = 0;

    std::shared_ptr<platform::ScrollView> scrollviewFormacion_;
    std::shared_ptr<platform::Group> formacionGroup_;
    Equipo local_;
    Equipo visitante_;
    std::shared_ptr<platform::ImageNode> marcador_;
    std::shared_ptr<platform::TextNode> vs_;
    std::shared_ptr<shell::UiButton> btnCompartir_;
};

} // namespace velmora::matches
