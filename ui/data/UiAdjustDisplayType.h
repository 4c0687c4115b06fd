#pragma once

#include <cstdint>

namespace Kestrune::Ui {

/// The kind of display a screen adjustment is made for.
enum class UiAdjustDisplayType : std::int32_t { None = 0, iPhoneX = 1 };

} // namespace Kestrune::Ui
