// SPDX-License-Identifier: MIT
#include "screens/matches/list/match_row.h"

#include "screens/matches/list/match_row_speech.h"
#include "screens/matches/list/row_centre.h"
#include "screens/matches/lookups/competition_logo.h"
#include "screens/matches/lookups/team_pictures.h"
#include "shell/accessible_as.h"
#include "style/message_band.h"
#include "style/palette.h"
#include "text/display_names.h"
#include "text/unicode_case.h"

#include <algorithm>
#include <initializer_list>

namespace velmora::matches {
namespace {

using platform::Group;
using platform::TextAlign;
using platform::TextStyle;

constexpr double kCentreX = platform::Canvas::kWidth / 2;
// The row's centre line in the row's own coordinates, 50 for a height of 100.
constexpr double kMiddle = kRowHeight / 2;

// The width a team name is fitted into, and also the box its centre is worked out from.
constexpr double kNameWrap = 137;
// Between a team picture and its name.
constexpr double kNameGap = 6;
constexpr double kStarAboveName = 17;
constexpr double kHeaderTextInset = 16;
constexpr double kStageTextGap = 10;
constexpr double kLogoScale = 0.3;

// With a message the result moves up to make room for it below.
constexpr double kMessageCentreTextLift = 11;
// The box rises less than the text in it: with a message the box is centred at 45 and the text at
// 39.
constexpr double kMessageBoxLift = 5;
constexpr double kMessageBelowCentreText = 12;
// The result box's half height, for placing the clock when the box cannot be loaded.
constexpr double kUsualBoxHalfHeight = 23;
constexpr double kClockGap = 3;

constexpr double kNameSize = 17;
constexpr double kSmallestNameSize = 12;
constexpr int kNameLines = 2;
// Between a team name and the message pill under the result: a name's box already holds the
// line spacing below its capitals, and the pill must stay inside the row.
constexpr double kPillGap = 1;
// The bar that marks a followed team's match, at the row's left edge.
constexpr double kFollowedMarkWidth = 6;
constexpr double kFollowedMarkInset = 8;

platform::Color colour(style::Colour c) {
    return {c.r, c.g, c.b, 1};
}

// A score leaves the switch by `break` and takes the style after it, so the function returns a
// style on every path. Only the ToBeDefined caption is given a wrap width, 110.
TextStyle centreStyle(CentreStyle textStyle) {
    switch (textStyle) {
    case CentreStyle::ToBeDefined:
        return {"Helvetica", 20, 110, TextAlign::Center, colour(style::kWhite)};
    case CentreStyle::KickOff:
        return {"Helvetica-Bold", 30, 0, TextAlign::Center, colour(style::kWhite)};
    case CentreStyle::Postponed:
        return {"Helvetica-Oblique", 20, 0, TextAlign::Center, colour(style::kPinkishRed)};
    case CentreStyle::Score:
        break;
    }
    return {"Helvetica-Bold", 30, 0, TextAlign::Center, colour(style::kLightBlue)};
}

// Gives null when the image cannot be created, so callers must test the result before placing it.
std::shared_ptr<platform::ImageNode> teamPicture(const ListCanvas& canvas, Group& row,
                                                 const std::string& team) {
    platform::Display& display = canvas.platform.display();
    const std::string path =
        teamPicturePath(team, text::ImageNameForm::Form2,
                        [&display](const std::string& file) { return display.canLoadImage(file); });
    auto picture = display.newImage(&row, path);
    if (picture) {
        picture->setScale(getSizeEscudo(), getSizeEscudo());
    }
    return picture;
}

// A missing picture counts as 0 wide, which lets the team's name move out to the row's edge
// instead of leaving a hole.
double scaledWidth(const std::shared_ptr<platform::ImageNode>& picture) {
    return picture ? picture->width() * picture->xScale() : 0;
}

// How far the message band must come down so that its pill clears every name it lies under, and
// no further than the row's bottom edge.
double pillDrop(const platform::ImageNode& band,
                std::initializer_list<const platform::Node*> names) {
    // The pill is described in the measures of a band kMessageBandWidth wide; this factor turns
    // them into the size of the loaded image.
    const double unit = band.width() / style::kMessageBandWidth;
    const double bandTop = band.y() - band.height() / 2;
    const double pillLeft = band.x() - band.width() / 2 + style::kMessagePill.left * unit;
    const double pillRight = pillLeft + style::kMessagePill.width * unit;
    const double pillTop = bandTop + style::kMessagePill.top * unit;
    const double pillBottom = pillTop + style::kMessagePill.height * unit;
    double drop = 0;
    for (const platform::Node* name : names) {
        // A name's box is moved into row coordinates, the same ones the band is placed in, so the
        // two can be compared.
        const QRectF box = name->localBounds().translated(name->x(), name->y());
        // A name that ends left of the pill or starts right of it cannot touch it and asks for no
        // drop. Otherwise a pill top at 60 and a name bottom at 64 ask for 64 + 1 - 60 = 5.
        if (box.right() > pillLeft && box.left() < pillRight) {
            drop = std::max(drop, box.bottom() + kPillGap - pillTop);
        }
    }
    // The row's edge wins over clearing the names: with the pill's bottom at 97, a wanted drop of
    // 5 is cut to 3.
    return std::min(drop, kRowHeight - pillBottom);
}

} // namespace

MatchRow drawMatchRow(const ListCanvas& canvas, Group& content, double top,
                      const feed::Partido& partido, int index,
                      platform::ButtonHandler abrirPartido) {
    platform::Platform& platform = canvas.platform;
    platform::Display& display = platform.display();
    const double left = canvas.topLeft.x();
    const double right = canvas.bottomRight.x();

    auto row = display.newGroup(&content);
    row->setPosition(0, top);
    row->setName("match:" + std::to_string(index));

    MatchRow entry;
    platform::WidgetButtonOptions button;
    button.id = std::to_string(index);
    button.defaultFile = "images/fondo_partido.png";
    button.overFile = "images/fondo_partido_over.png";
    button.x = kCentreX;
    button.y = kMiddle;
    button.width = right - left;
    button.height = kRowHeight;
    button.onTouch = std::move(abrirPartido);
    entry.button = platform::WidgetButton::create(platform.widgets(), row.get(), std::move(button));
    const bool followed = canvas.followed && canvas.followed(partido);
    // The row speaks for the texts drawn in it.
    const MatchRowSpeech speech(partido, canvas.traducir, followed);
    row->setAccessible(shell::accessibleAs(platform::AccessibleRole::ListItem, speech.name()));
    if (followed) {
        // A quiet bar along the row's edge: nothing else in the row moves for it.
        auto mark = display.newRect(row.get(), left + kFollowedMarkWidth / 2, kMiddle,
                                    kFollowedMarkWidth, kRowHeight - 2 * kFollowedMarkInset);
        mark->setFill(colour(style::kGold));
        mark->setName("followed");
    }

    auto home = teamPicture(canvas, *row, std::string(partido.eq_local));
    auto away = teamPicture(canvas, *row, std::string(partido.eq_visitante));
    const double homeWidth = scaledWidth(home);
    const double awayWidth = scaledWidth(away);
    if (home) {
        home->setPosition(left + homeWidth / 2, kMiddle);
    }
    if (away) {
        away->setPosition(right - awayWidth / 2, kMiddle);
    }

    const auto teamName = [&](std::string_view team, double x) {
        TextStyle look{"Helvetica", kNameSize, kNameWrap, TextAlign::Center, colour(style::kWhite)};
        const FittedName& fitted =
            canvas.names.fit(text::toUpperUnicode(canvas.traducir(text::replaceCharsA(team))), look,
                             kNameWrap, kNameLines, kSmallestNameSize);
        look.size = fitted.size;
        return display.newText(row.get(), fitted.text, x, kMiddle, look);
    };
    auto homeName = teamName(partido.eq_local, left + homeWidth + kNameGap + kNameWrap / 2);
    auto awayName = teamName(partido.eq_visitante, right - awayWidth - kNameGap - kNameWrap / 2);

    const bool inPlay = isInPlay(partido.estado);
    const bool withMessage = partido.mensaje && partido.estado != "LIVE";
    const double boxY = withMessage ? kMiddle - kMessageBoxLift : kMiddle;
    const double centreY = withMessage ? kMiddle - kMessageCentreTextLift : kMiddle;

    std::shared_ptr<platform::ImageNode> band;
    if (withMessage) {
        // Behind the result, which stays readable on top of the band.
        band = display.newImage(row.get(), "images/partido_message.png");
        if (band) {
            band->setPosition(kCentreX, kMiddle);
        }
    }
    auto box = display.newImage(row.get(), inPlay ? "images/fondo_resultado_live.png"
                                                  : "images/fondo_resultado.png");
    if (box) {
        box->setPosition(kCentreX, boxY);
    }

    if (partido.siguiente_ronda) {
        const auto& name = *partido.siguiente_ronda == 1 ? homeName : awayName;
        if (auto star = display.newImage(row.get(), "images/star.png")) {
            star->setPosition(name->x(), name->y() - name->height() / 2 - kStarAboveName);
        }
    }

    const RowCentre centre = rowCentre(partido, canvas.traducir);
    TextStyle centreLook = centreStyle(centre.textStyle);
    if (inPlay && !withMessage) {
        centreLook.color = colour(style::kWhite);
    }
    auto centreText = display.newText(row.get(), centre.caption, kCentreX, centreY, centreLook);

    if (withMessage) {
        const double line = centreY + centreText->height() / 2 + kMessageBelowCentreText;
        auto message =
            display.newText(row.get(), canvas.traducir(*partido.mensaje), kCentreX, line,
                            {"Helvetica", 17, 0, TextAlign::Center, colour(style::kLightBlue)});
        // The message hangs from that line, inside the band's lower part.
        message->setAnchor(0.5, 0);
        if (band) {
            const double drop = pillDrop(*band, {homeName.get(), awayName.get()});
            band->setY(band->y() + drop);
            message->setY(message->y() + drop);
        }
    } else if (inPlay) {
        // The clock hangs clear of the result box, whatever the box's height.
        const double boxBottom = boxY + (box ? box->height() / 2 : kUsualBoxHalfHeight);
        entry.clock =
            display.newText(row.get(), "--", kCentreX, boxBottom + kClockGap,
                            {"Helvetica", 19, 0, TextAlign::Center, colour(style::kTabGreen)});
        entry.clock->setAnchor(0.5, 0);
        entry.clock->setName("clock:" + std::to_string(index));
        entry.spokenClock = [weak = std::weak_ptr<Group>(row), speech](const std::string& clock) {
            if (const auto named = weak.lock()) {
                named->setAccessible(
                    shell::accessibleAs(platform::AccessibleRole::ListItem, speech.name(clock)));
            }
        };
    }
    return entry;
}

double drawDayHeader(const ListCanvas& canvas, Group& content, double top,
                     const std::string& caption) {
    platform::Display& display = canvas.platform.display();
    if (auto band = display.newImage(&content, "images/fondo_fecha.png")) {
        band->setPosition(kCentreX, top + kHeaderHeight / 2);
    }
    auto label = display.newText(&content, caption, canvas.topLeft.x() + kHeaderTextInset,
                                 top + kHeaderHeight / 2,
                                 {"Helvetica", 19, 0, TextAlign::Left, colour(style::kLightBlue)});
    // Anchored at the left edge, so captions of different lengths all start at the same inset.
    label->setAnchor(0, 0.5);
    // The height counts even if the band image did not load, so what follows keeps its place.
    return kHeaderHeight;
}

double drawStageHeader(const ListCanvas& canvas, Group& content, double top,
                       const std::string& stage) {
    platform::Display& display = canvas.platform.display();
    const double left = canvas.topLeft.x();
    const double middle = top + kHeaderHeight / 2;
    if (auto band = display.newImage(&content, "images/fondo_fecha.png")) {
        band->setPosition(kCentreX, middle);
    }
    // The start of the text when there is no logo; a loaded logo replaces it below.
    double textLeft = left + kHeaderTextInset;
    if (auto logo = display.newImage(&content, competitionLogoPath(stage))) {
        logo->setScale(kLogoScale, kLogoScale);
        // width() is the unscaled size: a logo 200 wide shows as 60, and the text then starts at
        // left + 70.
        const double width = logo->width() * kLogoScale;
        logo->setPosition(left + width / 2, middle);
        textLeft = left + width + kStageTextGap;
    }
    auto label = display.newText(&content, canvas.traducir(stage), textLeft, middle,
                                 {"Helvetica", 19, 0, TextAlign::Left, colour(style::kLightGrey)});
    label->setAnchor(0, 0.5);
    return kHeaderHeight;
}

} // namespace velmora::matches
