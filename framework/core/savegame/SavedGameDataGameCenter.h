#pragma once

#include <string>

namespace Engine {
template <typename>
class TypeBuilder;
} // namespace Engine

namespace Kestrune {

/// A record of a saved game kept by a platform game service.
class SavedGameDataGameCenter {
public:
    static void Reflect(Engine::TypeBuilder<SavedGameDataGameCenter>& builder);

    /// The device the game was saved on.
    std::string deviceName;
    /// The saved game's name.
    std::string name;
    /// When the saved game was last changed.
    double modificationDate = 0.0;
};

} // namespace Kestrune
