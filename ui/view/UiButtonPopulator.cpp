/*
 * Collects pointer events as they arrive and turns them into calls on the button node in one pass
 * per frame. The pointer methods append to clickStates; Feedback steps the UI clock, serves the
 * back key or lets HandOver walk the queue, then tests for a hold. The flags pressOpen,
 * pressTimed, wasHeld and pressCancelled carry one press across frames, and CancelPress closes it
 * from outside the queue. Setup fills animationMap, from which PrepareAnimation picks a clip when
 * a press is handed over.
 */
#include "ui/view/UiButtonPopulator.h"

#include <cctype>
#include <string>

#include "engine/animation/clips/Animation.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/input/Input.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "framework/core/helper/TimeHelper.h"
#include "ui/data/UiManager.h"
#include "ui/widgets/RectTransformExtensions.h"

namespace Kestrune::Ui {

namespace {

constexpr UiDataStorageNodeButton::Animation kAnimations[] = {UiDataStorageNodeButton::Animation::None, UiDataStorageNodeButton::Animation::LightClick};

// A value the type registry has no name for falls back to its number, so an unregistered 7 becomes
// "7".
std::string LowerName(UiDataStorageNodeButton::Animation animation) {
    const std::string* known = Engine::TypeOf<UiDataStorageNodeButton::Animation>().EnumName(static_cast<std::int64_t>(animation));
    std::string name = known != nullptr ? *known : std::to_string(static_cast<std::int32_t>(animation));
    // The cast to unsigned char matters because std::tolower is undefined for negative values,
    // which a plain char may hold.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::string StateName(UiButtonPopulator::ClickState state) {
    const std::string* known = Engine::TypeOf<UiButtonPopulator::ClickState>().EnumName(static_cast<std::int64_t>(state));
    return known != nullptr ? *known : std::to_string(static_cast<std::int32_t>(state));
}

} // namespace

// With LightClick registered under that name, this gives "Animation/animation_button_lightclick".
// Renaming an enumerator therefore also changes the resource that is looked up.
std::string UiButtonPopulator::ClipPath(Animation animation) { return "Animation/animation_button_" + LowerName(animation); }

void UiButtonPopulator::Register(const Engine::Ref<UiDataStorageNode>& node) { buttonData = node.As<UiDataStorageNodeButton>(); }

// Falls back to the helper's capped, unscaled step when there is no node or the node has no
// manager, so the clock also runs for an unbound populator.
float UiButtonPopulator::UiDeltaTime() const {
    if (buttonData)
        if (const Engine::Ref<UiManager> manager = buttonData->Manager()) return manager->DeltaTime();
    return Helper::TimeHelper::CappedUnscaledDeltaTime();
}

bool UiButtonPopulator::Setup() {
    const bool ready = UiInteractablePopulator::Setup();
    if (buttonData && buttonData->UseClickAnimation()) {
        // Reuse a component already on the object rather than stacking a second one.
        if (!animationBehaviour) animationBehaviour = GetComponent<Engine::Animation>();
        if (!animationBehaviour) {
            animationBehaviour = sceneObject()->AddComponent<Engine::Animation>();
            animationBehaviour->SetPlayAutomatically(false);
        }
        // Starting from an empty map keeps a repeated set-up from leaving clips of an earlier one
        // behind.
        animationMap.clear();
        for (const Animation animation : kAnimations) {
            Engine::Ref<Engine::AnimationClip> clip;
            // Without an initialised resource system the clip stays null. The null is still stored
            // in the map, and StartAnimation later treats it as nothing to play.
            if (Engine::Resources::IsInitialised()) clip = Engine::Resources::Load<Engine::AnimationClip>(ClipPath(animation));
            if (clip) animationBehaviour->SetClip(clip);
            animationMap[animation] = clip;
        }
    }
    // The result is the base's alone: a clip that could not be loaded does not make the set-up
    // fail.
    return ready;
}

void UiButtonPopulator::Initialise() {
    UiInteractablePopulator::Initialise();
    holdDuration = std::make_unique<FloatValue>(buttonData, &UiDataStorageNodeButton::holdDuration, holdDownDuration);
    backButtonPointerData = std::make_unique<Engine::UI::PointerEventData>();
}

void UiButtonPopulator::OnPointerDown(Engine::UI::PointerEventData& eventData) {
    pointerData = eventData;
    clickStates.push_back(ClickState::PressedDown);
    hasBeenTouchedDown = true;
    // A new press starts with a clean slate; if two fingers are still down, Feedback sets the flag
    // again in its next pass.
    cancelButtonInteractionsAfterTouchedDown = false;
    // uiTime moves only in Feedback, so a press and a click arriving between the same two passes
    // are 0 seconds apart.
    timeOnTouchDown = uiTime;
}

void UiButtonPopulator::OnPointerUp(Engine::UI::PointerEventData& eventData) {
    if (cancelButtonInteractionsAfterTouchedDown) return;
    pointerData = eventData;
    clickStates.push_back(ClickState::PressedUp);
}

void UiButtonPopulator::OnPointerClick(Engine::UI::PointerEventData& eventData) {
    if (cancelButtonInteractionsAfterTouchedDown) return;
    // Both limits must be met. With the defaults, a click 0.1 s after the press and 30 pixels away
    // is dropped, while the same movement after 0.4 s counts as a click. Only the click is
    // dropped; the release was queued separately by OnPointerUp.
    if (preventAccidentalSwipeTouch && uiTime - timeOnTouchDown < accidentalSwipeMaxTime &&
        (eventData.position - eventData.pressPosition).magnitude() > accidentalSwipeMinDistance)
        return; // a fast swipe that started on the button
    pointerData = eventData;
    clickStates.push_back(ClickState::Clicked);
}

// The flags change before the node is called, so a callback that leads back here finds no open
// press and sends no second release. pressCancelled then stays set until the next pressed-down is
// handed over.
void UiButtonPopulator::CancelPress() {
    pressTimed = false;
    if (!pressOpen) return;
    pressOpen = false;
    pressCancelled = true;
    if (buttonData) buttonData->OnPressedUp(nullptr);
}

void UiButtonPopulator::HandOver(const std::vector<ClickState>& states) {
    // Points into pointerData, which stays filled until the end of Feedback; the node gets null
    // when no event data was recorded.
    const UiDataStorageNodeButton::PointerData data = pointerData ? &*pointerData : nullptr;
    for (const ClickState state : states) {
        switch (state) {
        case ClickState::PressedDown:
            pressCancelled = false;
            pressOpen = true;
            buttonData->OnPressedDown(data);
            if (buttonData->UseClickAnimation()) PrepareAnimation();
            pressedTime = uiTime;
            pressTimed = true;
            wasHeld = false;
            break;
        case ClickState::PressedUp:
            // Second guard after the one in OnPointerUp: this release was queued although its
            // press has already been closed by CancelPress, so the node has had its OnPressedUp.
            if (pressCancelled) break;
            pressOpen = false;
            buttonData->OnPressedUp(data);
            pressTimed = false;
            break;
        case ClickState::Clicked:
            if (pressCancelled) break;
            // wasHeld outlives the release and is reset only by the next pressed-down, because the
            // click can follow the release in the queue and must still know about the hold.
            if (!wasHeld) buttonData->OnPressed(data);
            pressTimed = false;
            break;
        default:
            throw Engine::ArgumentOutOfRangeException("element", "We do not know how to handle the passed element: " + StateName(state));
        }
    }
}

void UiButtonPopulator::Feedback() {
    // Comes before every early exit, so UI time advances even without a node or while the button
    // is not interactable.
    uiTime += UiDeltaTime();
    // Whatever happens below, the recorded input of this frame is used up.
    struct ClearRecorded {
        UiButtonPopulator& owner;
        // Clearing in a destructor covers the early returns below as well as the exception
        // HandOver throws for an unknown state.
        ~ClearRecorded() {
            owner.pointerData.reset();
            owner.clickStates.clear();
            owner.checkClickStates.clear();
        }
    } clearRecorded{*this};

    if (!buttonData) return;
    // A press still open when the button stops being interactable is closed here, and input queued
    // during this frame is dropped without reaching the node.
    if (!button || !button->IsInteractable()) {
        CancelPress();
    } else {
        bool skip = false;
        if (buttonData->backButtonMode != UiDataStorageNodeButton::BackButtonMode::None) {
            // Caches the raycast answer, so a frame that sees both the key's press and its release
            // asks Accessible once. It stays empty, and costs no raycast, while the key is idle.
            std::optional<bool> accessible;
            bool handledDown = false;
            if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
                accessible = Accessible();
                if (*accessible) {
                    buttonData->OnPressedDown(nullptr);
                    handledDown = true;
                }
            }
            // The release counts as the click for the back key, hence OnPressedUp followed
            // directly by OnPressed. These calls bypass HandOver, so they start no hold timing and
            // no click animation.
            if (Engine::Input::GetKeyUp(Engine::KeyCode::Escape)) {
                if (!accessible) accessible = Accessible();
                if (*accessible) {
                    buttonData->OnPressedUp(nullptr);
                    buttonData->OnPressed(nullptr);
                    skip = true;
                }
            }
            if (handledDown) skip = true;
        }
        if (!skip && buttonData->backButtonMode != UiDataStorageNodeButton::BackButtonMode::BackOnly) {
            checkClickStates = clickStates;
            clickStates.clear();
            HandOver(checkClickStates);
            // Tested after the hand-over, so a release in this frame has already cleared
            // pressTimed and wins over the hold. With a duration of 0.5 and a press handed over at
            // UI time 2.0, the first frame at 2.5 or later reports OnHeld; clearing pressTimed
            // keeps it to one report.
            if (pressTimed && holdDuration && holdDuration->Value() > 0.0f && uiTime - pressedTime >= holdDuration->Value()) {
                buttonData->OnHeld();
                pressTimed = false;
                wasHeld = true;
            }
        }
    }

    // Runs after the hand-over, so a press queued in this same frame is already open and
    // CancelPress can close it.
    if (multiTouchCancelsButtonInteraction) {
        if (!hasBeenTouchedDown) return;
        if (!cancelButtonInteractionsAfterTouchedDown && Engine::Input::touchCount() >= 2) {
            cancelButtonInteractionsAfterTouchedDown = true;
            CancelPress();
        }
    }
    // Once no finger is left, the cancel flag is lifted. A release arriving after that is still
    // stopped by pressCancelled in HandOver.
    if (hasBeenTouchedDown && Engine::Input::touchCount() == 0) {
        hasBeenTouchedDown = false;
        cancelButtonInteractionsAfterTouchedDown = false;
    }
}

bool UiButtonPopulator::Accessible() {
    if (!button) return false;
    const Engine::Ref<Engine::UI::RectTransform> rect = button->GetComponent<Engine::UI::RectTransform>();
    const Engine::Ref<Engine::UI::EventSystem> eventSystem = Engine::UI::EventSystem::current();
    if (!rect || !eventSystem) return false;
    const Engine::Ref<Engine::UI::Canvas> canvas = rect->GetComponentInParent<Engine::UI::Canvas>();
    const Engine::Rect screen = RectTransformExtensions::GetScreenRectangle(*rect, canvas.TryGet());
    if (!backButtonPointerData) backButtonPointerData = std::make_unique<Engine::UI::PointerEventData>();
    *backButtonPointerData = Engine::UI::PointerEventData();
    // The raycast needs just a position, and the event data was reset above so nothing from an
    // earlier query carries over.
    backButtonPointerData->position = screen.center();
    std::vector<Engine::UI::RaycastResult> results;
    eventSystem->RaycastAll(*backButtonPointerData, results);
    if (results.empty()) return false;
    // Only look up who would take the press: delivering one would press whatever is on top.
    const Engine::Ref<Engine::SceneObject> handler = Engine::UI::ExecuteEvents::GetEventHandler<Engine::UI::IPointerDownHandler>(results.front().gameObject);
    // The comparison is with this populator's own object, not with the object of the button
    // component, since the pointer-down handler is this class.
    return handler && handler.TryGet() == sceneObject().TryGet();
}

// An unassigned value returns before StartAnimation, so a clip that is already running plays on. A
// kind missing from the map passes a null clip, which stops the running one and starts nothing.
void UiButtonPopulator::PrepareAnimation() {
    if (!buttonData->animation.Assigned()) {
        currentAnimation.reset();
        return;
    }
    currentAnimation = buttonData->animation.Value();
    const auto found = animationMap.find(*currentAnimation);
    StartAnimation(found != animationMap.end() ? found->second : Engine::Ref<Engine::AnimationClip>());
}

void UiButtonPopulator::StartAnimation(const Engine::Ref<Engine::AnimationClip>& clip) {
    StopAnimation();
    if (!clip || !animationBehaviour) return;
    animationBehaviour->AddClip(clip, clip->name());
    animationBehaviour->SetClip(clip);
    animationBehaviour->Play();
}

void UiButtonPopulator::StopAnimation() {
    if (!animationBehaviour || !animationBehaviour->isPlaying()) return;
    // The order matters: Rewind sets the time back, Sample applies that first frame to the object,
    // and only then does Stop end playback. Without the sample the button could stay in a
    // half-played pose.
    animationBehaviour->Rewind();
    animationBehaviour->Sample();
    animationBehaviour->Stop();
}

void UiButtonPopulator::DisableStep() {
    // A press is only closed on a populator that was set up. Emptying both lists afterwards keeps
    // events queued before the disabling from being handed over later.
    if (WasSetup()) CancelPress();
    clickStates.clear();
    checkClickStates.clear();
    UiInteractablePopulator::DisableStep();
}

void UiButtonPopulator::Reflect(Engine::TypeBuilder<UiButtonPopulator>& builder) {
    // The name matches what NodeFieldName returns in the header, so a rename has to change both.
    builder.Field("buttonData", &UiButtonPopulator::buttonData);
    builder.Field("multiTouchCancelsButtonInteraction", &UiButtonPopulator::multiTouchCancelsButtonInteraction);
    builder.Field("preventAccidentalSwipeTouch", &UiButtonPopulator::preventAccidentalSwipeTouch);
    builder.Field("accidentalSwipeMaxTime", &UiButtonPopulator::accidentalSwipeMaxTime);
    builder.Field("accidentalSwipeMinDistance", &UiButtonPopulator::accidentalSwipeMinDistance);
    builder.Field("holdDownDuration", &UiButtonPopulator::holdDownDuration);
    builder.Field("animationBehaviour", &UiButtonPopulator::animationBehaviour);
}

} // namespace Kestrune::Ui
