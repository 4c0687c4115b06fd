#pragma once
// A count of every change of any scene object's component list and of any transform's parent, so
// that a cache of component lookups on an object and its ancestors (the physics' trigger
// listeners) knows when to look again. Main thread only.

#include <cstdint>

namespace Engine::Detail {

inline std::uint64_t structureChanges = 0;

inline std::uint64_t StructureChangeCount() { return structureChanges; }

} // namespace Engine::Detail
