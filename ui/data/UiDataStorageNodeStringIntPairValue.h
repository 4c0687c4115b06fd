#pragma once
// A shared named animator whole number that data values of many nodes read.

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared named animator whole number (see the top of this header).
class UiDataStorageNodeStringIntPairValue : public UiDataStorageNodeValue<UiDataStorageNode::StringIntPair> {
    ENGINE_REFLECTED(UiDataStorageNodeStringIntPairValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeStringIntPairValue>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
