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

// The fixtures documents of the current download, kept for the match details: a download
// decodes what the lists need, and a match's stadium, channel and line-ups are read from its
// fixture's object here only when its detail first opens, then written into its record.
//
// A document is kept in an unnamed temporary file, which the system removes with the app, so
// that a season's line-ups take no memory while nobody looks at them; the next download writes
// over it. Only when no such file can be made or written is it kept in memory instead, which
// the log says once per document.
class DetailBodies {
public:
    // Where each element of a document's top-level "fixtures" array lies, in order; none for an
    // element that is no object.
    using Spans = std::vector<std::optional<DetailSpan>>;

    DetailBodies() = default;
    DetailBodies(const DetailBodies&) = delete;
    DetailBodies& operator=(const DetailBodies&) = delete;
    ~DetailBodies();

    // Keeps the text of `body`, as the parse will read it, as one more document of the
    // download, and answers where its fixtures lie. None, with the reason, when its fixtures
    // cannot be found: then nothing is kept.
    std::optional<Spans> keep(const DocumentBody& body, std::string& problem);

    // Reads the detail fields of `partido`, a listed record of this download, from its
    // fixture's object and writes them into it; a record read before is left alone. A fixture
    // that no longer reads is logged and keeps what it has, and is not tried again.
    void readInto(Partido& partido);

    // Forgets every document, with the download they came from.
    void clear();

private:
    struct Document {
        std::FILE* file = nullptr; // or, when none could be written, `memory`
        std::string memory;
    };

    std::optional<std::string> bytesOf(const DetailSpan& span, std::string& problem);

    // The first `kept_` hold this download's documents; the rest wait for the next one.
    std::vector<Document> documents_;
    std::size_t kept_ = 0;
    // One for the whole app: sized by the largest document to find fixtures in, given back
    // after a large one; the details read one fixture at a time.
    simdjson::ondemand::parser parser_;
};

} // namespace velmora::feed
