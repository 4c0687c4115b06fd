#pragma once
// The hidden behaviour under the persistent root on which all update registrations run. The
// engine calls it every frame, after every frame and at every physics step; each call runs the
// pass of the matching kind (Update, LateUpdate, FixedUpdate), whose collection is made on first
// use of the kind and lives as long as this behaviour. An exception from a registered call ends
// that pass and reaches the engine's error reporting.
//
// Routines run here only through routine executors: the engine's own routine operations are
// refused on this behaviour. Each running routine executor has an entry in routinesByExecutor
// from the end of its routine's first part (unless it ended there) until it ends.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/RoutineHandle.h"
#include "framework/core/collections/DeferredDictionary.h"
#include "framework/core/execution/UpdateCollection.h"
#include "framework/core/execution/UpdateDelegate.h"
#include "framework/core/execution/UpdateType.h"

namespace Kestrune::Execution {

class RoutineExecutor;
class UpdateExecutor;

/// The behaviour that runs the update registry's passes (see the top of this header).
class EngineAsyncExecution : public Engine::Behaviour {
    ENGINE_COMPONENT(EngineAsyncExecution, Engine::Behaviour)

public:
    /// A diagnostic view of the hidden behaviour.
    class DebugInfo {
    public:
        /// Shows that behaviour.
        explicit DebugInfo(EngineAsyncExecution& owner) : owner_(&owner) {}
        /// The diagnostic view of the collection of that kind; false when the kind has none yet.
        bool TryGetDebugInfoForUpdateType(UpdateType type, std::optional<UpdateCollection::DebugInfo>& info) const;
        /// The largest number of routines running at once.
        std::int32_t MaxConcurrentRoutines() const { return owner_->maxConcurrentRoutines; }
        /// The number of routines ever started.
        std::int32_t TotalSpawnedRoutines() const { return owner_->totalSpawnedRoutines; }
        /// The routine executors running now.
        std::vector<Engine::Ref<RoutineExecutor>> RoutineExecutors() const;

    private:
        EngineAsyncExecution* owner_;
    };

    /// Made by HierarchyHelper::GetChildOfKestruneRoot under the persistent root.
    EngineAsyncExecution();
    ~EngineAsyncExecution() override;

    /// Adds a call to the pass of that kind (made from the next pass on).
    void AddUpdateDelegate(const UpdateDelegate& updateDelegate, UpdateType updateType);
    /// Removes a call (an equal delegate) from the pass of that kind.
    void RemoveUpdateDelegate(const UpdateDelegate& updateDelegate, UpdateType updateType);

    /// Starts the executor's stepping routine here (its first part runs at once) and, unless the
    /// executor ended during that part, records the routine for it.
    Engine::RoutineHandle CreateRoutineForExecutor(Engine::Routine enumerator, RoutineExecutor& executor);
    /// Stops the executor's routine when it is executing and forgets it; nothing without an entry.
    void CancelRoutineExecutor(const Engine::Ref<RoutineExecutor>& executor);

    /// Refused (NotSupportedException): routines run here only through routine executors.
    Engine::RoutineHandle StartRoutine(Engine::Routine routine);
    /// Refused (NotSupportedException).
    void StopRoutine(const Engine::RoutineHandle& handle);
    /// Refused (NotSupportedException).
    void StopAllRoutines();

protected:
    /// The pass of the every-frame kind.
    void FrameStep() override;
    /// The pass of the after-frame kind.
    void AfterFrameStep() override;
    /// The pass of the physics kind.
    void PhysicsStep() override;
    /// Destroys the collections, which live as long as this behaviour.
    void DestructionStep() override;

private:
    friend class UpdateExecutor;

    // An update executor's registration: its call joins the pass of that kind directly.
    void AddUpdateExecutor(UpdateExecutor& executor, UpdateCall call, UpdateType updateType);
    void RemoveUpdateExecutor(UpdateExecutor& executor, UpdateType updateType);
    UpdateCollection& CollectionOf(UpdateType updateType);
    UpdateCollection* FindCollection(UpdateType updateType) const;
    void RunPass(UpdateType updateType);

    std::map<UpdateType, Engine::Ref<UpdateCollection>> collectionsByType;
    Collections::Generic::DeferredDictionary<Engine::Ref<RoutineExecutor>, Engine::RoutineHandle> routinesByExecutor;
    std::int32_t maxConcurrentRoutines = 0;
    std::int32_t totalSpawnedRoutines = 0;
};

} // namespace Kestrune::Execution
