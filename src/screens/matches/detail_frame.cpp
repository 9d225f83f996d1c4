#include "screens/matches/detail_frame.h"

namespace velmora::matches {
namespace {

constexpr double kBackButtonSize = 90;
// The back button's bottom edge is level with that of a top bar hanging from the visible top.
constexpr double kTopBarBottom = 120;

} // namespace

DetailScreen::DetailScreen(platform::Platform& platform, const app::Limites& limites)
    : platform_(platform), limites_(limites) {}

DetailScreen::~DetailScreen() {
    takeOffStage();
}

void DetailScreen::takeOffStage() {
    if (mainGroup_) {
        platform_.runtime().cancelTweensOf(mainGroup_.get());
        mainGroup_->removeFromParent();
    }
    mainGroup_.reset();
    btnVolver_.reset();
    kept_.clear();
}

platform::Group& DetailScreen::open(std::function<void()> onBack, std::function<void()> alCerrar) {
    takeOffStage();
    onBack_ = std::move(onBack);
    alCerrar_ = std::move(alCerrar);
    auto& display = platform_.display();
    mainGroup_ = display.newGroup(&display.root());
    if (auto backdrop = display.newImage(mainGroup_.get(), "images/background.jpg")) {
        backdrop->setPosition(platform::Canvas::kWidth / 2, platform::Canvas::kHeight / 2);
    }
    return *mainGroup_;
}

void DetailScreen::slideIn() {
    const QPointF topLeft = limites_.topLeft();
    platform::WidgetButtonOptions options;
    options.id = "btn_volver";
    options.defaultFile = "images/btn_volver_white.png";
    options.overFile = "images/btn_volver_white_over.png";
    options.x = topLeft.x() + kBackButtonSize / 2;
    options.y = topLeft.y() + kTopBarBottom - kBackButtonSize / 2;
    options.onRelease = [this](const platform::TouchEvent&, platform::WidgetButton&) {
        if (onBack_) {
            onBack_();
        }
    };
    btnVolver_ =
        platform::WidgetButton::create(platform_.widgets(), mainGroup_.get(), std::move(options));

    mainGroup_->setX(platform::Canvas::kWidth);
    platform_.runtime().tween(
        mainGroup_, {.to = {.x = 0.0}, .timeMs = kSlideInMs, .easing = QEasingCurve::OutBounce});
}

void DetailScreen::slideOut() {
    if (!mainGroup_ || !btnVolver_ || !btnVolver_->enabled()) {
        return;
    }
    btnVolver_->setEnabled(false);
    platform_.runtime().cancelTweensOf(mainGroup_.get());
    std::weak_ptr<platform::Group> leaving = mainGroup_;
    platform_.runtime().tween(mainGroup_, {.to = {.x = platform::Canvas::kWidth},
                                           .timeMs = kSlideOutMs,
                                           .easing = QEasingCurve::OutExpo,
                                           .onComplete = [this, leaving] {
                                               // Not when a new opening replaced this screen.
                                               if (leaving.lock() == mainGroup_) {
                                                   destroy();
                                               }
                                           }});
}

void DetailScreen::destroy() {
    if (!mainGroup_) {
        return;
    }
    takeOffStage();
    onBack_ = {};
    // Taken out first: the return may open a screen again.
    auto alCerrar = std::move(alCerrar_);
    alCerrar_ = {};
    if (alCerrar) {
        alCerrar();
    }
}

} // namespace velmora::matches
