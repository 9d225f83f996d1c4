// SPDX-License-Identifier: MIT
#include "platform/net/response_head.h"

#include <algorithm>

namespace velmora::platform {
namespace {

constexpr std::size_t kFieldFraming = 4; // ": " and "\r\n"

bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

} // namespace

bool sendableValidator(std::string_view validator) {
    return validator.size() <= kMaxValidatorBytes &&
           std::none_of(validator.begin(), validator.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               return byte < 0x20 || byte == 0x7f;
           });
}

ResponseHead readResponseHead(std::span<const HeaderField> fields) {
    ResponseHead head;
    bool seenTag = false;
    bool seenDate = false;
    for (const HeaderField& field : fields) {
        head.bytes += field.name.size() + field.value.size() + kFieldFraming;
        const bool tag = sameName(field.name, "ETag");
        const bool date = sameName(field.name, "Last-Modified");
        // The first of a repeated field counts, as for any single-valued header.
        if ((!tag || seenTag) && (!date || seenDate)) {
            continue;
        }
        (tag ? seenTag : seenDate) = true;
        if (!sendableValidator(field.value)) {
            head.refusedValidator =
                std::string(tag ? "ETag" : "Last-Modified") + " of " +
                std::to_string(field.value.size()) + " bytes not kept: longer than " +
                std::to_string(kMaxValidatorBytes) + " bytes or with a control character";
            continue;
        }
        (tag ? head.validators.etag : head.validators.lastModified) = std::string(field.value);
    }
    return head;
}

} // namespace velmora::platform
