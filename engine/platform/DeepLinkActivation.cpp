/*
 * Holds one event, built on first use, that Activate raises with the address and ResetToDefaults
 * strips of its listeners.
 */
#include "engine/platform/DeepLinkActivation.h"

namespace Engine {

Event<const std::string&>& DeepLinkActivation::Activated() {
    static Event<const std::string&> activated;
    return activated;
}

void DeepLinkActivation::Activate(const std::string& url) { Activated().Raise(url); }

void DeepLinkActivation::ResetToDefaults() { Activated().Clear(); }

} // namespace Engine
