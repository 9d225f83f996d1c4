// SPDX-License-Identifier: MIT
#include "tools/assets/catalogue.h"

#include <QPainterPath>
#include <array>

namespace velmora::assets {
namespace {

using namespace velmora::style;

constexpr QSize kEntry{480, 96};
// Halfway down the 96-pixel entry. The disc and the icons are placed from this point, so they move
// together.
constexpr QPointF kIconCentre{56, 48};

QPen iconPen() {
    QPen pen(qcolour(kWhite), 3);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void envelope(QPainter& p) {
    const QRectF body(kIconCentre.x() - 15, kIconCentre.y() - 10, 30, 21);
    p.drawRoundedRect(body, 3, 3);
    p.drawPolyline(QPolygonF{body.topLeft() + QPointF(2, 2), body.center() + QPointF(0, 2),
                             body.topRight() + QPointF(-2, 2)});
}

// The tail's upper points lie inside the body, so joining the two shapes leaves one outline with
// no line across the tail's root.
void bubble(QPainter& p) {
    QPainterPath shape;
    shape.addRoundedRect(QRectF(kIconCentre.x() - 15, kIconCentre.y() - 13, 30, 21), 8, 8);
    QPainterPath tail;
    tail.moveTo(kIconCentre + QPointF(-7, 6));
    tail.lineTo(kIconCentre + QPointF(-10, 15));
    tail.lineTo(kIconCentre + QPointF(1, 7));
    p.drawPath(shape.united(tail));
    // The dots are filled, and the 3-wide pen still applies, so each comes out at a radius of
    // about 2.7 rather than 1.2. The brush stays white afterwards, which the later steps of
    // paintEntry do not depend on.
    p.setBrush(qcolour(kWhite));
    for (const qreal dx : {-7.0, 0.0, 7.0}) {
        p.drawEllipse(kIconCentre + QPointF(dx, -2.5), 1.2, 1.2);
    }
}

void bell(QPainter& p) {
    QPainterPath shape;
    const QPointF c = kIconCentre;
    shape.moveTo(c + QPointF(-13, 8));
    shape.cubicTo(c + QPointF(-9, 4), c + QPointF(-11, -14), c + QPointF(0, -14));
    shape.cubicTo(c + QPointF(11, -14), c + QPointF(9, 4), c + QPointF(13, 8));
    shape.closeSubpath();
    p.drawPath(shape);
    // The lower half of an ellipse, hanging below the closed rim.
    p.drawArc(QRectF(c.x() - 4.5, c.y() + 6, 9, 8), 180 * 16, 180 * 16);
}

void globe(QPainter& p) {
    const QPointF c = kIconCentre;
    p.drawEllipse(c, 15, 15);
    p.drawEllipse(c, 6.5, 15);
    p.drawLine(c + QPointF(-15, 0), c + QPointF(15, 0));
    // At 8 above or below the centre a circle of radius 15 is about 12.7 wide to each side, so
    // 12.5 ends the line on the rim.
    p.drawLine(c + QPointF(-12.5, -8), c + QPointF(12.5, -8));
    p.drawLine(c + QPointF(-12.5, 8), c + QPointF(12.5, 8));
}

struct Entry {
    const char* key; // the translator key that names the file
    const char* spanish;
    const char* english;
    // Expects pen and brush to be set already.
    void (*icon)(QPainter&);
    bool pressable; // the reminders entry carries a switch instead of reacting itself
};

constexpr std::array kEntries{
    Entry{"menu_btn_sugerencias", "Enviar sugerencia", "Send a suggestion", envelope, true},
    Entry{"menu_btn_twitter", "Síguenos", "Follow us", bubble, true},
    Entry{"menu_btn_notificaciones", "Recordatorios", "Reminders", bell, false},
    Entry{"menu_btn_idioma", "Idioma", "Language", globe, true},
};

// An unpressed entry has no background of its own and stays transparent around the disc, text and
// chevron.
void paintEntry(const Studio& studio, QPainter& p, const Entry& entry, const char* label,
                bool pressed) {
    const QRectF area(0, 0, kEntry.width(), kEntry.height());
    if (pressed) {
        p.fillRect(area, qcolour(kRowPressed));
        p.fillRect(QRectF(0, 0, 5, area.height()), qcolour(kTabGreen));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(pressed ? qcolour(kTabGreen) : blend(kBarSlate, kWhite, 0.1));
    p.drawEllipse(kIconCentre, 28, 28);
    p.setPen(iconPen());
    p.setBrush(Qt::NoBrush);
    entry.icon(p);
    // The reminders entry keeps its right part free for the switch laid over it.
    const qreal textRight = entry.pressable ? 410 : 340;
    // The label gets 306 pixels beside a chevron and 236 beside the switch; fitText shrinks a
    // longer one. The labels hold accented letters, hence the UTF-8 conversion.
    fitText(p, QRectF(104, 0, textRight - 104, area.height()), studio.condensed(27),
            QString::fromUtf8(label), qcolour(kWhite), Qt::AlignLeft | Qt::AlignVCenter);
    if (entry.pressable) {
        drawChevron(p, QPointF(440, 48), 18, Direction::Right,
                    QPen(qcolour(pressed ? kWhite : kLightGrey), 3));
    }
    p.fillRect(QRectF(24, area.height() - 1, area.width() - 48, 1), qcolour(kHairline));
}

// The state comes before the language in the name: menu_btn_idioma pressed in English becomes
// images/menu_btn_idioma_over_en.png.
void addEntry(const Studio& studio, const Entry& entry, bool english, bool pressed, Pictures& out) {
    const QString name = QString(entry.key) + (pressed ? "_over" : "") + (english ? "_en" : "");
    const char* label = english ? entry.english : entry.spanish;
    // entry is captured by copy and its strings are literals, so they stay valid. studio is
    // captured by reference and must outlive the picture.
    out.push_back(
        {"images/" + name + ".png", kEntry, [&studio, entry, label, pressed](QPainter& p) {
             paintEntry(studio, p, entry, label, pressed);
         }});
}

} // namespace

// Gives seven pictures per language, four plain and three pressed, with the Spanish ones first.
Pictures menuPictures(const Studio& studio) {
    Pictures out;
    for (const bool english : {false, true}) {
        for (const Entry& entry : kEntries) {
            addEntry(studio, entry, english, false, out);
            if (entry.pressable) {
                addEntry(studio, entry, english, true, out);
            }
        }
    }
    return out;
}

} // namespace velmora::assets
