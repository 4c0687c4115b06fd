#pragma once
// The parameters of one analytics event: text keys to a string, 32-bit or 64-bit integer, float,
// double or bool (boxed as Engine::Value, whose kind the controllers tell apart). An event's
// dictionary is shared between the caller and the controllers, not copied; the manager holds a copy
// of it while analytics is inactive.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/lang/Value.h"

namespace Kestrune::Analytics {

/// One event's parameters (see the top of this header).
using EventData = std::map<std::string, Engine::Value>;
/// The shared dictionary of one event.
using EventDataPointer = std::shared_ptr<EventData>;

} // namespace Kestrune::Analytics

namespace Kestrune::Analytics {

/// A double as a 32-bit float for the services, whose amounts are floats: beyond the float range
/// (idle balances reach it) it saturates at the largest finite float of its sign, so an infinity is
/// never sent; NaN stays NaN for the controllers to leave out.
float SaturateToFloat(double value);
/// A float that is sent: infinities saturate as above; NaN gives no value.
std::optional<float> FiniteFloat(float value);

} // namespace Kestrune::Analytics
