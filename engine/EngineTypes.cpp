/*
 * Gathers the registration functions of the engine's modules into one call that fills a single
 * registry. Each module describes its own types behind its own header, and the registry passed in
 * is handed to one module after another. The order of registration is that of the calls, not of
 * the includes, which are sorted by folder.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/animator/AnimatorTypes.h"
#include "engine/animation/clips/ClipTypes.h"
#include "engine/animation/constraints/ConstraintTypes.h"
#include "engine/animation/particles/ParticleTypes.h"
#include "engine/animation/timeline/TimelineTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/gui/GuiTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/math/MathTypes.h"
#include "engine/object/ObjectTypes.h"
#include "engine/platform/PlatformTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/ResourceTypes.h"
#include "engine/resources/bundles/BundleTypes.h"
#include "engine/ui/canvas/CanvasTypes.h"
#include "engine/ui/controls/ControlTypes.h"
#include "engine/ui/core/CoreTypes.h"
#include "engine/ui/events/EventTypes.h"
#include "engine/ui/graphics/GraphicsTypes.h"
#include "engine/ui/layout/LayoutTypes.h"
#include "engine/ui/sprites/SpriteTypes.h"
#include "engine/ui/text/TextTypes.h"
#include "engine/world/camera/CameraTypes.h"
#include "engine/world/navigation/NavigationTypes.h"
#include "engine/world/paths/PathTypes.h"
#include "engine/world/physics/PhysicsTypes.h"

namespace Engine {

// A new module needs both its include and a call here; without the call, this function leaves its
// types out of the registry. The constraint types sit in the animation folder but are registered
// after the UI modules, so the calls cannot be regrouped by folder without changing the order.
void RegisterEngineTypes(Registry& registry) {
    RegisterMathTypes(registry);
    RegisterObjectTypes(registry);
    RegisterResourceTypes(registry);
    RegisterBundleTypes(registry);
    RegisterPlatformTypes(registry);
    RegisterAudioTypes(registry);
    RegisterInputTypes(registry);
    RegisterRenderTypes(registry);
    RegisterClipTypes(registry);
    RegisterParticleTypes(registry);
    RegisterTimelineTypes(registry);
    RegisterPhysicsTypes(registry);
    RegisterCameraTypes(registry);
    RegisterNavigationTypes(registry);
    RegisterPathTypes(registry);
    RegisterAnimatorTypes(registry);
    UI::RegisterUiCoreTypes(registry);
    UI::RegisterUiCanvasTypes(registry);
    UI::RegisterUiGraphicsTypes(registry);
    UI::RegisterUiSpriteTypes(registry);
    UI::RegisterUiTextTypes(registry);
    UI::RegisterUiEventTypes(registry);
    UI::RegisterUiControlTypes(registry);
    UI::RegisterUiLayoutTypes(registry);
    RegisterConstraintTypes(registry);
    // The immediate-mode GUI
    RegisterGuiTypes(registry);
}

} // namespace Engine
