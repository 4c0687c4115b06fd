#pragma once
// A shared named animator number that data values of many nodes read.

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared named animator number (see the top of this header).
class UiDataStorageNodeStringFloatPairValue : public UiDataStorageNodeValue<UiDataStorageNode::StringFloatPair> {
    ENGINE_REFLECTED(UiDataStorageNodeStringFloatPairValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeStringFloatPairValue>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
