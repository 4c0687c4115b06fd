#include "engine/lang/Registry.h"
#include "ui/UiTypeLists.h"
#include "ui/data/UiDataStorage.h"
#include "ui/data/UiDataStorageAsset.h"
#include "ui/data/UiDataStorageLoader.h"
#include "ui/data/UiDataStorageNodeAudioClip.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeAnimate.h"
#include "ui/data/UiDataStorageNodeDataValue.h"
#include "ui/data/UiDataStorageNodeFilterAttribute.h"
#include "ui/data/UiDataStorageNodePanel.h"
#include "ui/data/UiDataStorageNodeSelector.h"
#include "ui/data/UiDataStorageNodeSelectorDevice.h"
#include "ui/data/UiDataStorageNodeSelectorGeneric.h"
#include "ui/data/UiDataStorageNodeSelectorIndex.h"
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
#include "ui/data/UiManager.h"
#include "ui/data/UiRenderTextureManager.h"
#include "ui/data/UiSoundManager.h"

namespace Kestrune::Ui {

void RegisterDataTypes(Engine::Registry& registry) {
    registry.Class<UiSoundManager>();
    registry.Enum<UiSoundManager::ButtonSound>(ENGINE_ENUM_NAMES(None, Click, Tap, Open, Close));
    registry.Interface<IUiManager>();
    registry.Class<UiManager>();
    registry.Class<UiRenderTextureManager>();
    registry.Class<UiDataStorageNodeFilterAttribute>();
    registry.Class<UiDataStorageNode>();
    registry.Enum<UiDataStorageNode::ActionState>(ENGINE_ENUM_NAMES(Continue, Stop));
    registry.Struct<UiDataStorageNode::StringBoolPair>();
    registry.Struct<UiDataStorageNode::StringFloatPair>();
    registry.Struct<UiDataStorageNode::StringIntPair>();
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
    registry.Class<UiDataStorageNode::ColourShaderValue>();
    registry.Class<UiDataStorageNode::FloatShaderValue>();
    registry.Class<UiDataStorageNodePanel>();
    registry.Class<UiDataStorageNodeAudioClip>();
    registry.Class<UiDataStorageNodeAnimate>();
    registry.Class<UiDataStorageAsset>();
    registry.Class<UiDataStorage>();
    registry.Class<UiDataStorageLoader>();
    // Selectors.
    registry.Class<UiDataStorageNodeSelector>();
    registry.Class<UiDataStorageNodeSelector::StateAttribute>();
    registry.Class<UiDataStorageNodeSelectorToggle>();
    registry.Enum<UiDataStorageNodeSelectorToggle::State>(Engine::OwnName("Kestrune.Ui.UiDataStorageNodeSelectorToggle+State"), ENGINE_ENUM_NAMES(On, Off));
    registry.Class<UiDataStorageNodeSelectorIndex>();
    registry.Class<UiDataStorageNodeSelectorDevice>();
    registry.Class<UiDataStorageNodeSelectorNotch>();
    registry.Enum<UiDataStorageNodeSelectorNotch::State>(Engine::OwnName("Kestrune.Ui.UiDataStorageNodeSelectorNotch+State"), ENGINE_ENUM_NAMES(None, IPhoneX));
    registry.Class<UiDataStorageNodeSelectorQuadrant>();
    registry.Enum<UiDataStorageNodeSelectorQuadrant::Quadrant>(Engine::OwnName("Kestrune.Ui.UiDataStorageNodeSelectorQuadrant+Quadrant"),
                                                               ENGINE_ENUM_NAMES(BottomLeft, TopLeft, TopRight, BottomRight));
    registry.Class<UiDataStorageNodeSelectorGeneric>();
    // Buttons and interaction.
    registry.Class<UiButtonNotification>();
    registry.Class<UiToggleNotification>();
    registry.Class<UiDataStorageNodeInteractable>();
    registry.Class<UiDataStorageNodeButton>();
    registry.Enum<UiDataStorageNodeButton::Animation>(ENGINE_ENUM_NAMES(None, LightClick));
    registry.Enum<UiDataStorageNodeButton::BackButtonMode>(ENGINE_ENUM_NAMES(None, Back, BackOnly));
    registry.Enum<UiDataStorageNodeButton::HapticMode>(ENGINE_ENUM_NAMES(None, Selection, LightImpact, MediumImpact, HeavyImpact,
                                                                         SuccessNotification, WarningNotification, ErrorNotification));
    registry.Class<UiDataStorageNodeButton::AnimationValue>();
    registry.Class<UiDataStorageNodeButtonAnimationValue>();
    registry.Class<UiDataStorageNodeDraggableButton>();
    registry.Class<UiDataStorageNodeAntiButton>();
    registry.Class<UiDataStorageNodeSwitch>();
    registry.Class<UiDataStorageNodeToggle>();
    registry.Class<UiDataStorageNodeToggleGroup>();
    registry.Class<UiDataStorageNodeSlider>();
    registry.Class<UiDataStorageNodeEnable>();
    registry.Enum<UiDataStorageNodeEnable::State>(Engine::OwnName("Kestrune.Ui.UiDataStorageNodeEnable+State"), ENGINE_ENUM_NAMES(Default, Enabled, Disabled));
    registry.Class<UiDataStorageNodeOnboarding>();
}

} // namespace Kestrune::Ui
