// SPDX-License-Identifier: MIT
// The tests' fixtures documents against the generated feed: what the builder writes must be a
// fixture the server could have sent, key for key and type for type, or tests built on it
// would check the decoder against a form it never meets.

#include "support/fixture_document.h"
#include "tools/feed/generated_feed.h"

#include <gtest/gtest.h>
#include <string>

namespace velmora::feedtest {
namespace {

using simdjson::dom::element;
using simdjson::dom::object;

// The first generated league fixture in `status`.
element generatedIn(std::string_view status) {
    for (element fixture : generatedFeed().leagueFixtures.root["fixtures"].get_array()) {
        if (std::string_view(fixture["status"]) == status) {
            return fixture;
        }
    }
    ADD_FAILURE() << "the generated league has no fixture " << status;
    return {};
}

void expectSameForm(element built, element generated, const std::string& where) {
    ASSERT_EQ(built.type(), generated.type()) << where;
    if (built.type() != simdjson::dom::element_type::OBJECT) {
        return;
    }
    for (const auto field : object(built)) {
        element counterpart;
        ASSERT_EQ(generated[field.key].get(counterpart), simdjson::SUCCESS)
            << where << "." << field.key << " is not in a generated fixture";
        expectSameForm(field.value, counterpart, where + "." + std::string(field.key));
    }
}

TEST(FixtureDocumentForm, AFixtureIsKeyForKeyOneTheServerSends) {
    const struct {
        const char* status;
        std::string document;
    } cases[] = {
        {"TIMED", testing::FixtureDocument().match("Arsenal", "Chelsea").text()},
        {"LIVE", testing::FixtureDocument()
                     .match("Arsenal", "Chelsea")
                     .live()
                     .score(1, 0)
                     .text("stadium", "Emirates Stadium")
                     .text()},
    };
    for (const auto& c : cases) {
        simdjson::dom::parser parser;
        element document;
        ASSERT_EQ(parser.parse(c.document).get(document), simdjson::SUCCESS) << c.document;
        expectSameForm(document["fixtures"].at(0), generatedIn(c.status), c.status);
    }
}

} // namespace
} // namespace velmora::feedtest
