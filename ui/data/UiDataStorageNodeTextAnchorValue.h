#pragma once
// A shared text anchor that data values of many nodes read.

#include "engine/lang/Reflected.h"
#include "engine/ui/layout/TextAnchor.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared text anchor (see the top of this header).
class UiDataStorageNodeTextAnchorValue : public UiDataStorageNodeEnumerationValue<Engine::UI::TextAnchor> {
    ENGINE_REFLECTED(UiDataStorageNodeTextAnchorValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeTextAnchorValue>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
