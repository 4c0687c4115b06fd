#include "engine/object/Component.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "engine/object/SceneObject.h"
#include "engine/object/StructureChanges.h"
#include "engine/object/Transform.h"

namespace Engine {

namespace {

// The names of destroyed components whose memory is not yet freed; a live component reads its
// scene object's name, so components carry no name of their own.
std::unordered_map<const Component*, std::string>& LastNames() {
    // Never destroyed: components freed during static destruction still look here.
    static auto* const names = new std::unordered_map<const Component*, std::string>();
    return *names;
}

} // namespace

Component::~Component() {
    if (!LastNames().empty()) LastNames().erase(this);
}

Ref<Transform> Component::transform() const { return Owner().transform(); }

std::string Component::name() const {
    if (sceneObject_ != nullptr) return sceneObject_->name();
    const auto found = LastNames().find(this);
    return found != LastNames().end() ? found->second : std::string();
}

void Component::KeepLastName(const std::string& name) { LastNames()[this] = name; }

void Component::SetName(std::string name) { sceneObject().Get()->SetName(std::move(name)); }

bool Component::CompareTag(std::string_view tag) const { return Owner().CompareTag(tag); }

void Component::DestroyNow() {
    destroying_ = true;
    BeginDestruction();
    RunDestructionStep();
    if (sceneObject_ != nullptr) {
        // A destroyed component keeps answering its last name (error reports ask for it).
        KeepLastName(sceneObject_->name_);
        std::erase(sceneObject_->components_, this);
        ++Detail::structureChanges;
    }
    sceneObject_ = nullptr;
    Detail::ObjectTable::Kill(*this);
}

} // namespace Engine
