/*
 * Answers component queries from the class list stored with the template, without instantiating
 * it.
 */
#include "engine/scene/SceneObjectTemplate.h"

#include "engine/lang/Type.h"

namespace Engine {

bool SceneObjectTemplate::HasComponent(const Type& type) const {
    for (const Type* component : info_.componentTypes)
        if (type.IsAssignableFrom(*component)) return true;
    return false;
}

} // namespace Engine
