/*
 * Enters the UI's populator types, and some helper types beside them, in the engine's type
 * registry. One free function makes all the calls, top to bottom, on the registry its caller
 * passes in; it keeps no state and returns nothing. The call used follows the kind of type: Class,
 * Struct, Interface, or Enum with its enumerator names. Whole headers are included rather than
 * forward declarations because a nested type can only be named once its outer class is defined. No
 * fields are listed here, so a change to a type's fields leaves this list as it is.
 */
#include "engine/lang/Registry.h"
#include "ui/UiTypeLists.h"
#include "ui/view/UiAnimatePopulator.h"
#include "ui/view/UiAnimatePopulatorAlpha.h"
#include "ui/view/UiAnimatePopulatorScale.h"
#include "ui/view/UiAnimatePopulatorShaderFloatProperty.h"
#include "ui/view/UiAnimatePopulatorSingleClip.h"
#include "ui/view/UiAspectRatioFitterPopulator.h"
#include "ui/view/UiSelectorPopulatorAnimation.h"
#include "ui/view/UiButtonDraggablePopulator.h"
#include "ui/view/UiButtonPopulator.h"
#include "ui/view/UiFeedbackPopulator.h"
#include "ui/view/UiInteractablePopulator.h"
#include "ui/view/UiCellPopulator.h"
#include "ui/view/UiListOrderPopulator.h"
#include "ui/view/UiLayoutElementPopulator.h"
#include "ui/view/UiLayoutGroupPopulator.h"
#include "ui/view/UiListPopulator.h"
#include "ui/view/UiLocatorContainerPopulator.h"
#include "ui/view/UiParticleSelectorActivatePopulator.h"
#include "ui/view/UiPopulator.h"
#include "ui/view/UiSelectorPopulator.h"
#include "ui/view/UiSelectorPopulatorAlpha.h"
#include "ui/view/UiSelectorPopulatorAnimator.h"
#include "ui/view/UiSelectorPopulatorArchetype.h"
#include "ui/view/UiSelectorPopulatorEnable.h"
#include "ui/view/UiSelectorPopulatorImage.h"
#include "ui/view/UiSelectorPopulatorScrollView.h"
#include "ui/view/UiSelectorPopulatorSlide.h"
#include "ui/view/UiSelectorPopulatorText.h"
#include "ui/view/Ui3dTransformPopulator.h"
#include "ui/view/UiBaseTransformPopulator.h"
#include "ui/view/UiCanvasGroupCombinedPopulator.h"
#include "ui/view/UiCanvasGroupPopulator.h"
#include "ui/view/UiImagePopulator.h"
#include "ui/view/UiImageSequencePopulator.h"
#include "ui/view/UiManualImageSequencePopulator.h"
#include "ui/view/UiOutlinePopulator.h"
#include "ui/view/UiPhasePopulatorImage.h"
#include "ui/view/UiRawImagePopulator.h"
#include "ui/view/UiRectTransformFollowerPopulator.h"
#include "ui/view/UiRectTransformPopulator.h"
#include "ui/view/UiResizableLayoutElementPopulator.h"
#include "ui/view/UiScreenPositionPopulator.h"
#include "ui/view/UiScreenRectanglePopulator.h"
#include "ui/view/UiSortingGroupPopulator.h"
#include "ui/view/UiTransformInsetPopulator.h"
#include "ui/view/UiTransformPopulator.h"
#include "ui/view/ButtonSoundTrigger.h"
#include "ui/view/IOnboardingObjectLocator.h"
#include "ui/view/UiAntiButtonPopulator.h"
#include "ui/view/UiCanvasPopulator.h"
#include "ui/view/UiEnablePopulator.h"
#include "ui/view/UiOnboardingPopulator.h"
#include "ui/view/UiProgressPopulator.h"
#include "ui/view/UiRawRichTextPopulator.h"
#include "ui/view/UiRawTextPopulator.h"
#include "ui/view/UiRichTextPopulator.h"
#include "ui/view/UiTextPopulator.h"
#include "ui/view/UiTextPopulatorCommon.h"
#include "ui/view/UiTypewriteTextPopulator.h"
#include "ui/view/UiEmailEntryButtonPopulator.h"
#include "ui/view/UiInputPopulator.h"
#include "ui/view/UiScrollViewPagePriorityPopulator.h"
#include "ui/view/UiScrollViewPageSnapPopulator.h"
#include "ui/view/UiScrollViewPopulator.h"
#include "ui/view/UiSliderPopulator.h"
#include "ui/view/UiSwitchPopulator.h"
#include "ui/view/UiTextEntryButtonPopulator.h"
#include "ui/view/UiTextEntryButtonPopulatorBase.h"
#include "ui/view/UiToggleGroupPopulator.h"
#include "ui/view/UiTogglePopulator.h"
#include "ui/view/UiUrlButtonPopulator.h"

namespace Kestrune::Ui {

// Nested types have calls of their own beside that of their outer class. A new populator therefore
// takes its include above and a call here, plus one call for each nested type or enum that is to
// be registered. As a free function, this can name only nested types that their class leaves
// accessible from outside, unless the class makes it a friend.
void RegisterViewTypes(Engine::Registry& registry) {
    registry.Class<UiPopulator>();
    // Interaction populators
    registry.Class<UiFeedbackPopulator>();
    registry.Class<UiInteractablePopulator>();
    // FlagsEnum marks the enum as a set of flags, so that Colour and Material can hold together
    // and None stands for neither. It is the one enum in this function marked so; the others hold
    // a single choice at a time.
    registry.Enum<UiInteractablePopulator::ImageChangeFlags>(ENGINE_ENUM_NAMES(None, Colour, Material)).FlagsEnum();
    // The three reference types go in through Struct, while the StateEntry types further down go
    // in through Class. Choose the call to suit the type when copying a line.
    registry.Struct<UiInteractablePopulator::ImageReference>();
    registry.Struct<UiInteractablePopulator::KestruneImageReference>();
    registry.Struct<UiInteractablePopulator::TextReference>();
    registry.Class<UiButtonPopulator>();
    // The names are a hand-written list, so an enumerator added to ClickState is not registered
    // until it is added here too.
    registry.Enum<UiButtonPopulator::ClickState>(ENGINE_ENUM_NAMES(PressedUp, PressedDown, Clicked));
    registry.Class<UiButtonDraggablePopulator>();
    // List populators and selector populators.
    registry.Class<UiLocatorContainerPopulator>();
    registry.Class<UiListPopulator>();
    registry.Class<UiCellPopulator>();
    registry.Class<UiListOrderPopulator>();
    registry.Class<UiSelectorPopulator>();
    registry.Class<UiSelectorPopulatorImage>();
    registry.Class<UiSelectorPopulatorImage::StateEntry>();
    // The colour variant is a class of its own with its own StateEntry, separate from the
    // StateEntry of UiSelectorPopulatorImage. It has no include under its own name; the
    // declaration arrives through another of the headers above.
    registry.Class<UiSelectorPopulatorImageColour>();
    registry.Class<UiSelectorPopulatorImageColour::StateEntry>();
    registry.Class<UiSelectorPopulatorEnable>();
    registry.Class<UiSelectorPopulatorEnable::StateEntry>();
    registry.Class<UiParticleSelectorActivatePopulator>();
    registry.Class<UiParticleSelectorActivatePopulator::StateEntry>();
    // The scroll view selector has no StateEntry call, unlike the selectors on either side of it.
    registry.Class<UiSelectorPopulatorScrollView>();
    registry.Class<UiSelectorPopulatorArchetype>();
    registry.Class<UiSelectorPopulatorArchetype::StateEntry>();
    registry.Class<UiSelectorPopulatorAlpha>();
    registry.Class<UiSelectorPopulatorAlpha::StateEntry>();
    registry.Class<UiSelectorPopulatorSlide>();
    registry.Class<UiSelectorPopulatorSlide::StateEntry>();
    // SelectorAnimator is a separate class at namespace level, not a type nested in the animator
    // selector below.
    registry.Class<SelectorAnimator>();
    registry.Class<UiSelectorPopulatorAnimator>();
    registry.Class<UiSelectorPopulatorAnimator::StateEntry>();
    // The bool variant registers two nested types, AnimatorTrigger as well as StateEntry. That
    // StateEntry is distinct from the one in UiSelectorPopulatorAnimator.
    registry.Class<UiSelectorPopulatorBoolAnimator>();
    registry.Class<UiSelectorPopulatorBoolAnimator::AnimatorTrigger>();
    registry.Class<UiSelectorPopulatorBoolAnimator::StateEntry>();
    // This enum has the same three names as UiTextPopulatorCommon::DisplayMode further down, but
    // they are two types and each needs its own call. A mode added to one does not appear in the
    // other.
    registry.Enum<SelectorTextDisplayMode>(ENGINE_ENUM_NAMES(AsIs, UpperCase, LowerCase));
    // The two State types pass their registered names explicitly, with the outer class in the
    // string, so that they stay distinct although both are called State. The compiler does not
    // check these strings against the classes: renaming a class leaves the old name registered
    // until the string is changed by hand.
    registry.Class<UiSelectorPopulatorText::State>("Kestrune.Ui.UiSelectorPopulatorText.State");
    registry.Class<UiSelectorPopulatorRawText::State>("Kestrune.Ui.UiSelectorPopulatorRawText.State");
    registry.Class<UiSelectorPopulatorText>();
    registry.Class<UiSelectorPopulatorRawText>();
    registry.Class<UiSelectorPopulatorRichText>();
    registry.Class<UiSelectorPopulatorRawRichText>();
    // Image, canvas-group and transform populators
    registry.Class<UiBaseTransformPopulator>();
    registry.Class<Ui3dTransformPopulator>();
    registry.Class<UiCanvasGroupCombinedPopulator>();
    registry.Class<UiCanvasGroupPopulator>();
    registry.Class<UiImagePopulator>();
    registry.Class<UiImageSequencePopulator>();
    registry.Class<UiManualImageSequencePopulator>();
    registry.Class<UiOutlinePopulator>();
    // Here the nested type goes in before its outer class, whereas the selectors' StateEntry types
    // follow theirs. Both orders occur in this function.
    registry.Class<UiPhasePopulatorImage::Entry>();
    registry.Class<UiPhasePopulatorImage>();
    registry.Class<UiRawImagePopulator>();
    registry.Class<UiSortingGroupPopulator>();
    registry.Class<UiRectTransformFollowerPopulator>();
    registry.Class<UiRectTransformPopulator>();
    registry.Class<UiScreenRectanglePopulator>();
    registry.Class<UiTransformInsetPopulator>();
    registry.Class<UiTransformPopulator>();
    // Visibility, canvas, anti-button, onboarding and progress populators, button sound trigger
    registry.Class<UiEnablePopulator>();
    registry.Class<UiCanvasPopulator>();
    registry.Class<UiAntiButtonPopulator>();
    // The one type entered through Interface. Its namespace, Onboarding, is looked up from
    // Kestrune::Ui outwards, so the short qualification is enough here.
    registry.Interface<Onboarding::IOnboardingObjectLocator>();
    registry.Class<UiOnboardingPopulator>();
    registry.Class<ButtonSoundTrigger>();
    registry.Enum<UiProgressPopulator::SmoothingDirection>(ENGINE_ENUM_NAMES(Both, Positive, Negative));
    registry.Class<UiProgressPopulator>();
    // Text populators
    registry.Enum<UiTextPopulatorCommon::DisplayMode>(ENGINE_ENUM_NAMES(AsIs, UpperCase, LowerCase));
    // Unlike the DisplayMode above it, this enum sits at namespace level, so it is named without
    // an outer class.
    registry.Enum<UiRichTextDisplayMode>(ENGINE_ENUM_NAMES(None, Characters, Words, Ellipses));
    registry.Class<UiTextPopulatorCommon>();
    registry.Class<UiTextPopulator>();
    registry.Class<UiRawTextPopulator>();
    registry.Class<UiRichTextPopulator>();
    registry.Class<UiRawRichTextPopulator>();
    registry.Class<UiTypewriteTextPopulator>();
    // Animate populators, the selector clip populator, layout populators, screen position populators
    registry.Class<UiAnimatePopulator>();
    // The curve variant has no include under its own name, so its declaration comes in with
    // another header; the same goes for Ui3dAnimatePopulatorShaderFloatProperty below.
    registry.Class<UiAnimatePopulatorCurve>();
    registry.Class<UiAnimatePopulatorAlpha>();
    registry.Class<UiAnimatePopulatorScale>();
    registry.Class<UiAnimatePopulatorShaderFloatProperty>();
    registry.Class<Ui3dAnimatePopulatorShaderFloatProperty>();
    registry.Class<UiAnimatePopulatorSingleClip>();
    // This selector is registered here with the animate populators, apart from the other selectors
    // above; look here before adding it to that group.
    registry.Class<UiSelectorPopulatorAnimation>();
    registry.Class<UiSelectorPopulatorAnimation::StateEntry>();
    registry.Class<UiLayoutElementPopulator>();
    registry.Class<UiResizableLayoutElementPopulator>();
    registry.Class<UiLayoutGroupPopulator>();
    // The radial layout group, like UiScreenPositionAndRotationPopulator below, is declared by a
    // header that carries another type's name.
    registry.Class<UiRadialLayoutGroupPopulator>();
    registry.Class<UiAspectRatioFitterPopulator>();
    registry.Class<UiScreenPositionPopulator>();
    registry.Class<UiScreenPositionAndRotationPopulator>();
    // Switch, toggle, slider, text input and scroll view populators
    registry.Class<UiSwitchPopulator>();
    registry.Class<UiTogglePopulator>();
    registry.Class<UiToggleGroupPopulator>();
    registry.Class<UiSliderPopulator>();
    registry.Class<UiInputPopulator>();
    // The base of the text entry buttons has a call of its own, as UiTextPopulatorCommon has among
    // the text types.
    registry.Class<UiTextEntryButtonPopulatorBase>();
    registry.Class<UiTextEntryButtonPopulator>();
    registry.Class<UiEmailEntryButtonPopulator>();
    registry.Class<UiUrlButtonPopulator>();
    registry.Class<UiScrollViewPopulator>();
    registry.Class<UiScrollViewPageSnapPopulator>();
    registry.Class<UiScrollViewPagePriorityPopulator>();
}

} // namespace Kestrune::Ui
