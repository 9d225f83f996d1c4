// SPDX-License-Identifier: MIT
#pragma once

#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget_button.h"
#include "screens/list_scene.h"
#include "screens/screen_context.h"
#include "screens/standings/standings_screens.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora::standings {

// The standings picker (`SceneId::Standings`): a heading and one row per competition; a row opens
// that competition's standings screen over the scene.
class Tabla : public screens::ListScene {
public:
    Tabla(screens::ScreenContext& ctx, StandingsScreens& standingsScreens);

    void create(platform::Group& view) override;

private:
    void listen(bool on) override;
    void abrirDetalleTabla(const std::string& id);

    screens::ScreenContext& ctx_;
    StandingsScreens& standingsScreens_;
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::vector<std::shared_ptr<platform::WidgetButton>> rows_;
};

} // namespace velmora::standings
