// SPDX-License-Identifier: MIT
#include "tools/assets/output.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace velmora::assets {
namespace {

constexpr int kJpegQuality = 92;

// JPEG has no transparency, so the picture is laid on black first.
QImage flattened(const QImage& image) {
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::black);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    return opaque;
}

void paintChecker(QPainter& p, const QRect& area) {
    constexpr int kCell = 10;
    p.save();
    p.setClipRect(area);
    for (int y = area.top(); y < area.bottom(); y += kCell) {
        for (int x = area.left(); x < area.right(); x += kCell) {
            // Cells are counted from the tile's own corner, so each tile starts with the same
            // shade wherever it lies.
            const bool odd = ((x - area.left()) / kCell + (y - area.top()) / kCell) % 2 != 0;
            p.fillRect(QRect(x, y, kCell, kCell), odd ? QColor(58, 62, 70) : QColor(74, 79, 88));
        }
    }
    // Drops the clip, which would otherwise cut off the caption below the tile.
    p.restore();
}

} // namespace

// Creates missing folders first. False means that the folder or the file could not be written.
bool writePicture(const Picture& picture, const QString& file) {
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        return false;
    }
    const QImage image = render(picture);
    // The test is case-sensitive, and a name with any other ending is encoded as PNG.
    if (file.endsWith(".jpg")) {
        return flattened(image).save(file, "JPEG", kJpegQuality);
    }
    return image.save(file, "PNG");
}

QStringList writeImages(const Pictures& pictures, const QString& imagesDir) {
    static const QString kPrefix = "images/";
    QStringList failures;
    for (const Picture& picture : pictures) {
        if (!picture.path.startsWith(kPrefix)) {
            failures << "not an images path: " + picture.path;
            continue;
        }
        // images/shirts/noLineup.png goes to shirts/noLineup.png below the chosen folder.
        const QString file = QDir(imagesDir).filePath(picture.path.mid(kPrefix.size()));
        if (!writePicture(picture, file)) {
            failures << "cannot write " + file;
        }
    }
    return failures;
}

// Works in two passes, because the sheet's height is known only once all tiles have a place. At
// scale 1.875 a 100-pixel shirt becomes 188 wide and takes 204 with its gap, so eleven fit in a
// row.
QImage contactSheet(const Pictures& pictures, const Studio& studio, qreal scale) {
    constexpr int kSheetWidth = 2400;
    constexpr int kGap = 16;
    constexpr int kCaption = 22;
    struct Tile {
        QImage image;
        QRect place;
        QString caption;
    };
    std::vector<Tile> tiles;
    int x = kGap, y = kGap, rowHeight = 0;
    for (const Picture& picture : pictures) {
        const QSize size(qRound(picture.size.width() * scale),
                         qRound(picture.size.height() * scale));
        const QImage image =
            render(picture).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Narrow pictures still reserve 150 pixels, the least width a caption gets.
        const int width = std::max(size.width(), 150);
        // The second condition keeps a picture wider than the sheet from leaving an empty row
        // above it.
        if (x + width + kGap > kSheetWidth && x > kGap) {
            x = kGap;
            y += rowHeight + kCaption + kGap;
            rowHeight = 0;
        }
        // Drops the seven characters of "images/" from the caption.
        tiles.push_back({image, QRect(QPoint(x, y), size), picture.path.mid(7)});
        x += width + kGap;
        rowHeight = std::max(rowHeight, size.height());
    }
    // The last row is still open here, so its height is added now. An empty list gives a blank
    // strip 54 pixels high.
    QImage sheet(kSheetWidth, y + rowHeight + kCaption + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(24, 26, 30));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Tile& tile : tiles) {
        paintChecker(p, tile.place);
        p.drawImage(tile.place.topLeft(), tile.image);
        fitText(p,
                QRectF(tile.place.left(), tile.place.bottom() + 2,
                       std::max(tile.place.width(), 150), kCaption - 2),
                studio.sans(14), tile.caption, QColor(200, 205, 212),
                Qt::AlignLeft | Qt::AlignVCenter);
    }
    return sheet;
}

} // namespace velmora::assets
