#pragma once

#include "app/shell.h"
#include "platform/scene/scene_manager.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget_button.h"
#include "screens/screen_context.h"
#include "screens/standings/modulos_tabla.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora::standings {

// The standings picker, scene "Tabla": a heading and one row per competition; a row opens that
// competition's standings screen over the scene.
class Tabla : public platform::Scene, public app::Listening {
public:
    Tabla(screens::ScreenContext& ctx, ModulosTabla& tablas);

    void create(platform::Group& view) override;
    void show(platform::Group& view, platform::ScenePhase phase) override;
    void hide(platform::Group& view, platform::ScenePhase phase) override;
    void destroy(platform::Group& view) override;

    void removeListeners() override;
    void addListeners() override;

private:
    void abrirDetalleTabla(const std::string& id);

    screens::ScreenContext& ctx_;
    ModulosTabla& tablas_;
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::vector<std::shared_ptr<platform::WidgetButton>> botones_;
};

} // namespace velmora::standings
