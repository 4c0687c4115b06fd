#pragma once
// The data an event carries to its handlers: whether a handler used it, and the selected object.

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace Engine::UI {

/// The data of a UI event (see the top of this header).
class BaseEventData {
public:
    BaseEventData() = default;
    virtual ~BaseEventData() = default;

    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    /// The event system's selected object when the event was made.
    Ref<SceneObject> selectedObject;

private:
    bool used_ = false;
};

} // namespace Engine::UI
