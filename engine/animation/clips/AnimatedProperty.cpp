/*
 * Turns a curve's property text into a resolved target once, then writes floats through it as
 * often as needed. Resolve tries the special forms for Euler angles and renderer materials first
 * and falls back to the class's reflected members; the outcome is a kind plus the member, field,
 * channel or material name that kind uses. Write switches on that kind and trusts what Resolve
 * settled, so its target must be of the class that was resolved.
 */
#include "engine/animation/clips/AnimatedProperty.h"

#include <cmath>

#include "engine/lang/Registry.h"
#include "engine/lang/Type.h"
#include "engine/lang/TypeOf.h"
#include "engine/lang/Value.h"
#include "engine/math/Colour.h"
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"
#include "engine/render/Renderer.h"

namespace Engine {

namespace {

// The position of a one-letter name in the channel list, so "b" in "rgba" gives 2. An empty or
// longer name gives -1, which callers read as "not a channel".
int ChannelIndex(std::string_view name, std::string_view channels) {
    if (name.size() != 1) return -1;
    const std::size_t at = channels.find(name[0]);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Enums and collections are turned away before the primitive kind is looked at, and the kinds let
// through here are the ones ScalarValue can build.
bool IsScalar(const Type& type) {
    if (type.IsEnum() || type.Collection() != CollectionKind::None || !type.IsPrimitive()) return false;
    switch (type.PrimitiveKind()) {
    case Value::Kind::Boolean:
    case Value::Kind::Single:
    case Value::Kind::Double:
    case Value::Kind::Int32: return true;
    default: return false;
    }
}

// Boxes the float in the member's own kind. Integers round halves away from zero, so 2.5 becomes 3
// and -2.5 becomes -3. The default branch stands for Single, the one kind left after IsScalar.
Value ScalarValue(const Type& type, float value) {
    switch (type.PrimitiveKind()) {
    case Value::Kind::Boolean: return Value(value > 0.5f);
    case Value::Kind::Double: return Value(static_cast<double>(value));
    case Value::Kind::Int32: return Value(static_cast<std::int32_t>(std::lround(value)));
    default: return Value(value);
    }
}

// The cast to Reflected has to come before the conversion to void*: a void* keeps a bare address,
// and a base's address can differ from that of the object containing it.
void* InstancePointer(Object& target) { return static_cast<Reflected*>(&target); }

} // namespace

std::optional<AnimatedProperty> AnimatedProperty::Resolve(const Type& type, std::string_view property, std::string& whyNot) {
    AnimatedProperty resolved;
    // Splits at the first dot: "localPosition.x" gives "localPosition" and "x". Without a dot,
    // substr takes the whole text as the head and the tail stays empty.
    const std::size_t dot = property.find('.');
    const std::string_view head = property.substr(0, dot);
    const std::string_view tail = dot == std::string_view::npos ? std::string_view() : property.substr(dot + 1);

    // Tested ahead of the member lookup, and for Transform exactly, not for classes derived from
    // it.
    if (&type == &TypeOf<Transform>() && head == "localEulerAngles") {
        resolved.kind_ = Kind::EulerAngle;
        resolved.component_ = ChannelIndex(tail, "xyz");
        if (resolved.component_ < 0) {
            whyNot = "'" + std::string(property) + "' needs a component x, y or z";
            return std::nullopt;
        }
        return resolved;
    }
    if (TypeOf<Renderer>().IsAssignableFrom(type) && head == "material") {
        if (tail.empty()) {
            whyNot = "'material' needs a property name";
            return std::nullopt;
        }
        // The last dot decides between colour and float. "material._Tint.g" gives the colour
        // "_Tint" with channel 1, while "material._Gloss" has no further dot and becomes a float.
        // A last part that is not one of the four letters stays in the float's name. Whether the
        // material has such a property is not checked here.
        const std::size_t last = tail.rfind('.');
        const int channel = last == std::string_view::npos ? -1 : ChannelIndex(tail.substr(last + 1), "rgba");
        resolved.kind_ = channel < 0 ? Kind::MaterialFloat : Kind::MaterialColour;
        resolved.component_ = channel;
        resolved.materialProperty_ = std::string(channel < 0 ? tail : tail.substr(0, last));
        return resolved;
    }

    const Member* member = type.FindMember(std::string(head));
    if (member == nullptr || member->IsStatic() || !member->CanRead() || !member->CanWrite()) {
        whyNot = type.FullName() + " has no writable member '" + std::string(head) + "'";
        return std::nullopt;
    }
    resolved.member_ = member;
    if (tail.empty()) {
        if (!IsScalar(member->MemberType())) {
            whyNot = "'" + std::string(head) + "' is not a number or a bool; name one of its fields";
            return std::nullopt;
        }
        resolved.kind_ = Kind::Scalar;
        return resolved;
    }
    // The whole tail is looked up as one field name, so a single level of nesting is supported:
    // "a.b.c" searches the struct for a field called "b.c".
    const Type& structType = member->MemberType();
    const Member* field = structType.Kind() == TypeKind::Struct ? structType.FindMember(std::string(tail)) : nullptr;
    if (field == nullptr || field->IsStatic() || !field->CanWrite() || field->MemberType().PrimitiveKind() != Value::Kind::Single ||
        field->MemberType().IsEnum()) {
        whyNot = "'" + std::string(head) + "' has no float field '" + std::string(tail) + "'";
        return std::nullopt;
    }
    resolved.kind_ = Kind::StructField;
    resolved.field_ = field;
    return resolved;
}

void AnimatedProperty::Write(Object& target, float value) const {
    switch (kind_) {
    case Kind::Scalar: member_->Set(InstancePointer(target), ScalarValue(member_->MemberType(), value)); return;
    case Kind::StructField: {
        // The field is changed in the boxed struct, so the final Set is what carries it to the
        // target; the struct's other fields go back as they were read.
        Value boxed = member_->Get(InstancePointer(target));
        field_->Set(boxed.ObjectPointer(), Value(value));
        member_->Set(InstancePointer(target), boxed);
        return;
    }
    case Kind::EulerAngle: {
        auto& transform = static_cast<Transform&>(target);
        // All three angles are read and set together, so a curve on y leaves x and z at the values
        // just read. Three curves on one rotation do this three times.
        Vector3 euler = transform.localEulerAngles();
        (component_ == 0 ? euler.x : component_ == 1 ? euler.y : euler.z) = value;
        transform.SetLocalEulerAngles(euler);
        return;
    }
    case Kind::MaterialFloat:
    case Kind::MaterialColour: {
        const Ref<Material> material = static_cast<Renderer&>(target).material();
        // A renderer without a material is passed over silently.
        if (!material) return;
        if (kind_ == Kind::MaterialFloat) {
            material->SetFloat(materialProperty_, value);
            return;
        }
        Colour colour = material->GetColor(materialProperty_);
        (component_ == 0 ? colour.r : component_ == 1 ? colour.g : component_ == 2 ? colour.b : colour.a) = value;
        material->SetColor(materialProperty_, colour);
        return;
    }
    }
}

} // namespace Engine
