/*
 * Keeps two counter classes in an unnamed namespace, so callers reach them only through the
 * Steppable pointer that Make returns and delete them through its virtual destructor. With a
 * stride of 3, four steps bring Total to 12.
 */
#include "FrameBaselineObjects.h"

namespace FrameBaseline {

namespace {

struct Counter final : Steppable {
    std::int64_t count = 0;
    void Step() override { ++count; }
    std::int64_t Total() const override { return count; }
};

struct StrideCounter final : Steppable {
    explicit StrideCounter(std::int64_t stride) : stride(stride) {}
    std::int64_t stride;
    std::int64_t count = 0;
    void Step() override { count += stride; }
    std::int64_t Total() const override { return count; }
};

} // namespace

std::unique_ptr<Steppable> Make(std::int64_t stride) {
    if (stride == 1) return std::make_unique<Counter>();
    return std::make_unique<StrideCounter>(stride);
}

} // namespace FrameBaseline
