#pragma once

#include <cstddef>

namespace gridhold::engine {

enum class MouseButton { Left, Right, Middle };
inline constexpr std::size_t MouseButtonCount = 3;

// Keyboard keys the game reads (desktop testing aids, cheats, the screenshot key).
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Backspace, Tab, Left, Right, Up, Down,
    Count
};
inline constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Count);

} // namespace gridhold::engine
