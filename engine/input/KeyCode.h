#pragma once
// The keys the platform reports. The device's back key arrives as Escape.

#include <optional>
#include <string_view>

namespace Engine {

/// A key of a keyboard (see the top of this header).
enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
};

/// The key's name ("Escape", "A", "Alpha1"); empty for a value that names no key.
std::string_view KeyCodeName(KeyCode key);
/// The key of a name, exactly as KeyCodeName writes it; nothing for an unknown name or "None".
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

} // namespace Engine
