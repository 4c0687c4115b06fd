#pragma once

namespace Engine {

/// What made a touch: a finger on the screen, a remote pointer or a stylus.
enum class TouchType { Direct = 0, Indirect = 1, Stylus = 2 };

} // namespace Engine
