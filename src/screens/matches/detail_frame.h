#pragma once

#include "app/limites.h"
#include "style/palette.h"
#include "platform/platform.h"
#include "platform/widgets/widget_button.h"

#include <functional>
#include <memory>
#include <vector>

namespace velmora::matches {

constexpr platform::Color toColor(style::Colour colour, float alpha = 1) {
    return {colour.r, colour.g, colour.b, alpha};
}

// The life of a detail screen that slides over the screen that opened it: its group on the
// stage over the full-screen backdrop, the white back button in the top left corner, the slide
// in from the right, the slide out to the right and the opener's return once it has gone.
class DetailScreen {
public:
    static constexpr int kSlideInMs = 600;
    static constexpr int kSlideOutMs = 500;

    DetailScreen(platform::Platform& platform, const app::Limites& limites);
    ~DetailScreen();
    DetailScreen(const DetailScreen&) = delete;
    DetailScreen& operator=(const DetailScreen&) = delete;

    // A new screen (`mainGroup`) with its backdrop and back button (`btn_volver`), whose release
    // runs `onBack`; `alCerrar` runs once the screen has gone. An open screen is replaced: a
    // caller that opens over it hands in the return that counts now.
    platform::Group& open(std::function<void()> onBack, std::function<void()> alCerrar);
    // Draws the back button over what has been added since `open`, and starts the screen one
    // canvas width to the right to bounce it into place.
    void slideIn();
    // The back button goes deaf and the screen slides out to the right; then `destroy`.
    void slideOut();
    // Removes the screen and everything in it, then runs the opener's return, once.
    void destroy();

    bool isOpen() const { return mainGroup_ != nullptr; }

    // A widget of the screen that has to live as long as the screen does (a scroll view).
    void keep(std::shared_ptr<const void> widget) { kept_.push_back(std::move(widget)); }

private:
    void takeOffStage();

    platform::Platform& platform_;
    const app::Limites& limites_;
    std::shared_ptr<platform::Group> mainGroup_;
    std::shared_ptr<platform::WidgetButton> btnVolver_;
    std::vector<std::shared_ptr<const void>> kept_;
    std::function<void()> onBack_;
    std::function<void()> alCerrar_;
};

} // namespace velmora::matches
