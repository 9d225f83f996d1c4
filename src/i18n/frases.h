// SPDX-License-Identifier: MIT
#pragma once

#include "i18n/traductor.h"

#include <string>
#include <string_view>

namespace velmora::i18n {

// Texts in one fixed language: what a piece of work keeps using for its whole run, in the
// language it started with, whatever the user picks meanwhile.
class Frases {
public:
    Frases(const Traductor& traductor, std::string language)
        : traductor_(&traductor), language_(std::move(language)) {}
    // In the language current now.
    explicit Frases(const Traductor& traductor) : Frases(traductor, traductor.consultarIdioma()) {}

    std::string operator()(std::string_view text) const {
        return traductor_->traducir(language_, text);
    }
    const std::string& language() const { return language_; }

private:
    const Traductor* traductor_;
    std::string language_;
};

} // namespace velmora::i18n
