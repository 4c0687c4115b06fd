#pragma once
// Keeps the publisher's cross-promotion canvas aligned with a placeholder of the game's UI. At start
// it instantiates the publisher's canvas template; the template's first child is the promotion
// area. At the end of every frame (after every step and every canvas update of that frame, so a
// placeholder moved or animated, or a canvas rescaled, in that frame is followed in the same frame)
// the area is placed so that the placeholder's pivot point lies at the same screen position in the
// publisher's canvas as in the game's, whatever the two canvases' scales.
// A missing reference, or a template without a canvas or a first child, is logged by name and the
// area is left alone.

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"

namespace Engine {
class SceneObjectTemplate;
}

namespace Engine::UI {
class Canvas;
class RectTransform;
} // namespace Engine::UI

namespace Template::ZephraHelper {

/// The cross-promotion follower (see the top of this header).
class ZephraCrossPromo : public Engine::Behaviour {
    ENGINE_COMPONENT(ZephraCrossPromo, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<ZephraCrossPromo>& builder);

public:
    /// The game's canvas that holds the placeholder.
    Engine::Ref<Engine::UI::Canvas> canvas;
    /// The placeholder.
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    /// The publisher's cross-promotion canvas.
    Engine::Ref<Engine::SceneObjectTemplate> canvasCrossPromoArchetype;
    /// The instance made from it.
    Engine::Ref<Engine::UI::Canvas> canvasCrossPromo;
    /// The instance's first child: the promotion area.
    Engine::Ref<Engine::UI::RectTransform> zephraCrossPromo;

    /// Does nothing: the publisher's canvas decides what it shows.
    void Show(bool show);
    /// Places the promotion area over the placeholder's pivot point; nothing while a piece is missing.
    void Follow();

protected:
    Engine::Routine FirstFrameStep() override;
    /// Following resumes when the object comes back (its routine ended with the deactivation).
    void EnableStep() override;

private:
    Engine::Routine FollowEveryFrame();

    bool started = false;
    Engine::RoutineHandle following;
};

} // namespace Template::ZephraHelper
