#pragma once
// UI rectangles read and written in screen pixels, whatever canvas they sit on. A canvas that
// renders through a camera (screen space with a camera, or world space) projects with that camera;
// an overlay canvas, or one without a camera, has screen pixels as world units.
//
// The setters centre the anchors and add the converted local offset to the local position, so they
// place an unrotated, unscaled transform exactly.

#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {
class Canvas;
class RectTransform;
} // namespace Engine::UI

namespace Kestrune::Ui {

/// Screen-pixel operations on rect transforms (see the top of this header).
class RectTransformExtensions {
public:
    RectTransformExtensions() = delete;

    /// Corners named by the pivots (0, 0), (0, 1), (1, 1), (1, 0) and (0.5, 0.5).
    enum class Alignment { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3, Centre = 4 };

    /// The camera the canvas renders through: its world camera unless it renders as an overlay;
    /// none without a canvas.
    static Engine::Ref<Engine::Camera> GetWorldCamera(const Engine::UI::Canvas* canvas);

    /// The four world corners (bottom-left, top-left, top-right, bottom-right) as screen points.
    static std::array<Engine::Vector3, 4> GetScreenCorners(const Engine::UI::RectTransform& rectTransform, const Engine::UI::Canvas* canvas);
    /// The axis-aligned screen rectangle around the screen corners.
    static Engine::Rect GetScreenRectangle(const Engine::UI::RectTransform& rectTransform, const Engine::UI::Canvas* canvas);
    /// The point of the screen rectangle at the transform's own pivot fractions.
    static Engine::Vector2 GetScreenPosition(const Engine::UI::RectTransform& rectTransform, const Engine::UI::Canvas* canvas);
    /// The point of the screen rectangle at the given fractions.
    static Engine::Vector2 GetScreenPosition(const Engine::UI::RectTransform& rectTransform, const Engine::UI::Canvas* canvas,
                                             const Engine::Vector2& pivot);

    /// Centres anchors and pivot and makes the transform cover the screen rectangle.
    static void SetScreenRectangle(Engine::UI::RectTransform& rectTransform, const Engine::UI::Canvas* canvas, const Engine::Rect& rectangle);
    /// Puts the transform's current pivot on the screen point.
    static void SetScreenPosition(Engine::UI::RectTransform& rectTransform, const Engine::UI::Canvas* canvas, const Engine::Vector2& position);
    /// Centres the anchors, takes the pivot and puts it on the screen point.
    static void SetScreenPosition(Engine::UI::RectTransform& rectTransform, const Engine::UI::Canvas* canvas, const Engine::Vector2& position,
                                  const Engine::Vector2& pivot);
    /// The same with the alignment's pivot; NotImplementedException for a value outside the enumeration.
    static void SetScreenPosition(Engine::UI::RectTransform& rectTransform, const Engine::UI::Canvas* canvas, const Engine::Vector2& position,
                                  Alignment alignment);

    /// The pivot an alignment stands for; NotImplementedException for a value outside the enumeration.
    static Engine::Vector2 AlignmentPivot(Alignment alignment);
};

} // namespace Kestrune::Ui
