#pragma once
// A shared object template that data values of many nodes read.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared object template (see the top of this header).
class UiDataStorageNodeArchetypeValue : public UiDataStorageNodeValue<Engine::Ref<Engine::SceneObjectTemplate>> {
    ENGINE_REFLECTED(UiDataStorageNodeArchetypeValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeArchetypeValue>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
