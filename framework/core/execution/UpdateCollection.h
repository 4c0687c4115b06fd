#pragma once
// The registered calls of one kind and their pass, laid out as the engine's step lists: a dense
// array of calls that a pass walks up to the length it had when the pass began, so calls added
// during a pass wait for the next one. Leaving clears the entry in place (a hole the pass skips)
// and the array is compacted once no pass is walking it; a call removed before its turn is
// therefore skipped. A call that throws is reported (the engine's error list and log, once per
// throw) and stays registered, and the pass goes on with the next call; a pass in which a call
// threw leaves the high-water mark alone.
//
// An entry is the call itself as a function and its target (UpdateCall), so a pass makes one
// indirect call per entry and reads nothing else. An executor's entry calls its owner's method
// directly and reaches the executor only when that call answers Finished. A plain delegate is kept
// on the heap, and one removed during a pass is kept until the pass ends, since it may be the one
// running.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/object/Ref.h"
#include "framework/core/enginewrapper/EngineDataObject.h"
#include "framework/core/execution/UpdateDelegate.h"

namespace Kestrune::Execution {

class UpdateExecutor;

/// The registered calls of one kind and their pass (see the top of this header).
class UpdateCollection : public EngineWrapper::EngineDataObject {
    ENGINE_REFLECTED(UpdateCollection, EngineWrapper::EngineDataObject)

public:
    /// A diagnostic view of a collection.
    class DebugInfo {
    public:
        /// Shows that collection.
        explicit DebugInfo(const UpdateCollection& owner) : owner_(&owner) {}
        /// The largest count after a pass.
        int MaxDelegates() const { return owner_->maxDelegates; }
        /// The number of additions, duplicates included.
        int TotalDelegates() const { return owner_->totalDelegates; }
        /// The registered delegates in pass order (an executor's is bound to its HandleUpdate).
        std::vector<UpdateDelegate> Delegates() const;
        /// Whether a pass is walking the collection now.
        bool IsWalking() const { return owner_->passes > 0; }

    private:
        const UpdateCollection* owner_;
    };

    /// Adds a call that leaves the collection once it answers Finished (a duplicate is not added
    /// twice but still counts in the total).
    void AddDelegate(const UpdateDelegate& updateDelegate);
    /// Removes a call (an equal delegate).
    void RemoveDelegate(const UpdateDelegate& updateDelegate);
    /// One pass: every registered call once; those answering Finished leave the collection.
    void Update();
    /// The number of registered calls.
    int Count() const { return static_cast<int>(calls.size() - holes); }

private:
    friend class EngineAsyncExecution;
    struct PassScope;

    // An executor's registration: `call` is made in every pass, the executor is reached when it
    // answers Finished; the entry is known by the executor's HandleUpdate binding.
    void AddExecutor(UpdateExecutor& executor, UpdateCall call);
    void RemoveExecutor(UpdateExecutor& executor);

    void Add(const UpdateDelegate& key, UpdateCall call, Engine::Ref<UpdateExecutor> executor, std::unique_ptr<UpdateDelegate> held);
    void Remove(const UpdateDelegate& key);
    void Finished(std::size_t index);
    void Compact() noexcept;

    // Parallel arrays: `calls` is all a pass reads until a call answers Finished. A hole is a null
    // call and an empty key.
    std::vector<UpdateCall> calls;
    std::vector<UpdateDelegate> keys;
    std::vector<Engine::Ref<UpdateExecutor>> executors;
    // A plain delegate's own copy, the target of its call.
    std::vector<std::unique_ptr<UpdateDelegate>> held;
    std::unordered_map<UpdateDelegate, std::uint32_t> indexOf;
    // Plain delegates removed while a pass walks: kept until no pass does.
    std::vector<std::unique_ptr<UpdateDelegate>> retired;
    std::size_t holes = 0;
    std::int32_t passes = 0;

    int maxDelegates = 0;
    int totalDelegates = 0;
};

} // namespace Kestrune::Execution
