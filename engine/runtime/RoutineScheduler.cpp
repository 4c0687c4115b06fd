/*
 * Keeps started routines in a table by number and carries each from wait to wait. Start files an
 * entry and calls Advance, which runs the coroutine stack until it has to wait and then queues the
 * entry's number in one of three waiter lists. A resume pass empties its list, looks each number
 * up again and sends the ready ones back through Advance. Finish removes the entry but not its
 * queued number, so a pass skips numbers it no longer finds. Routines can call back in here, so
 * stopping a running one only marks it.
 */
#include "engine/runtime/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/object/Behaviour.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/EngineError.h"
#include "engine/runtime/Time.h"

namespace Engine::Detail {

namespace {

const Object* LiveOwner(const RoutineEntry& entry) {
    return entry.owner != nullptr && !entry.owner->IsDestroyed() ? entry.owner : nullptr;
}

} // namespace

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    auto entry = std::make_unique<RoutineEntry>();
    RoutineEntry* raw = entry.get();
    raw->id = nextId_++;
    raw->owner = &owner;
    raw->stack.push_back(std::move(routine));
    // Copied out because Advance may finish the routine and free the entry, which leaves raw
    // dangling.
    const std::uint64_t id = raw->id;
    entries_.emplace(id, std::move(entry));
    owned_[&owner].push_back(raw);
    Advance(*raw);
    return RoutineHandleAccess::Make(id);
}

void RoutineScheduler::Stop(Behaviour& owner, std::uint64_t id) {
    const auto it = entries_.find(id);
    if (it == entries_.end() || it->second->owner != &owner) return;
    RoutineEntry& entry = *it->second;
    // Finishing now would destroy a coroutine frame that is still executing; Advance sees the flag
    // once the routine yields and finishes it there.
    if (entry.running) entry.stopped = true;
    else Finish(entry);
}

void RoutineScheduler::StopAll(Behaviour& owner) {
    const auto found = owned_.find(&owner);
    if (found == owned_.end()) return;
    const std::vector<RoutineEntry*> owned = std::move(found->second);
    owned_.erase(found);
    for (RoutineEntry* entry : owned) {
        // Clearing the owner makes Finish skip its owned_ bookkeeping, already done above, and
        // leaves a running entry without a pointer to a behaviour that may be going away.
        entry->owner = nullptr;
        if (entry->running) entry->stopped = true;
        else Finish(*entry);
    }
}

bool RoutineScheduler::IsRunning(std::uint64_t id) {
    const auto it = entries_.find(id);
    // A routine stopped in mid-run stays in the table until Advance finishes it, yet already
    // counts as not running.
    return it != entries_.end() && !it->second->stopped;
}

// Runs the caller's predicate, which may throw, so it is reached only inside a try block: directly
// in Advance, and through Ready in Resume.
bool RoutineScheduler::ConditionMet(RoutineEntry& entry) {
    YieldInstruction& condition = entry.condition;
    switch (condition.kind()) {
    case YieldInstruction::Kind::WaitForSecondsRealtime: return Time::realtimeSinceStartupAsDouble() >= entry.until;
    case YieldInstruction::Kind::WaitUntil: return condition.Get<WaitUntil>()->predicate();
    case YieldInstruction::Kind::WaitWhile: return !condition.Get<WaitWhile>()->predicate();
    case YieldInstruction::Kind::Operation: {
        const std::shared_ptr<AsyncOperation>& operation = *condition.Get<std::shared_ptr<AsyncOperation>>();
        return operation == nullptr || operation->isDone();
    }
    default: return true;
    }
}

// Runs the top of the stack until something has to wait. If a parent yields a nested routine that
// yields NextFrame, the stack is parent, nested and the wait is Frame; when nested later ends, it
// is popped and the parent runs on in the same call. The entry may be freed by Finish before this
// returns, so callers must not touch it afterwards.
void RoutineScheduler::Advance(RoutineEntry& entry) {
    using Kind = YieldInstruction::Kind;
    entry.running = true;
    entry.wait = RoutineEntry::Wait::None;
    try {
        while (!entry.stack.empty() && !entry.stopped) {
            const bool yielded = entry.stack.back().MoveNext();
            // Checked before the yielded instruction is read, so a routine stopped by its own body
            // does not enter a new wait.
            if (entry.stopped) break;
            if (!yielded) {
                entry.stack.pop_back();
                continue;
            }
            YieldInstruction& instruction = entry.stack.back().Current();
            const Kind kind = instruction.kind();
            if (kind == Kind::Routine) {
                // The nested routine's first part runs now; the parent continues when it ends.
                Routine nested = std::move(*instruction.Get<Routine>());
                // Replaces the moved-from Routine in the parent's promise. An empty nested routine
                // is not pushed, so the parent simply continues.
                instruction = NextFrame{};
                if (nested) entry.stack.push_back(std::move(nested));
                continue;
            }
            entry.yieldFrame = Time::frameCount();
            if (kind == Kind::NextFrame) {
                entry.wait = RoutineEntry::Wait::Frame;
            } else if (kind == Kind::WaitForSeconds) {
                entry.wait = RoutineEntry::Wait::Seconds;
                // At scaled time 10.0 a wait of 0.5 gives 10.5. Ready also asks for a later frame,
                // so a wait of 0 still lasts until the next one.
                entry.until = Time::timeAsDouble() + static_cast<double>(instruction.Get<WaitForSeconds>()->seconds);
            } else if (kind == Kind::WaitForEndOfFrame) {
                entry.wait = RoutineEntry::Wait::EndOfFrame;
            } else if (kind == Kind::WaitForFixedUpdate) {
                entry.wait = RoutineEntry::Wait::Fixed;
            } else {
                if (kind == Kind::WaitForSecondsRealtime)
                    entry.until = Time::realtimeSinceStartupAsDouble() +
                                  static_cast<double>(instruction.Get<WaitForSecondsRealtime>()->seconds);
                entry.condition = std::move(instruction);
                instruction = NextFrame{};
                if (ConditionMet(entry)) {
                    entry.condition = YieldInstruction();
                    continue;
                }
                entry.wait = RoutineEntry::Wait::Condition;
            }
            break;
        }
    } catch (...) {
        // Makes the check below finish the entry even though parent routines may remain on the
        // stack.
        entry.stopped = true;
        entry.running = false;
        ReportError(std::current_exception(), LiveOwner(entry), "Routine");
    }
    entry.running = false;
    if (entry.stopped || entry.stack.empty()) {
        Finish(entry);
        return;
    }
    // During a Resume pass its list has already been emptied into a batch, so a routine that waits
    // again is left for the next pass.
    switch (entry.wait) {
    case RoutineEntry::Wait::EndOfFrame: endOfFrameWaiters_.push_back(entry.id); break;
    case RoutineEntry::Wait::Fixed: fixedWaiters_.push_back(entry.id); break;
    default: frameWaiters_.push_back(entry.id); break;
    }
}

void RoutineScheduler::Finish(RoutineEntry& entry) {
    entry.stopped = true;
    if (entry.owner != nullptr) {
        if (const auto found = owned_.find(entry.owner); found != owned_.end()) {
            std::vector<RoutineEntry*>& owned = found->second;
            const auto it = std::find(owned.begin(), owned.end(), &entry);
            if (it != owned.end()) {
                *it = owned.back();
                owned.pop_back();
            }
            if (owned.empty()) owned_.erase(found);
        }
        entry.owner = nullptr;
    }
    // Out of the table before the coroutine frames go: their destructors may call back in here.
    const auto it = entries_.find(entry.id);
    if (it == entries_.end()) return;
    std::unique_ptr<RoutineEntry> holder = std::move(it->second);
    entries_.erase(it);
    holder.reset();
}

bool RoutineScheduler::Ready(RoutineEntry& entry, std::int64_t frame) {
    switch (entry.wait) {
    // Strictly later: a routine that yielded in frame 7 is not ready in another pass of frame 7,
    // but is in frame 8.
    case RoutineEntry::Wait::Frame: return frame > entry.yieldFrame;
    case RoutineEntry::Wait::Seconds: return frame > entry.yieldFrame && Time::timeAsDouble() >= entry.until;
    case RoutineEntry::Wait::Condition: return frame > entry.yieldFrame && ConditionMet(entry);
    // End-of-frame and fixed waits have no further test; their own pass being run is the
    // condition.
    default: return true;
    }
}

void RoutineScheduler::Resume(std::vector<std::uint64_t>& waiters) {
    // Swapped out because Advance appends to the waiter lists, and growing the vector being walked
    // would invalidate the loop.
    std::vector<std::uint64_t> batch = std::exchange(waiters, {});
    std::vector<std::uint64_t> waiting;
    const std::int64_t frame = Time::frameCount();
    for (const std::uint64_t id : batch) {
        const auto it = entries_.find(id);
        if (it == entries_.end()) continue;
        RoutineEntry& entry = *it->second;
        if (entry.stopped || entry.running) continue;
        bool ready = false;
        try {
            ready = Ready(entry, frame);
        } catch (...) {
            ReportError(std::current_exception(), LiveOwner(entry), "Routine");
            Finish(entry);
            continue;
        }
        if (!ready) {
            waiting.push_back(id);
            continue;
        }
        entry.condition = YieldInstruction();
        Advance(entry);
    }
    // Those still waiting keep their order; those that began waiting during the pass come after.
    waiting.insert(waiting.end(), waiters.begin(), waiters.end());
    waiters = std::move(waiting);
}

void RoutineScheduler::ResumeFrameWaits() { Resume(frameWaiters_); }

void RoutineScheduler::ResumeEndOfFrameWaits() { Resume(endOfFrameWaiters_); }

void RoutineScheduler::ResumeFixedWaits() { Resume(fixedWaiters_); }

void RoutineScheduler::Reset() {
    owned_.clear();
    for (auto& [id, entry] : entries_) entry->owner = nullptr;
    // The table is emptied before the entries are destroyed, so a call made from a coroutine
    // frame's destructor finds none of them.
    auto dropped = std::exchange(entries_, {});
    frameWaiters_.clear();
    endOfFrameWaiters_.clear();
    fixedWaiters_.clear();
    dropped.clear();
}

} // namespace Engine::Detail
