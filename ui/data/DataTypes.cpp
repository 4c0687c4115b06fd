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
    registry.Struct<UiSoundManager::ButtonSoundData>();
    registry.Class<ManagedObject<UiManager>>("Kestrune.ManagedObject`1[Kestrune.Ui.UiManager]").GenericOf<UiManager>("Kestrune.ManagedObject`1");
    registry.Class<UiManager::Panel>();
    registry.Class<ManagedBehaviour<UiRenderTextureManager>>("Kestrune.ManagedBehaviour`1[Kestrune.Ui.UiRenderTextureManager]")
        .GenericOf<UiRenderTextureManager>("Kestrune.ManagedBehaviour`1");
    registry.Class<UiRenderTexture>();
}

} // namespace Kestrune::Ui
