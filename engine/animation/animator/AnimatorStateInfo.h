#pragma once
// What an animator tells of the current state of one layer.

#include <cstdint>
#include <string_view>

namespace Engine {

/// The current state of one animator layer. Empty (no state) for an animator without a controller.
struct AnimatorStateInfo {
    /// StringToHash of "<layer name>.<state name>".
    std::int32_t fullPathHash = 0;
    /// StringToHash of the state's name.
    std::int32_t shortNameHash = 0;
    /// Time in the state in plays: 0 at its start, 1 at its end; it goes on past 1 (a looping state
    /// counts its loops in the whole part, a state played once holds its end pose).
    float normalizedTime = 0.0f;
    /// Seconds of one play at speed 1.
    float length = 0.0f;
    /// The state's own speed.
    float speed = 0.0f;
    bool loop = false;
    /// False for the empty info (no controller, no such layer).
    bool valid = false;

    /// Whether the state is the one named: by its name or as "<layer name>.<state name>".
    bool IsName(std::string_view name) const;
};

} // namespace Engine
