/*
 * Connects an archetype data node to the parts of one scene object instance. Setup matches parts
 * to the node's lists and stores pairs of part and value; each Refresh then pushes the current
 * values into the parts. Texts, images and buttons are matched by object name, disablers by their
 * own id, and animator parameters by the name that follows a kind prefix. Button presses go the
 * other way, straight to the button's node, while handler events are passed on to this object's
 * subscribers. A new setup drops the previous binding first, as does the destructor.
 */
#include "ui/data/UiArchetypeController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "engine/animation/animator/Animator.h"
#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/RichText.h"
#include "ui/data/UiArchetypeInstance.h"
#include "ui/data/UiDataStorageNodeButton.h"
#include "ui/data/UiDataStorageNodeCount.h"
#include "ui/data/UiDataStorageNodeEnable.h"
#include "ui/data/UiDataStorageNodeProgress.h"
#include "ui/data/UiDataStorageNodeSelectorIndex.h"
#include "ui/data/UiDataStorageNodeTextCommon.h"
#include "ui/widgets/KestruneImage.h"

namespace Kestrune::Ui {

namespace {

/// The first entry with that id that has a node, or null.
template <typename TEntry>
const TEntry* FindEntry(const std::vector<TEntry>& list, const std::string& id) {
    // The first entry with the id decides: if it has no node the result is null, and later entries
    // with the same id are not tried.
    for (const TEntry& entry : list)
        if (entry.id == id) return entry.data ? &entry : nullptr;
    return nullptr;
}

/// An element value over a data value of `node`, with the part's current state as its default.
template <typename TElement, typename TNode, typename T>
std::unique_ptr<TElement> Bind(const Engine::Ref<TNode>& node, UiDataStorageNode::DataValue<T>& value, T defaultValue) {
    // The element receives the address of a field inside the node, together with a reference to
    // that node.
    return std::make_unique<TElement>(Engine::Ref<UiDataStorageNode>(node.TryGet()), &value, std::move(defaultValue));
}

// A text shorter than the prefix compares unequal, so it needs no length check.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

} // namespace

// Moves the fill part of the way to the target. Smoothing is the share of the distance left after
// one second, which makes the speed independent of the frame rate: with smoothing 0.25 and a frame
// of 0.5 s, the power is 0.5 and the step 0.5, so a fill at 0.2 heading for 1 reaches 0.6.
float UiArchetypeController::Progress::Evaluate(float current, float target) const {
    // Inverted before the direction is worked out, so Positive and Negative describe how the fill
    // moves, not how the data changes.
    if (inverted) target = 1.0f - target;
    const bool positive = target - current >= 0.0f;
    const bool smoothed = (smoothing > 0.0f && smoothingDirection == SmoothingDirection::Both) ||
                          (positive && smoothingDirection == SmoothingDirection::Positive) ||
                          (!positive && smoothingDirection == SmoothingDirection::Negative);
    if (!smoothed) return target;
    // The clamp keeps a smoothing above 1 from moving the fill away from the target; at 1 or more
    // the step is 0 for any positive frame time and the fill stays put.
    const float step = std::clamp(1.0f - std::pow(smoothing, Engine::Time::deltaTime()), 0.0f, 1.0f);
    // A NaN step (a NaN smoothing) would freeze the fill on NaN: go to the target instead.
    if (std::isnan(step)) return target;
    return current + (target - current) * step;
}

// The button listeners and event handlers must go before this object does, as the handlers are
// bound to its address.
UiArchetypeController::~UiArchetypeController() { ForgetBinding(); }

// Splits a name such as "progress_health" into the kind "progress" and the id "health". The
// underscore is required; "progress_" alone succeeds with an empty id. On failure the id is
// cleared, so no earlier result remains in it.
bool UiArchetypeController::GetParameterId(const std::string& parameterName, const std::string& name, std::string& id) {
    const std::string prefix = name + "_";
    if (!StartsWith(parameterName, prefix)) {
        id.clear();
        return false;
    }
    id = parameterName.substr(prefix.size());
    return true;
}

// Undoes what SetupInstance attached and empties the maps. It can run with nothing bound or
// several times in a row; data and progress are kept, and the next setup overwrites them.
void UiArchetypeController::ForgetBinding() {
    for (auto& [button, listener] : buttonListenerList)
        if (button) button->onClick().RemoveListener(listener);
    buttonListenerList.clear();
    if (UiArchetypeEventHandler* handler = eventHandler.TryGet()) {
        // Must name the same method and object as the subscription in SetupInstance for the
        // removal to match it.
        handler->OnAnimationEvent -= Engine::Action<const Engine::AnimationEvent&>::Bind<&UiArchetypeController::HandlerAnimationEvent>(this);
        handler->OnEvent -= Engine::Action<UiArchetypeEventHandler::Event>::Bind<&UiArchetypeController::HandlerEvent>(this);
    }
    eventHandler = {};
    // Tokens of an instance that outlives its binding would keep its parts hidden for good.
    for (auto& [disabler, token] : sceneObjectDisablerMap)
        if (token && disabler) token->Dispose();
    sceneObjectDisablerMap.clear();
    dataTextMap.clear();
    localisedTextMap.clear();
    buttonEnabledMap.clear();
    sceneObjectEnabledMap.clear();
    animatorProgressValueMap.clear();
    animatorIndexValueMap.clear();
    animatorCountValueMap.clear();
    animatorEnableValueMap.clear();
    progressValueMap.clear();
    rootAnimator = {};
    instance = {};
}

// Both arguments are checked before the old binding is dropped, so a call that throws leaves that
// binding working.
void UiArchetypeController::SetupInstance(const Engine::Ref<UiDataStorageNodeArchetype>& node, const Engine::Ref<Engine::SceneObject>& root,
                                          const Progress* evaluator) {
    if (!node) throw Engine::ArgumentNullException("data");
    if (!root) throw Engine::ArgumentNullException("instance");
    ForgetBinding();
    data = node;
    // The evaluator is copied, so the caller's object need not outlive the call. Without one,
    // Refresh writes progress values to the images unsmoothed.
    progress = evaluator != nullptr ? std::optional<Progress>(*evaluator) : std::nullopt;

    instance = root->GetComponent<UiArchetypeInstance>();
    eventHandler = root->GetComponent<UiArchetypeEventHandler>();
    if (instance) {
        data->OnInstanceAdded(instance);
        instance->Initialise(data);
    }
    // An added handler stays on the root after unbinding, and a later setup of the same root finds
    // it again.
    if (!eventHandler) eventHandler = root->AddComponent<UiArchetypeEventHandler>();
    eventHandler->OnAnimationEvent += Engine::Action<const Engine::AnimationEvent&>::Bind<&UiArchetypeController::HandlerAnimationEvent>(this);
    eventHandler->OnEvent += Engine::Action<UiArchetypeEventHandler::Event>::Bind<&UiArchetypeController::HandlerEvent>(this);

    BindTexts(*root);
    rootAnimator = root->GetComponent<Engine::Animator>();
    BindAnimator();
    BindImages(*root);
    BindButtons(*root);
    BindDisablers(*root);
}

void UiArchetypeController::BindTexts(Engine::SceneObject& root) {
    for (const Engine::Ref<Engine::UI::RichText>& text : root.GetComponentsInChildren<Engine::UI::RichText>()) {
        // A data entry wins over localisation. The original "loc_" text is stored as the key
        // because Refresh overwrites the text on screen.
        if (const UiDataStorageNodeArchetype::Text* entry = FindEntry(data->textList, text->sceneObject()->name()))
            dataTextMap.emplace_back(text, *entry);
        else if (StartsWith(text->text(), "loc_"))
            localisedTextMap.emplace_back(text, text->text());
    }
}

// Looks at the root's animator alone. The four prefixes exclude each other, so a parameter is
// bound at most once, and one without a matching entry is left to the animator.
void UiArchetypeController::BindAnimator() {
    Engine::Animator* animator = rootAnimator.TryGet();
    if (animator == nullptr) return;
    using Kind = Engine::AnimatorControllerParameterType;
    std::string id;
    for (const Engine::AnimatorControllerParameter& parameter : animator->parameters()) {
        // Only a parameter of the kind the value writes: another kind would warn on every refresh.
        if (GetParameterId(parameter.name, "progress", id) && parameter.type == Kind::Float) {
            if (const auto* entry = FindEntry(data->progressList, id))
                animatorProgressValueMap.emplace_back(parameter.name, Bind<UiPopulator::FloatValue>(entry->data, entry->data->progressValue, animator->GetFloat(parameter.name)));
        } else if (GetParameterId(parameter.name, "index", id) && parameter.type == Kind::Int) {
            if (const auto* entry = FindEntry(data->indexList, id))
                animatorIndexValueMap.emplace_back(parameter.name, Bind<UiPopulator::IntegerValue>(entry->data, entry->data->index, animator->GetInteger(parameter.name)));
        } else if (GetParameterId(parameter.name, "count", id) && parameter.type == Kind::Int) {
            if (const auto* entry = FindEntry(data->countList, id))
                animatorCountValueMap.emplace_back(parameter.name, Bind<UiPopulator::IntegerValue>(entry->data, entry->data->countValue, animator->GetInteger(parameter.name)));
        } else if (GetParameterId(parameter.name, "enable", id) && parameter.type == Kind::Bool) {
            if (const auto* entry = FindEntry(data->enableList, id))
                animatorEnableValueMap.emplace_back(parameter.name, Bind<UiPopulator::BooleanValue>(entry->data, entry->data->enabledSelf, animator->GetBool(parameter.name)));
        }
    }
}

void UiArchetypeController::BindImages(Engine::SceneObject& root) {
    // Uses the same progress list as the animator, so one entry can drive both a parameter and any
    // number of images.
    for (const Engine::Ref<KestruneImage>& image : root.GetComponentsInChildren<KestruneImage>())
        if (const auto* entry = FindEntry(data->progressList, image->sceneObject()->name()))
            progressValueMap.emplace_back(image, Bind<UiPopulator::FloatValue>(entry->data, entry->data->progressValue, image->fillAmount()));
}

void UiArchetypeController::BindButtons(Engine::SceneObject& root) {
    for (const Engine::Ref<Engine::UI::Button>& button : root.GetComponentsInChildren<Engine::UI::Button>()) {
        const auto* entry = FindEntry(data->buttonList, button->sceneObject()->name());
        if (entry == nullptr) continue;
        // The listener holds the node's reference rather than this controller, and checks it at
        // the time of the press.
        const Engine::Ref<UiDataStorageNodeButton> pressed = entry->data;
        Engine::Action<> listener([pressed] {
            if (pressed) pressed->OnPressed(nullptr);
        });
        // Added before the move below, which empties the local variable; the stored copy is what
        // ForgetBinding hands to RemoveListener.
        button->onClick().AddListener(listener);
        buttonListenerList.emplace_back(button, std::move(listener));
        buttonEnabledMap.emplace_back(button, Bind<UiPopulator::BooleanValue>(entry->data, entry->data->pressEnabled, button->interactable()));
    }
}

void UiArchetypeController::BindDisablers(Engine::SceneObject& root) {
    // ForgetBinding has already released this controller's own tokens, so the default taken from
    // Disabled() reflects other holders.
    for (const Engine::Ref<SceneObjectDisabler>& disabler : root.GetComponentsInChildren<SceneObjectDisabler>())
        if (const auto* entry = FindEntry(data->enableList, disabler->Id()))
            sceneObjectEnabledMap.emplace_back(disabler, Bind<UiPopulator::BooleanValue>(entry->data, entry->data->enabledSelf, !disabler->Disabled()));
}

// Writes the present values on every call, changed or not. Smoothed images advance by one frame's
// share per call, so a second call in the same frame would move them further.
void UiArchetypeController::Refresh() {
    for (auto& [text, entry] : dataTextMap) {
        UiDataStorageNodeTextCommon* node = entry.data.TryGet();
        // While the node has no assigned text, the element keeps what it shows.
        if (text && node != nullptr && node->Assigned()) text->SetText(node->Format(node->AssignedText()));
    }
    if (UiDataStorageNodeArchetype* node = data.TryGet())
        for (auto& [text, key] : localisedTextMap)
            if (text) text->SetText(node->Format(key));
    if (Engine::Animator* animator = rootAnimator.TryGet()) {
        for (const auto& [name, value] : animatorProgressValueMap) animator->SetFloat(name, value->Value());
        for (const auto& [name, value] : animatorIndexValueMap) animator->SetInteger(name, value->Value());
        for (const auto& [name, value] : animatorCountValueMap) animator->SetInteger(name, value->Value());
        for (const auto& [name, value] : animatorEnableValueMap) animator->SetBool(name, value->Value());
    }
    for (const auto& [image, value] : progressValueMap) {
        if (!image) continue;
        // The image's own fill amount serves as the smoothing state, so anything else that writes
        // it shifts the starting point of the next step.
        image->SetFillAmount(progress ? progress->Evaluate(image->fillAmount(), value->Value()) : value->Value());
    }
    for (const auto& [button, value] : buttonEnabledMap)
        if (button) button->SetInteractable(value->Value());
    for (const auto& [disabler, value] : sceneObjectEnabledMap) {
        if (!disabler) continue;
        // At most one token is held per disabler: it is taken when the value turns false and
        // released when it turns true, and repeated refreshes with the same value do nothing.
        const auto held = std::find_if(sceneObjectDisablerMap.begin(), sceneObjectDisablerMap.end(),
                                       [&](const auto& pair) { return pair.first == disabler; });
        const bool enabled = value->Value();
        if (!enabled && held == sceneObjectDisablerMap.end()) {
            sceneObjectDisablerMap.emplace_back(disabler, disabler->Disable());
        } else if (enabled && held != sceneObjectDisablerMap.end()) {
            // The token is moved out first because erasing destroys the map entry, and the map is
            // already up to date when Dispose may reactivate the object.
            const std::shared_ptr<SceneObjectDisabler::Handle> token = std::move(held->second);
            sceneObjectDisablerMap.erase(held);
            token->Dispose();
        }
    }
}

// Needs the binding still in place, since ForgetBinding clears the instance reported here. It only
// notifies the node and does not unbind anything.
void UiArchetypeController::ShutdownInstance(const Engine::Ref<UiDataStorageNodeArchetype>& node) {
    if (node) node->OnInstanceRemoved(instance);
}

void UiArchetypeController::HandlerAnimationEvent(const Engine::AnimationEvent& animationEvent) {
    if (OnAnimationEvent) OnAnimationEvent.Raise(animationEvent);
}

void UiArchetypeController::HandlerEvent(UiArchetypeEventHandler::Event event) {
    if (OnEvent) OnEvent.Raise(event);
}

} // namespace Kestrune::Ui
