/*
 * Turns debug shapes into single lines and sends each through LineAttributes::DrawLine, which
 * picks the DebugLineRecorder call for its type. Strips and fans are loops over that call, an
 * arrow is a fan, and a sphere is three strips, so a change to how one line is drawn reaches every
 * shape. Nothing is stored here between calls; the attributes travel by reference down to each
 * line.
 */
#include "framework/core/utilities/DebugHelper.h"

#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Value.h"
#include "framework/core/maths/Angle.h"
#include "framework/core/maths/Normal.h"
#include "framework/core/utilities/DebugLineRecorder.h"

namespace Kestrune {

using Engine::Vector3;
using Maths::Angle;
using Maths::Normal;

// The type stays Default, so DrawLine reads none of this object's colour, duration or depthTest.
const DebugHelper::LineAttributes DebugHelper::defaultAttributes;

// Each constructor sets the type that matches its arguments, and the type decides what is passed
// on. With Type::Colour the depthTest field holds false, yet the line is depth-tested, because the
// recorder's own default of true applies.
DebugHelper::LineAttributes::LineAttributes(const Engine::Colour& colour_) : colour(colour_), type(Type::Colour) {}

DebugHelper::LineAttributes::LineAttributes(const Engine::Colour& colour_, float duration_)
    : colour(colour_), duration(duration_), type(Type::ColourDuration) {}

DebugHelper::LineAttributes::LineAttributes(const Engine::Colour& colour_, float duration_, bool depthTest_)
    : colour(colour_), duration(duration_), depthTest(depthTest_), type(Type::ColourDurationDepthTest) {}

// Assigning to the public fields later does not change the type: setting the colour on default
// attributes still draws in the recorder's default colour.
void DebugHelper::LineAttributes::DrawLine(const Vector3& start, const Vector3& end) const {
    switch (type) {
    case Type::Default: DebugLineRecorder::DrawLine(start, end); return;
    case Type::Colour: DebugLineRecorder::DrawLine(start, end, colour); return;
    case Type::ColourDuration: DebugLineRecorder::DrawLine(start, end, colour, duration); return;
    case Type::ColourDurationDepthTest: DebugLineRecorder::DrawLine(start, end, colour, duration, depthTest); return;
    }
    // Reached only when the type holds a number outside the four cases, each of which returns.
    const auto raw = static_cast<std::int64_t>(type);
    throw Engine::ArgumentOutOfRangeException("type",
                                              "Unexpected type " + Engine::Value::Enumeration(raw, Engine::TypeOf<Type>()).ToString());
}

void DebugHelper::LineAttributes::Reflect(Engine::TypeBuilder<LineAttributes>& builder) {
    // The type is listed with the values because they alone do not tell which of them DrawLine
    // passes on.
    builder.Field("type", &LineAttributes::type).Private();
    builder.Field("colour", &LineAttributes::colour);
    builder.Field("duration", &LineAttributes::duration);
    builder.Field("depthTest", &LineAttributes::depthTest);
}

void DebugHelper::DrawLine(const Vector3& start, const Vector3& end, const LineAttributes& attributes) { attributes.DrawLine(start, end); }

void DebugHelper::DrawLineStrip(std::span<const Vector3> points, const LineAttributes& attributes) {
    for (std::size_t i = 1; i < points.size(); ++i) attributes.DrawLine(points[i - 1], points[i]);
}

void DebugHelper::DrawLineFan(std::span<const Vector3> points, const LineAttributes& attributes) {
    for (std::size_t i = 1; i < points.size(); ++i) attributes.DrawLine(points[0], points[i]);
}

void DebugHelper::DrawArrow(const Vector3& from, const Vector3& to, const LineAttributes& attributes) {
    const Vector3 delta = to - from;
    const Normal d = Normal::FromNonNormalisedVector(delta);
    const float length = delta.magnitude();
    // A cross product needs two directions that are not parallel. Within about 45 degrees of
    // forward (cosine above 0.707) up is the reference, otherwise forward is.
    const Normal reference = Normal::Dot(d, Normal::forward) > 0.707f ? Normal::up : Normal::forward;
    Normal a = Normal::Cross(d, reference);
    // An arrow pointing straight back is parallel to its reference and would lose its head.
    if (a.ToVector3() == Vector3::zero() && length > 0.0f) a = Normal::Cross(d, Normal::up);
    // b is perpendicular to both the shaft and a, and c to both the shaft and b, so b and c span
    // the plane across the arrow in which the head spreads.
    const Normal b = Normal::Cross(d, a);
    const Normal c = Normal::Cross(d, b);
    // All head sizes scale with the length: an arrow of length 10 has headBase 2.5 before `to` and
    // its head ends 1 away from the shaft.
    const Vector3 headBase = to - d * length / 4.0f;
    // The tip must stay first, because the fan starts every line there: one to `from` as the
    // shaft, then four to the head ends.
    const Vector3 points[] = {
        to,
        from,
        headBase + c * length / 10.0f,
        headBase - c * length / 10.0f,
        headBase + b * length / 10.0f,
        headBase - b * length / 10.0f,
    };
    DrawLineFan(points, attributes);
}

void DebugHelper::DrawArrow(const Vector3& from, const Normal& direction, float length, const LineAttributes& attributes) {
    DrawArrow(from, from + direction * length, attributes);
}

void DebugHelper::DrawCrosshair(const Vector3& position, float size, const LineAttributes& attributes) {
    attributes.DrawLine(position - Vector3(size, 0.0f, 0.0f), position + Vector3(size, 0.0f, 0.0f));
    attributes.DrawLine(position - Vector3(0.0f, size, 0.0f), position + Vector3(0.0f, size, 0.0f));
    attributes.DrawLine(position - Vector3(0.0f, 0.0f, size), position + Vector3(0.0f, 0.0f, size));
}

void DebugHelper::DrawSphere(const Vector3& position, float radius, int numSegments, const LineAttributes& attributes) {
    // A circle needs at least one segment; fewer give a strip of one point, which draws nothing.
    if (numSegments < 1) return;
    // The extra point repeats the start of the circle and closes it: 4 segments use 0, 90, 180,
    // 270 and 360 degrees. Widening before adding 1 keeps the largest int from overflowing.
    const auto count = static_cast<std::size_t>(numSegments) + 1;
    std::vector<Vector3> yz(count);
    std::vector<Vector3> xz(count);
    std::vector<Vector3> xy(count);
    for (int i = 0; i <= numSegments; ++i) {
        const Angle angle = Angle::degrees360 * static_cast<float>(i) / static_cast<float>(numSegments);
        const float sin = angle.Sin() * radius;
        const float cos = angle.Cos() * radius;
        const auto at = static_cast<std::size_t>(i);
        yz[at] = Vector3(position.x, position.y + sin, position.z + cos);
        xz[at] = Vector3(position.x + sin, position.y, position.z + cos);
        xy[at] = Vector3(position.x + sin, position.y + cos, position.z);
    }
    DrawLineStrip(yz, attributes);
    DrawLineStrip(xz, attributes);
    DrawLineStrip(xy, attributes);
}

} // namespace Kestrune
