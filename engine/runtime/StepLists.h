#pragma once
// The lists of behaviours that the frame loop steps: one per per-frame step (physics, frame,
// after-frame) holding only the behaviours that override that step and are active and enabled,
// and the first-frame list of behaviours waiting for their first-frame step.
//
// A pass walks the entries that were in the list when it began, in the order they joined. Leaving
// clears the entry in place (it is skipped and compacted away after the pass), so behaviours may
// join, leave or be destroyed by any step at any time; one that joins during a pass of its list is
// first reached by the next pass. An exception escaping a step is reported and the pass goes on.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

class Behaviour;

namespace Detail {

/// The step lists (see the top of this header). Main thread only.
class StepLists {
public:
    enum Kind : std::uint8_t { Physics = 0, Frame = 1, AfterFrame = 2, FirstFrame = 3, KindCount = 4 };

    /// Appends the behaviour to a list (nothing when it is already in it).
    static void Join(Behaviour& behaviour, Kind kind);
    /// Removes the behaviour from a list (nothing when it is not in it).
    static void Leave(Behaviour& behaviour, Kind kind);
    /// Removes the behaviour from every list.
    static void LeaveAll(Behaviour& behaviour);

    /// One pass of a per-frame list: every entry's step.
    static void RunPass(Kind kind);
    /// The first-frame pass: each waiting behaviour leaves the list and runs its first-frame step.
    static void RunFirstFramePass();

    /// The number of behaviours in a list.
    static std::size_t Count(Kind kind);
    /// Empties every list (engine reset).
    static void Reset();

private:
    struct List {
        std::vector<Behaviour*> entries;
        std::size_t holes = 0;
        std::int32_t passes = 0;
    };
    template <Kind K>
    static void RunEntries(std::vector<Behaviour*>& entries, std::size_t end, std::string_view step);
    static void Compact(Kind kind);
    static std::string_view StepName(Kind kind);

    static List lists_[KindCount];
};

} // namespace Detail
} // namespace Engine
