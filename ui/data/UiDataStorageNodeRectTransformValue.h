#pragma once
// A shared rect transform that data values of many nodes read.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared rect transform (see the top of this header).
class UiDataStorageNodeRectTransformValue : public UiDataStorageNodeValue<Engine::Ref<Engine::UI::RectTransform>> {
    ENGINE_REFLECTED(UiDataStorageNodeRectTransformValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeRectTransformValue>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
