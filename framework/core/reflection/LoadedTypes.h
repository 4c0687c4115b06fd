#pragma once

#include <vector>

namespace Engine {
class Type;
}

namespace Kestrune::Detail {

/// The types of the loaded assemblies in their order: the current registry's records in
/// registration order, without constructed generic types (List<int>, a registered Box<int>), which
/// no assembly lists.
std::vector<const Engine::Type*> LoadedTypes();

} // namespace Kestrune::Detail
