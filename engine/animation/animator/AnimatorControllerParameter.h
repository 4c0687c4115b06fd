#pragma once
// One parameter of an animator controller: its name, kind and default value.

#include <cstdint>
#include <string>

namespace Engine {

template <typename T>
class TypeBuilder;

/// The kind of an animator parameter. A trigger is a bool that a transition using it resets.
enum class AnimatorControllerParameterType : std::uint8_t { Float, Int, Bool, Trigger };

/// One parameter of an animator controller (see the top of this header).
struct AnimatorControllerParameter {
    static void Reflect(TypeBuilder<AnimatorControllerParameter>& builder);

    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    std::int32_t defaultInt = 0;
    /// Bools and triggers.
    bool defaultBool = false;

    /// StringToHash(name).
    std::int32_t nameHash() const;

    friend bool operator==(const AnimatorControllerParameter&, const AnimatorControllerParameter&) = default;
};

} // namespace Engine
