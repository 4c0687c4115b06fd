#include "framework/core/execution/UpdateCollection.h"

#include <exception>
#include <utility>

#include "engine/runtime/EngineError.h"
#include "framework/core/execution/UpdateExecutor.h"

namespace Kestrune::Execution {

namespace {

UpdateState CallHeldDelegate(void* target) { return (*static_cast<const UpdateDelegate*>(target))(); }

} // namespace

// Counts a pass as walking the collection; the last one out compacts it, also when a call threw.
struct UpdateCollection::PassScope {
    explicit PassScope(UpdateCollection& walked) : collection(walked) { ++collection.passes; }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;
    ~PassScope() {
        if (--collection.passes > 0) return;
        if (collection.holes > 0) collection.Compact();
        // Last: a retired call's destructor may run arbitrary code, which finds the arrays settled.
        std::vector<std::unique_ptr<UpdateDelegate>> released = std::move(collection.retired);
        collection.retired.clear();
    }
    UpdateCollection& collection;
};

std::vector<UpdateDelegate> UpdateCollection::DebugInfo::Delegates() const {
    std::vector<UpdateDelegate> registered;
    registered.reserve(static_cast<std::size_t>(owner_->Count()));
    for (const UpdateDelegate& key : owner_->keys)
        if (key) registered.push_back(key);
    return registered;
}

void UpdateCollection::AddDelegate(const UpdateDelegate& updateDelegate) {
    auto copy = std::make_unique<UpdateDelegate>(updateDelegate);
    const UpdateCall call{&CallHeldDelegate, copy.get()};
    Add(updateDelegate, call, nullptr, std::move(copy));
}

void UpdateCollection::RemoveDelegate(const UpdateDelegate& updateDelegate) { Remove(updateDelegate); }

void UpdateCollection::Update() {
    // The loop reads only the call array; an entry is read afresh at each turn since a call may
    // add entries (and so move the array).
    // A call that throws is reported and the pass goes on with the next one, so one failing call
    // cannot stop every call behind it; the try block sits outside the loop, as in the engine's steps.
    const std::size_t end = calls.size();
    bool failed = false;
    {
        const PassScope scope(*this);
        std::size_t i = 0;
        while (i < end) {
            try {
                for (; i < end; ++i) {
                    const UpdateCall call = calls[i];
                    if (!call) continue;
                    if (call() == UpdateState::Finished) Finished(i);
                }
            } catch (...) {
                failed = true;
                Engine::Detail::ReportError(std::current_exception(), nullptr, "OnUpdate");
                ++i;
            }
        }
    }
    if (!failed && Count() > maxDelegates) maxDelegates = Count();
}

void UpdateCollection::AddExecutor(UpdateExecutor& executor, UpdateCall call) {
    Add(UpdateDelegate::Bind<&UpdateExecutor::HandleUpdate>(executor), call, Engine::Ref<UpdateExecutor>(&executor), nullptr);
}

void UpdateCollection::RemoveExecutor(UpdateExecutor& executor) { Remove(UpdateDelegate::Bind<&UpdateExecutor::HandleUpdate>(executor)); }

void UpdateCollection::Add(const UpdateDelegate& key, UpdateCall call, Engine::Ref<UpdateExecutor> executor,
                           std::unique_ptr<UpdateDelegate> heldDelegate) {
    ++totalDelegates;
    const auto [entry, added] = indexOf.try_emplace(key, static_cast<std::uint32_t>(calls.size()));
    if (!added) return;
    try {
        calls.push_back(call);
        keys.push_back(key);
        executors.push_back(std::move(executor));
        held.push_back(std::move(heldDelegate));
    } catch (...) {
        calls.resize(entry->second);
        keys.resize(entry->second);
        executors.resize(entry->second);
        held.resize(entry->second);
        indexOf.erase(entry);
        throw;
    }
}

void UpdateCollection::Remove(const UpdateDelegate& key) {
    const auto entry = indexOf.find(key);
    if (entry == indexOf.end()) return;
    const std::size_t index = entry->second;
    indexOf.erase(entry);
    // A plain delegate may be the one running: a pass keeps it until it ends.
    if (passes > 0 && held[index]) retired.push_back(std::move(held[index]));
    calls[index] = UpdateCall{};
    keys[index] = nullptr;
    executors[index] = nullptr;
    held[index] = nullptr;
    ++holes;
    // Between passes, keep a collection that loses many entries from growing without bound.
    if (passes == 0 && holes > 64 && holes * 2 > calls.size()) Compact();
}

void UpdateCollection::Finished(std::size_t index) {
    // The call may have ended its own registration already.
    if (!calls[index]) return;
    if (UpdateExecutor* executor = executors[index].TryGet()) {
        executor->FinishUpdate();
        return;
    }
    // A plain call, or an executor destroyed without ending.
    const UpdateDelegate key = keys[index];
    Remove(key);
}

void UpdateCollection::Compact() noexcept {
    std::size_t out = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (!calls[i]) continue;
        if (out != i) {
            calls[out] = calls[i];
            keys[out] = std::move(keys[i]);
            executors[out] = std::move(executors[i]);
            held[out] = std::move(held[i]);
            indexOf.find(keys[out])->second = static_cast<std::uint32_t>(out);
        }
        ++out;
    }
    calls.resize(out);
    keys.resize(out);
    executors.resize(out);
    held.resize(out);
    holes = 0;
}

} // namespace Kestrune::Execution
