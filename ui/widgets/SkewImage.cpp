/*
 * Shears the mesh the base image has built. OnPopulateMesh measures the vertices' range on one
 * axis, then moves each vertex along the other by a common factor times Distance, a signed value
 * that depends on uniformSide. The factor scales with maxDimensions, which CreationStep fills from
 * the rectangle.
 */
#include "ui/widgets/SkewImage.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/lang/TypeOf.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/VertexHelper.h"

namespace Kestrune::Ui {

void SkewImage::CreationStep() {
    Image::CreationStep();
    if (const Engine::Ref<Engine::UI::RectTransform> rect = rectTransform()) maxDimensions = rect->rect().size();
}

// For p at -50 and 50, the ends of a centred range, Center gives -50 and 50, SideOne 100 and 0,
// SideTwo 0 and 100. SideTwo reaches zero at the minimum because min equals -max there.
float SkewImage::Distance(float p, float min, float max) const {
    switch (uniformSide) {
    case UniformSide::Center: return p > 0.0f ? (max + p) / 2.0f : (min + p) / 2.0f;
    case UniformSide::SideOne: return max - p;
    case UniformSide::SideTwo: return max + p;
    }
    // Reached only by a value outside the enumerators; one without a name is reported by its
    // number.
    const auto number = static_cast<std::int64_t>(uniformSide);
    const std::string* name = Engine::TypeOf<UniformSide>().EnumName(number);
    throw Engine::NotImplementedException("No such state was found: " + (name != nullptr ? *name : Engine::Text::ToString(number)));
}

void SkewImage::OnPopulateMesh(Engine::UI::VertexHelper& helper) {
    Image::OnPopulateMesh(helper);
    if (helper.currentIndexCount() == 0) return;
    if (skewingMode != SkewMode::Horizontal && skewingMode != SkewMode::Vertical) return;
    const bool horizontal = skewingMode == SkewMode::Horizontal;
    std::vector<Engine::UI::UIVertex>& vertices = helper.vertices();
    float min = std::numeric_limits<float>::max();
    float max = std::numeric_limits<float>::lowest();
    for (const Engine::UI::UIVertex& v : vertices) {
        const float p = horizontal ? v.position.y : v.position.x;
        min = std::min(min, p);
        max = std::max(max, p);
    }
    // A mesh without extent on the measured axis has nothing to shear against.
    const float extent = max - min;
    // Written as a negation so that a NaN extent returns too.
    if (!(extent > 0.0f)) return;
    // The shift per unit of distance: 45 degrees, width 200 and extent 100 give 2, so Center moves
    // the two edges by -100 and 100, which is 200 apart.
    const float shift = skewAngle / 45.0f * (horizontal ? maxDimensions.x : maxDimensions.y) / extent;
    for (Engine::UI::UIVertex& v : vertices) {
        if (horizontal) v.position.x += shift * Distance(v.position.y, min, max);
        else v.position.y += shift * Distance(v.position.x, min, max);
    }
}

void SkewImage::Reflect(Engine::TypeBuilder<SkewImage>& builder) {
    builder.Field("skewingMode", &SkewImage::skewingMode);
    builder.Field("uniformSide", &SkewImage::uniformSide);
    builder.Field("skewAngle", &SkewImage::skewAngle);
    builder.Field("maxDimensions", &SkewImage::maxDimensions);
}

} // namespace Kestrune::Ui
