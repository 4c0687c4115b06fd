#pragma once
// Binds one spawned object-template instance to an object-template node by the names of its parts.
// One controller per spawning view; SetupInstance is run for every new instance, Refresh on every
// refresh of the view.
//
// SetupInstance(data, root, evaluator), in order:
//   1. forgets the earlier binding: its button listeners and event-handler subscriptions are removed
//      and the disabler tokens it held are released (an instance that outlives its binding is left
//      as it would be without the controller);
//   2. takes the root's UiArchetypeInstance (reported to the node, given the node, initialised) and
//      its UiArchetypeEventHandler (added when missing), whose events it passes on;
//   3. binds, among the active parts of the root's hierarchy (the root included): rich texts named
//      like a text entry, and texts holding a localisation key ("loc_"); the root animator's
//      parameters "progress_"/"index_"/"count_"/"enable_" + id of the matching kind; framework
//      images named like a progress entry; buttons named like a button entry; disablers whose id is
//      an enable entry's id. The first entry of a list with that id decides; entries without a node
//      bind nothing.
// Each bound value is an element value: the part's own state at set-up is shown while the node leaves
// the value unassigned.
//
// Refresh: bound texts whose node is assigned get the node's formatted text, key texts the archetype
// node's Format of their key; animator parameters, image fills (through the evaluator when there is
// one), button interactable flags; a disabler whose value is false is held disabled by one token,
// released when the value is true again.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator/AnimationEvent.h"
#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/lang/Registry.h"
#include "engine/object/Ref.h"
#include "ui/data/SceneObjectDisabler.h"
#include "ui/data/UiArchetypeEventHandler.h"
#include "ui/data/UiDataStorageNodeArchetype.h"
#include "ui/data/UiDataStorageNodeDataValue.h"
#include "ui/view/UiPopulator.h"

namespace Engine {
class Animator;
class SceneObject;
} // namespace Engine

namespace Engine::UI {
class Button;
class RichText;
} // namespace Engine::UI

namespace Kestrune::Ui {

class KestruneImage;
class UiArchetypeInstance;

/// The binding of one instance to its node (see the top of this header).
class UiArchetypeController {
public:
    enum class SmoothingDirection : std::int32_t { Both = 0, Positive = 1, Negative = 2 };

    /// How an image fill follows its target (authored on the view).
    class Progress {
    public:
        /// The next fill from `current` towards `target` (see Evaluate in the .cpp).
        float Evaluate(float current, float target) const;

        static void Reflect(Engine::TypeBuilder<Progress>& builder) {
            builder.Field("inverted", &Progress::inverted);
            builder.Field("smoothing", &Progress::smoothing);
            builder.Field("smoothingDirection", &Progress::smoothingDirection);
        }

        bool inverted = false;
        /// The share of the remaining distance kept after one second.
        float smoothing = 0.0f;
        SmoothingDirection smoothingDirection = SmoothingDirection::Both;
    };

    UiArchetypeController() = default;
    UiArchetypeController(const UiArchetypeController&) = delete;
    UiArchetypeController& operator=(const UiArchetypeController&) = delete;
    /// Removes the controller's listeners from the parts that outlive it.
    ~UiArchetypeController();

    /// Binds the instance under `root` to `node` (see the top of this header); `evaluator` (may be
    /// null) is copied. ArgumentNullException for a null node or root.
    void SetupInstance(const Engine::Ref<UiDataStorageNodeArchetype>& node, const Engine::Ref<Engine::SceneObject>& root, const Progress* evaluator);
    /// Pushes the bound values into the instance (see the top of this header).
    void Refresh();
    /// Reports the current instance removed to `node`.
    void ShutdownInstance(const Engine::Ref<UiDataStorageNodeArchetype>& node);
    /// True with the rest of the name when `parameterName` starts with `name` + "_" (ordinal); else
    /// false with an empty id.
    static bool GetParameterId(const std::string& parameterName, const std::string& name, std::string& id);

    Engine::Ref<UiDataStorageNodeArchetype> data;
    Engine::Ref<Engine::Animator> rootAnimator;
    std::optional<Progress> progress;
    Engine::Ref<UiArchetypeInstance> instance;
    Engine::Ref<UiArchetypeEventHandler> eventHandler;

    std::vector<std::pair<Engine::Ref<Engine::UI::RichText>, UiDataStorageNodeArchetype::Text>> dataTextMap;
    std::vector<std::pair<Engine::Ref<Engine::UI::RichText>, std::string>> localisedTextMap;
    std::vector<std::pair<Engine::Ref<Engine::UI::Button>, std::unique_ptr<UiPopulator::BooleanValue>>> buttonEnabledMap;
    std::vector<std::pair<Engine::Ref<SceneObjectDisabler>, std::unique_ptr<UiPopulator::BooleanValue>>> sceneObjectEnabledMap;
    std::vector<std::pair<Engine::Ref<SceneObjectDisabler>, std::shared_ptr<SceneObjectDisabler::Handle>>> sceneObjectDisablerMap;
    std::vector<std::pair<std::string, std::unique_ptr<UiPopulator::FloatValue>>> animatorProgressValueMap;
    std::vector<std::pair<std::string, std::unique_ptr<UiPopulator::IntegerValue>>> animatorIndexValueMap;
    std::vector<std::pair<std::string, std::unique_ptr<UiPopulator::IntegerValue>>> animatorCountValueMap;
    std::vector<std::pair<std::string, std::unique_ptr<UiPopulator::BooleanValue>>> animatorEnableValueMap;
    std::vector<std::pair<Engine::Ref<KestruneImage>, std::unique_ptr<UiPopulator::FloatValue>>> progressValueMap;

    Engine::Event<const Engine::AnimationEvent&> OnAnimationEvent;
    Engine::Event<UiArchetypeEventHandler::Event> OnEvent;

private:
    void ForgetBinding();
    void BindTexts(Engine::SceneObject& root);
    void BindAnimator();
    void BindImages(Engine::SceneObject& root);
    void BindButtons(Engine::SceneObject& root);
    void BindDisablers(Engine::SceneObject& root);
    void HandlerAnimationEvent(const Engine::AnimationEvent& animationEvent);
    void HandlerEvent(UiArchetypeEventHandler::Event event);

    /// The click listeners this controller added, to remove them again.
    std::vector<std::pair<Engine::Ref<Engine::UI::Button>, Engine::Action<>>> buttonListenerList;
};

} // namespace Kestrune::Ui
