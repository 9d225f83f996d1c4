// SPDX-License-Identifier: MIT
#pragma once

#include "app/scene_id.h"
#include "app/shell.h"
#include "platform/scene/scene_manager.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget_button.h"
#include "screens/screen_context.h"
#include "screens/squads/detalle_plantilla.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora::squads {

// The teams scene (`SceneId::Teams`): every team with a squad, the national team first under its
// own header and the clubs after it under theirs. A tap opens the team's squad detail.
class Equipos : public platform::Scene, public app::Listening {
public:
    Equipos(screens::ScreenContext& context, DetallePlantilla& detail)
        : context_(context), detail_(detail) {}

    void create(platform::Group& view) override;
    void show(platform::Group& view, platform::ScenePhase phase) override;

    void removeListeners() override;
    void addListeners() override;

    // A row's release: collects the team's matches and opens its detail.
    void abrirPlantilla(const std::string& equipo);

    // The list as drawn, for the screens' own checks.
    platform::ScrollView* scrollView() const { return scroll_.get(); }

private:
    double addSectionHeader(const std::string& title, double top);
    double addRow(const std::string& equipo, double top);

    screens::ScreenContext& context_;
    DetallePlantilla& detail_;
    std::shared_ptr<platform::ScrollView> scroll_;
    std::vector<std::shared_ptr<platform::WidgetButton>> rows_;
};

} // namespace velmora::squads
