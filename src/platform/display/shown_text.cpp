// SPDX-License-Identifier: MIT
#include "platform/display/shown_text.h"

namespace velmora::platform {

QString shownText(const std::string& text) {
    if (text.size() <= kMaxShownTextBytes) {
        return QString::fromStdString(text);
    }
    // Back up over continuation bytes so the cut never splits a UTF-8 sequence.
    std::size_t end = kMaxShownTextBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(end));
}

} // namespace velmora::platform
