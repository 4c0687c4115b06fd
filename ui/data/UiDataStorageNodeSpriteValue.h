#pragma once
// A shared sprite that data values of many nodes read.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/sprites/Sprite.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared sprite (see the top of this header).
class UiDataStorageNodeSpriteValue : public UiDataStorageNodeValue<Engine::Ref<Engine::UI::Sprite>> {
    ENGINE_REFLECTED(UiDataStorageNodeSpriteValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSpriteValue>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
