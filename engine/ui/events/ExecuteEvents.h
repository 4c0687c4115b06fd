#pragma once
// Sends an event to the handlers of one object (Execute), or bubbles it to the nearest object up the
// hierarchy that has a handler (ExecuteHierarchy, GetEventHandler). The handlers of an object are
// taken before any is called, so a handler may add, remove or destroy components; one destroyed by
// an earlier handler is skipped.

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine::UI {

/// Event delivery to handlers (see the top of this header).
class ExecuteEvents {
public:
    ExecuteEvents() = delete;

    /// Whether a component takes events of a handler kind now.
    template <typename Handler>
    static bool IsLiveHandler(Component& component) {
        if (dynamic_cast<Handler*>(&component) == nullptr) return false;
        auto* behaviour = dynamic_cast<Behaviour*>(&component);
        return behaviour == nullptr || behaviour->isActiveAndEnabled();
    }

    /// Whether an object has a live handler of a kind.
    template <typename Handler>
    static bool CanHandleEvent(const Ref<SceneObject>& target) {
        if (!target || !target->activeInHierarchy()) return false;
        for (const Ref<Component>& component : target->GetComponents<Component>())
            if (component && IsLiveHandler<Handler>(*component)) return true;
        return false;
    }

    /// Calls `call(handler)` on every live handler of the object; whether there was one.
    template <typename Handler, typename Call>
    static bool Execute(const Ref<SceneObject>& target, Call&& call) {
        if (!target || !target->activeInHierarchy()) return false;
        std::vector<Ref<Component>> handlers;
        for (const Ref<Component>& component : target->GetComponents<Component>())
            if (component && IsLiveHandler<Handler>(*component)) handlers.push_back(component);
        for (const Ref<Component>& handler : handlers) {
            if (!handler || !IsLiveHandler<Handler>(*handler)) continue;
            call(*dynamic_cast<Handler*>(handler.Get()));
        }
        return !handlers.empty();
    }

    /// The object at or nearest above `root` with a live handler of a kind (empty without one).
    template <typename Handler>
    static Ref<SceneObject> GetEventHandler(const Ref<SceneObject>& root) {
        if (!root) return {};
        for (Ref<Transform> at = root->transform(); at; at = at->parent())
            if (CanHandleEvent<Handler>(at->sceneObject())) return at->sceneObject();
        return {};
    }

    /// Execute on the nearest object at or above `root` with a handler; that object, or empty.
    template <typename Handler, typename Call>
    static Ref<SceneObject> ExecuteHierarchy(const Ref<SceneObject>& root, Call&& call) {
        const Ref<SceneObject> target = GetEventHandler<Handler>(root);
        if (target) Execute<Handler>(target, call);
        return target;
    }
};

} // namespace Engine::UI
