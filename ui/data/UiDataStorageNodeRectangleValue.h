#pragma once
// A shared screen rectangle that data values of many nodes read.

#include "engine/lang/Reflected.h"
#include "engine/math/Rect.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared screen rectangle (see the top of this header).
class UiDataStorageNodeRectangleValue : public UiDataStorageNodeValue<Engine::Rect> {
    ENGINE_REFLECTED(UiDataStorageNodeRectangleValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeRectangleValue>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
