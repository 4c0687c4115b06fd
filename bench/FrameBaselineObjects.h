#pragma once
// The frame benchmark's baseline objects. Their classes live in FrameBaselineObjects.cpp and the
// benchmark picks one of two at run time, so the compiler of the loop knows no final overrider and
// each step stays an indirect call through the vtable.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace FrameBaseline {

struct Steppable {
    virtual ~Steppable() = default;
    virtual void Step() = 0;
    /// What the steps added up to (keeps their work observable).
    virtual std::int64_t Total() const = 0;
};

/// A new, separately allocated object: a counter that adds one per step, or (`stride` other than 1)
/// one that adds `stride`.
std::unique_ptr<Steppable> Make(std::int64_t stride);

} // namespace FrameBaseline
