#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/lang/Text.h"
#include "engine/lang/Type.h"
#include "engine/lang/TypeOf.h"
#include "engine/lang/Value.h"

namespace Kestrune::Collections::Generic::Detail {

/// The text C# gives an item when it is joined to a string: its ToString(), empty for null, the
/// type's full name for things without a text of their own.
template <typename T>
std::string ItemText(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, Engine::Value>) {
        return value.ToString();
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Engine::Text::ToString(value);
    } else if constexpr (std::is_pointer_v<T> || Engine::Detail::IsSharedPtr<T>::value) {
        if (!value) return std::string();
        return ItemText(*value);
    } else if constexpr (Engine::Detail::IsOptional<T>::value) {
        if (!value) return std::string();
        return ItemText(*value);
    } else if constexpr (requires { { value.ToString() } -> std::convertible_to<std::string>; }) {
        return value.ToString();
    } else if constexpr (std::is_enum_v<T>) {
        if (const Engine::Type* type = Engine::FindTypeOf(typeid(T)))
            return Engine::Value::Enumeration(static_cast<std::int64_t>(value), *type).ToString();
        return Engine::Text::ToString(static_cast<std::underlying_type_t<T>>(value));
    } else {
        if (const Engine::Type* type = Engine::FindTypeOf(typeid(value))) return type->FullName();
        return Engine::CppTypeName(typeid(value));
    }
}

} // namespace Kestrune::Collections::Generic::Detail
