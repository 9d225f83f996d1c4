// SPDX-License-Identifier: MIT
#pragma once

#include "app/scene_id.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget_button.h"
#include "screens/list_scene.h"
#include "screens/matches/lookups/team_pictures.h"
#include "screens/screen_context.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::standings {

// The scorers scene (`SceneId::Scorers`): the league's scorers as a tab of their own, one row per
// scorer; a tap opens the scorer card, whose closing gives the touches back to this scene. The
// crest of a scorer's club: blanks, "ü", "ö" and "&" made file-name friendly before the scene's own
// image-name form.
std::string scorerCrest(const std::string& equipo, const matches::ImageLoadable& canLoad);

class Goleadores : public screens::ListScene {
public:
    // Shown as it stands in every language.
    static constexpr std::string_view kEmptyNotice = "There is not scorers in the cup.";

    explicit Goleadores(screens::ScreenContext& context)
        : ListScene(context, app::sceneName(app::SceneId::Scorers)), context_(context) {}

    void create(platform::Group& view) override;

    // A row's release: the scorer at this 1-based position of the league scorers.
    void abrirGoleador(int posicion);

    // The list as drawn, for the screens' own checks.
    platform::ScrollView* scrollView() const { return scroll_.get(); }

private:
    void listen(bool on) override;
    void addHeader(platform::Group& view, double top);
    void addRow(int posicion, const feed::Goleador& scorer);

    screens::ScreenContext& context_;
    double goalsX_ = 0; // centre of the goals column
    std::shared_ptr<platform::ScrollView> scroll_;
    std::vector<std::shared_ptr<platform::WidgetButton>> rows_;
};

} // namespace velmora::standings
