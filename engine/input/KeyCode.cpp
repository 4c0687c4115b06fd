/*
 * Translates between key codes and their names by scanning one constant table, kNames, from either
 * side. Since both directions read the same entries, a name produced by one is understood by the
 * other.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <utility>

namespace Engine {

namespace {

using Entry = std::pair<std::string_view, KeyCode>;

// KeyCode::None has no entry, which is why both lookups treat it as unknown. The array's size is
// deduced from the list, so a new key needs just its own entry, and names and codes must stay
// unique because the first match wins.
constexpr std::array kNames{
    Entry{"Backspace", KeyCode::Backspace}, Entry{"Tab", KeyCode::Tab},
    Entry{"Return", KeyCode::Return},       Entry{"Escape", KeyCode::Escape},
    Entry{"Space", KeyCode::Space},         Entry{"Alpha0", KeyCode::Alpha0},
    Entry{"Alpha1", KeyCode::Alpha1},       Entry{"Alpha2", KeyCode::Alpha2},
    Entry{"Alpha3", KeyCode::Alpha3},       Entry{"Alpha4", KeyCode::Alpha4},
    Entry{"Alpha5", KeyCode::Alpha5},       Entry{"Alpha6", KeyCode::Alpha6},
    Entry{"Alpha7", KeyCode::Alpha7},       Entry{"Alpha8", KeyCode::Alpha8},
    Entry{"Alpha9", KeyCode::Alpha9},       Entry{"A", KeyCode::A},
    Entry{"B", KeyCode::B},                 Entry{"C", KeyCode::C},
    Entry{"D", KeyCode::D},                 Entry{"E", KeyCode::E},
    Entry{"F", KeyCode::F},                 Entry{"G", KeyCode::G},
    Entry{"H", KeyCode::H},                 Entry{"I", KeyCode::I},
    Entry{"J", KeyCode::J},                 Entry{"K", KeyCode::K},
    Entry{"L", KeyCode::L},                 Entry{"M", KeyCode::M},
    Entry{"N", KeyCode::N},                 Entry{"O", KeyCode::O},
    Entry{"P", KeyCode::P},                 Entry{"Q", KeyCode::Q},
    Entry{"R", KeyCode::R},                 Entry{"S", KeyCode::S},
    Entry{"T", KeyCode::T},                 Entry{"U", KeyCode::U},
    Entry{"V", KeyCode::V},                 Entry{"W", KeyCode::W},
    Entry{"X", KeyCode::X},                 Entry{"Y", KeyCode::Y},
    Entry{"Z", KeyCode::Z},                 Entry{"Delete", KeyCode::Delete},
    Entry{"UpArrow", KeyCode::UpArrow},     Entry{"DownArrow", KeyCode::DownArrow},
    Entry{"RightArrow", KeyCode::RightArrow}, Entry{"LeftArrow", KeyCode::LeftArrow},
};

} // namespace

// The returned view points at a string literal from the table, so it stays valid for the whole
// run.
std::string_view KeyCodeName(KeyCode key) {
    for (const auto& [name, code] : kNames)
        if (code == key) return name;
    return {};
}

// Compares the whole name, case included: "Escape" gives KeyCode::Escape, "escape" gives nothing.
std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (const auto& [known, code] : kNames)
        if (known == name) return code;
    return std::nullopt;
}

} // namespace Engine
