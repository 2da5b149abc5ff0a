#pragma once

#include "platform/ui/Color.h"

#include <cstdint>

// The game's colours, the one list both the screens and the sprite generator
// (tools/sprites/make_sprites.py) take theirs from.
namespace mh::palette {

/// A colour from its 0xRRGGBB value, as the sprites write it.
constexpr Color hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
            alpha};
}

inline constexpr Color background = hex(0x211a14);    // INK: screen backdrops, dark outlines
inline constexpr Color panel = hex(0x3d2e1f);         // WOOD: cards and panels, opaque
inline constexpr Color dim = hex(0x000000, 0.6f);     // veils behind modal panels, HUD boxes
inline constexpr Color mud = hex(0x8c5c2e);           // MUD: quiet buttons, the ground
inline constexpr Color accent = hex(0xed8c21);        // ACCENT: titles, the main call
inline constexpr Color go = hex(0x4da33d);            // GO: play, select, claim
inline constexpr Color back = hex(0xbd3b2e);          // BACK: back, no, quit
inline constexpr Color info = hex(0x3373bd);          // INFO: rate, settings, skip
inline constexpr Color gold = hex(0xffd640);          // GOLD: coins and prices
inline constexpr Color locked = hex(0x141419, 0.78f); // the veil over a locked level
inline constexpr Color text = hex(0xffffff);          // reading text
inline constexpr Color muted = hex(0xd8cbb8);         // secondary text, hints
inline constexpr Color bar = hex(0x5ad1e6);           // figures on bars (the shop)

} // namespace mh::palette
