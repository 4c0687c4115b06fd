#include "framework/core/execution/UpdateCollection.h"

#include <vector>

#include "engine/log/Logger.h"

namespace Kestrune::Execution {

namespace {

// Holds the set acquired for one pass. The release applies what changed during the pass, also
// when a call threw; a failure while applying cannot leave a destructor and goes to the log.
struct PassHold {
    explicit PassHold(Collections::Generic::DeferredHashSet<UpdateDelegate>& held) : set(held) { set.Acquire(); }
    PassHold(const PassHold&) = delete;
    PassHold& operator=(const PassHold&) = delete;
    ~PassHold() {
        try {
            set.Release();
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
        }
    }
    Collections::Generic::DeferredHashSet<UpdateDelegate>& set;
};

} // namespace

void UpdateCollection::AddDelegate(const UpdateDelegate& updateDelegate) {
    delegates.Add(updateDelegate);
    ++totalDelegates;
}

void UpdateCollection::RemoveDelegate(const UpdateDelegate& updateDelegate) {
    if (delegates.Remove(updateDelegate)) ++removals;
}

void UpdateCollection::Update() {
    // The set's own walk, except that membership is only asked once something left the set during
    // the pass: until then every entry of the snapshot is still in it.
    const std::vector<UpdateDelegate> snapshot = delegates.enumerableItems();
    const PassHold hold(delegates);
    const std::uint64_t removalsAtStart = removals;
    for (const UpdateDelegate& updateDelegate : snapshot) {
        if (removals != removalsAtStart && !delegates.Contains(updateDelegate)) continue;
        if (updateDelegate() == UpdateState::Finished) RemoveDelegate(updateDelegate);
    }
    if (delegates.Count() > maxDelegates) maxDelegates = delegates.Count();
}

} // namespace Kestrune::Execution
