#pragma once
// A shared style of the plain text component that data values of many nodes read.

#include "engine/lang/Reflected.h"
#include "engine/ui/text/TextGenerationSettings.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared style of the plain text component (see the top of this header).
class UiDataStorageNodeFontStyleValue : public UiDataStorageNodeEnumerationValue<Engine::UI::FontStyle> {
    ENGINE_REFLECTED(UiDataStorageNodeFontStyleValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeFontStyleValue>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
