/*
 * Steps behaviours from four flat lists that may change while they are being walked. Each
 * behaviour stores its index in every list, so Leave can clear its entry without a search; a
 * negative index means it is not in that list. A pass raises a counter while it walks by index,
 * and the gaps are closed by Compact only when that counter is back at zero.
 */
#include "engine/runtime/StepLists.h"

#include <exception>

#include "engine/object/Behaviour.h"
#include "engine/runtime/EngineError.h"

namespace Engine::Detail {

StepLists::List StepLists::lists_[StepLists::KindCount];

// The pass itself: the try block sits outside the loop, so the loop costs only the load, the test
// and the call; after an exception the pass resumes with the next entry.
template <StepLists::Kind K>
void StepLists::RunEntries(std::vector<Behaviour*>& entries, std::size_t end, std::string_view step) {
    std::size_t i = 0;
    Behaviour* current = nullptr;
    while (i < end) {
        try {
            for (; i < end; ++i) {
                // Read by index each time, because a step may join a behaviour and make the vector
                // reallocate.
                current = entries[i];
                if (current == nullptr) continue;
                if constexpr (K == Physics) current->PhysicsStep();
                else if constexpr (K == Frame) current->FrameStep();
                else current->AfterFrameStep();
            }
        } catch (...) {
            ReportError(std::current_exception(), current, step);
            // The exception skipped the loop's own increment; without this one the same entry
            // would run again.
            ++i;
        }
    }
}

void StepLists::Join(Behaviour& behaviour, Kind kind) {
    std::int32_t& index = behaviour.listIndex_[kind];
    if (index >= 0) return;
    List& list = lists_[kind];
    index = static_cast<std::int32_t>(list.entries.size());
    list.entries.push_back(&behaviour);
}

void StepLists::Leave(Behaviour& behaviour, Kind kind) {
    std::int32_t& index = behaviour.listIndex_[kind];
    if (index < 0) return;
    List& list = lists_[kind];
    list.entries[static_cast<std::size_t>(index)] = nullptr;
    index = -1;
    ++list.holes;
    // Between passes, keep a list that loses many members from growing without bound.
    if (list.passes == 0 && list.holes > 64 && list.holes * 2 > list.entries.size()) Compact(kind);
}

void StepLists::LeaveAll(Behaviour& behaviour) {
    for (std::uint8_t kind = 0; kind < KindCount; ++kind) Leave(behaviour, static_cast<Kind>(kind));
}

void StepLists::RunPass(Kind kind) {
    List& list = lists_[kind];
    const std::size_t end = list.entries.size();
    ++list.passes;
    switch (kind) {
    case Physics: RunEntries<Physics>(list.entries, end, StepName(kind)); break;
    case Frame: RunEntries<Frame>(list.entries, end, StepName(kind)); break;
    case AfterFrame: RunEntries<AfterFrame>(list.entries, end, StepName(kind)); break;
    default: break;
    }
    --list.passes;
    // A pass started inside a step keeps the counter above zero, so indices shift only after the
    // outermost pass of this list.
    if (list.passes == 0 && list.holes > 0) Compact(kind);
}

void StepLists::RunFirstFramePass() {
    List& list = lists_[FirstFrame];
    const std::size_t end = list.entries.size();
    ++list.passes;
    for (std::size_t i = 0; i < end; ++i) {
        Behaviour* behaviour = list.entries[i];
        if (behaviour == nullptr) continue;
        // Leaves before the step runs, so the step can join again; that new entry lies past end
        // and waits for the next pass.
        Leave(*behaviour, FirstFrame);
        behaviour->RunFirstFrameStep();
    }
    --list.passes;
    if (list.passes == 0 && list.holes > 0) Compact(FirstFrame);
}

// Cleared entries still occupy the vector: 10 entries with 3 holes count as 7.
std::size_t StepLists::Count(Kind kind) { return lists_[kind].entries.size() - lists_[kind].holes; }

void StepLists::Reset() {
    for (List& list : lists_) {
        list.entries.clear();
        list.holes = 0;
        list.passes = 0;
    }
}

void StepLists::Compact(Kind kind) {
    List& list = lists_[kind];
    std::size_t out = 0;
    for (Behaviour* behaviour : list.entries) {
        if (behaviour == nullptr) continue;
        behaviour->listIndex_[kind] = static_cast<std::int32_t>(out);
        // The write position never passes the read position, so only entries already read are
        // overwritten and the joining order is kept.
        list.entries[out++] = behaviour;
    }
    list.entries.resize(out);
    list.holes = 0;
}

std::string_view StepLists::StepName(Kind kind) {
    switch (kind) {
    case Physics: return "PhysicsStep";
    case Frame: return "FrameStep";
    case AfterFrame: return "AfterFrameStep";
    case FirstFrame: return "FirstFrameStep";
    default: return "Step";
    }
}

} // namespace Engine::Detail
