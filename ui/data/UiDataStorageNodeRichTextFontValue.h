#pragma once
// A shared font of the rich text component that data values of many nodes read.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/text/FontAsset.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared font of the rich text component (see the top of this header).
class UiDataStorageNodeRichTextFontValue : public UiDataStorageNodeValue<Engine::Ref<Engine::UI::FontAsset>> {
    ENGINE_REFLECTED(UiDataStorageNodeRichTextFontValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeRichTextFontValue>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
