/*
 * Instantiates a canvas template once, then keeps that instance's first child at the screen
 * position of a placeholder in another canvas. FirstFrameStep fills canvasCrossPromo and
 * zephraCrossPromo, places the area once and starts the FollowEveryFrame routine; EnableStep
 * starts that routine again after an interruption. Follow does the placing and tests its four
 * references on each call, so a gap logged at the start leaves the loop running without effect.
 */
#include "services/zephrahelper/ZephraCrossPromo.h"

#include <exception>
#include <string>

#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/widgets/RectTransformExtensions.h"

namespace Template::ZephraHelper {

using Kestrune::Ui::RectTransformExtensions;

// Holds no co_yield, so it is a plain function that runs at the call and hands on the base's
// routine. The two early returns leave started false, which keeps EnableStep from starting the
// loop.
Engine::Routine ZephraCrossPromo::FirstFrameStep() {
    const Engine::Ref<Engine::SceneObject> own = sceneObject();
    const std::string where = "ZephraCrossPromo on '" + (own ? own->name() : std::string()) + "'";
    if (!canvasCrossPromoArchetype) {
        Engine::Debug::LogError(where + ": canvasCrossPromoArchetype is not set", this);
        return Behaviour::FirstFrameStep();
    }
    Engine::Ref<Engine::SceneObject> instance;
    try {
        instance = Engine::Resources::Instantiate(canvasCrossPromoArchetype);
    } catch (const std::exception& error) {
        Engine::Debug::LogError(where + ": canvasCrossPromoArchetype could not be instantiated: " + error.what(), this);
        return Behaviour::FirstFrameStep();
    }
    canvasCrossPromo = instance->GetComponent<Engine::UI::Canvas>();
    if (!canvasCrossPromo) Engine::Debug::LogError(where + ": the instance of canvasCrossPromoArchetype has no Canvas", this);
    const Engine::Ref<Engine::Transform> root = instance->transform();
    if (root->childCount() == 0) {
        Engine::Debug::LogError(where + ": the instance of canvasCrossPromoArchetype has no child to place", this);
    } else {
        zephraCrossPromo = root->GetChild(0).As<Engine::UI::RectTransform>();
        if (!zephraCrossPromo) Engine::Debug::LogError(where + ": the first child of canvasCrossPromoArchetype has no RectTransform", this);
    }
    Follow();
    started = true;
    following = StartRoutine(FollowEveryFrame());
    return Behaviour::FirstFrameStep();
}

void ZephraCrossPromo::EnableStep() {
    Behaviour::EnableStep();
    // The started test holds the loop back until the template has been instantiated; the IsRunning
    // test prevents a second loop beside a live one.
    if (started && !following.IsRunning()) following = StartRoutine(FollowEveryFrame());
}

Engine::Routine ZephraCrossPromo::FollowEveryFrame() {
    while (true) {
        co_yield Engine::WaitForEndOfFrame();
        Follow();
    }
}

void ZephraCrossPromo::Follow() {
    if (!canvas || !rectTransform || !canvasCrossPromo || !zephraCrossPromo) return;
    // One pivot serves both calls: the point read from the placeholder is also the one passed on
    // to place the area, whose own pivot is not read here.
    const Engine::Vector2 pivot = rectTransform->pivot();
    const Engine::Vector2 position = RectTransformExtensions::GetScreenPosition(*rectTransform, canvas.TryGet(), pivot);
    RectTransformExtensions::SetScreenPosition(*zephraCrossPromo, canvasCrossPromo.TryGet(), position, pivot);
}

void ZephraCrossPromo::Show(bool show) { static_cast<void>(show); }

// The fields started and following are left out, being run state that begins afresh with each
// component.
void ZephraCrossPromo::Reflect(Engine::TypeBuilder<ZephraCrossPromo>& builder) {
    builder.Field("canvas", &ZephraCrossPromo::canvas);
    builder.Field("rectTransform", &ZephraCrossPromo::rectTransform);
    builder.Field("canvasCrossPromoArchetype", &ZephraCrossPromo::canvasCrossPromoArchetype);
    builder.Field("canvasCrossPromo", &ZephraCrossPromo::canvasCrossPromo);
    builder.Field("zephraCrossPromo", &ZephraCrossPromo::zephraCrossPromo);
}

} // namespace Template::ZephraHelper
