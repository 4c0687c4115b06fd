#pragma once

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"

namespace Kestrune::Ui {

class UiDataStorageAsset;

/// Keeps a reference to a UI data asset on a scene object; nothing calls it.
class UiDataStorageLoader : public EngineWrapper::EngineBehaviour {
    ENGINE_COMPONENT(UiDataStorageLoader, EngineWrapper::EngineBehaviour)

public:
    /// The referenced asset.
    const Engine::Ref<UiDataStorageAsset>& UiAsset() const { return asset; }

private:
    static void Reflect(Engine::TypeBuilder<UiDataStorageLoader>& builder);

    Engine::Ref<UiDataStorageAsset> asset;
};

} // namespace Kestrune::Ui
