// SPDX-License-Identifier: MIT
#pragma once

// The frame's bar heights, in screen units. The top bar draws "images/navbar.png" this tall, and
// the side menu, the squad detail and the standings screens lay their contents out below it, so
// they read its height here.
namespace velmora::style {

inline constexpr double kTopBarHeight = 125;

} // namespace velmora::style
