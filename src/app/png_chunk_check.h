// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora::app {

// Why `bytes` are not a whole PNG file, or nothing when they are: the signature, then chunks
// whose lengths fit the file and whose CRCs match, IHDR first, at least one IDAT and IEND last.
// It reads no pixel data, so it costs a CRC pass instead of a decode; a cut or damaged transfer
// fails it, since every chunk carries the CRC of its bytes.
std::optional<std::string> refuseBrokenPng(std::string_view bytes);

} // namespace velmora::app
