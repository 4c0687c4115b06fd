#pragma once
// Layout elements authored in device units. PixelLayoutElement takes its minimum and preferred
// sizes in screen pixels and answers them in UI units (x 1 / the canvas' scale factor); without a
// canvas, or with a scale factor that is 0 or not finite, it answers the stored values unconverted.
// PointLayoutElement takes them in device points: x the point scale too, the screen dpi over the
// dpi of one device point (read on enable); a dpi below 1 (a screen that reports none) gives a point
// scale of 1. A size below 0 ("no opinion") is answered unconverted. Flexible sizes are unchanged,
// and the setters store what they are given. IPhoneXNotchLayoutElement is a point element that
// records which screen edge and orientation it stands for.

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Kestrune::Ui {

/// Sizes in screen pixels (see the top of this header).
class PixelLayoutElement : public Engine::UI::LayoutElement {
    ENGINE_COMPONENT(PixelLayoutElement, Engine::UI::LayoutElement)

public:
    /// The canvas whose scale factor converts pixels.
    Engine::Ref<Engine::UI::Canvas> canvas;

    float minWidth() const override { return Convert(m_MinWidth); }
    float minHeight() const override { return Convert(m_MinHeight); }
    float preferredWidth() const override { return Convert(m_PreferredWidth); }
    float preferredHeight() const override { return Convert(m_PreferredHeight); }

    /// 1 / the canvas' scale factor; 1 when that cannot convert.
    float PixelScale() const;
    /// What a stored size is multiplied by.
    virtual float SizeScale() const { return PixelScale(); }

private:
    static void Reflect(Engine::TypeBuilder<PixelLayoutElement>& builder);
    float Convert(float stored) const { return stored < 0.0f ? stored : stored * SizeScale(); }
};

/// Sizes in device points (see the top of this header).
class PointLayoutElement : public PixelLayoutElement {
    ENGINE_COMPONENT(PointLayoutElement, PixelLayoutElement)

public:
    /// The dpi of one device point, taken on enable.
    float devicePointDpi = 0.0f;

    /// The screen dpi over devicePointDpi; 1 when either is missing.
    float PointScale() const;
    float SizeScale() const override { return PixelScale() * PointScale(); }

protected:
    void EnableStep() override;

private:
    static void Reflect(Engine::TypeBuilder<PointLayoutElement>& builder);
};

/// A point element for one screen edge and orientation around a notch (see the top of this header).
class IPhoneXNotchLayoutElement : public PointLayoutElement {
    ENGINE_COMPONENT(IPhoneXNotchLayoutElement, PointLayoutElement)

public:
    enum class Placement : std::int32_t { Top = 0, Bottom = 1 };
    enum class Orientation : std::int32_t { Portrait = 0, Landscape = 1 };

    Placement placement = Placement::Top;
    Orientation orientation = Orientation::Portrait;

private:
    static void Reflect(Engine::TypeBuilder<IPhoneXNotchLayoutElement>& builder);
};

} // namespace Kestrune::Ui
