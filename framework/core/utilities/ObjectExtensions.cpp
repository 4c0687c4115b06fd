/*
 * Sorts boxed values into integers and floats by their stored kind alone, without converting them;
 * IsNumber accepts either group.
 */
#include "framework/core/utilities/ObjectExtensions.h"

#include "engine/lang/Value.h"

namespace Kestrune {

bool ObjectExtensions::IsIntegerNumber(const Engine::Value& value) {
    switch (value.GetKind()) {
    case Engine::Value::Kind::SByte:
    case Engine::Value::Kind::Byte:
    case Engine::Value::Kind::Int16:
    case Engine::Value::Kind::UInt16:
    case Engine::Value::Kind::Int32:
    case Engine::Value::Kind::UInt32:
    case Engine::Value::Kind::Int64:
    case Engine::Value::Kind::UInt64: return true;
    // Every kind not listed above lands here, so a new integer kind must be added to the list to
    // count as a number.
    default: return false;
    }
}

bool ObjectExtensions::IsRealNumber(const Engine::Value& value) {
    return value.GetKind() == Engine::Value::Kind::Single || value.GetKind() == Engine::Value::Kind::Double;
}

bool ObjectExtensions::IsNumber(const Engine::Value& value) { return IsIntegerNumber(value) || IsRealNumber(value); }

} // namespace Kestrune
