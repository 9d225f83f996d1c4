// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace velmora::feedgen {

// Where a server listens, as the system reports it after binding.
struct ListenAddress {
    std::string host; // numeric, an IPv6 one in brackets
    int port = 0;
};

} // namespace velmora::feedgen
