#pragma once
// The scale of the reference-scaled widgets: sizes authored for a reference dimension of
// `targetSize` units are multiplied by the reference rectangle's width (Width) or height (Height)
// over that target size. No reference, Unscaled, or a target size that is not positive and finite
// (an unset target) scales by 1. A reference of zero size gives 0 and collapses the scaled values.
// Scaled values that become whole numbers go through ScaledWhole (to the nearest, halves to even)
// or ScaledTruncated (fraction dropped), both held within the range of an int.

#include <cstdint>

#include "engine/object/Ref.h"

namespace Engine::UI {
class RectTransform;
}

namespace Kestrune::Ui {

/// Which dimension of the reference rectangle drives the scale.
enum class ReferenceScaleMode : std::int32_t { Unscaled = 0, Width = 1, Height = 2 };

/// The scale (see the top of this header).
float ReferenceScale(const Engine::Ref<Engine::UI::RectTransform>& reference, ReferenceScaleMode mode, float targetSize);
/// `value` rounded to the nearest whole number, halves to the even one (0 for NaN).
std::int32_t ScaledWhole(float value);
/// `value` with its fraction dropped (0 for NaN).
std::int32_t ScaledTruncated(float value);

} // namespace Kestrune::Ui
