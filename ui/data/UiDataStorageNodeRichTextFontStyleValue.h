#pragma once
// A shared style flags of the rich text component that data values of many nodes read.

#include "engine/lang/Reflected.h"
#include "engine/ui/text/TextOptions.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared style flags of the rich text component (see the top of this header).
class UiDataStorageNodeRichTextFontStyleValue : public UiDataStorageNodeEnumerationValue<Engine::UI::FontStyles> {
    ENGINE_REFLECTED(UiDataStorageNodeRichTextFontStyleValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeRichTextFontStyleValue>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
