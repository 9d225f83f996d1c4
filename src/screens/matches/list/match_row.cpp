#include "screens/matches/list/match_row.h"

#include "style/palette.h"
#include "text/display_names.h"
#include "screens/matches/list/centre_text.h"
#include "screens/matches/lookups/competencia.h"
#include "screens/matches/lookups/escudo.h"

namespace velmora::matches {
namespace {

using platform::Group;
using platform::TextAlign;
using platform::TextStyle;

constexpr double kCentreX = platform::Canvas::kWidth / 2;
constexpr double kMiddle = kAltoFila / 2;
constexpr double kAltoCabecera = 40;

constexpr double kNameWrap = 137;
// Between a team picture and its name.
constexpr double kNameGap = 6;
constexpr double kStarAboveName = 17;
constexpr double kHeaderTextInset = 16;
constexpr double kStageTextGap = 10;
constexpr double kLogoScale = 0.3;

// With a message the result moves up to make room for it below.
constexpr double kMessageCentreTextLift = 11;
constexpr double kMessageBoxLift = 5;
constexpr double kMessageBelowCentreText = 12;
constexpr double kClockBelowBox = 32;

platform::Color colour(style::Colour c) {
    return {c.r, c.g, c.b, 1};
}

TextStyle centreStyle(EstiloCentro estilo) {
    switch (estilo) {
    case EstiloCentro::PorDefinir:
        return {"Helvetica", 20, 110, TextAlign::Center, colour(style::kWhite)};
    case EstiloCentro::Hora:
        return {"Helvetica-Bold", 30, 0, TextAlign::Center, colour(style::kWhite)};
    case EstiloCentro::Pospuesto:
        return {"Helvetica-Oblique", 20, 0, TextAlign::Center, colour(style::kPinkishRed)};
    case EstiloCentro::Marcador:
        break;
    }
    return {"Helvetica-Bold", 30, 0, TextAlign::Center, colour(style::kLightBlue)};
}

std::shared_ptr<platform::ImageNode> teamPicture(const LienzoLista& lienzo, Group& row,
                                                 const std::string& team) {
    platform::Display& display = lienzo.platform.display();
    const std::string path =
        teamPicturePath(team, text::ImageNameForm::Form2,
                        [&display](const std::string& file) { return display.canLoadImage(file); });
    auto picture = display.newImage(&row, path);
    if (picture) {
        picture->setScale(getSizeEscudo(), getSizeEscudo());
    }
    return picture;
}

double scaledWidth(const std::shared_ptr<platform::ImageNode>& picture) {
    return picture ? picture->width() * picture->xScale() : 0;
}

} // namespace

FilaPartido dibujarFila(const LienzoLista& lienzo, Group& content, double top,
                        const feed::Partido& partido, int indice,
                        platform::ButtonHandler abrirPartido) {
    platform::Platform& platform = lienzo.platform;
    platform::Display& display = platform.display();
    const double left = lienzo.topLeft.x();
    const double right = lienzo.bottomRight.x();

    auto row = display.newGroup(&content);
    row->setPosition(0, top);
    row->setName("match:" + std::to_string(indice));

    FilaPartido entry;
    platform::WidgetButtonOptions boton;
    boton.id = std::to_string(indice);
    boton.defaultFile = "images/fondo_partido.png";
    boton.overFile = "images/fondo_partido_over.png";
    boton.x = kCentreX;
    boton.y = kMiddle;
    boton.width = right - left;
    boton.height = kAltoFila;
    boton.onTouch = std::move(abrirPartido);
    entry.boton = platform::WidgetButton::create(platform.widgets(), row.get(), std::move(boton));

    auto home = teamPicture(lienzo, *row, partido.eq_local);
    auto away = teamPicture(lienzo, *row, partido.eq_visitante);
    const double homeWidth = scaledWidth(home);
    const double awayWidth = scaledWidth(away);
    if (home) {
        home->setPosition(left + homeWidth / 2, kMiddle);
    }
    if (away) {
        away->setPosition(right - awayWidth / 2, kMiddle);
    }

    const TextStyle nameStyle{"Helvetica", 17, kNameWrap, TextAlign::Center, colour(style::kWhite)};
    auto homeName =
        display.newText(row.get(), lienzo.traducir(text::replaceCharsA(partido.eq_local)),
                        left + homeWidth + kNameGap + kNameWrap / 2, kMiddle, nameStyle);
    auto awayName =
        display.newText(row.get(), lienzo.traducir(text::replaceCharsA(partido.eq_visitante)),
                        right - awayWidth - kNameGap - kNameWrap / 2, kMiddle, nameStyle);

    const bool inPlay = enJuego(partido.estado);
    const bool withMessage = partido.mensaje && partido.estado != "LIVE";
    const double boxY = withMessage ? kMiddle - kMessageBoxLift : kMiddle;
    const double centreY = withMessage ? kMiddle - kMessageCentreTextLift : kMiddle;

    if (withMessage) {
        // Behind the result, which stays readable on top of the band.
        if (auto band = display.newImage(row.get(), "images/partido_message.png")) {
            band->setPosition(kCentreX, kMiddle);
        }
    }
    if (auto box = display.newImage(row.get(), inPlay ? "images/fondo_resultado_live.png"
                                                      : "images/fondo_resultado.png")) {
        box->setPosition(kCentreX, boxY);
    }

    if (partido.siguiente_ronda) {
        const auto& name = *partido.siguiente_ronda == 1 ? homeName : awayName;
        if (auto star = display.newImage(row.get(), "images/star.png")) {
            star->setPosition(name->x(), name->y() - name->height() / 2 - kStarAboveName);
        }
    }

    const TextoCentral centre = textoCentral(partido, lienzo.traducir);
    TextStyle centreLook = centreStyle(centre.estilo);
    if (inPlay && !withMessage) {
        centreLook.color = colour(style::kWhite);
    }
    auto centreText = display.newText(row.get(), centre.caption, kCentreX, centreY, centreLook);

    if (withMessage) {
        const double line = centreY + centreText->height() / 2 + kMessageBelowCentreText;
        auto message =
            display.newText(row.get(), lienzo.traducir(*partido.mensaje), kCentreX, line,
                            {"Helvetica", 17, 0, TextAlign::Center, colour(style::kLightBlue)});
        // The message hangs from that line, inside the band's lower part.
        message->setAnchor(0.5, 0);
    } else if (inPlay) {
        entry.reloj =
            display.newText(row.get(), "--", kCentreX, boxY + kClockBelowBox,
                            {"Helvetica", 19, 0, TextAlign::Center, colour(style::kTabGreen)});
        entry.reloj->setName("clock:" + std::to_string(indice));
    }
    return entry;
}

double dibujarCabeceraDia(const LienzoLista& lienzo, Group& content, double top,
                          const std::string& caption) {
    platform::Display& display = lienzo.platform.display();
    if (auto band = display.newImage(&content, "images/fondo_fecha.png")) {
        band->setPosition(kCentreX, top + kAltoCabecera / 2);
    }
    auto label = display.newText(&content, caption, lienzo.topLeft.x() + kHeaderTextInset,
                                 top + kAltoCabecera / 2,
                                 {"Helvetica", 19, 0, TextAlign::Left, colour(style::kLightBlue)});
    label->setAnchor(0, 0.5);
    return kAltoCabecera;
}

double dibujarCabeceraFase(const LienzoLista& lienzo, Group& content, double top,
                           const std::string& stage) {
    platform::Display& display = lienzo.platform.display();
    const double left = lienzo.topLeft.x();
    const double middle = top + kAltoCabecera / 2;
    if (auto band = display.newImage(&content, "images/fondo_fecha.png")) {
        band->setPosition(kCentreX, middle);
    }
    double textLeft = left + kHeaderTextInset;
    if (auto logo = display.newImage(&content, competitionLogoPath(stage))) {
        logo->setScale(kLogoScale, kLogoScale);
        const double width = logo->width() * kLogoScale;
        logo->setPosition(left + width / 2, middle);
        textLeft = left + width + kStageTextGap;
    }
    auto label = display.newText(&content, lienzo.traducir(stage), textLeft, middle,
                                 {"Helvetica", 19, 0, TextAlign::Left, colour(style::kLightGrey)});
    label->setAnchor(0, 0.5);
    return kAltoCabecera;
}

} // namespace velmora::matches
