// SPDX-License-Identifier: MIT
#include "feed/detail_bodies.h"

#include "feed/detail_fields.h"
#include "feed/json_values.h"
#include "platform/log/console_log.h"

#include <unistd.h>

namespace velmora::feed {
namespace {

using simdjson::SUCCESS;

std::string notJson(simdjson::error_code error) {
    return std::string("not valid JSON: ") + simdjson::error_message(error);
}

// Where each element of the top-level "fixtures" array of `text` lies, in order, or the problem.
std::string findRanges(const std::string& text, std::vector<std::optional<DetailRange>>& ranges) {
    simdjson::ondemand::parser parser;
    simdjson::ondemand::document parsed;
    simdjson::ondemand::object root;
    simdjson::ondemand::array fixtures;
    if (auto error = parser.iterate(text.data(), text.size(), text.capacity()).get(parsed)) {
        return notJson(error);
    }
    if (parsed.get_object().get(root) != SUCCESS ||
        root.find_field_unordered("fixtures").get_array().get(fixtures) != SUCCESS) {
        return "no array \"fixtures\" at the top level";
    }
    for (auto item : fixtures) {
        simdjson::ondemand::value fixture;
        simdjson::ondemand::object object;
        std::string_view raw;
        if (auto error = item.get(fixture)) {
            return notJson(error);
        }
        // The decode skips a fixture that is no object; an unread value is stepped over.
        if (fixture.get_object().get(object) != SUCCESS) {
            ranges.emplace_back();
            continue;
        }
        if (auto error = object.raw_json().get(raw)) {
            return notJson(error);
        }
        ranges.push_back(DetailRange{static_cast<std::uint64_t>(raw.data() - text.data()),
                                     static_cast<std::uint32_t>(raw.size())});
    }
    return {};
}

} // namespace

std::uint32_t DetailBodies::keep(const DocumentBody& body) {
    const std::string_view text = body.text();
    // A file an earlier download wrote is written over: its pages are already there.
    if (kept_ == documents_.size()) {
        documents_.emplace_back();
    }
    const auto number = static_cast<std::uint32_t>(kept_);
    Document& kept = documents_[kept_++];
    kept.size = text.size();
    if (!kept.file && kept.memory.empty()) {
        kept.file = std::tmpfile();
    }
    if (kept.file && !write(kept, text)) {
        std::fclose(kept.file);
        kept.file = nullptr;
    }
    if (!kept.file) {
        platform::logLine("detalles: no temporary file takes the fixtures document; it is kept "
                          "in memory");
        kept.memory.assign(text);
    }
    return number;
}

bool DetailBodies::write(Document& document, std::string_view text) {
    std::rewind(document.file);
    if (std::fwrite(text.data(), 1, text.size(), document.file) != text.size() ||
        std::fflush(document.file) != 0) {
        return false;
    }
    if (text.size() < document.fileSize &&
        ftruncate(fileno(document.file), static_cast<off_t>(text.size())) != 0) {
        return false;
    }
    document.fileSize = text.size();
    return true;
}

std::optional<std::string> DetailBodies::bytesOf(const Document& document, std::uint64_t offset,
                                                 std::size_t size, std::string& problem) {
    if (offset + size > document.size) {
        problem = "it lies past the end of its document";
        return std::nullopt;
    }
    std::string bytes;
    // Room for the parser past the bytes.
    bytes.reserve(size + simdjson::SIMDJSON_PADDING);
    if (!document.file) {
        bytes.assign(document.memory, offset, size);
        return bytes;
    }
    bytes.resize(size);
    if (std::fseek(document.file, static_cast<long>(offset), SEEK_SET) != 0 ||
        std::fread(bytes.data(), 1, size, document.file) != size) {
        problem = "its bytes cannot be read back from the temporary file";
        return std::nullopt;
    }
    return bytes;
}

const DetailBodies::Ranges* DetailBodies::rangesOf(Document& document, std::string& problem) {
    if (!document.ranges && document.rangesProblem.empty()) {
        // Held only while the ranges are found; each detail then reads its own bytes alone.
        if (const std::optional<std::string> text =
                bytesOf(document, 0, document.size, document.rangesProblem)) {
            Ranges ranges;
            document.rangesProblem = findRanges(*text, ranges);
            if (document.rangesProblem.empty()) {
                document.ranges = std::move(ranges);
            }
        }
    }
    if (!document.ranges) {
        problem = "its document does not read (" + document.rangesProblem + ")";
        return nullptr;
    }
    return &*document.ranges;
}

std::optional<std::string> DetailBodies::fixtureBytes(const DetailSpan& span,
                                                      std::string& problem) {
    if (span.document >= kept_) {
        problem = "its document is no longer kept";
        return std::nullopt;
    }
    Document& document = documents_[span.document];
    const Ranges* ranges = rangesOf(document, problem);
    if (!ranges) {
        return std::nullopt;
    }
    if (span.fixture >= ranges->size()) {
        problem = "its document has no fixture " + std::to_string(span.fixture + 1);
        return std::nullopt;
    }
    const std::optional<DetailRange>& range = (*ranges)[span.fixture];
    if (!range) {
        problem = "not an object";
        return std::nullopt;
    }
    return bytesOf(document, range->offset, range->size, problem);
}

void DetailBodies::readInto(Partido& partido) {
    if (!partido.detailSpan) {
        return;
    }
    const DetailSpan span = *partido.detailSpan;
    partido.detailSpan.reset();
    std::string problem;
    const std::optional<std::string> bytes = fixtureBytes(span, problem);
    simdjson::ondemand::document document;
    simdjson::ondemand::value fixture;
    DetailFixtureFields fields;
    // The download counted and logged the cuts already.
    SkipCount notes;
    if (bytes) {
        if (auto error =
                parser_.iterate(bytes->data(), bytes->size(), bytes->capacity()).get(document)) {
            problem = notJson(error);
        } else if (auto valueError = document.get_value().get(fixture)) {
            problem = notJson(valueError);
        } else {
            readDetailFixture(fixture, fields, problem, notes);
        }
    }
    if (!problem.empty()) {
        platform::logLine("detalles: " + std::string(partido.eq_local) + " - " +
                          std::string(partido.eq_visitante) + ": the fixture no longer reads (" +
                          problem + "); the detail shows what the list has");
        return;
    }
    partido.write({.estadio = fields.stadium,
                   .formacion_local = fields.localSquad,
                   .formacion_visitante = fields.visitorSquad,
                   .tv = fields.tv});
}

void DetailBodies::clear() {
    // The files stay open for the next download, their texts no longer read.
    for (std::size_t i = 0; i < kept_; ++i) {
        Document& document = documents_[i];
        std::string().swap(document.memory);
        document.size = 0;
        document.ranges.reset();
        document.rangesProblem.clear();
    }
    kept_ = 0;
}

DetailBodies::~DetailBodies() {
    for (Document& document : documents_) {
        if (document.file) {
            std::fclose(document.file);
        }
    }
}

} // namespace velmora::feed
