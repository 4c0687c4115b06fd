#pragma once
// A shared named animator flag that data values of many nodes read.

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared named animator flag (see the top of this header).
class UiDataStorageNodeStringBoolPairValue : public UiDataStorageNodeValue<UiDataStorageNode::StringBoolPair> {
    ENGINE_REFLECTED(UiDataStorageNodeStringBoolPairValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeStringBoolPairValue>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
