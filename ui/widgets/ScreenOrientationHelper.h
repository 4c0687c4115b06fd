#pragma once
// The orientation rule the layout and scaling widgets share: landscape means a screen height below
// its width in pixels, read on every call (a square screen counts as portrait).

#include "engine/platform/Screen.h"

namespace Kestrune::Ui {

/// Whether the screen is landscape now (see the top of this header).
inline bool ScreenIsLandscape() { return Engine::Screen::height() < Engine::Screen::width(); }

} // namespace Kestrune::Ui
