#pragma once
// What a clip's curve writes: a property of the scene object or of one of its components, named by
// the curve's class and property text. Resolved once per curve against the class's registry record,
// so a clip drives any component that reflects the member, also classes added later (a rectangle
// transform's "anchoredPosition.x", a canvas group's "alpha", a graphic's "color.a").
//
// Property texts:
//   "<member>"            a float, double, integer (rounded) or bool (value above 0.5) member
//   "<member>.<field>"    a float field of a struct member ("localPosition.x", "color.r",
//                         "localRotation.w"); the struct is read, changed and written back
//   "localEulerAngles.x"  (Engine.Transform, also y and z) the local rotation by Euler angles in degrees
//   "material.<name>"     (renderers) a float property of the renderer's own material
//   "material.<name>.r"   (renderers, also g, b and a) a channel of a colour property of it
// The class "Engine.SceneObject" names the object itself ("activeSelf").

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Member;
class Object;
class Type;

/// A resolved property of a clip's curve (see the top of this header).
class AnimatedProperty {
public:
    /// The property `property` on class `type`, or nothing with the reason in `whyNot`.
    static std::optional<AnimatedProperty> Resolve(const Type& type, std::string_view property, std::string& whyNot);

    /// Writes the value on the target (a scene object or component of the resolved class).
    void Write(Object& target, float value) const;

private:
    enum class Kind { Scalar, StructField, EulerAngle, MaterialFloat, MaterialColour };

    Kind kind_ = Kind::Scalar;
    const Member* member_ = nullptr;
    const Member* field_ = nullptr;
    int component_ = 0;
    std::string materialProperty_;
};

} // namespace Engine
