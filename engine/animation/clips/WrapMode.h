#pragma once

namespace Engine {

/// What a clip does at its end: `Default` takes the clip's own mode (Once when the clip also says
/// Default); `Once` stops and rewinds; `Loop` starts again; `PingPong` runs back and forth;
/// `ClampForever` holds the last frame and keeps playing.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

} // namespace Engine
