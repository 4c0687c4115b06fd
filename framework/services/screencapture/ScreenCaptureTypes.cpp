/*
 * Enters ScreenCaptureManager in the engine registry that the caller passes in.
 */
#include "engine/lang/Registry.h"
#include "framework/services/ServicesTypeLists.h"
#include "framework/services/screencapture/ScreenCaptureManager.h"

namespace Kestrune {

void RegisterScreenCaptureTypes(Engine::Registry& registry) { registry.Class<ScreenCaptureManager>(); }

} // namespace Kestrune
