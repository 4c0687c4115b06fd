#pragma once
// A reference from an asset to an object of a scene: a name looked up in the playing director's
// table, else the default value. Untyped here (one registry record for every use); Resolve<T>
// gives the object as the class the caller expects, empty when it is missing, destroyed or not a T.

#include <string>

#include "engine/animation/timeline/IExposedPropertyTable.h"
#include "engine/object/Ref.h"

namespace Engine {

template <typename T>
class TypeBuilder;

/// A scene-object reference resolved through an IExposedPropertyTable (see the top of this header).
struct ExposedReference {
    static void Reflect(TypeBuilder<ExposedReference>& builder);

    std::string exposedName;
    Ref<Object> defaultValue;

    template <typename T>
    Ref<T> Resolve(const IExposedPropertyTable& resolver) const {
        bool found = false;
        if (!exposedName.empty()) {
            Ref<Object> value = resolver.GetReferenceValue(exposedName, found);
            if (found) return value.template As<T>();
        }
        return defaultValue.template As<T>();
    }
};

} // namespace Engine
