#pragma once
// The lookup from a C++ type to its registry record, usable from headers that cannot include the
// registry itself (Value, Reflected). The record comes from the current registry.

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Engine {

class Type;

/// The record of a C++ type in the current registry; KeyNotFoundException when it is not registered.
const Type& TypeOf(std::type_index type);
/// The record of a C++ type in the current registry, or null.
const Type* FindTypeOf(std::type_index type);

template <typename T>
const Type& TypeOf() {
    return TypeOf(std::type_index(typeid(T)));
}

/// The readable C++ name of a type (demangled), for messages.
std::string CppTypeName(const std::type_info& type);

} // namespace Engine
