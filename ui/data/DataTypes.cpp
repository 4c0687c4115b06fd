/*
 * Enters the data side of the UI library into the engine's registry: nodes, values, adjusters,
 * managers, the loading screen and their nested types. The work is one straight run of calls on
 * the registry passed in, and it is the first of the three lists that RegisterUiTypes runs. The
 * call used states the kind of type, and chained calls add traits such as flags or a generic's
 * argument. Names given as text are checked by nothing at compile time, so they must be kept in
 * step with the types by hand. The order of the lines is the registration order.
 */
#include "engine/lang/Registry.h"
#include "ui/UiTypeLists.h"
#include "ui/data/IUiDataStorageTextSubstitution.h"
#include "ui/data/UiAdjustAnchoredPosition.h"
#include "ui/data/UiAdjustAnimation.h"
#include "ui/data/UiAdjustCanvasScalerWidthHeightMatch.h"
#include "ui/data/UiAdjustComponent.h"
#include "ui/data/UiAdjustDisplayType.h"
#include "ui/data/UiAdjustFloat.h"
#include "ui/data/UiAdjustGeneric.h"
#include "ui/data/UiAdjustLocalPosition.h"
#include "ui/data/UiAdjustRectHeight.h"
#include "ui/data/UiAdjustSceneController.h"
#include "ui/data/UiAdjustUiAnchor.h"
#include "ui/data/UiAdjustVector3.h"
#include "ui/data/UiDataStorage.h"
#include "ui/data/UiDataStorageAsset.h"
#include "ui/data/UiDataStorageLoader.h"
#include "ui/data/UiDataStorageNodeAudioClip.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeAnimate.h"
#include "ui/data/UiDataStorageNodeAnimator.h"
#include "ui/data/UiDataStorageNodeScrollView.h"
#include "ui/data/UiDataStorageNodeScrollViewPagePriority.h"
#include "ui/data/UiDataStorageNodeScrollViewPageSnap.h"
#include "ui/data/UiDataStorageNodeDataValue.h"
#include "ui/data/UiDataStorageNodeFilterAttribute.h"
#include "ui/data/UiDataStorageNodePanel.h"
#include "ui/data/UiDataStorageNodeSelector.h"
#include "ui/data/UiDataStorageNodeSelectorDevice.h"
#include "ui/data/UiDataStorageNodeSelectorGeneric.h"
#include "ui/data/UiDataStorageNodeSelectorIndex.h"
#include "ui/data/UiDataStorageNodeSelectorNavigationBarBitmask.h"
#include "ui/data/UiDataStorageNodeSelectorNotch.h"
#include "ui/data/UiDataStorageNodeSelectorQuadrant.h"
#include "ui/data/UiDataStorageNodeSelectorToggle.h"
#include "ui/data/UiButtonNotification.h"
#include "ui/data/UiDataStorageNodeAntiButton.h"
#include "ui/data/UiDataStorageNodeButton.h"
#include "ui/data/UiDataStorageNodeButtonAnimationValue.h"
#include "ui/data/UiDataStorageNodeDraggableButton.h"
#include "ui/data/UiDataStorageNodeEnable.h"
#include "ui/data/UiDataStorageNodeInteractable.h"
#include "ui/data/UiDataStorageNodeOnboarding.h"
#include "ui/data/UiDataStorageNodeSlider.h"
#include "ui/data/UiDataStorageNodeSwitch.h"
#include "ui/data/UiDataStorageNodeToggle.h"
#include "ui/data/UiDataStorageNodeToggleGroup.h"
#include "ui/data/UiToggleNotification.h"
#include "ui/data/UiDataStorageNodeInput.h"
#include "ui/data/UiDataStorageNodeInputContentTypeValue.h"
#include "ui/data/UiDataStorageNodeTextEntryButton.h"
#include "ui/data/UiDataStorageNodeUrlButton.h"
#include "ui/data/UiManager.h"
#include "ui/data/UiManagerReference.h"
#include "ui/data/UiRenderTextureManager.h"
#include "ui/data/UiSoundManager.h"
#include "ui/data/UiDataStorageNodeBooleanValue.h"
#include "ui/data/UiDataStorageNodeIntegerValue.h"
#include "ui/data/UiDataStorageNodeFloatValue.h"
#include "ui/data/UiDataStorageNodeColourValue.h"
#include "ui/data/UiDataStorageNodeRectangleValue.h"
#include "ui/data/UiDataStorageNodeVector2Value.h"
#include "ui/data/UiDataStorageNodeVector3Value.h"
#include "ui/data/UiDataStorageNodeSpriteValue.h"
#include "ui/data/UiDataStorageNodeSpriteArrayValue.h"
#include "ui/data/UiDataStorageNodeTextureValue.h"
#include "ui/data/UiDataStorageNodeMaterialValue.h"
#include "ui/data/UiDataStorageNodeArchetypeValue.h"
#include "ui/data/UiDataStorageNodeRectTransformValue.h"
#include "ui/data/UiDataStorageNodeRectTransformChildValue.h"
#include "ui/data/UiDataStorageNodeFontValue.h"
#include "ui/data/UiDataStorageNodeRichTextFontValue.h"
#include "ui/data/UiDataStorageNodeFontStyleValue.h"
#include "ui/data/UiDataStorageNodeRichTextFontStyleValue.h"
#include "ui/data/UiDataStorageNodeTextAnchorValue.h"
#include "ui/data/UiDataStorageNodeTransformInsetValue.h"
#include "ui/data/UiDataStorageNodeCacheUrlValue.h"
#include "ui/data/UiDataStorageNodeStringBoolPairValue.h"
#include "ui/data/UiDataStorageNodeStringFloatPairValue.h"
#include "ui/data/UiDataStorageNodeStringIntPairValue.h"
#include "ui/data/UiDataStorageNodeStringValue.h"
#include "ui/data/UiDataStorageNodeLocalisationValue.h"
#include "ui/data/UiDataStorageNodeConstantStringValue.h"
#include "ui/data/UiDataStorageNodeLocalisedColourValue.h"
#include "ui/data/UiDataStorageNodeTextCommon.h"
#include "ui/data/UiDataStorageNodeText.h"
#include "ui/data/UiDataStorageNodeRawText.h"
#include "ui/data/UiDataStorageNodeApplicationNameText.h"
#include "ui/data/UiDataStorageNodeVersionText.h"
#include "ui/data/UiDataStorageNodeNumberText.h"
#include "ui/data/UiDataStorageNodeOrdinalNumber.h"
#include "ui/data/UiDataStorageNodeProgress.h"
#include "ui/data/UiDataStorageNodeProgressNumber.h"
#include "ui/data/UiDataStorageNodeCount.h"
#include "ui/data/UiDataStorageNodeNumberCountProgress.h"
#include "ui/data/UiDataStorageNodeNumberCountText.h"
#include "ui/data/UiDataStorageNodeTimer.h"
#include "ui/data/UiDataStorageNodeTimeSpanText.h"
#include "ui/data/UiDataStorageNodeDateTime.h"
#include "ui/data/UiDataStorageNodeShortDate.h"
#include "ui/data/SpriteReference.h"
#include "ui/data/LoadingScreen.h"
#include "ui/data/LoadingScreenManager.h"
#include "ui/data/LoadingScreenNotifications.h"
#include "ui/data/UiDataPanelLoadingScreen.h"
#include "ui/data/UiDataStorageNodeImage.h"
#include "ui/data/UiDataStorageNodeImageReference.h"
#include "ui/data/UiDataStorageNodeImageSequence.h"
#include "ui/data/UiDataStorageNodeImageUrl.h"
#include "ui/data/UiDataStorageNodeMaterial.h"
#include "ui/data/UiDataStorageNodeMesh.h"
#include "ui/data/UiDataStorageNodeRawImage.h"
#include "ui/data/UiDataStorageNodeVideoClipValue.h"
#include "ui/data/UiDataStorageNodeVideoPlayer.h"
#include "ui/data/UiDataStorageNodeCell.h"
#include "ui/data/UiDataStorageNodeList.h"
#include "ui/data/UiDataStorageNodeListOrder.h"
#include "ui/data/UiDataStorageNodeAspectModeValue.h"
#include "ui/data/UiDataStorageNodeAspectRatioFitter.h"
#include "ui/data/UiDataStorageNodeCanvas.h"
#include "ui/data/UiDataStorageNodeCanvasGroup.h"
#include "ui/data/UiDataStorageNodeCombinedCanvasGroup.h"
#include "ui/data/UiDataStorageNodeLayoutElement.h"
#include "ui/data/UiDataStorageNodeLayoutGroup.h"
#include "ui/data/UiDataStorageNodeOutline.h"
#include "ui/data/UiDataStorageNodeRadialLayoutGroup.h"
#include "ui/data/UiDataStorageNodeRectTransform.h"
#include "ui/data/UiDataStorageNodeRectTransformFollower.h"
#include "ui/data/UiDataStorageNodeResizableLayoutElement.h"
#include "ui/data/UiDataStorageNodeScreenPosition.h"
#include "ui/data/UiDataStorageNodeScreenPositionAndRotation.h"
#include "ui/data/UiDataStorageNodeScreenRectangle.h"
#include "ui/data/UiDataStorageNodeSortingGroup.h"
#include "ui/data/UiDataStorageNodeTransform.h"
#include "ui/data/UiDataStorageNodeTransformInset.h"
#include "ui/data/SceneObjectDisabler.h"
#include "ui/data/UiArchetypeController.h"
#include "ui/data/UiArchetypeEventHandler.h"
#include "ui/data/UiArchetypeInstance.h"
#include "ui/data/UiDataStorageNodeArchetype.h"
#include "ui/data/UiDataStorageNodeArchetypeReference.h"
#include "ui/data/UiDataStorageNodeParticleArchetype.h"
#include "ui/data/UiDataStorageNodeParticles.h"
#include "ui/data/UiInputNotification.h"

namespace Kestrune::Ui {

// There is no condition or early return, so what is registered here is exactly what the lines
// name. A new type needs a line in this function and an include that declares it. Putting the line
// in the middle shifts the registration order of what follows.
void RegisterDataTypes(Engine::Registry& registry) {
    registry.Class<UiSoundManager>();
    // The enumerator names are written out by hand, here and in the other enum lines. An
    // enumerator added to the C++ enum does not appear in this list by itself, so both places have
    // to be changed together.
    registry.Enum<UiSoundManager::ButtonSound>(ENGINE_ENUM_NAMES(None, Click, Tap, Open, Close));
    // The interface has its own kind of call and comes ahead of UiManager, the class registered
    // right after it.
    registry.Interface<IUiManager>();
    registry.Class<UiManager>();
    registry.Class<UiRenderTextureManager>();
    registry.Class<UiDataStorageNodeFilterAttribute>();
    registry.Class<UiDataStorageNode>();
    registry.Enum<UiDataStorageNode::ActionState>(ENGINE_ENUM_NAMES(Continue, Stop));
    // Three similar names are three different types: the struct StringBoolPair here, the nested
    // class StringBoolPairValue further down, and the separate class
    // UiDataStorageNodeStringBoolPairValue among the value nodes. The float and int pairs follow
    // the same pattern.
    registry.Struct<UiDataStorageNode::StringBoolPair>();
    registry.Struct<UiDataStorageNode::StringFloatPair>();
    registry.Struct<UiDataStorageNode::StringIntPair>();
    // These value classes are nested in UiDataStorageNode. Many have a near namesake without the
    // "::", such as UiDataStorageNode::BooleanValue and UiDataStorageNodeBooleanValue. They are
    // distinct types with a line each, so neither line is a duplicate of the other.
    registry.Class<UiDataStorageNode::BooleanValue>();
    registry.Class<UiDataStorageNode::IntegerValue>();
    registry.Class<UiDataStorageNode::FloatValue>();
    registry.Class<UiDataStorageNode::StringValue>();
    registry.Class<UiDataStorageNode::LocalisationValue>();
    registry.Class<UiDataStorageNode::ColourValue>();
    registry.Class<UiDataStorageNode::RectangleValue>();
    registry.Class<UiDataStorageNode::Vector3Value>();
    registry.Class<UiDataStorageNode::StringBoolPairValue>();
    registry.Class<UiDataStorageNode::StringFloatPairValue>();
    registry.Class<UiDataStorageNode::StringIntPairValue>();
    // Not to be confused with RectTransformChildValue a few lines down; both are nested classes
    // and both are registered.
    registry.Class<UiDataStorageNode::RectTransformChild>();
    registry.Class<UiDataStorageNode::SpriteValue>();
    registry.Class<UiDataStorageNode::TextureValue>();
    registry.Class<UiDataStorageNode::MaterialValue>();
    registry.Class<UiDataStorageNode::ArchetypeValue>();
    registry.Class<UiDataStorageNode::RectTransformValue>();
    registry.Class<UiDataStorageNode::RectTransformChildValue>();
    registry.Class<UiDataStorageNode::FontValue>();
    registry.Class<UiDataStorageNode::RichTextFontValue>();
    registry.Class<UiDataStorageNode::CacheUrlValue>();
    registry.Class<UiDataStorageNode::FontStyleValue>();
    registry.Class<UiDataStorageNode::RichTextFontStyleValue>();
    registry.Class<UiDataStorageNode::TextAnchorValue>();
    // The two shader values appear in this list in their nested form, without a namesake among the
    // value nodes below, so the pairing of names is a habit and not a rule to rely on.
    registry.Class<UiDataStorageNode::ColourShaderValue>();
    registry.Class<UiDataStorageNode::FloatShaderValue>();
    registry.Class<UiDataStorageNodePanel>();
    registry.Class<UiDataStorageNodeAudioClip>();
    registry.Class<UiDataStorageNodeAnimate>();
    registry.Class<UiDataStorageAsset>();
    registry.Class<UiDataStorage>();
    registry.Class<UiDataStorageLoader>();
    // A nested type of UiSoundManager, which is registered at the very top. Nested types do not
    // always stand beside their owner, so search the whole function before adding one that seems
    // to be absent.
    registry.Struct<UiSoundManager::ButtonSoundData>();
    // A template instance is registered under a full name given as text, in the .NET form: the
    // generic's name, a backquote with the number of type parameters, then the argument in
    // brackets. GenericOf links it to the generic's name and to the argument type. The argument
    // thus appears three times in this statement, and all three must agree.
    registry.Class<ManagedObject<UiManager>>("Kestrune.ManagedObject`1[Kestrune.Ui.UiManager]").GenericOf<UiManager>("Kestrune.ManagedObject`1");
    registry.Class<UiManager::Panel>();
    // The same pattern as for UiManager, but with ManagedBehaviour as the generic instead of
    // ManagedObject. When copying one of these statements, change the generic's name in both
    // strings as well as in the template argument.
    registry.Class<ManagedBehaviour<UiRenderTextureManager>>("Kestrune.ManagedBehaviour`1[Kestrune.Ui.UiRenderTextureManager]")
        .GenericOf<UiRenderTextureManager>("Kestrune.ManagedBehaviour`1");
    // There is no include with this type's name above; its declaration arrives through one of the
    // other headers, so removing an include that looks unneeded can break this line.
    registry.Class<UiRenderTexture>();
    registry.Class<UiManagerReference>();
    // Selectors.
    registry.Class<UiDataStorageNodeSelector>();
    // This is a class nested in the selector base name, unrelated in kind to the enums called
    // State that follow, which belong to the individual selectors.
    registry.Class<UiDataStorageNodeSelector::StateAttribute>();
    registry.Class<UiDataStorageNodeSelectorToggle>();
    // OwnName supplies the enum's full name as text. The "+" is the .NET way to separate a nested
    // type from the type that declares it, so the text reads as State inside
    // UiDataStorageNodeSelectorToggle. Several classes here have a nested enum called State, and
    // the owner's part of the name tells them apart. If the owner is renamed, the string has to
    // follow.
    registry.Enum<UiDataStorageNodeSelectorToggle::State>(Engine::OwnName("Kestrune.Ui.UiDataStorageNodeSelectorToggle+State"), ENGINE_ENUM_NAMES(On, Off));
    registry.Class<UiDataStorageNodeSelectorIndex>();
    registry.Class<UiDataStorageNodeSelectorDevice>();
    registry.Class<UiDataStorageNodeSelectorNotch>();
    // The enumerator is spelled IPhoneX here but iPhoneX in UiAdjustDisplayType further down. They
    // belong to two separate enums, so the spellings are not interchangeable.
    registry.Enum<UiDataStorageNodeSelectorNotch::State>(Engine::OwnName("Kestrune.Ui.UiDataStorageNodeSelectorNotch+State"), ENGINE_ENUM_NAMES(None, IPhoneX));
    registry.Class<UiDataStorageNodeSelectorQuadrant>();
    // The corners are listed clockwise, starting from the bottom left. Keep the list in that
    // sequence, as it is written for this enum and not sorted by name.
    registry.Enum<UiDataStorageNodeSelectorQuadrant::Quadrant>(Engine::OwnName("Kestrune.Ui.UiDataStorageNodeSelectorQuadrant+Quadrant"),
                                                               ENGINE_ENUM_NAMES(BottomLeft, TopLeft, TopRight, BottomRight));
    registry.Class<UiDataStorageNodeSelectorGeneric>();
    registry.Class<UiDataStorageNodeSelectorNavigationBarBitmask>();
    // FlagsEnum marks the enum as a set of flags, so a value may combine several buttons, for
    // example Like together with Rate. Two other enums in this function carry the same mark,
    // TimeMask and DisplayFlags; the rest are registered as plain choices.
    registry.Enum<UiDataStorageNodeSelectorNavigationBarBitmask::ButtonId>(
                Engine::OwnName("Kestrune.Ui.UiDataStorageNodeSelectorNavigationBarBitmask+ButtonId"),
                ENGINE_ENUM_NAMES(None, Leaderboards, Like, Upload, Rate, StoreBasic, StorePremium, StoreEnvironment, Reward, Settings, StoreCombined,
                                  StoreSpecial, All))
        .FlagsEnum();
    // Buttons and interaction.
    registry.Class<UiButtonNotification>();
    registry.Class<UiToggleNotification>();
    registry.Class<UiDataStorageNodeInteractable>();
    registry.Class<UiDataStorageNodeButton>();
    // Three enums of the same owner follow, and each has an enumerator called None. The names are
    // tied to the enum in the template argument, so the repetition causes no clash.
    registry.Enum<UiDataStorageNodeButton::Animation>(ENGINE_ENUM_NAMES(None, LightClick));
    registry.Enum<UiDataStorageNodeButton::BackButtonMode>(ENGINE_ENUM_NAMES(None, Back, BackOnly));
    registry.Enum<UiDataStorageNodeButton::HapticMode>(ENGINE_ENUM_NAMES(None, Selection, LightImpact, MediumImpact, HeavyImpact,
                                                                         SuccessNotification, WarningNotification, ErrorNotification));
    // The nested AnimationValue and the UiDataStorageNodeButtonAnimationValue on the next line
    // differ in spelling by little more than the "::", yet they are two types and need both lines.
    registry.Class<UiDataStorageNodeButton::AnimationValue>();
    registry.Class<UiDataStorageNodeButtonAnimationValue>();
    registry.Class<UiDataStorageNodeDraggableButton>();
    registry.Class<UiDataStorageNodeAntiButton>();
    registry.Class<UiDataStorageNodeSwitch>();
    registry.Class<UiDataStorageNodeToggle>();
    registry.Class<UiDataStorageNodeToggleGroup>();
    registry.Class<UiDataStorageNodeSlider>();
    registry.Class<UiDataStorageNodeEnable>();
    // Has three states and not two: Default stands beside Enabled and Disabled, so code that
    // handles this enum cannot treat it as a boolean.
    registry.Enum<UiDataStorageNodeEnable::State>(Engine::OwnName("Kestrune.Ui.UiDataStorageNodeEnable+State"), ENGINE_ENUM_NAMES(Default, Enabled, Disabled));
    registry.Class<UiDataStorageNodeOnboarding>();
    // Value and text nodes.
    registry.Interface<IUiDataStorageTextSubstitution>();
    // These two nested values of UiDataStorageNode stand here, apart from the large group near the
    // top. Their namesakes UiDataStorageNodeSpriteArrayValue and
    // UiDataStorageNodeTransformInsetValue come later in this section.
    registry.Class<UiDataStorageNode::SpriteArrayValue>();
    registry.Class<UiDataStorageNode::TransformInsetValue>();
    registry.Class<UiDataStorageNodeBooleanValue>();
    registry.Class<UiDataStorageNodeIntegerValue>();
    registry.Class<UiDataStorageNodeFloatValue>();
    registry.Class<UiDataStorageNodeColourValue>();
    registry.Class<UiDataStorageNodeRectangleValue>();
    registry.Class<UiDataStorageNodeVector2Value>();
    registry.Class<UiDataStorageNodeVector3Value>();
    registry.Class<UiDataStorageNodeSpriteValue>();
    registry.Class<UiDataStorageNodeSpriteArrayValue>();
    registry.Class<UiDataStorageNodeTextureValue>();
    registry.Class<UiDataStorageNodeMaterialValue>();
    registry.Class<UiDataStorageNodeArchetypeValue>();
    registry.Class<UiDataStorageNodeRectTransformValue>();
    registry.Class<UiDataStorageNodeRectTransformChildValue>();
    registry.Class<UiDataStorageNodeFontValue>();
    // Here the nested type precedes its owner, while StateAttribute above follows its owner. The
    // list uses both orders, so do not infer from one pair that the other needs moving.
    registry.Class<UiDataStorageNodeLocalisedColourValue::Entry>();
    registry.Class<UiDataStorageNodeLocalisedColourValue>();
    registry.Class<UiDataStorageNodeRichTextFontValue>();
    registry.Class<UiDataStorageNodeFontStyleValue>();
    registry.Class<UiDataStorageNodeRichTextFontStyleValue>();
    registry.Class<UiDataStorageNodeTextAnchorValue>();
    registry.Class<UiDataStorageNodeTransformInsetValue>();
    registry.Class<UiDataStorageNodeCacheUrlValue>();
    registry.Class<UiDataStorageNodeStringBoolPairValue>();
    registry.Class<UiDataStorageNodeStringFloatPairValue>();
    registry.Class<UiDataStorageNodeStringIntPairValue>();
    registry.Class<UiDataStorageNodeStringValue>();
    registry.Class<UiDataStorageNodeLocalisationValue>();
    // The full name is again given as text, and the owner's name occurs twice in this statement:
    // once as a C++ type and once in the string. A rename tool that works on symbols changes the
    // first and can miss the second.
    registry.Enum<UiDataStorageNodeConstantStringValue::ConstantValue>(Engine::OwnName("Kestrune.Ui.UiDataStorageNodeConstantStringValue+ConstantValue"), ENGINE_ENUM_NAMES(ApplicationName, Version));
    registry.Class<UiDataStorageNodeConstantStringValue>();
    registry.Class<UiDataStorageNodeTextCommon>();
    registry.Class<UiDataStorageNodeText>();
    registry.Class<UiDataStorageNodeRawText>();
    registry.Class<UiDataStorageNodeApplicationNameText>();
    registry.Class<UiDataStorageNodeVersionText>();
    // Registered before its owner UiDataStorageNodeNumberText. RoundToNearest10 is the one option
    // whose name gives a step: by that name 47 would become 50, where Round concerns whole
    // numbers.
    registry.Enum<UiDataStorageNodeNumberText::ValueRoundingOption>(ENGINE_ENUM_NAMES(None, Floor, Ceiling, Round, RoundToNearest10));
    registry.Class<UiDataStorageNodeNumberText>();
    registry.Class<UiDataStorageNodeOrdinalNumber>();
    registry.Class<UiDataStorageNodeProgress>();
    registry.Class<UiDataStorageNodeProgressNumber>();
    registry.Class<UiDataStorageNodeCount>();
    registry.Class<UiDataStorageNodeNumberCountText>();
    registry.Class<UiDataStorageNodeNumberCountProgress>();
    // A plain enum: a timer's mode is one of these names. Contrast it with TimeMask two lines
    // down, which is marked as flags.
    registry.Enum<UiDataStorageNodeTimer::Mode>(ENGINE_ENUM_NAMES(None, Epoch, Duration, Relative));
    registry.Class<UiDataStorageNodeTimer>();
    // As flags, the parts can be combined, for example Minutes with Seconds. None and All are
    // ordinary entries of the list and have to be named like the others.
    registry.Enum<UiDataStorageNodeTimeSpanText::TimeMask>(ENGINE_ENUM_NAMES(None, Milliseconds, Seconds, Minutes, All)).FlagsEnum();
    registry.Class<UiDataStorageNodeTimeSpanText>();
    registry.Class<UiDataStorageNodeDateTime>();
    registry.Class<UiDataStorageNodeShortDate>();
    // Input, text entry and URL buttons.
    registry.Class<UiDataStorageNodeInput>();
    registry.Enum<UiDataStorageNodeInput::ContentType>(ENGINE_ENUM_NAMES(Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name,
                                                                         EmailAddress, Password, Pin, Custom));
    // Another pair that differs by the "::": the nested InputContentTypeValue here and
    // UiDataStorageNodeInputContentTypeValue on the next line.
    registry.Class<UiDataStorageNodeInput::InputContentTypeValue>();
    registry.Class<UiDataStorageNodeInputContentTypeValue>();
    registry.Class<UiDataStorageNodeTextEntryButton>();
    registry.Class<UiDataStorageNodeUrlButton>();

    // Playback clocks and animators, scroll views and page snapping, screen adjustments.
    registry.Enum<UiDataStorageNodeAnimate::State>(ENGINE_ENUM_NAMES(Start, Forward, End, Backward));
    registry.Class<UiDataStorageNodeAnimator>();
    registry.Class<UiDataStorageNodeScrollView>();
    registry.Class<UiDataStorageNodeScrollViewPagePriority>();
    registry.Class<UiDataStorageNodeScrollViewPageSnap>();
    // Two classes in this function have a nested class called Instance, this one and
    // UiDataStorageNodeTransform. The qualifier is what identifies them, so keep it even where a
    // using declaration would allow a shorter form.
    registry.Class<UiDataStorageNodeScrollViewPageSnap::Instance>();
    registry.Enum<UiAdjustDisplayType>(ENGINE_ENUM_NAMES(None, iPhoneX));
    registry.Class<UiAdjustComponent>();
    // Describes the open generic by name alone, since a C++ template without arguments is not a
    // type that could be passed to Class. Its base is given as text too, so the compiler does not
    // notice if UiAdjustComponent is renamed. The four instances below refer to this name and must
    // spell it identically, including the backquote and the 1.
    registry.GenericDefinition("Kestrune.Ui.UiAdjustGeneric`1", Engine::TypeKind::Class,
                               {.baseFullName = "Kestrune.Ui.UiAdjustComponent", .isAbstract = true});
    // The argument is named as .NET knows it: a C++ float is System.Single there.
    registry.Class<UiAdjustGeneric<float>>("Kestrune.Ui.UiAdjustGeneric`1[System.Single]").GenericOf<float>("Kestrune.Ui.UiAdjustGeneric`1");
    registry.Class<UiAdjustGeneric<Engine::Vector3>>("Kestrune.Ui.UiAdjustGeneric`1[Engine.Vector3]")
        .GenericOf<Engine::Vector3>("Kestrune.Ui.UiAdjustGeneric`1");
    // AnchorInfo has no include of its own name above and comes in with another header. Its name
    // is written with the Kestrune.Ui namespace, whereas the vector and the clip use Engine.
    registry.Class<UiAdjustGeneric<AnchorInfo>>("Kestrune.Ui.UiAdjustGeneric`1[Kestrune.Ui.AnchorInfo]")
        .GenericOf<AnchorInfo>("Kestrune.Ui.UiAdjustGeneric`1");
    // The C++ argument is a Ref to the clip, but the registered name mentions just
    // Engine.AnimationClip. Keep the Ref in both template arguments and out of the string, or the
    // C++ type and the link to its argument no longer match.
    registry.Class<UiAdjustGeneric<Engine::Ref<Engine::AnimationClip>>>("Kestrune.Ui.UiAdjustGeneric`1[Engine.AnimationClip]")
        .GenericOf<Engine::Ref<Engine::AnimationClip>>("Kestrune.Ui.UiAdjustGeneric`1");
    registry.Class<UiAdjustFloat>();
    // The adjusters for float, vector, anchor and animation each have a nested AdjustInfo struct,
    // registered with Struct right after the owner or a few lines below it. A further adjuster of
    // this shape needs both lines, and an instance of the generic above if its value type is new.
    registry.Struct<UiAdjustFloat::AdjustInfoFloat>();
    registry.Class<UiAdjustRectHeight>();
    registry.Class<UiAdjustCanvasScalerWidthHeightMatch>();
    registry.Class<UiAdjustVector3>();
    registry.Struct<UiAdjustVector3::AdjustInfoVector3>();
    registry.Class<UiAdjustAnchoredPosition>();
    registry.Class<UiAdjustLocalPosition>();
    registry.Class<UiAdjustUiAnchor>();
    registry.Struct<UiAdjustUiAnchor::AdjustInfoAnchor>();
    registry.Class<UiAdjustAnimation>();
    registry.Struct<UiAdjustAnimation::AdjustInfoAnimationClip>();
    registry.Class<UiAdjustSceneController>();

    // Image, material, mesh and video nodes.
    registry.Class<SpriteReference>();
    // One more nested value of UiDataStorageNode, placed beside its namesake
    // UiDataStorageNodeVideoClipValue on the next line instead of in the group near the top.
    registry.Class<UiDataStorageNode::VideoClipValue>();
    registry.Class<UiDataStorageNodeVideoClipValue>();
    registry.Class<UiDataStorageNodeImage>();
    registry.Class<UiDataStorageNodeImageReference>();
    registry.Class<UiDataStorageNodeImageSequence>();
    registry.Class<UiDataStorageNodeRawImage>();
    registry.Class<UiDataStorageNodeImageUrl>();
    registry.Class<UiDataStorageNodeMaterial>();
    registry.Class<UiDataStorageNodeMesh>();
    // A class nested in the mesh node, separate from UiDataStorageNode::ColourShaderValue despite
    // the similar words in the name.
    registry.Class<UiDataStorageNodeMesh::ShaderColour>();
    registry.Class<UiDataStorageNodeVideoPlayer>();

    // Lists, list orders and cells; layout, transform and canvas nodes.
    registry.Class<UiDataStorageNodeListOrder>();
    registry.Class<UiDataStorageNodeList>();
    registry.Class<UiDataStorageNodeCell>();
    registry.Enum<UiDataStorageNodeTransform::FollowMode>(ENGINE_ENUM_NAMES(Rectangle, Position));
    registry.Class<UiDataStorageNodeTransform>();
    registry.Class<UiDataStorageNodeTransform::Instance>();
    registry.Class<UiDataStorageNodeRectTransform>();
    registry.Class<UiDataStorageNodeRectTransformFollower>();
    registry.Class<UiDataStorageNodeCanvasGroup>();
    registry.Class<UiDataStorageNodeCombinedCanvasGroup>();
    registry.Enum<UiDataStorageNodeResizableLayoutElement::State>(Engine::OwnName("Kestrune.Ui.UiDataStorageNodeResizableLayoutElement+State"),
                                                                  ENGINE_ENUM_NAMES(Contracted, Uncontracted));
    registry.Class<UiDataStorageNodeResizableLayoutElement>();
    registry.Class<UiDataStorageNodeTransformInset>();
    registry.Class<UiDataStorageNodeCanvas>();
    registry.Class<UiDataStorageNodeLayoutGroup>();
    registry.Class<UiDataStorageNodeLayoutElement>();
    registry.Class<UiDataStorageNodeAspectModeValue>();
    // The nested AspectModeValue comes before its owner, and the similarly named
    // UiDataStorageNodeAspectModeValue on the line above is a type of its own.
    registry.Class<UiDataStorageNodeAspectRatioFitter::AspectModeValue>();
    registry.Class<UiDataStorageNodeAspectRatioFitter>();
    registry.Class<UiDataStorageNodeRadialLayoutGroup>();
    registry.Class<UiDataStorageNodeSortingGroup>();
    registry.Class<UiDataStorageNodeOutline>();
    registry.Class<UiDataStorageNodeScreenPosition>();
    registry.Class<UiDataStorageNodeScreenPositionAndRotation>();
    registry.Class<UiDataStorageNodeScreenRectangle>();
    // Object-template nodes, their binding and the instance components it reads.
    registry.Class<UiDataStorageNodeArchetype>();
    // Six nested classes follow whose short names, such as Progress, Count and Text, resemble
    // top-level nodes registered earlier, for example UiDataStorageNodeProgress. The qualifier is
    // needed to reach the right type.
    registry.Class<UiDataStorageNodeArchetype::Progress>();
    registry.Class<UiDataStorageNodeArchetype::Index>();
    registry.Class<UiDataStorageNodeArchetype::Count>();
    registry.Class<UiDataStorageNodeArchetype::Button>();
    registry.Class<UiDataStorageNodeArchetype::Enable>();
    registry.Class<UiDataStorageNodeArchetype::Text>();
    registry.Class<UiDataStorageNodeArchetypeReference>();
    registry.Class<UiDataStorageNodeParticleArchetype>();
    registry.Class<UiDataStorageNodeParticles>();
    registry.Enum<UiArchetypeController::SmoothingDirection>(ENGINE_ENUM_NAMES(Both, Positive, Negative));
    // A second nested class called Progress, this time inside UiArchetypeController; the one above
    // belongs to UiDataStorageNodeArchetype.
    registry.Class<UiArchetypeController::Progress>();
    registry.Enum<UiArchetypeEventHandler::Event>(ENGINE_ENUM_NAMES(Onscreen, Offscreen));
    registry.Class<UiArchetypeEventHandler>();
    registry.Class<UiArchetypeInstance>();
    registry.Class<SceneObjectDisabler>();

    // The loading screen.
    registry.Class<UiDataPanelLoadingScreen>();
    // The last of the three flags enums: Instant and DisposeWhenHidden can be set together, and
    // None stands for neither.
    registry.Enum<LoadingScreen::DisplayFlags>(ENGINE_ENUM_NAMES(None, Instant, DisposeWhenHidden)).FlagsEnum();
    registry.Class<LoadingScreen>();
    // Abstract is chained by hand for this class. For the open generic above, the same trait is
    // given through the isAbstract field, because that entry has no C++ type behind it.
    registry.Class<LoadingScreenManager>().Abstract();
    registry.Class<NotificationLoadingScreenStart>();
    registry.Class<NotificationOnLoadingScreenFullyVisible>();
    registry.Class<NotificationOnLoadingScreenFullyHidden>();
    // Switch, toggle, slider and text input populators
    registry.Class<UiInputNotification>();
}

} // namespace Kestrune::Ui
