// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace velmora::platform {

class Device;

// The address that opens the user's mail client on a new message to `to` with this subject and
// an empty body.
std::string mailtoUrl(const std::string& to, const std::string& subject);

// The e-mail editor: hands the new message over to the desktop's mail client.
void composeMail(Device& device, const std::string& to, const std::string& subject);

} // namespace velmora::platform
