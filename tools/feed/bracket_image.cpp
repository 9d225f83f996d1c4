// SPDX-License-Identifier: MIT
#include "tools/feed/bracket_image.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>

namespace velmora::feedgen {
namespace {

constexpr int kWidth = 740;
constexpr int kHeight = 1000;
constexpr int kColumns = 4;
constexpr int kTop = 90;
constexpr int kBoxWidth = 170;
constexpr int kBoxHeight = 62;

// An empty name means the club is not known yet, as in the rounds cupSeason has not reached.
QString clubText(const std::string& name) {
    return name.empty() ? QStringLiteral("Por definir") : QString::fromStdString(name);
}

} // namespace

QByteArray bracketImage(const std::vector<Tie>& ties) {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    image.fill(QColor(18, 32, 64));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont title("Liberation Sans", 26, QFont::Bold);
    QFont club("Liberation Sans", 11);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 20, kWidth, 50), Qt::AlignCenter, QStringLiteral("Champions League"));

    // Spreads the columns between margins of about 10: (740 - 170 - 20) / 3 is 183, which puts the
    // boxes at x = 10, 193, 376 and 559.
    const int columnStep = (kWidth - kBoxWidth - 20) / (kColumns - 1);
    std::size_t index = 0;
    std::vector<QPointF> previousCentres;
    for (int column = 0, ties_in_round = 8; column < kColumns; ++column, ties_in_round /= 2) {
        const int x = 10 + column * columnStep;
        // Half as many ties make a slot twice as high, so a box centred in its slot sits midway
        // between its two feeders. With 890 usable pixels the first slots are 111.25 high and the
        // first two centres 145.625 and 256.875; the next round's first centre is 201.25.
        const double slot = double(kHeight - kTop - 20) / ties_in_round;
        std::vector<QPointF> centres;
        // The index carries on from column to column. A short list ends the drawing early and
        // leaves the remaining columns empty, without a heading.
        for (int t = 0; t < ties_in_round && index < ties.size(); ++t, ++index) {
            const Tie& tie = ties[index];
            const double y = kTop + slot * t + (slot - kBoxHeight) / 2;
            const QRectF box(x, y, kBoxWidth, kBoxHeight);
            if (t == 0) {
                painter.setFont(club);
                painter.setPen(QColor(250, 190, 40));
                painter.drawText(QRectF(x, kTop - 24, kBoxWidth, 20), Qt::AlignCenter,
                                 QString::fromStdString(tie.round));
            }
            // Tie t is fed by ties 2t and 2t + 1 of the column before, so lines are drawn only if
            // both exist. The first column has none.
            if (previousCentres.size() >= std::size_t(2 * t + 2)) {
                painter.setPen(QPen(QColor(120, 150, 200), 2));
                for (int feeder = 0; feeder < 2; ++feeder) {
                    const QPointF from = previousCentres[std::size_t(2 * t + feeder)];
                    painter.drawLine(from, QPointF(box.left(), box.center().y()));
                }
            }
            painter.setPen(QPen(QColor(120, 150, 200), 2));
            painter.setBrush(QColor(32, 56, 104));
            painter.drawRoundedRect(box, 6, 6);
            painter.setFont(club);
            for (int side = 0; side < 2; ++side) {
                // The winner is 1 or 2, and 0 while undecided, which leaves both names white.
                const bool through = tie.winner == side + 1;
                painter.setPen(through ? QColor(40, 220, 120) : Qt::white);
                const QRectF line(x + 8, y + 6 + side * 26, kBoxWidth - 16, 24);
                painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                                 clubText(side == 0 ? tie.first : tie.second));
            }
            if (!tie.summary.empty()) {
                painter.setPen(QColor(250, 190, 40));
                painter.drawText(QRectF(x + 8, y + 6, kBoxWidth - 16, 50),
                                 Qt::AlignRight | Qt::AlignVCenter,
                                 QString::fromStdString(tie.summary));
            }
            // Stores the middle of the right edge, where the connecting lines start.
            centres.push_back(QPointF(box.right(), box.center().y()));
        }
        previousCentres = std::move(centres);
    }
    // Painting has to be finished before the image is encoded.
    painter.end();

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace velmora::feedgen
