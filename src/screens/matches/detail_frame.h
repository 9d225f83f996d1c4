// SPDX-License-Identifier: MIT
#pragma once

#include "app/limites.h"
#include "platform/platform.h"
#include "platform/widgets/widget_button.h"
#include "style/palette.h"

#include <QPointF>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora::matches {

constexpr platform::Color toColor(style::Colour colour, float alpha = 1) {
    return {colour.r, colour.g, colour.b, alpha};
}

// Where one detail screen's frame departs from the plain one.
struct DetailFrameOptions {
    // The screen group's name, by which it is found on the stage; none when empty.
    std::string name;
    // Touches that miss every control of the screen stop at its backdrop instead of reaching the
    // screen beneath.
    bool backdropCatchesTouches = false;
    int slideInMs = 600;
    // The screen fades out as it slides away.
    bool fadeOut = false;
};

// The life of a detail screen that slides over the screen that opened it: its group on the
// stage over the full-screen backdrop, the white back button, the slide in from the right, the
// slide out to the right and the opener's return once it has gone.
class DetailFrame {
public:
    static constexpr int kSlideOutMs = 500;
    // The back button's square, in the visible area's top left corner.
    static constexpr double kBackButtonSize = 90;

    DetailFrame(platform::Platform& platform, const app::Limites& limites,
                DetailFrameOptions options = {});
    ~DetailFrame();
    DetailFrame(const DetailFrame&) = delete;
    DetailFrame& operator=(const DetailFrame&) = delete;

    // A new screen (`mainGroup`) holding its backdrop; the back button's release runs `onBack`,
    // and `onClosed` runs once the screen has gone. An open screen is replaced: a caller that
    // opens over it hands in the return that counts now.
    platform::Group& open(std::function<void()> onBack, std::function<void()> onClosed);
    // The open screen's group.
    platform::Group& group() { return *mainGroup_; }

    // The back button (`btn_volver`) in the top left corner, its bottom edge level with that of
    // a top bar hanging from the visible top, drawn over what the screen holds so far.
    // `spokenName` is what a screen reader calls it, in the screen's language.
    platform::WidgetButton& addBackButton(std::string spokenName);
    // A back button of its own name and centre, for a screen that draws it elsewhere.
    platform::WidgetButton& addBackButton(std::string id, QPointF centre, std::string spokenName);
    // A screen laid under another detail keeps its back button deaf meanwhile.
    void setBackEnabled(bool enabled);

    // Starts the screen one canvas width to the right to bounce it into place.
    void slideIn();
    // The back button goes deaf and the screen slides out to the right; then `destroy`.
    void slideOut();
    // Removes the screen and everything in it, then runs the opener's return, once.
    void destroy();
    // Removes the screen without the opener's return, for one about to be replaced.
    void takeOffStage();

    bool isOpen() const { return mainGroup_ != nullptr; }

    // A widget of the screen that has to live as long as the screen does (a scroll view).
    void keep(std::shared_ptr<const void> widget) { kept_.push_back(std::move(widget)); }

private:
    platform::Platform& platform_;
    const app::Limites& limites_;
    const DetailFrameOptions options_;
    std::shared_ptr<platform::Group> mainGroup_;
    std::shared_ptr<platform::WidgetButton> backButton_;
    std::vector<std::shared_ptr<const void>> kept_;
    std::function<void()> onBack_;
    std::function<void()> onClosed_;
};

} // namespace velmora::matches
