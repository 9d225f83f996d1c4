// SPDX-License-Identifier: MIT
#include "platform/ads/house_creatives.h"

#include "platform/widgets/widget_theme.h"

#include <array>

namespace velmora::platform {
namespace {

// Side of the banner's icon square; in a banner 80 high it leaves 12 above and below.
constexpr double kIconBox = 56;
// The interstitial puts the disc's centre 46 from the top and right edges, so this radius leaves a
// margin of 20.
constexpr double kCloseRadius = 26;

// The app's dark slate and green, so the ads sit well with the screens around them.
constexpr Color kSurface{0.15f, 0.2f, 0.25f, 1};
constexpr Color kDeep{0.05f, 0.07f, 0.10f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kSoftText{0.85f, 0.88f, 0.9f, 1};

struct Wording {
    const char* headline;
    const char* body;
};

struct Creative {
    const char* icon;
    const char* picture;
    Wording spanish;
    Wording english;
};

// The order here is the order of rotation, and its length sets the cycle, so an entry can be added
// without touching other code. The table must not become empty, because houseFeature takes a
// remainder by its size. The strings are literals, so the pointers handed out stay valid for the
// whole run.
constexpr std::array kCreatives{
    Creative{"images/icon_match.png",
             "images/splash_logo.png",
             {"Marcadores en vivo", "Sigue cada partido minuto a minuto con Velmora."},
             {"Live scores", "Follow every match minute by minute with Velmora."}},
    Creative{"images/icon_field.png",
             "images/campo.png",
             {"Alineaciones en el campo", "Mira cómo forman los equipos y compártelo."},
             {"Line-ups on the pitch", "See how the teams line up and share it."}},
    Creative{"images/star.png",
             "images/splash_logo.png",
             {"Los goleadores", "La tabla de goleadores de la liga y de la copa."},
             {"Top scorers", "The scorers' table of the league and of the cup."}},
    Creative{"images/goal.png",
             "images/splash_logo.png",
             {"Recordatorios", "Activa los recordatorios y no te pierdas ningún partido."},
             {"Reminders", "Turn reminders on and never miss a kick-off."}},
};

// Scales an image to fit a box, keeping its proportions.
void fit(ImageNode& image, double box) {
    // Dividing by the longer side makes that side fill the box: 200 by 100 in a box of 56 gives
    // 0.28, so 56 by 28. Images smaller than the box are enlarged by the same rule.
    const double scale = box / std::max(image.width(), image.height());
    image.setScale(scale, scale);
}

std::shared_ptr<TextNode> text(Display& display, Group* parent, const std::string& content,
                               double x, double y, TextStyle style) {
    auto node = display.newText(parent, content, x, y, std::move(style));
    // With this anchor x is the left edge and y the middle of the line, so texts of different
    // sizes share a left margin.
    node->setAnchor(0, 0.5);
    return node;
}

void adTag(Display& display, Group* parent, double right, double y, bool spanish) {
    auto tag = display.newText(parent, spanish ? "Anuncio" : "Ad", right, y,
                               {"Helvetica-Bold", 14, 0, TextAlign::Right, theme::kOutline});
    // Anchored at its right edge, so the longer Spanish word grows inwards and not off the screen.
    tag->setAnchor(1, 0.5);
}

// Disc and cross are drawn around the group's own origin, so placing the group places the whole
// control.
std::shared_ptr<Group> drawClose(Display& display, Group* parent, double x, double y) {
    auto close = display.newGroup(parent);
    close->setName("ad-close");
    close->setPosition(x, y);
    auto disc = display.newCircle(close.get(), 0, 0, kCloseRadius);
    disc->setFill(kSurface);
    disc->setStroke(kWhite, 2);
    // 26 * 0.4 is 10.4, which puts the tips of the cross about 14.7 from the centre, well inside
    // the disc.
    const double arm = kCloseRadius * 0.4;
    // The sign flips the y values: 1 draws the diagonal from top left to bottom right, -1 the
    // other one.
    for (const double sign : {1.0, -1.0}) {
        auto line = display.newLine(close.get(), {{-arm, -arm * sign}, {arm, arm * sign}});
        line->setColor(kWhite);
        line->setWidth(3);
    }
    return close;
}

// Returning true reports the touch as handled, which keeps it from what lies beneath.
bool swallow(const TouchEvent&) {
    return true;
}

} // namespace

HouseFeature houseFeature(int n, bool spanish) {
    // Negative numbers are raised to 0 before the cast, which would otherwise turn them into huge
    // unsigned values. With four entries, 5 gives entry 1 and -3 gives entry 0.
    const Creative& c = kCreatives[static_cast<std::size_t>(std::max(n, 0)) % kCreatives.size()];
    const Wording& w = spanish ? c.spanish : c.english;
    return {c.icon, c.picture, w.headline, w.body};
}

std::shared_ptr<Group> drawHouseBanner(Display& display, Group& layer, const HouseFeature& feature,
                                       double top, bool spanish,
                                       std::function<void(const TouchEvent&)> onTouch) {
    const QRectF area = display.canvas().visibleArea();
    auto banner = display.newGroup(&layer);
    banner->setName("ad-banner");
    // The children below are placed from the banner's top left corner, not in canvas coordinates.
    banner->setPosition(area.left(), top);
    auto background = display.newRect(banner.get(), area.width() / 2, kHouseBannerHeight / 2,
                                      area.width(), kHouseBannerHeight);
    background->setFill(kSurface);
    background->setStroke(theme::kAccentGreen, 2);
    // The touch counts as handled whatever the callback does. The callback must hold a function,
    // since calling an empty std::function throws.
    background->setTouchHandler([onTouch = std::move(onTouch)](const TouchEvent& event) {
        onTouch(event);
        return true;
    });
    const double iconX = 20 + kIconBox / 2;
    // Without an icon the banner is still drawn, and the texts keep their place because their x
    // comes from constants alone.
    if (auto icon = display.newImage(banner.get(), feature.icon)) {
        icon->setPosition(iconX, kHouseBannerHeight / 2);
        fit(*icon, kIconBox);
    }
    // The icon's centre is at 48, so the text starts at 48 + 28 + 16 = 92. In a visible width of
    // 640 the body gets 640 - 92 - 90 = 458, ending 90 short of the right edge.
    const double textX = iconX + kIconBox / 2 + 16;
    const double textWidth = area.width() - textX - 90;
    text(display, banner.get(), feature.headline, textX, 26,
         {"Helvetica-Bold", 22, 0, TextAlign::Left, kWhite});
    text(display, banner.get(), feature.body, textX, 55,
         {"Helvetica", 16, textWidth, TextAlign::Left, kSoftText});
    adTag(display, banner.get(), area.width() - 14, 16, spanish);
    return banner;
}

HouseInterstitial drawHouseInterstitial(Display& display, Group& layer, const HouseFeature& feature,
                                        bool spanish) {
    const QRectF area = display.canvas().visibleArea();
    const double centreX = area.center().x();
    auto group = display.newGroup(&layer);
    group->setName("ad-interstitial");
    auto background =
        display.newRect(group.get(), centreX, area.center().y(), area.width(), area.height());
    background->setFill(kDeep);
    background->setTouchHandler(swallow);
    if (auto band = display.newImage(group.get(), "images/scorer_background.png")) {
        band->setSize(area.width(), band->height());
        band->setPosition(centreX, area.top() + band->height() / 2);
    }
    if (auto icon = display.newImage(group.get(), feature.icon)) {
        icon->setPosition(centreX, area.top() + 170);
        fit(*icon, 120);
    }
    auto headline =
        display.newText(group.get(), feature.headline, centreX, area.top() + 335,
                        {"Helvetica-Bold", 36, area.width() - 80, TextAlign::Center, kWhite});
    headline->setAnchor(0.5, 0);
    auto body =
        display.newText(group.get(), feature.body, centreX, area.top() + 395,
                        {"Helvetica", 24, area.width() - 120, TextAlign::Center, kSoftText});
    body->setAnchor(0.5, 0);
    if (auto picture = display.newImage(group.get(), feature.picture)) {
        picture->setPosition(centreX, area.top() + 690);
        fit(*picture, 380);
    }
    auto button = display.newRect(group.get(), centreX, area.bottom() - 90, 360, 64);
    button->setFill(theme::kAccentGreen);
    button->setCornerRadius(32);
    display.newText(group.get(), spanish ? "Descúbrelo en la app" : "Find it in the app", centreX,
                    area.bottom() - 90, {"Helvetica-Bold", 22, 0, TextAlign::Center, kWhite});
    adTag(display, group.get(), area.right() - 96, area.top() + 40, spanish);
    auto close = drawClose(display, group.get(), area.right() - 46, area.top() + 46);
    // The one way out of the full-screen ad for a screen reader and the keyboard.
    AccessibleInfo spoken;
    spoken.role = AccessibleRole::Button;
    spoken.name = spanish ? "Cerrar" : "Close";
    close->setAccessible(std::move(spoken));
    return {group, close};
}

} // namespace velmora::platform
