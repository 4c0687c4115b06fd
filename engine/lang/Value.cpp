/*
 * Builds boxed enumerations and objects, finds the type record of a box, unboxes with checks,
 * compares and formats. The kind decides which storage counts: data_ for numbers and enumerations,
 * string_ for text, object_ or engineObject_ for objects. Enumerations and objects also carry
 * their record in type_, while other kinds look theirs up in the current registry. GetType, Equals
 * and ToString branch on GetKind(), whereas the unboxing functions test kind_ directly and throw
 * on a kind they don't accept.
 */
#include "engine/lang/Value.h"

#include <limits>

#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/lang/Type.h"
#include "engine/object/ObjectTable.h"

namespace Engine {

namespace Detail {
// A box without a record matches nothing.
bool BoxedTypeIs(const Type* type, std::type_index target) { return type && type->CppType() == target; }
bool IsReflectedRecord(const Type* type) { return type && type->IsReflectedClass(); }
} // namespace Detail

std::string Reflected::ToString() const { return GetType().FullName(); }

void Value::ThrowInvalidCast() { throw InvalidCastException(); }

// The number isn't checked against the declared members, so an unnamed one can be boxed. Only the
// address of the record is kept, so the record must outlive the value.
Value Value::Enumeration(std::int64_t raw, const Type& enumType) {
    Value v;
    v.kind_ = Kind::Enum;
    v.data_.i = raw;
    v.type_ = &enumType;
    return v;
}

Value Value::Object(std::shared_ptr<void> object, const Type& type) {
    // A null pointer becomes the Null kind and loses its type. An Object box made here therefore
    // has both a pointer and a record, which Equals and ToString use without checking.
    if (!object) return Value();
    Value v;
    v.kind_ = Kind::Object;
    v.object_ = std::move(object);
    v.type_ = &type;
    return v;
}

Value Value::EngineObject(Reflected& root, std::uint32_t slot, std::uint32_t generation) {
    Value v;
    v.kind_ = Kind::Object;
    // Slot in the high half, generation in the low: slot 5, generation 2 gives 0x0000000500000002.
    // object_ stays empty, so the root is held by plain pointer and not owned through it.
    v.data_.u = (static_cast<std::uint64_t>(slot) << 32) | generation;
    v.engineObject_ = &root;
    v.type_ = &root.GetType();
    return v;
}

// Unpacks the pair and asks the table, without touching the stored root pointer, which may no
// longer be valid.
bool Value::EngineObjectLive() const noexcept {
    return Detail::ObjectTable::IsLive(static_cast<std::uint32_t>(data_.u >> 32), static_cast<std::uint32_t>(data_.u));
}

// Null has two meanings here: the value is null, or the type of a primitive or string isn't
// registered in the current registry.
const Type* Value::GetType() const {
    switch (GetKind()) {
    case Kind::Null: return nullptr;
    case Kind::Boolean: return FindTypeOf(typeid(bool));
    case Kind::SByte: return FindTypeOf(typeid(std::int8_t));
    case Kind::Byte: return FindTypeOf(typeid(std::uint8_t));
    case Kind::Int16: return FindTypeOf(typeid(std::int16_t));
    case Kind::UInt16: return FindTypeOf(typeid(std::uint16_t));
    case Kind::Int32: return FindTypeOf(typeid(std::int32_t));
    case Kind::UInt32: return FindTypeOf(typeid(std::uint32_t));
    case Kind::Int64: return FindTypeOf(typeid(std::int64_t));
    case Kind::UInt64: return FindTypeOf(typeid(std::uint64_t));
    case Kind::Single: return FindTypeOf(typeid(float));
    case Kind::Double: return FindTypeOf(typeid(double));
    case Kind::String: return FindTypeOf(typeid(std::string));
    case Kind::Enum:
    case Kind::Object: return type_;
    }
    return nullptr;
}

bool Value::AsBoolean() const {
    if (kind_ != Kind::Boolean) ThrowInvalidCast();
    return data_.b;
}

// Accepts every integer kind and enumerations, but no floating value, boolean or string.
std::int64_t Value::AsInt64() const {
    switch (kind_) {
    case Kind::SByte:
    case Kind::Int16:
    case Kind::Int32:
    case Kind::Int64:
    case Kind::Enum: return data_.i;
    case Kind::Byte:
    case Kind::UInt16:
    case Kind::UInt32:
    case Kind::UInt64:
        // 9223372036854775807 still passes; one more would turn negative in the cast, so it
        // throws.
        if (data_.u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            throw OverflowException("Value was either too large or too small for an Int64.");
        return static_cast<std::int64_t>(data_.u);
    default: ThrowInvalidCast();
    }
}

std::uint64_t Value::AsUInt64() const {
    switch (kind_) {
    case Kind::SByte:
    case Kind::Int16:
    case Kind::Int32:
    case Kind::Int64:
    case Kind::Enum:
        // Without this check, -1 would come out as 18446744073709551615.
        if (data_.i < 0) throw OverflowException("Value was either too large or too small for a UInt64.");
        return static_cast<std::uint64_t>(data_.i);
    case Kind::Byte:
    case Kind::UInt16:
    case Kind::UInt32:
    case Kind::UInt64: return data_.u;
    default: ThrowInvalidCast();
    }
}

// Unlike the integer conversions, this one refuses enumerations. Integers beyond 2^53 may be
// rounded: 9007199254740993 becomes 9007199254740992.
double Value::AsDouble() const {
    switch (kind_) {
    case Kind::Single: return data_.f;
    case Kind::Double: return data_.d;
    case Kind::SByte:
    case Kind::Int16:
    case Kind::Int32:
    case Kind::Int64: return static_cast<double>(data_.i);
    case Kind::Byte:
    case Kind::UInt16:
    case Kind::UInt32:
    case Kind::UInt64: return static_cast<double>(data_.u);
    default: ThrowInvalidCast();
    }
}

// Hands out a reference to the stored string, not a copy, so it's good only while that string
// lives.
const std::string& Value::AsString() const {
    if (kind_ != Kind::String) ThrowInvalidCast();
    return *string_;
}

bool Value::Equals(const Value& other) const {
    const Kind kind = GetKind();
    // No numeric conversion takes place: an Int32 of 1 and an Int64 of 1 are unequal.
    if (kind != other.GetKind()) return false;
    switch (kind) {
    case Kind::Null: return true;
    case Kind::Boolean: return data_.b == other.data_.b;
    case Kind::SByte:
    case Kind::Int16:
    case Kind::Int32:
    case Kind::Int64: return data_.i == other.data_.i;
    case Kind::Byte:
    case Kind::UInt16:
    case Kind::UInt32:
    case Kind::UInt64: return data_.u == other.data_.u;
    // C# Equals of floating values: NaN equals NaN, 0 equals -0.
    case Kind::Single: return data_.f == other.data_.f || (data_.f != data_.f && other.data_.f != other.data_.f);
    case Kind::Double: return data_.d == other.data_.d || (data_.d != data_.d && other.data_.d != other.data_.d);
    case Kind::String: return *string_ == *other.string_;
    case Kind::Enum: return type_ == other.type_ && data_.i == other.data_.i;
    // For engine objects data_.u is the packed slot and generation, so the same slot with another
    // generation compares unequal.
    case Kind::Object:
        // Engine objects by identity; an engine object never equals a plain one.
        if (IsEngineObject() || other.IsEngineObject()) return IsEngineObject() == other.IsEngineObject() && data_.u == other.data_.u;
        // One shared object equals itself even when its type has no equals_. Two distinct objects
        // need the same record and an equals_ function, or they are unequal.
        if (object_ == other.object_) return true;
        if (type_ != other.type_ || !type_->equals_) return false;
        return type_->equals_(object_.get(), other.object_.get());
    }
    return false;
}

std::string Value::ToString() const {
    switch (GetKind()) {
    case Kind::Null: return {};
    case Kind::Boolean: return Text::ToString(data_.b);
    case Kind::SByte:
    case Kind::Int16:
    case Kind::Int32:
    case Kind::Int64: return Text::ToString(data_.i);
    case Kind::Byte:
    case Kind::UInt16:
    case Kind::UInt32:
    case Kind::UInt64: return Text::ToString(data_.u);
    case Kind::Single: return Text::ToString(data_.f);
    case Kind::Double: return Text::ToString(data_.d);
    case Kind::String: return *string_;
    case Kind::Enum: {
        // A value that has no name prints as its number: 3 gives "3" when only 1 and 2 are named.
        if (const std::string* name = type_->EnumName(data_.i)) return *name;
        return Text::ToString(data_.i);
    }
    // Reflected classes come first because an engine object leaves object_ empty and must be
    // reached through ObjectPointer(). The cast from void* holds only if that pointer is the
    // Reflected root. Other types use toString_ if set, else the full type name.
    case Kind::Object:
        if (type_->IsReflectedClass()) return static_cast<const Reflected*>(ObjectPointer())->ToString();
        if (type_->toString_) return type_->toString_(object_.get());
        return type_->FullName();
    }
    return {};
}

} // namespace Engine
