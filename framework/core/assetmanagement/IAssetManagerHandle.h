#pragma once

#include "engine/lang/Reflected.h"
#include "framework/core/async/IHandle.h"

namespace Kestrune::AssetManagement {

/// The handle of an asset manager load (AssetManager::IHandle): cancellable, and named as the parent
/// of further loads, which keep it from finalising until they have ended.
class IAssetManagerHandle : public IHandle {
    ENGINE_INTERFACES(IHandle);

public:
    /// Whether the handle's own load and every load under it have ended and its finalise action has run.
    virtual bool Finalised() const = 0;
};

} // namespace Kestrune::AssetManagement
