#pragma once
// A shared aspect mode that aspect ratio fitter nodes read.

#include "engine/lang/Reflected.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared aspect mode (see the top of this header).
class UiDataStorageNodeAspectModeValue : public UiDataStorageNodeEnumerationValue<Engine::UI::AspectRatioFitter::AspectMode> {
    ENGINE_REFLECTED(UiDataStorageNodeAspectModeValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeAspectModeValue>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
