#pragma once
// Distances inward from the four edges of a rectangle, in whole units (a layout group's padding).

#include <cstdint>

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Engine::UI {

/// Insets from the left, right, top and bottom edges.
struct RectOffset {
    static void Reflect(TypeBuilder<RectOffset>& builder);

    RectOffset() = default;
    RectOffset(std::int32_t leftValue, std::int32_t rightValue, std::int32_t topValue, std::int32_t bottomValue)
        : left(leftValue), right(rightValue), top(topValue), bottom(bottomValue) {}

    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;

    /// left + right.
    std::int32_t horizontal() const { return left + right; }
    /// top + bottom.
    std::int32_t vertical() const { return top + bottom; }

    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

} // namespace Engine::UI
