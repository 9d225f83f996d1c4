// SPDX-License-Identifier: MIT
#pragma once

#include "feed/document_body.h"
#include "feed/records.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <simdjson.h>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::feed {

// Where one fixture's object lies in its document's text.
struct DetailRange {
    std::uint64_t offset = 0;
    std::uint32_t size = 0;
};

// The fixtures documents of the current download, kept for the match details: a download
// decodes what the lists need, and a match's stadium, channel and line-ups are read from its
// fixture's object here only when its detail first opens, then written into its record.
//
// A document is kept in an unnamed temporary file, which the system removes with the app, so
// that a season's line-ups take no memory while nobody looks at them; the next download writes
// over it. Only when no such file can be made or written is it kept in memory instead, which
// the log says once per document.
//
// The download only numbers its fixtures; where each one's object lies is found for the whole
// document at the first detail opened from it, so that a download nobody opens a detail of
// pays for no second reading of its text.
class DetailBodies {
public:
    DetailBodies() = default;
    DetailBodies(const DetailBodies&) = delete;
    DetailBodies& operator=(const DetailBodies&) = delete;
    ~DetailBodies();

    // Keeps the text of `body`, as the parse will read it, as one more document of the
    // download, and answers its number, which the records decoded from it carry.
    std::uint32_t keep(const DocumentBody& body);

    // Reads the detail fields of `partido`, a listed record of this download, from its
    // fixture's object and writes them into it; a record read before is left alone. A fixture
    // that no longer reads is logged and keeps what it has, and is not tried again.
    void readInto(Partido& partido);

    // Forgets every document, with the download they came from.
    void clear();

private:
    // Where each element of a document's top-level "fixtures" array lies in its text, in order;
    // none for an element that is no object.
    using Ranges = std::vector<std::optional<DetailRange>>;

    struct Document {
        std::FILE* file = nullptr; // or, when none could be written, `memory`
        std::string memory;
        std::size_t size = 0;
        // How long the file is: a shorter text than the last one cuts it, a longer one only
        // writes over it.
        std::size_t fileSize = 0;
        // Found at the first detail read from this document; the problem when they cannot be.
        std::optional<Ranges> ranges;
        std::string rangesProblem;
    };

    bool write(Document& document, std::string_view text);
    const Ranges* rangesOf(Document& document, std::string& problem);
    std::optional<std::string> bytesOf(const Document& document, std::uint64_t offset,
                                       std::size_t size, std::string& problem);
    std::optional<std::string> fixtureBytes(const DetailSpan& span, std::string& problem);

    // The first `kept_` hold this download's documents; the rest wait for the next one.
    std::vector<Document> documents_;
    std::size_t kept_ = 0;
    // Reads one fixture at a time, so it stays small; a whole document's ranges are found with
    // a parser of their own, given back at once.
    simdjson::ondemand::parser parser_;
};

} // namespace velmora::feed
