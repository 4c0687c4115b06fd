#pragma once
// A shared colour that data values of many nodes read.

#include "engine/lang/Reflected.h"
#include "engine/math/Colour.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared colour (see the top of this header).
class UiDataStorageNodeColourValue : public UiDataStorageNodeValue<Engine::Colour> {
    ENGINE_REFLECTED(UiDataStorageNodeColourValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeColourValue>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
