#pragma once

namespace Engine {

/// What a camera clears before it draws (the engine's values; kept as a plain setting headless).
enum class CameraClearFlags {
    Skybox = 1,
    SolidColor = 2,
    Depth = 3,
    Nothing = 4,
};

} // namespace Engine
