// SPDX-License-Identifier: MIT
#include "app/png_chunk_check.h"

#include <cstdint>
#include <zlib.h>

namespace velmora::app {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kHeaderLength = 13;
// The format caps a chunk's length at 2^31 - 1.
constexpr std::uint32_t kMaxChunkLength = 0x7fffffffu;

// Callers make sure four bytes exist from `at`. The cast to an unsigned byte keeps values from
// 0x80 up from sign-extending: 00 00 00 0D reads as 13.
std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[at + i]); };
    return std::uint32_t{byte(0)} << 24 | std::uint32_t{byte(1)} << 16 |
           std::uint32_t{byte(2)} << 8 | std::uint32_t{byte(3)};
}

std::uint32_t crcOf(std::string_view bytes) {
    // zlib takes lengths as uInt; a chunk is at most 2^31 - 1 bytes plus its type, which fits.
    return static_cast<std::uint32_t>(crc32(crc32(0L, Z_NULL, 0),
                                            reinterpret_cast<const Bytef*>(bytes.data()),
                                            static_cast<uInt>(bytes.size())));
}

} // namespace

std::optional<std::string> refuseBrokenPng(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) {
        return std::string("it does not start with the PNG signature");
    }
    std::size_t at = kSignature.size();
    bool first = true;
    bool sawData = false;
    while (at < bytes.size()) {
        // A frame takes 12 bytes besides its data: length, type and CRC, four each. With fewer
        // left, the reads below would leave the buffer and the subtraction for the data would
        // wrap.
        if (bytes.size() - at < 12) {
            return "it ends inside a chunk's frame at byte " + std::to_string(at);
        }
        const std::uint32_t length = bigEndian32(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > kMaxChunkLength || bytes.size() - at - 12 < length) {
            return "its " + std::string(type) + " chunk at byte " + std::to_string(at) +
                   " runs past the end of the file";
        }
        const std::uint32_t stored = bigEndian32(bytes, at + 8 + length);
        // The CRC covers type and data but not the length field, hence the start at `at` + 4.
        if (crcOf(bytes.substr(at + 4, 4 + length)) != stored) {
            return "its " + std::string(type) + " chunk at byte " + std::to_string(at) +
                   " fails its CRC";
        }
        if (first && (type != "IHDR" || length != kHeaderLength)) {
            return std::string("its first chunk is not a header");
        }
        first = false;
        sawData = sawData || type == "IDAT";
        // With IHDR at byte 8 and 13 data bytes, the next chunk starts at 8 + 12 + 13 = 33.
        at += 12 + length;
        if (type == "IEND") {
            if (!sawData) {
                return std::string("it has no image data");
            }
            return std::nullopt;
        }
    }
    return std::string("it has no end chunk");
}

} // namespace velmora::app
