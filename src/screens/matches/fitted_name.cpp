// SPDX-License-Identifier: MIT
#include "screens/matches/fitted_name.h"

#include "platform/display/fonts.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <vector>

namespace velmora::matches {
namespace {

struct Wrapped {
    std::vector<QString> lines;
    double widest = 0;
};

// The lines the renderer's word wrap makes of `text` at `width`: it breaks only where a line may
// break (between words, after a hyphen), so a word wider than the box runs past it.
Wrapped wrap(const QString& text, const QFont& font, double width) {
    Wrapped wrapped;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        wrapped.lines.push_back(text.mid(line.textStart(), line.textLength()).trimmed());
        wrapped.widest = std::max(wrapped.widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return wrapped;
}

// The first lines as they wrap, the last one holding the rest of the name cut short by "…"; a
// line that alone is too wide is cut short and ends the name.
QString shortened(const QString& name, const QFont& font, double width, int maxLines) {
    const QFontMetricsF metrics(font);
    const Wrapped wrapped = wrap(name, font, width);
    QStringList kept;
    for (std::size_t k = 0; k < wrapped.lines.size(); ++k) {
        if (static_cast<int>(k) + 1 == maxLines) {
            QStringList rest;
            for (std::size_t r = k; r < wrapped.lines.size(); ++r) {
                rest << wrapped.lines[r];
            }
            kept << metrics.elidedText(rest.join(' '), Qt::ElideRight, width);
            break;
        }
        const QString& line = wrapped.lines[k];
        if (metrics.horizontalAdvance(line) > width) {
            kept << metrics.elidedText(line, Qt::ElideRight, width);
            break;
        }
        kept << line;
    }
    return kept.join('\n');
}

} // namespace

FittedName fitName(std::string_view name, const platform::TextStyle& style, double width,
                   int maxLines, double smallest) {
    const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    // Most names fit on one line as they are: the list draws hundreds of them at once.
    if (QFontMetricsF(platform::fontFor(style.font, style.size)).horizontalAdvance(text) <= width) {
        return {std::string(name), style.size};
    }
    for (double size = style.size; size >= smallest; size -= 1) {
        const Wrapped wrapped = wrap(text, platform::fontFor(style.font, size), width);
        if (static_cast<int>(wrapped.lines.size()) <= maxLines && wrapped.widest <= width) {
            return {std::string(name), size};
        }
    }
    const QFont font = platform::fontFor(style.font, smallest);
    return {shortened(text, font, width, maxLines).toStdString(), smallest};
}

} // namespace velmora::matches
