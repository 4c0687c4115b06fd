#include "engine/EngineTypes.h"

#include "engine/animation/animator/AnimatorTypes.h"
#include "engine/math/MathTypes.h"
#include "engine/object/ObjectTypes.h"
#include "engine/platform/PlatformTypes.h"
#include "engine/resources/ResourceTypes.h"
#include "engine/resources/bundles/BundleTypes.h"

namespace Engine {

void RegisterEngineTypes(Registry& registry) {
    RegisterMathTypes(registry);
    RegisterObjectTypes(registry);
    RegisterResourceTypes(registry);
    RegisterBundleTypes(registry);
    RegisterPlatformTypes(registry);
    RegisterAnimatorTypes(registry);
}

} // namespace Engine
