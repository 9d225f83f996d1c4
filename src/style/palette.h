// SPDX-License-Identifier: MIT
#pragma once

// The one set of colours of the app. The screens paint their texts and bars with these and the
// pictures tool draws every image from them, so a bar drawn by a screen and a band drawn into a
// picture never disagree. Plain fractions of full intensity, as the screens use them.
namespace velmora::style {

struct Colour {
    float r, g, b;
};

// Surfaces, darkest first.
inline constexpr Colour kBackgroundDeep{0.05f, 0.07f, 0.10f};
inline constexpr Colour kBackground{0.08f, 0.11f, 0.15f};
inline constexpr Colour kBarSlate{0.15f, 0.2f, 0.25f};
inline constexpr Colour kRowSurface{0.11f, 0.15f, 0.19f};
inline constexpr Colour kRowPressed{0.17f, 0.24f, 0.31f};
inline constexpr Colour kHairline{0.24f, 0.30f, 0.37f};

// Texts.
inline constexpr Colour kWhite{1.f, 1.f, 1.f};
inline constexpr Colour kLightGrey{0.7f, 0.73f, 0.75f};
inline constexpr Colour kGrey{0.55f, 0.59f, 0.63f};
inline constexpr Colour kGreyBlue{0.67f, 0.73f, 0.78f};
inline constexpr Colour kHeaderLight{0.85f, 0.88f, 0.9f};
inline constexpr Colour kHeaderLighter{0.83f, 0.88f, 0.9f};
inline constexpr Colour kBrightest{0.9f, 0.93f, 0.95f};

// Accents.
inline constexpr Colour kTabGreen{0.1f, 0.79f, 0.44f};
inline constexpr Colour kAccentBlue{0.18f, 0.53f, 0.92f};
inline constexpr Colour kLightBlue{0.4f, 0.7f, 0.9f};
inline constexpr Colour kPinkishRed{0.95f, 0.42f, 0.52f};
inline constexpr Colour kLiveRed{0.93f, 0.22f, 0.27f};
inline constexpr Colour kGold{0.98f, 0.79f, 0.22f};

// Standings zones (bands and legend squares).
inline constexpr Colour kZoneGreen{0.f, 0.69f, 0.34f};
inline constexpr Colour kZoneAmber{0.98f, 0.74f, 0.12f};
inline constexpr Colour kZoneRed{0.8f, 0.19f, 0.34f};

// The dark film laid over the screen while the feed downloads or the side menu is open.
inline constexpr float kDimmingAlpha = 0.75f;

} // namespace velmora::style
