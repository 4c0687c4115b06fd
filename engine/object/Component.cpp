#include "engine/object/Component.h"

#include <algorithm>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace Engine {

Ref<Transform> Component::transform() const { return Owner().transform(); }

std::string Component::name() const { return sceneObject_ != nullptr ? sceneObject_->name() : Object::name(); }

void Component::SetName(std::string name) { sceneObject().Get()->SetName(std::move(name)); }

bool Component::CompareTag(std::string_view tag) const { return Owner().CompareTag(tag); }

void Component::DestroyNow() {
    destroying_ = true;
    BeginDestruction();
    RunDestructionStep();
    if (sceneObject_ != nullptr) {
        // A destroyed component keeps answering its last name (error reports ask for it).
        name_ = sceneObject_->name_;
        std::erase(sceneObject_->components_, this);
    }
    sceneObject_ = nullptr;
    Detail::ObjectTable::Kill(*this);
}

} // namespace Engine
