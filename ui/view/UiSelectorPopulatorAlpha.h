#pragma once
// Fades a canvas group to the alpha of the matching state (single state, every refresh; without a
// valid match the alpha it had at set-up) at a constant rate over `duration` of UI time, never
// passing the target; a duration of 0 or less switches at once. A new target raises the node's
// change-started event, reaching it the change-ended event (at once when the alpha is there
// already). With disableRaycastAtZero the group blocks raycasts only while visible, from set-up on.
// An entry's alpha is the alpha value of a canvas group node.

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "ui/data/UiDataStorageNodeCanvasGroup.h"
#include "ui/view/UiSelectorPopulator.h"

namespace Kestrune::Ui {

/// A state's alpha, faded (see the top of this header).
class UiSelectorPopulatorAlpha : public UiSelectorPopulator {
    ENGINE_COMPONENT(UiSelectorPopulatorAlpha, UiSelectorPopulator)

public:
    class StateEntry {
    public:
        std::string state;
        Engine::Ref<UiDataStorageNodeCanvasGroup> alphaData;
        static void Reflect(Engine::TypeBuilder<StateEntry>& builder);
    };

    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    float duration = 0.0f;
    bool disableRaycastAtZero = false;
    std::vector<StateEntry> stateList;

    bool Setup() override;
    void Refresh() override;

    float DefaultAlpha() const { return defaultAlpha; }
    float TargetAlpha() const { return targetAlpha; }

private:
    static void Reflect(Engine::TypeBuilder<UiSelectorPopulatorAlpha>& builder);
    void SetAlpha(float alpha);
    /// The node's UI manager's time step; the capped frame time without a manager.
    float DeltaTime() const;

    float defaultAlpha = 1.0f;
    float targetAlpha = 1.0f;
    float rate = 0.0f;
    std::vector<std::unique_ptr<FloatValue>> alphaValues;
};

} // namespace Kestrune::Ui
