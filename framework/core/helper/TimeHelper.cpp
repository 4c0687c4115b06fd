/*
 * Caps the engine's unscaled frame time: 0.2 s gives about 0.0667, 0.01 stays 0.01.
 */
#include "framework/core/helper/TimeHelper.h"

#include <algorithm>

#include "engine/runtime/Time.h"

namespace Kestrune::Helper {

float TimeHelper::CappedUnscaledDeltaTime() { return std::min(Engine::Time::unscaledDeltaTime(), maximumDeltaTime); }

} // namespace Kestrune::Helper
