#pragma once
// A shared font of the plain text component that data values of many nodes read.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/text/FontAsset.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared font of the plain text component (see the top of this header).
class UiDataStorageNodeFontValue : public UiDataStorageNodeValue<Engine::Ref<Engine::UI::FontAsset>> {
    ENGINE_REFLECTED(UiDataStorageNodeFontValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeFontValue>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
