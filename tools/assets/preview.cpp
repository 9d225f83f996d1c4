// SPDX-License-Identifier: MIT
#include "tools/assets/preview.h"

#include <map>

namespace velmora::assets {
namespace {

using namespace velmora::style;

// Screen pixels per canvas unit: the 576 units from kLeft to kRight fill 1080 pixels, and 1024
// units fill the height of 1920.
constexpr qreal kScale = 1.875;
constexpr qreal kLeft = 96; // the visible area of a 1080 × 1920 screen starts here
constexpr qreal kRight = 672;

// Holds references and pointers to the pictures, studio and painter it is given, so it must not
// outlive them.
class Board {
public:
    Board(const Pictures& pictures, const Studio& studio, QPainter& p) : studio_(studio), p_(p) {
        for (const Picture& picture : pictures) {
            // When two pictures share a path, emplace keeps the first.
            byPath_.emplace(picture.path, &picture);
        }
    }

    // Draws a picture centred on (x, y), at its size times scale, or stretched to width.
    void image(const QString& path, qreal x, qreal y, qreal scale = 1, qreal width = 0) {
        const auto found = byPath_.find(path);
        // A path that is not in the set leaves a gap in the preview instead of stopping it.
        if (found == byPath_.end()) {
            return;
        }
        const QSizeF natural = found->second->size;
        // A given width replaces just the width; the height still follows the picture's own size
        // times scale.
        const QSizeF size(width > 0 ? width : natural.width() * scale, natural.height() * scale);
        p_.drawImage(QRectF(QPointF(x - size.width() / 2, y - size.height() / 2), size),
                     render(*found->second));
    }

    void text(const QString& words, QRectF box, qreal size, style::Colour colour, bool bold = false,
              Qt::Alignment alignment = Qt::AlignCenter) {
        fitText(p_, box, studio_.sans(size, bold), words, qcolour(colour), alignment);
    }

private:
    const Studio& studio_;
    QPainter& p_;
    std::map<QString, const Picture*> byPath_;
};

// The team names serve both as part of the shirt's file name and, in capitals, as the label.
struct Row {
    const char* home;
    const char* away;
    const char* centre;
    bool live;
};

} // namespace

QImage phonePreview(const Pictures& pictures, const Studio& studio) {
    QImage screen(1080, 1920, QImage::Format_RGB32);
    QPainter p(&screen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(kScale, kScale);
    // Called after scale, so the shift is in canvas units. x = 96 lands on pixel 0, 384 on 540 and
    // 672 on 1080.
    p.translate(-kLeft, 0);
    Board board(pictures, studio, p);
    const qreal width = kRight - kLeft;

    board.image("images/background.jpg", 384, 512);
    board.image("images/navbar.png", 384, 57.5);
    board.text("VELMORA", QRectF(kLeft, 60, width, 50), 23, kWhite);
    board.image("images/btn_menu.png", kLeft + 45, 80);
    board.image("images/btn_actualizar.png", kRight - 45, 80);

    p.fillRect(QRectF(kLeft, 119, width, 90), qcolour(kBarSlate));
    board.image("images/tab.png", kLeft + width / 4, 119 + 42.5, 1, width / 2);
    board.image("images/tab.png", kLeft + 3 * width / 4, 119 + 42.5, 1, width / 2);
    // Laid over the first tab only, which together with its green label marks it as the selected
    // one.
    board.image("images/tab_barra_over.png", kLeft + width / 4, 119 + 42.5, 1, width / 2);
    board.text("PARTIDOS", QRectF(kLeft + width / 4 - 81, 119, 163, 85), 19, kTabGreen);
    board.text("POSICIONES", QRectF(kLeft + 3 * width / 4 - 81, 119, 163, 85), 19, kLightGrey);

    // Top of the next block, starting where the 90-high tab band ends. Pictures are placed by
    // their centre, hence y plus half the block's height; each block then moves y on by its full
    // height.
    qreal y = 209;
    board.image("images/btn_cargar_mas_es.png", 384, y + 40);
    y += 80;
    board.image("images/fondo_fecha.png", 384, y + 20);
    board.text("HOY", QRectF(kLeft + 16, y, 300, 40), 19, kLightBlue, false,
               Qt::AlignLeft | Qt::AlignVCenter);
    y += 40;
    board.image("images/fondo_fecha.png", 384, y + 20);
    board.image("images/leagues/inglaterra.png", kLeft + 26, y + 20, 0.3);
    board.text("Liga Premier de Inglaterra | Jornada 17", QRectF(kLeft + 50, y, 500, 40), 19,
               kLightGrey, false, Qt::AlignLeft | Qt::AlignVCenter);
    y += 40;
    // One live match, one finished and two yet to start, so the different looks of a row appear
    // side by side.
    const Row rows[] = {
        {"arsenal", "chelsea", "2 - 1", false},
        {"liverpool", "manchester-city", "1 - 1", true},
        {"watford", "tottenham-hotspur", "20:00", false},
        {"everton", "newcastle", "17:30", false},
    };
    for (const Row& row : rows) {
        const qreal middle = y + 50;
        board.image(row.live ? "images/fondo_partido_over.png" : "images/fondo_partido.png", 384,
                    middle, 1, width);
        board.image(QString("images/shirts/F") + row.home + ".png", kLeft + 35, middle, 0.5);
        board.image(QString("images/shirts/F") + row.away + ".png", kRight - 35, middle, 0.5);
        // "manchester-city" becomes "MANCHESTER CITY". The name boxes end 11 units short of the
        // score box on either side.
        board.text(QString(row.home).toUpper().replace('-', ' '),
                   QRectF(kLeft + 65, middle - 30, 137, 60), 17, kWhite);
        board.text(QString(row.away).toUpper().replace('-', ' '),
                   QRectF(kRight - 202, middle - 30, 137, 60), 17, kWhite);
        board.image(row.live ? "images/fondo_resultado_live.png" : "images/fondo_resultado.png",
                    384, middle);
        // A colon marks a kick-off time, so "20:00" is white like a live score, while the finished
        // "2 - 1" is light blue.
        board.text(row.centre, QRectF(309, middle - 25, 150, 50), 30,
                   row.live || QString(row.centre).contains(':') ? kWhite : kLightBlue, true);
        if (row.live) {
            board.text("67'", QRectF(334, middle + 20, 100, 24), 19, kTabGreen);
        }
        // Four rows of 100 take y from 369 to 769, where the next day's heading starts.
        y += 100;
    }
    board.image("images/fondo_fecha.png", 384, y + 20);
    board.text("MAÑANA", QRectF(kLeft + 16, y, 300, 40), 19, kLightBlue, false,
               Qt::AlignLeft | Qt::AlignVCenter);
    return screen;
}

} // namespace velmora::assets
