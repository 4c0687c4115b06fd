#pragma once
// A shared number that data values of many nodes read.

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared number (see the top of this header).
class UiDataStorageNodeFloatValue : public UiDataStorageNodeValue<float> {
    ENGINE_REFLECTED(UiDataStorageNodeFloatValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeFloatValue>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
