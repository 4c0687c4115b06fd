#pragma once
// An event with two kinds of listener, called in this order by Invoke():
//   - persistent calls, authored in scene files (stored member "persistentCalls", see PersistentCall):
//     each names a target engine object, a method of its class's method table and an argument;
//   - run-time listeners added by code (AddListener), with Engine::Event's semantics: duplicates
//     kept, removing takes the last equal one, a raise walks a snapshot.
// When a file is read, every persistent call is resolved against the method table at once; a call
// without a target, or whose target's class has no such method for its argument, fails the load
// naming the file, the member, the target object and the method. A target destroyed since is skipped.
// Invoke walks a snapshot of both lists, so a call may change or destroy the event it came from.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/object/PersistentCall.h"
#include "engine/scene/ISerialisationCallbackReceiver.h"

namespace Engine {

class Method;

/// An event of authored calls by name and run-time listeners (see the top of this header).
class PersistentEvent : public Reflected, public ISerialisationCallbackReceiver {
    ENGINE_REFLECTED(PersistentEvent, Reflected)
    static void Reflect(TypeBuilder<PersistentEvent>& builder);

public:
    PersistentEvent() = default;

    /// Calls the persistent calls in order, then the run-time listeners. An exception of a call
    /// propagates (the later ones are not made). InvalidOperationException for a live target's call
    /// that does not resolve (only calls added by code can get this far).
    void Invoke();

    void AddListener(Action<> listener) { listeners_.Add(std::move(listener)); }
    void RemoveListener(const Action<>& listener) { listeners_.Remove(listener); }
    /// Removes the run-time listeners; the persistent calls stay.
    void RemoveAllListeners() { listeners_.Clear(); }
    std::size_t ListenerCount() const { return listeners_.Count(); }

    /// Appends a persistent call (code that builds what a file would hold); it is resolved when first made.
    void AddPersistentCall(PersistentCall call);
    std::size_t GetPersistentEventCount() const { return persistentCalls_.size(); }
    const PersistentCall& GetPersistentCall(std::size_t index) const { return persistentCalls_.at(index); }
    const std::string& GetPersistentMethodName(std::size_t index) const { return persistentCalls_.at(index).methodName; }
    Ref<Object> GetPersistentTarget(std::size_t index) const { return persistentCalls_.at(index).target; }

    /// Resolves every persistent call against its target's method table; InvalidOperationException
    /// naming the call, the target object and the method for the first that does not resolve.
    void Resolve();
    /// Resolves one call: its method, or InvalidOperationException as Resolve.
    const Method* ResolveCall(std::size_t index) const;

    void OnBeforeSerialise() override {}
    /// Resolves the calls just read, so that a bad one fails the load of its file.
    void OnAfterDeserialise() override { Resolve(); }

private:
    std::vector<PersistentCall> persistentCalls_;
    /// The method of each persistent call; null until resolved (shorter than persistentCalls_ after additions).
    std::vector<const Method*> methods_;
    Event<> listeners_;
};

} // namespace Engine
