#pragma once
// A shared cached download address that data values of many nodes read.

#include <memory>

#include "engine/lang/Reflected.h"
#include "framework/services/cache/CacheUrl.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared cached download address (see the top of this header).
class UiDataStorageNodeCacheUrlValue : public UiDataStorageNodeValue<std::shared_ptr<Kestrune::CacheUrl>> {
    ENGINE_REFLECTED(UiDataStorageNodeCacheUrlValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeCacheUrlValue>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
