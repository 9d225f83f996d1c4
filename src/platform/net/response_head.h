// SPDX-License-Identifier: MIT
#pragma once

#include "platform/net/network_event.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmora::platform {

// The most header bytes a response may bring. A feed's headers take a few hundred bytes; past
// this the request ends at once instead of holding the download (or the timeout) hostage.
inline constexpr std::size_t kMaxResponseHeaderBytes = 64 * 1024;
// The longest validator kept and sent back. Real ones are a hash or a date; a longer one would
// go back out with every refresh.
inline constexpr std::size_t kMaxValidatorBytes = 1024;

struct HeaderField {
    std::string_view name;
    std::string_view value;
};

// What the client reads from a response's header fields, whoever parsed them.
struct ResponseHead {
    // The fields as sent, each counted as "name: value" and its line end.
    std::size_t bytes = 0;
    // Only the validators that may go back out in a later request.
    Validators validators = {};
    // Why a validator the response carried was left out, for the log.
    std::optional<std::string> refusedValidator = std::nullopt;
};

ResponseHead readResponseHead(std::span<const HeaderField> fields);

// A validator goes back out as a request header: at most kMaxValidatorBytes, and no control
// character that could end that header early.
bool sendableValidator(std::string_view validator);

} // namespace velmora::platform
