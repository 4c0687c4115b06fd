#pragma once

#include <string>

namespace Engine {
class Transform;
} // namespace Engine

namespace Kestrune {

/// Texts that place a scene object in its hierarchy.
class TransformHelper {
public:
    TransformHelper() = delete;

    /// The scene's name, ":" and the root's name, then "/" and each name down to the transform's
    /// own ("Main:Root/Panel/Button").
    static std::string GetPathOfNames(const Engine::Transform& transform);
};

} // namespace Kestrune
