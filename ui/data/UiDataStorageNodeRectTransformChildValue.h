#pragma once
// A shared rect transform named by a root and a descendant's name that data values of many nodes read.

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared rect transform named by a root and a descendant's name (see the top of this header).
class UiDataStorageNodeRectTransformChildValue : public UiDataStorageNodeValue<UiDataStorageNode::RectTransformChild> {
    ENGINE_REFLECTED(UiDataStorageNodeRectTransformChildValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeRectTransformChildValue>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
