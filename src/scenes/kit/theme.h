#pragma once

#include "engine/ui/shape.h"

namespace lumora::theme {

inline constexpr Color kPage = Color::Hex(0xF6F4FB);
inline constexpr Color kCard = kWhite;
inline constexpr Color kLine = Color::Hex(0xE6E2F3);
inline constexpr Color kText = Color::Hex(0x2B2640);
inline constexpr Color kQuietText = Color::Hex(0x6F6987);

inline constexpr Color kAction = Color::Hex(0x6C4DF6);
inline constexpr Color kReward = Color::Hex(0xFFC24B);
inline constexpr Color kDone = Color::Hex(0x17B890);
inline constexpr Color kAlert = Color::Hex(0xFF6B6B);
inline constexpr Color kSoftAction = Color::Hex(0xE6DFFF);
inline constexpr Color kSoftReward = Color::Hex(0xFFE9C0);

// The player's two choices for the cells of the selected colour.
inline constexpr Color kBlueHighlight = Color::Hex(0xA9D2FB);
inline constexpr Color kPinkHighlight = Color::Hex(0xFFBBD9);

// Behind a modal popup.
inline constexpr Color kDim = kText.WithAlpha(0.6f);
inline constexpr Shadow kShadow{kText.WithAlpha(0.1f), 16, 6};

// Type sizes.
inline constexpr float kCaption = 34;
inline constexpr float kLabel = 40;
inline constexpr float kHeading = 44;
inline constexpr float kTitle = 72;

inline constexpr float kCardRadius = 44;
inline constexpr float kMargin = 32;
inline constexpr float kButtonHeight = 126;
inline constexpr float kRoundButton = 108;
inline constexpr float kTopBarHeight = 180;
// The strip along the bottom that belongs to the banner.
inline constexpr float kBannerHeight = 150;

}  // namespace lumora::theme
