#pragma once
// A shared array of sprites that data values of many nodes read.

#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/sprites/Sprite.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared array of sprites (see the top of this header).
class UiDataStorageNodeSpriteArrayValue : public UiDataStorageNodeValue<std::vector<Engine::Ref<Engine::UI::Sprite>>> {
    ENGINE_REFLECTED(UiDataStorageNodeSpriteArrayValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSpriteArrayValue>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
