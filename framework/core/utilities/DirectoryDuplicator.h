#pragma once

#include "engine/object/Behaviour.h"

namespace Kestrune {

/// Marks a scene object for the editor's folder duplication tool; it does nothing in the game.
class DirectoryDuplicator : public Engine::Behaviour {
    ENGINE_COMPONENT(DirectoryDuplicator, Engine::Behaviour)

public:
    /// Whether the tool duplicates the marked object itself too (authored).
    bool duplicateSelf = false;

private:
    static void Reflect(Engine::TypeBuilder<DirectoryDuplicator>& builder);
};

} // namespace Kestrune
