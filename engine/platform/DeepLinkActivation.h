#pragma once
// The operating system's deep-link activation: while the game runs, opening an address of the game's
// scheme hands it to the running application (the engine's "deep link activated" event). Only the
// device can raise it, so tests and tools raise it here with Activate. Listeners are called on the
// caller's thread, in the order they subscribed; main thread only.

#include <string>

#include "engine/lang/Event.h"

namespace Engine {

/// The deep-link activation event (see the top of this header).
class DeepLinkActivation {
public:
    DeepLinkActivation() = delete;
    /// Raised with the address each time the system opens one in the running application.
    static Event<const std::string&>& Activated();
    /// Test: the system opens `url` in the running application.
    static void Activate(const std::string& url);
    /// Test: no listeners.
    static void ResetToDefaults();
};

} // namespace Engine
