#pragma once

namespace Engine {

/// How a scene load treats the scenes already loaded.
enum class LoadSceneMode {
    /// Unloads every loaded scene (not the kept-across-loads one) and makes the new scene active.
    Single = 0,
    /// Adds the new scene beside the loaded ones; the active scene stays.
    Additive = 1,
};

} // namespace Engine
