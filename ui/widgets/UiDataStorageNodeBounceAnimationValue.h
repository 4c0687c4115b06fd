#pragma once

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeValue.h"
#include "ui/widgets/UiDataStorageNodeBounce.h"

namespace Template {

/// A bounce animation shared by the bounce nodes whose animation value refers to it.
class UiDataStorageNodeBounceAnimationValue : public Kestrune::Ui::UiDataStorageNodeEnumerationValue<UiDataStorageNodeBounce::Animation> {
    ENGINE_REFLECTED(UiDataStorageNodeBounceAnimationValue, Kestrune::Ui::UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeBounceAnimationValue>& builder) { ReflectValue(builder); }
};

} // namespace Template
