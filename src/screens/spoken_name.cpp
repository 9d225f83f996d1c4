// SPDX-License-Identifier: MIT
#include "screens/spoken_name.h"

#include <QString>

namespace velmora::screens {
namespace {

bool isVowel(QChar c) {
    // An accented vowel counts by its base letter.
    const QString base = QString(c).normalized(QString::NormalizationForm_D).left(1).toLower();
    return QStringLiteral("aeiouy").contains(base);
}

// A word of capitals without a vowel is a set of initials ("FC", "PSV"), which a reader is right
// to spell out; any other word keeps only its first letter capital.
void speakWord(QString& word) {
    bool initials = true;
    for (const QChar c : word) {
        initials = initials && !isVowel(c);
    }
    if (!initials) {
        word = word.toLower();
        word[0] = word[0].toUpper();
    }
}

} // namespace

std::string spokenName(std::string_view name) {
    const QString whole = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    QString spoken;
    QString word;
    for (const QChar c : whole) {
        if (c.isLetter() || (c == u'\'' && !word.isEmpty())) {
            word += c;
            continue;
        }
        if (!word.isEmpty()) {
            speakWord(word);
            spoken += word;
            word.clear();
        }
        spoken += c;
    }
    if (!word.isEmpty()) {
        speakWord(word);
        spoken += word;
    }
    return spoken.toStdString();
}

} // namespace velmora::screens
