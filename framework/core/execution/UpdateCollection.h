#pragma once

#include <cstdint>

#include "framework/core/collections/DeferredHashSet.h"
#include "framework/core/enginewrapper/EngineDataObject.h"
#include "framework/core/execution/UpdateDelegate.h"

namespace Kestrune::Execution {

/// The registered calls of one kind and their pass. The pass walks a snapshot of the set: calls
/// added during it wait for the next pass, a call removed before its turn is skipped, and a call
/// that throws ends the pass (the set is released all the same and the call stays registered).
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
        /// The number of AddDelegate calls, duplicates included.
        int TotalDelegates() const { return owner_->totalDelegates; }
        /// The set itself.
        const Collections::Generic::DeferredHashSet<UpdateDelegate>& Delegates() const { return owner_->delegates; }

    private:
        const UpdateCollection* owner_;
    };

    /// Adds a call (a duplicate is not added twice but still counts in the total).
    void AddDelegate(const UpdateDelegate& updateDelegate);
    /// Removes a call (an equal delegate).
    void RemoveDelegate(const UpdateDelegate& updateDelegate);
    /// One pass: every registered call once; those answering Finished leave the set.
    void Update();

private:
    Collections::Generic::DeferredHashSet<UpdateDelegate> delegates;
    int maxDelegates = 0;
    int totalDelegates = 0;
    // Removals so far: a pass asks for membership only once this has moved.
    std::uint64_t removals = 0;
};

} // namespace Kestrune::Execution
