#pragma once

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeSelectorEnumeration.h"

namespace Kestrune::Ui {

/// The screen quadrants. Declared outside the selector, which derives from a selector over them;
/// registered as the class's nested Quadrant.
enum class UiDataStorageNodeSelectorQuadrantQuadrant : std::int32_t { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };

/// A selector over the four screen quadrants.
class UiDataStorageNodeSelectorQuadrant : public UiDataStorageNodeSelectorEnumeration<UiDataStorageNodeSelectorQuadrantQuadrant> {
    ENGINE_REFLECTED(UiDataStorageNodeSelectorQuadrant, UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSelectorQuadrant>& builder) { ReflectEnumeration(builder); }

public:
    using Quadrant = UiDataStorageNodeSelectorQuadrantQuadrant;

    /// The quadrant of a point on the bottom or top, left or right half.
    static Quadrant GetQuadrant(bool bottom, bool left) {
        if (left) return bottom ? Quadrant::BottomLeft : Quadrant::TopLeft;
        return bottom ? Quadrant::BottomRight : Quadrant::TopRight;
    }
};

} // namespace Kestrune::Ui
