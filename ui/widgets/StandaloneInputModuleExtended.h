#pragma once
// The engine's standalone input module with valid-tap detection: a finger or the mouse that went
// down and came up on the same UI object, or on objects under the same button, is a valid tap,
// raised with what was under the pointer at the release, unless that object is tagged
// "InvisibleUI". Presses and releases are matched by pointer id; each is taken from a raycast at
// the pointer's position in the frame it happened, before the module's own processing.
// A press whose release cannot come any more is dropped, so a later pointer with the same id never
// matches it: a cancelled touch (no tap), a finger no longer on the screen, a mouse press once the
// button is up, a second press of the same pointer, and every press at pause or disable.

#include <cstdint>
#include <vector>

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/events/StandaloneInputModule.h"

namespace Kestrune::Ui {

/// The input module the UI manager runs (see the top of this header).
class StandaloneInputModuleExtended : public Engine::UI::StandaloneInputModule {
    ENGINE_COMPONENT(StandaloneInputModuleExtended, Engine::UI::StandaloneInputModule)

public:
    /// What lay under a pointer.
    class TouchedObjectInfo {
    public:
        /// The UI object the pointer's raycast hit, or none.
        Engine::Ref<Engine::SceneObject> touchedObject;
        /// The object of the button on the touched object or its nearest parent with one.
        Engine::Ref<Engine::SceneObject> relatedPressableObject;

        bool HasObject() const { return static_cast<bool>(touchedObject); }
        bool IsPressable() const { return static_cast<bool>(relatedPressableObject); }
    };

    /// A press waiting for its release.
    class TouchUiInteractionInfo {
    public:
        TouchedObjectInfo OnTouchDownUiObject;
        std::int32_t touchId = 0;
    };

    /// The most touches tracked at once.
    static constexpr std::int32_t TotalMaxTouches() { return 5; }

    /// Raised with the release's info for every valid tap.
    Engine::Event<const TouchedObjectInfo&> validTapOnUiObjectEvent;

    /// Valid-tap detection, then the engine module's processing.
    void Process() override;

    /// The presses waiting for their release.
    const std::vector<TouchUiInteractionInfo>& PendingPresses() const { return uiInteractionTouches; }

protected:
    void PauseStep(bool paused) override;
    void DisableStep() override;

private:
    TouchedObjectInfo InfoAt(const Engine::Vector2& position) const;
    void Press(std::int32_t pointerId, const Engine::Vector2& position);
    void Release(std::int32_t pointerId, const Engine::Vector2& position);
    void Drop(std::int32_t pointerId);
    /// Drops the presses whose pointer is gone without a release.
    void DropLostPresses(bool mouseCounts);

    std::vector<TouchUiInteractionInfo> uiInteractionTouches;
};

} // namespace Kestrune::Ui
