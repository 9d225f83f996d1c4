#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace velmora::platform {

// A text response's body keeps at least this many bytes of spare capacity past its end, so a
// parser that reads in wide blocks can work on it where it lies.
inline constexpr std::size_t kBodyPadding = 64;

// What a request's listener receives, on the app's event loop. A transport error means that no
// complete response arrived (refused, reset, cut short, or no reply within the timeout); an
// HTTP error status is not one: its body is delivered like any other.
struct NetworkEvent {
    bool isError = false;
    std::string response = {};  // the body, for text requests
    std::string phase;          // "began" when a download's response starts, "ended" when complete
    int status = 0;             // the HTTP status, 0 when none arrived
    std::string errorText = {}; // why, when isError
    // For a download at "ended": the received bytes, in a file beside the target. The listener
    // may move it into place; whatever it leaves there is removed once it returns.
    std::filesystem::path file = {};
};

using RequestId = std::uint64_t;
using NetworkListener = std::function<void(const NetworkEvent&)>;

} // namespace velmora::platform
