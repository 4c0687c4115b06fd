#pragma once
// A shared rect transform's offsets that data values of many nodes read.

#include <memory>

#include "engine/lang/Reflected.h"
#include "ui/widgets/RectTransformInset.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared rect transform's offsets (see the top of this header).
class UiDataStorageNodeTransformInsetValue : public UiDataStorageNodeValue<std::shared_ptr<RectTransformInset>> {
    ENGINE_REFLECTED(UiDataStorageNodeTransformInsetValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeTransformInsetValue>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
