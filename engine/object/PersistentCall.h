#pragma once
// One authored call of a PersistentEvent: a target engine object (a component, usually), the name of
// a method in its class's method table (Type::FindMethod) and the argument the call passes. Scene
// files write it as
//   {"target": {"ref": 3, "component": "Game.Door"}, "methodName": "Open", "argument": "Int", "intArgument": 2}
// Only the argument member that `argument` selects is used; the others keep their defaults.

#include <cstdint>
#include <string>

#include "engine/lang/Type.h"
#include "engine/object/Ref.h"

namespace Engine {

class Object;

/// One authored call of a PersistentEvent (see the top of this header).
struct PersistentCall {
    static void Reflect(TypeBuilder<PersistentCall>& builder);

    Ref<Object> target;
    std::string methodName;
    /// The kind of argument passed: none, or one of the members below.
    CallArgument argument = CallArgument::None;
    bool boolArgument = false;
    std::int32_t intArgument = 0;
    float floatArgument = 0.0f;
    std::string stringArgument;
    Ref<Object> objectArgument;

    /// The argument as the method receives it (null for none).
    Value ArgumentValue() const;

    friend bool operator==(const PersistentCall&, const PersistentCall&) = default;
};

} // namespace Engine
