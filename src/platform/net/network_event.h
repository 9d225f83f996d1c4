// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace velmora::platform {

// What identifies one version of a document: the server's `ETag` and `Last-Modified`, sent
// back as `If-None-Match` and `If-Modified-Since` to ask for the document only if it changed.
// An empty one is not sent.
struct Validators {
    std::string etag = {};
    std::string lastModified = {};
};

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
    // With isError: the reply may have been whole, but this device could not write it down
    // (a folder that takes no files, a full disk). Not a network failure.
    bool fileError = false;
    // For a download at "ended": the received bytes, in a file beside the target. The listener
    // may move it into place; whatever it leaves there is removed once it returns.
    std::filesystem::path file = {};
    // The response's own validators, for a later conditional request.
    Validators validators = {};
};

using RequestId = std::uint64_t;
// The listener may take what the event holds (its body, say) for its own: nothing reads the
// event after the listener returns.
using NetworkListener = std::function<void(NetworkEvent&)>;

} // namespace velmora::platform
