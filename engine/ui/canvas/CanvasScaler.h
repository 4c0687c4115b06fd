#pragma once
// Sets the scale factor (and reference pixels per unit) of the root canvas on its object, before
// the canvas sizes itself at each update:
// - ConstantPixelSize: the scale factor as given.
// - ScaleWithScreenSize: from the screen against the reference resolution; MatchWidthOrHeight
//   blends the two axes' ratios logarithmically by `matchWidthOrHeight` (0 width, 1 height), Expand
//   takes the smaller ratio, Shrink the larger.
// - ConstantPhysicalSize: the screen's dpi (the fallback when the platform reports 0) over the dpi
//   of the physical unit.
// Nothing happens for a world-space canvas or a nested one.

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"

namespace Engine::UI {

class Canvas;

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

/// The root canvas' scale from the screen (see the top of this header).
class CanvasScaler : public Behaviour {
    ENGINE_COMPONENT(CanvasScaler, Behaviour)
    static void Reflect(::Engine::TypeBuilder<CanvasScaler>& builder);

public:
    CanvasScaler() = default;

    ScaleMode m_UiScaleMode = ScaleMode::ConstantPixelSize;
    float m_ReferencePixelsPerUnit = 100.0f;
    float m_ScaleFactor = 1.0f;
    Vector2 m_ReferenceResolution{800.0f, 600.0f};
    ScreenMatchMode m_ScreenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_MatchWidthOrHeight = 0.0f;
    Unit m_PhysicalUnit = Unit::Points;
    float m_FallbackScreenDPI = 96.0f;
    float m_DefaultSpriteDPI = 96.0f;

    /// The scale factor the current screen gives (what Handle applies); a subclass may compute its
    /// own (an answer that is not positive and finite keeps the canvas' last factor).
    virtual float ComputeScaleFactor() const;
    /// The reference pixels per unit the current mode gives.
    float ComputeReferencePixelsPerUnit() const;
    /// Applies both to the canvas on this object (called by its update).
    void Handle();

private:
    float PhysicalDpi() const;
};

} // namespace Engine::UI
