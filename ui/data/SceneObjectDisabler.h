#pragma once
// Keeps its scene object inactive while any holder asks for it: each Disable() gives a handle, and
// the object becomes active again when the last live handle is disposed. Handles are independent,
// so two holders hiding the same object both have to release it. The last release gives the object
// back the active state it had before the first Disable(), so an object that was already inactive
// stays so. Disposing a handle again, or after its disabler was destroyed, does nothing.

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/lang/Registry.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Kestrune::Ui {

/// Reference-counted hiding of a scene object (see the top of this header).
class SceneObjectDisabler : public Engine::Behaviour {
    ENGINE_COMPONENT(SceneObjectDisabler, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<SceneObjectDisabler>& builder) { builder.Field("id", &SceneObjectDisabler::id); }

public:
    /// One holder's request; disposing it calls back to its disabler.
    class Handle {
    public:
        explicit Handle(Engine::Ref<SceneObjectDisabler> owner) : DisposedAction(std::move(owner)) {}
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        /// Releases this holder's request once; later calls do nothing.
        void Dispose();
        bool Disposed() const { return disposed; }

        /// The disabler to call back; once the disabler is destroyed, disposing changes nothing.
        Engine::Ref<SceneObjectDisabler> DisposedAction;

    private:
        bool disposed = false;
    };

    const std::string& Id() const { return id; }
    /// Whether any handle is alive.
    bool Disabled() const { return !handleSet.empty(); }
    /// Deactivates the scene object until the returned handle (and every other one) is disposed.
    std::shared_ptr<Handle> Disable();

    /// Authored.
    std::string id;

private:
    friend class Handle;
    /// InvalidOperationException "Handle disposed twice" for a handle that is not live here.
    void OnHandleDisposed(const Handle* handle);

    /// The live handles (identities only: the holders own them).
    std::vector<const Handle*> handleSet;
    /// The object's own active flag when the first live handle was made.
    bool activeBeforeDisable = true;
};

} // namespace Kestrune::Ui
