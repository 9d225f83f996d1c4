// SPDX-License-Identifier: MIT
#include "feed/detail_bodies.h"

#include "feed/detail_fields.h"
#include "feed/json_values.h"
#include "platform/log/console_log.h"

#include <unistd.h>

namespace velmora::feed {
namespace {

using simdjson::SUCCESS;

std::optional<DetailBodies::Spans> spansOf(simdjson::ondemand::parser& parser, const char* data,
                                           std::size_t size, std::size_t capacity,
                                           std::uint32_t document, std::string& problem) {
    simdjson::ondemand::document parsed;
    simdjson::ondemand::object root;
    simdjson::ondemand::array fixtures;
    if (auto error = parser.iterate(data, size, capacity).get(parsed)) {
        problem = std::string("not valid JSON: ") + simdjson::error_message(error);
        return std::nullopt;
    }
    if (parsed.get_object().get(root) != SUCCESS ||
        root.find_field_unordered("fixtures").get_array().get(fixtures) != SUCCESS) {
        problem = "no array \"fixtures\" at the top level";
        return std::nullopt;
    }
    DetailBodies::Spans spans;
    for (auto item : fixtures) {
        simdjson::ondemand::value fixture;
        simdjson::ondemand::object object;
        std::string_view raw;
        if (auto error = item.get(fixture)) {
            problem = std::string("not valid JSON: ") + simdjson::error_message(error);
            return std::nullopt;
        }
        // The decode skips a fixture that is no object; an unread value is stepped over.
        if (fixture.get_object().get(object) != SUCCESS) {
            spans.emplace_back();
            continue;
        }
        if (auto error = object.raw_json().get(raw)) {
            problem = std::string("not valid JSON: ") + simdjson::error_message(error);
            return std::nullopt;
        }
        spans.push_back(DetailSpan{document, static_cast<std::uint32_t>(raw.size()),
                                   static_cast<std::uint64_t>(raw.data() - data)});
    }
    return spans;
}

bool written(std::FILE* file, std::string_view text) {
    std::rewind(file);
    return std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
           std::fflush(file) == 0 && ftruncate(fileno(file), static_cast<off_t>(text.size())) == 0;
}

} // namespace

std::optional<DetailBodies::Spans> DetailBodies::keep(const DocumentBody& body,
                                                      std::string& problem) {
    const std::string_view text = body.text();
    const std::size_t padding = body.padding();
    const auto number = static_cast<std::uint32_t>(kept_);
    std::optional<Spans> spans;
    if (padding >= simdjson::SIMDJSON_PADDING) {
        spans = spansOf(parser_, text.data(), text.size(), text.size() + padding, number, problem);
    } else {
        const simdjson::padded_string padded(text);
        spans = spansOf(parser_, padded.data(), padded.size(),
                        padded.size() + simdjson::SIMDJSON_PADDING, number, problem);
    }
    if (isLargeDocument(body)) {
        // Its structural index must not stand beside the parse that follows.
        parser_ = simdjson::ondemand::parser();
    }
    if (!spans) {
        return std::nullopt;
    }
    // A file an earlier download wrote is written over: its pages are already there.
    if (kept_ == documents_.size()) {
        documents_.emplace_back();
    }
    Document& kept = documents_[kept_++];
    if (!kept.file && kept.memory.empty()) {
        kept.file = std::tmpfile();
    }
    if (kept.file && !written(kept.file, text)) {
        std::fclose(kept.file);
        kept.file = nullptr;
    }
    if (!kept.file) {
        platform::logLine("detalles: no temporary file takes the fixtures document; it is kept "
                          "in memory");
        kept.memory.assign(text);
    }
    return spans;
}

std::optional<std::string> DetailBodies::bytesOf(const DetailSpan& span, std::string& problem) {
    if (span.document >= kept_) {
        problem = "its document is no longer kept";
        return std::nullopt;
    }
    const Document& document = documents_[span.document];
    std::string bytes;
    // Room for the parser past the object.
    bytes.reserve(span.size + simdjson::SIMDJSON_PADDING);
    if (!document.file) {
        if (span.offset + span.size > document.memory.size()) {
            problem = "it lies past the end of its document";
            return std::nullopt;
        }
        bytes.assign(document.memory, span.offset, span.size);
        return bytes;
    }
    bytes.resize(span.size);
    if (std::fseek(document.file, static_cast<long>(span.offset), SEEK_SET) != 0 ||
        std::fread(bytes.data(), 1, span.size, document.file) != span.size) {
        problem = "its bytes cannot be read back from the temporary file";
        return std::nullopt;
    }
    return bytes;
}

void DetailBodies::readInto(Partido& partido) {
    if (!partido.detailSpan) {
        return;
    }
    const DetailSpan span = *partido.detailSpan;
    partido.detailSpan.reset();
    std::string problem;
    const std::optional<std::string> bytes = bytesOf(span, problem);
    simdjson::ondemand::document document;
    simdjson::ondemand::value fixture;
    DetailFixtureFields fields;
    // The download counted and logged the cuts already.
    SkipCount notes;
    if (bytes) {
        if (auto error =
                parser_.iterate(bytes->data(), bytes->size(), bytes->capacity()).get(document)) {
            problem = std::string("not valid JSON: ") + simdjson::error_message(error);
        } else if (auto valueError = document.get_value().get(fixture)) {
            problem = std::string("not valid JSON: ") + simdjson::error_message(valueError);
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
        std::string().swap(documents_[i].memory);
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
