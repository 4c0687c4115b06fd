#pragma once
// The engine's image with its mesh sheared: each vertex moves along one axis in proportion to its
// place on the other, by `skewAngle` / 45 of the rectangle's size taken at creation (45 shifts by
// one full dimension). `uniformSide` picks the line that stays: the centre, the maximum side or the
// minimum side (for a rectangle centred on its pivot). A mesh without extent on the measured axis
// is left as it is.

#include "engine/math/Vector2.h"
#include "engine/ui/sprites/Image.h"

namespace Kestrune::Ui {

/// A sheared image (see the top of this header).
class SkewImage : public Engine::UI::Image {
    ENGINE_COMPONENT(SkewImage, Engine::UI::Image)
    static void Reflect(::Engine::TypeBuilder<SkewImage>& builder);

public:
    enum class SkewMode { Horizontal = 0, Vertical = 1 };
    enum class UniformSide { Center = 0, SideOne = 1, SideTwo = 2 };

    SkewImage() = default;

    /// Which coordinate is shifted.
    SkewMode skewingMode = SkewMode::Horizontal;
    /// Which side stays in place.
    UniformSide uniformSide = UniformSide::Center;
    /// Shear in degrees, linear.
    float skewAngle = 0.0f;
    /// Width and height of the rectangle, taken at creation.
    Engine::Vector2 maxDimensions;

protected:
    void CreationStep() override;
    /// The engine image's mesh, then the shear. NotImplementedException "No such state was found: "
    /// and the side's name for a side outside the three.
    void OnPopulateMesh(Engine::UI::VertexHelper& helper) override;

private:
    float Distance(float p, float min, float max) const;
};

} // namespace Kestrune::Ui
