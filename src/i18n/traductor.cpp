// SPDX-License-Identifier: MIT
#include "i18n/traductor.h"

#include "i18n/phrase_tables.h"

namespace velmora::i18n {
namespace {

// A template because Traductor's rule type is private and cannot be named here.
template <typename Rules> void addRules(Rules& rules, std::span<const PhrasePair> pairs) {
    for (const PhrasePair& pair : pairs) {
        rules.push_back({PhrasePattern::compile(pair.from), std::string(pair.to)});
    }
}

template <typename Rows> void addRows(Rows& rows, std::span<const PhrasePair> pairs) {
    for (const PhrasePair& pair : pairs) {
        // emplace keeps the row already there, so of two rows with the same key the first wins.
        rows.emplace(pair.from, pair.to);
    }
}

} // namespace

Traductor::Traductor(store::FileSqlite& store, std::string_view leagueLabel) : store_(store) {
    addRules(english_.rules, englishSubstringRules());
    addRows(english_.rows, englishWholeTextRows());

    addRules(spanish_.rules, spanishSubstringRulesBeforeLeague());
    // Literal, so that a "." or "-" in the label matches itself instead of acting as a pattern
    // sign.
    spanish_.rules.push_back(
        {PhrasePattern::literal(leagueLabel), std::string(kSpanishLeagueName)});
    addRules(spanish_.rules, spanishSubstringRulesAfterLeague());
    addRows(spanish_.rows, spanishWholeTextRows());
}

std::string Traductor::translate(const Tables& tables, std::string_view text) {
    std::string result(text);
    ByteSet present = bytesOf(result);
    for (const Rule& rule : tables.rules) {
        if (rule.pattern.mayOccurIn(present) && rule.pattern.replaceAll(result, rule.replacement)) {
            // Later rules must be judged by the text as it now stands. After "halftime" becomes
            // "mediotiempo" there is no "h" left, so the next Spanish rule is skipped without a
            // scan.
            present = bytesOf(result);
        }
    }
    if (const auto row = tables.rows.find(std::string_view(result)); row != tables.rows.end()) {
        return row->second;
    }
    return result;
}

std::string Traductor::traducir(std::string_view language, std::string_view text) const {
    // Codes are compared exactly; "EN" or "en-US" would leave the text as it is.
    if (language == "en") {
        return translate(english_, text);
    }
    if (language == "es") {
        return translate(spanish_, text);
    }
    return std::string(text);
}

const std::string& Traductor::consultarIdioma() const {
    if (!language_ || *language_ == store::FileSqlite::kMissingLanguage) {
        // A store not open yet holds no language to keep: ask again next time.
        language_ = store_.consultarTablaIdioma();
    }
    return *language_;
}

// The kept language is set before the listeners run, so one that asks for it or translates gets
// the new one. The size is read again at each step, so a listener added during the round is called
// in it too.
void Traductor::cambiarIdioma(const std::string& code) {
    store_.updateTablaIdioma(code, 1);
    language_ = code;
    // By place and by copy: a listener may register another while it runs, which may move the
    // one running.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        const auto listener = listeners_[i];
        listener();
    }
}

void Traductor::addChangeListener(std::function<void()> listener) {
    listeners_.push_back(std::move(listener));
}

} // namespace velmora::i18n
