#pragma once
// A shared whole number that data values of many nodes read.

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared whole number (see the top of this header).
class UiDataStorageNodeIntegerValue : public UiDataStorageNodeValue<std::int32_t> {
    ENGINE_REFLECTED(UiDataStorageNodeIntegerValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeIntegerValue>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
