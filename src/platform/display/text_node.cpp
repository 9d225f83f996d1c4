// SPDX-License-Identifier: MIT
#include "platform/display/text_node.h"

#include "platform/display/fonts.h"
#include "platform/display/shown_text.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <QTextLayout>
#include <algorithm>

namespace velmora::platform {
namespace {

// Exactly, where QRectF's own == forgives a rounding error: kept bounds must never drift.
bool sameRect(const QRectF& a, const QRectF& b) {
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

} // namespace

TextNode::TextNode(std::string text, TextStyle style)
    : Node(NodeKind::Text), text_(std::move(text)), style_(std::move(style)) {}

void TextNode::setText(std::string text) {
    if (text == text_) {
        return;
    }
    const std::optional<QRectF> before = measured_;
    text_ = std::move(text);
    forgetLayout();
    // A text never laid out is left for the first paint to measure: building a long list sets
    // many texts that may never show.
    if (before) {
        layout();
        if (sameRect(*measured_, *before)) {
            changedInPlace();
            return;
        }
    }
    changed();
}

void TextNode::setColor(Color color) {
    style_.color = color;
    changed();
}

void TextNode::setFontSize(double size) {
    style_.size = size;
    forgetLayout();
    changed();
}

void TextNode::forgetLayout() {
    measured_.reset();
    extent_.reset();
}

int TextNode::layoutFlags() const {
    int flags = Qt::AlignTop | Qt::TextDontClip;
    switch (style_.align) {
    case TextAlign::Center:
        flags |= Qt::AlignHCenter;
        break;
    case TextAlign::Right:
        flags |= Qt::AlignRight;
        break;
    case TextAlign::Left:
        flags |= Qt::AlignLeft;
        break;
    }
    if (style_.wrapWidth > 0) {
        flags |= Qt::TextWordWrap;
    }
    return flags;
}

QRectF TextNode::extent() const {
    const QRectF box = localBounds();
    if (!extent_ || !sameRect(extent_->box, box)) {
        const QFontMetricsF metrics(fontFor(style_.font, style_.size));
        extent_ =
            Extent{box, metrics.boundingRect(box, layoutFlags(), shownText(text_)).united(box)};
    }
    return extent_->reach;
}

QRectF TextNode::inkBounds() const {
    const QRectF box = localBounds();
    // Laid out as the painter lays it out: the same font, box width, wrapping and alignment.
    QString text = shownText(text_);
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout lines(text, fontFor(style_.font, style_.size));
    QTextOption option(Qt::Alignment(layoutFlags() & Qt::AlignHorizontal_Mask));
    option.setWrapMode(style_.wrapWidth > 0 ? QTextOption::WordWrap : QTextOption::NoWrap);
    lines.setTextOption(option);
    lines.beginLayout();
    double y = 0;
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
        line.setLineWidth(box.width());
        line.setPosition({0, y});
        y += line.height();
    }
    lines.endLayout();
    QRectF ink;
    for (const QGlyphRun& run : lines.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF outline = font.pathForGlyph(glyphs[i]).boundingRect();
            if (!outline.isEmpty()) {
                ink |= outline.translated(positions[i]);
            }
        }
    }
    return ink.translated(box.topLeft());
}

void TextNode::layout() const {
    if (measured_) {
        return;
    }
    const QFontMetricsF metrics(fontFor(style_.font, style_.size));
    const QString text = shownText(text_);
    if (style_.wrapWidth > 0) {
        const QRectF r = metrics.boundingRect(QRectF(0, 0, style_.wrapWidth, 1e6),
                                              Qt::TextWordWrap | Qt::AlignLeft, text);
        measured_ = QRectF(0, 0, style_.wrapWidth, std::max(r.height(), metrics.height()));
    } else {
        measured_ = QRectF(0, 0, metrics.horizontalAdvance(text), metrics.height());
    }
}

double TextNode::width() const {
    layout();
    return measured_->width();
}

double TextNode::height() const {
    layout();
    return measured_->height();
}

QRectF TextNode::localBounds() const {
    layout();
    return {-anchorX() * measured_->width(), -anchorY() * measured_->height(), measured_->width(),
            measured_->height()};
}

} // namespace velmora::platform
