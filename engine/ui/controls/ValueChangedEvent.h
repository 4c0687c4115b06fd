#pragma once
// The change event of a value control (scroll rect, scrollbar, toggle, slider): a PersistentEvent, so
// scene files bind authored calls to methods by name (each with its authored argument), plus run-time
// listeners that receive the new value. Invoke(value) makes the authored calls, then the argument-free
// listeners, then the value listeners. The control resolves the authored calls once its file is read
// (ResolveCalls), so a call that does not resolve fails the load naming the control's object.

#include <string>
#include <utility>

#include "engine/lang/Event.h"
#include "engine/lang/Exception.h"
#include "engine/object/PersistentEvent.h"
#include "engine/object/SceneObject.h"

namespace Engine::UI {

/// A persistent event whose run-time listeners take the new value (see the top of this header).
template <typename T>
class ValueChangedEvent : public PersistentEvent {
public:
    void Invoke(T value) {
        PersistentEvent::Invoke();
        valueListeners_.Raise(value);
    }

    using PersistentEvent::AddListener;
    using PersistentEvent::RemoveListener;
    void AddListener(Action<T> listener) { valueListeners_.Add(std::move(listener)); }
    void RemoveListener(const Action<T>& listener) { valueListeners_.Remove(listener); }
    /// Removes every run-time listener; the persistent calls stay.
    void RemoveAllListeners() {
        PersistentEvent::RemoveAllListeners();
        valueListeners_.Clear();
    }
    std::size_t ListenerCount() const { return PersistentEvent::ListenerCount() + valueListeners_.Count(); }

    /// The control resolves the calls itself, to name its object.
    void OnAfterDeserialise() override {}

    /// Resolves the authored calls; InvalidOperationException naming the object and the member.
    void ResolveCalls(const Ref<SceneObject>& owner, const std::string& member) {
        try {
            Resolve();
        } catch (const InvalidOperationException& e) {
            throw InvalidOperationException("the object \"" + (owner ? owner->name() : std::string()) + "\": " + member + "." + e.what());
        }
    }

private:
    Event<T> valueListeners_;
};

} // namespace Engine::UI
