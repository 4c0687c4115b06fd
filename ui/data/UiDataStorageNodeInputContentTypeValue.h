#pragma once

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeInput.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// An input content type shared by the input nodes whose content type value refers to it.
class UiDataStorageNodeInputContentTypeValue : public UiDataStorageNodeValue<UiDataStorageNodeInput::ContentType> {
    ENGINE_REFLECTED(UiDataStorageNodeInputContentTypeValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeInputContentTypeValue>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
