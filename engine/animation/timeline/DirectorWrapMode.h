#pragma once

namespace Engine {

/// What a director does at the end of its timeline: hold the last frame and keep playing, start
/// again, or stop (rewinding to 0).
enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };

/// Which clock moves a director: scaled game time, unscaled game time, or only Evaluate and SetTime.
enum class DirectorUpdateMode { GameTime = 1, UnscaledGameTime = 2, Manual = 3 };

/// Whether a director plays.
enum class PlayState { Paused = 0, Playing = 1 };

} // namespace Engine
