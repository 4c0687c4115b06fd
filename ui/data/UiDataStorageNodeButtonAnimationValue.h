#pragma once

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeButton.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A click animation shared by the buttons whose animation value refers to it.
class UiDataStorageNodeButtonAnimationValue : public UiDataStorageNodeEnumerationValue<UiDataStorageNodeButton::Animation> {
    ENGINE_REFLECTED(UiDataStorageNodeButtonAnimationValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeButtonAnimationValue>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
