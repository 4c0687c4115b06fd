#pragma once
// A shared flag that data values of many nodes read.

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared flag (see the top of this header).
class UiDataStorageNodeBooleanValue : public UiDataStorageNodeValue<bool> {
    ENGINE_REFLECTED(UiDataStorageNodeBooleanValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeBooleanValue>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
