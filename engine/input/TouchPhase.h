#pragma once

namespace Engine {

/// Where a touch is in its life, with the platform's values. Active while neither ended nor cancelled.
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Cancelled = 4 };

} // namespace Engine
