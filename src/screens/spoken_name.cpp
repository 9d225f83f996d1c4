// SPDX-License-Identifier: MIT
#include "screens/spoken_name.h"

#include <QString>

namespace velmora::screens {

std::string spokenName(std::string_view name) {
    QString spoken = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toLower();
    bool wordStart = true;
    for (QChar& c : spoken) {
        if (wordStart && c.isLetter()) {
            c = c.toUpper();
        }
        wordStart = !c.isLetterOrNumber() && c != u'\'';
    }
    return spoken.toStdString();
}

} // namespace velmora::screens
