// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"
#include "platform/widgets/scroll_view.h"
#include "screens/matches/formation_drawing.h"
#include "screens/matches/painter.h"
#include "screens/screen_context.h"
#include "shell/ui_button.h"

#include <memory>
#include <optional>
#include <string>

namespace velmora::matches {

// The line-up view of the match detail: one team's starting eleven at a time on a pitch, two
// team tabs to switch, and a button that shares the drawn line-up as a JPEG.
class LineupView : public std::enable_shared_from_this<LineupView> {
public:
    static constexpr const char* kSharedFile = "TarvikFormacion.jpg";

    // Builds the view (`crearFormacion`) in `parent`, its top 12 units over the bottom of the
    // detail's tab strip at `bottomTabs`.
    static std::shared_ptr<LineupView> crear(screens::ScreenContext& context,
                                             platform::Group& parent, const feed::Partido& partido,
                                             const Painter& painter, double bottomTabs);

    // The view's frame, which the detail moves in and out of sight.
    platform::Group& pane() { return scrollView_->group(); }

    void mostrarFormacionLocal();
    void mostrarFormacionVisitante();
    void compartirFormacion();

    // What tests look at: the captured group, and whether the share button listens.
    const platform::Group* formacionGroup() const { return lineupGroup_.get(); }
    bool shareListening() const { return shareButton_ && shareButton_->listening(); }

private:
    struct TeamSide {
        std::shared_ptr<shell::UiButton> tab;
        std::shared_ptr<platform::TextNode> nombre;
        std::shared_ptr<platform::Group> group;
        std::shared_ptr<platform::ImageNode> crest;
        bool drawable = false;
    };

    LineupView(screens::ScreenContext& context, const feed::Partido& partido,
               const Painter& painter);
    void crearFormacion(platform::Group& parent, double bottomTabs);
    void crearTabs(platform::Group* g);
    void buildShareButton(platform::Group* g);
    void buildCrests();
    Pitch pitch() const;
    void formacionLocal(const std::optional<std::string_view>& lineup, const std::string& equipo);
    void formacionVisitante(const std::optional<std::string_view>& lineup,
                            const std::string& equipo);
    void selectTeam(bool local);
    void showCrests(bool visible);
    void endShare();

    screens::ScreenContext& context_;
    feed::Partido match_;
    Painter painter_;
    double tabHeight_ = 0;
    double pitchTop_ = 0;
    double pitchWidth_ = 0;
    double pitchBottom_ = 0;
    // The part of the pitch's width on screen.
    double pitchLeft_ = 0;
    double pitchRight_ = 0;

    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::Group> lineupGroup_;
    TeamSide local_;
    TeamSide away_;
    std::shared_ptr<platform::ImageNode> selectionMarker_;
    std::shared_ptr<platform::TextNode> vs_;
    std::shared_ptr<shell::UiButton> shareButton_;
};

} // namespace velmora::matches
