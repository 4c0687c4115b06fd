#pragma once

namespace Engine {

/// The extra textures a camera renders for effects, a set of flags (the engine's values; kept as a
/// plain setting headless).
enum class DepthTextureMode {
    None = 0,
    Depth = 1,
    DepthNormals = 2,
    MotionVectors = 4,
};

} // namespace Engine
