// SPDX-License-Identifier: MIT
#pragma once

#include "i18n/phrase_map.h"
#include "i18n/phrase_pattern.h"
#include "store/file_sqlite.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::i18n {

// The phrase translator (`traductor`): turns a display text into the user's language when a
// screen draws it. The screens write their texts in a base vocabulary (mostly Spanish, some
// English); the English tables turn the Spanish texts into English, the Spanish tables the
// English ones into Spanish, and each leaves the other vocabulary alone. It owns the current
// language: read from the store once, kept, and changed only through `cambiarIdioma`.
class Traductor {
public:
    static constexpr std::string_view kDefaultLeagueLabel = "English Premier League";

    // The league label is the text with which the results feed marks league fixtures; it is
    // matched as it stands, since it comes from the settings rather than from the tables.
    explicit Traductor(store::FileSqlite& store,
                       std::string_view leagueLabel = kDefaultLeagueLabel);

    // Substring rules in order, then the whole-text row equal to the result, if any. Any
    // language other than "en" and "es" leaves the text as it is.
    std::string traducir(std::string_view language, std::string_view text) const;
    // In the current language.
    std::string traducir(std::string_view text) const { return traducir(consultarIdioma(), text); }

    // The current language: the stored one, read at the first call (once the store holds its
    // default) and kept from then on.
    const std::string& consultarIdioma() const;

    // Stores `code` as the language and makes it the current one, then tells every listener,
    // also when it is the language already current.
    void cambiarIdioma(const std::string& code);
    void addChangeListener(std::function<void()> listener);

private:
    struct Rule {
        PhrasePattern pattern;
        std::string replacement;
    };
    struct Tables {
        std::vector<Rule> rules;
        PhraseMap rows;
    };

    static std::string translate(const Tables& tables, std::string_view text);

    store::FileSqlite& store_;
    Tables english_;
    Tables spanish_;
    mutable std::optional<std::string> language_;
    std::vector<std::function<void()>> listeners_;
};

} // namespace velmora::i18n
