// SPDX-License-Identifier: MIT
// What the HTTP client reads from a response's header fields, on arbitrary bytes taken as the
// header block of a response (one "Name: value" field a line, as on the wire and as Qt hands
// them over): their size against the cap and the validators kept for a later conditional
// request. Besides surviving, whatever is kept must be fit to go back out as a request header,
// and nothing the response brought may be kept in a changed form.

#include "platform/net/response_head.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

using namespace velmora::platform;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

std::vector<HeaderField> fieldsOf(std::string_view block) {
    std::vector<HeaderField> fields;
    while (!block.empty()) {
        const std::size_t end = block.find('\n');
        const std::string_view line = block.substr(0, end);
        block = end == std::string_view::npos ? std::string_view{} : block.substr(end + 1);
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos) {
            fields.push_back({trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1))});
        }
    }
    return fields;
}

bool named(std::string_view name, std::string_view wanted) {
    if (name.size() != wanted.size()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(name[i]) != lower(wanted[i])) {
            return false;
        }
    }
    return true;
}

// The value the first field of that name carried, when it may be sent back; else nothing.
std::string_view expectedValidator(const std::vector<HeaderField>& fields, std::string_view name) {
    for (const HeaderField& field : fields) {
        if (named(field.name, name)) {
            return sendableValidator(field.value) ? field.value : std::string_view{};
        }
    }
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view block(reinterpret_cast<const char*>(data), size);
    const std::vector<HeaderField> fields = fieldsOf(block);
    const ResponseHead head = readResponseHead(fields);

    std::size_t bytes = 0;
    for (const HeaderField& field : fields) {
        bytes += field.name.size() + field.value.size() + 4;
    }
    require(head.bytes == bytes);
    for (const std::string& kept : {head.validators.etag, head.validators.lastModified}) {
        require(kept.size() <= kMaxValidatorBytes);
        require(sendableValidator(kept));
    }
    require(head.validators.etag == expectedValidator(fields, "ETag"));
    require(head.validators.lastModified == expectedValidator(fields, "Last-Modified"));
    return 0;
}
