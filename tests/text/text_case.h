// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>

namespace velmora::testing {

// One row of a table of cases that map an input text to the text expected from it.
struct TextCase {
    const char* input;
    const char* expected;
};

inline void PrintTo(const TextCase& c, std::ostream* os) {
    *os << '"' << c.input << '"';
}

} // namespace velmora::testing
