#pragma once
// A shared 2D vector that data values of many nodes read.

#include "engine/lang/Reflected.h"
#include "engine/math/Vector2.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared 2D vector (see the top of this header).
class UiDataStorageNodeVector2Value : public UiDataStorageNodeValue<Engine::Vector2> {
    ENGINE_REFLECTED(UiDataStorageNodeVector2Value, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeVector2Value>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
