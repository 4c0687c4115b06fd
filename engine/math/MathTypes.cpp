/*
 * Describes the maths value types to the type registry. Each `Reflect` hands a builder pairs of a
 * name and the way to reach that value, and `RegisterMathTypes` enters the eight types in the
 * registry. Types with open components give member pointers, while `Rect` and `Bounds` give getter
 * and setter pairs.
 */
#include "engine/math/MathTypes.h"

#include "engine/lang/Registry.h"
#include "engine/math/Bounds.h"
#include "engine/math/Colour.h"
#include "engine/math/Colour32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

// The plain value types keep their Reflect beside the list: their headers stay free of the registry.

void Vector2::Reflect(TypeBuilder<Vector2>& builder) {
    // The string and the member pointer are tied together only by this call, so renaming a member
    // leaves the registered name as it was.
    builder.Field("x", &Vector2::x);
    builder.Field("y", &Vector2::y);
}

void Vector3::Reflect(TypeBuilder<Vector3>& builder) {
    builder.Field("x", &Vector3::x);
    builder.Field("y", &Vector3::y);
    builder.Field("z", &Vector3::z);
}

void Vector4::Reflect(TypeBuilder<Vector4>& builder) {
    builder.Field("x", &Vector4::x);
    builder.Field("y", &Vector4::y);
    builder.Field("z", &Vector4::z);
    builder.Field("w", &Vector4::w);
}

void Quaternion::Reflect(TypeBuilder<Quaternion>& builder) {
    builder.Field("x", &Quaternion::x);
    builder.Field("y", &Quaternion::y);
    builder.Field("z", &Quaternion::z);
    builder.Field("w", &Quaternion::w);
}

// Names the components in the same r, g, b, a order that the index operator uses.
void Colour::Reflect(TypeBuilder<Colour>& builder) {
    builder.Field("r", &Colour::r);
    builder.Field("g", &Colour::g);
    builder.Field("b", &Colour::b);
    builder.Field("a", &Colour::a);
}

void Colour32::Reflect(TypeBuilder<Colour32>& builder) {
    builder.Field("r", &Colour32::r);
    builder.Field("g", &Colour32::g);
    builder.Field("b", &Colour32::b);
    builder.Field("a", &Colour32::a);
}

// Reads and writes go through the accessors, so the registered names do not depend on how the
// rectangle holds its values.
void Rect::Reflect(TypeBuilder<Rect>& builder) {
    builder.Property("x", &Rect::x, &Rect::SetX).Stored();
    builder.Property("y", &Rect::y, &Rect::SetY).Stored();
    builder.Property("width", &Rect::width, &Rect::SetWidth).Stored();
    builder.Property("height", &Rect::height, &Rect::SetHeight).Stored();
}

// Center and extents are enough to describe the box, so no other value derived from them is
// listed.
void Bounds::Reflect(TypeBuilder<Bounds>& builder) {
    builder.Property("center", &Bounds::center, &Bounds::SetCenter).Stored();
    builder.Property("extents", &Bounds::extents, &Bounds::SetExtents).Stored();
}

// A new value type needs both a `Reflect` above and a line here.
void RegisterMathTypes(Registry& registry) {
    registry.Struct<Vector2>();
    registry.Struct<Vector3>();
    registry.Struct<Vector4>();
    registry.Struct<Quaternion>();
    registry.Struct<Colour>();
    registry.Struct<Colour32>();
    registry.Struct<Rect>();
    registry.Struct<Bounds>();
}

} // namespace Engine
