#pragma once
// A shared 3D vector that data values of many nodes read.

#include "engine/lang/Reflected.h"
#include "engine/math/Vector3.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared 3D vector (see the top of this header).
class UiDataStorageNodeVector3Value : public UiDataStorageNodeValue<Engine::Vector3> {
    ENGINE_REFLECTED(UiDataStorageNodeVector3Value, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeVector3Value>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
