#pragma once
// An object-template node that loads its template by asset name. Setting Reference starts the load
// through the UI manager's asset manager (the running one is cancelled first); the loaded template
// becomes `archetype`. At most one load runs: callbacks of a load that has since been replaced or
// cancelled are ignored, so a late answer never overwrites the newer template or forgets its handle.

#include <exception>
#include <memory>
#include <string>

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "framework/core/assetmanagement/IAssetManagerHandle.h"
#include "framework/core/async/IAsynchronousOperation.h"
#include "ui/data/UiDataStorageNodeArchetype.h"

namespace Kestrune::Ui {

/// An object-template node loaded by name (see the top of this header).
class UiDataStorageNodeArchetypeReference : public UiDataStorageNodeArchetype,
                                            public IAsynchronousOperation<Engine::Ref<Engine::SceneObjectTemplate>> {
    ENGINE_REFLECTED(UiDataStorageNodeArchetypeReference, UiDataStorageNodeArchetype)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeArchetypeReference>& builder);

public:
    using Template = Engine::Ref<Engine::SceneObjectTemplate>;

    /// Sets `archetype`, forgets the handle, raises onLoaded.
    void OnComplete(const Template& loaded) override;
    /// Logs the error, unsets `archetype`, forgets the handle.
    void OnFailed(std::shared_ptr<IError> error) override;
    /// Unsets `archetype`, forgets the handle.
    void OnException(std::exception_ptr exception) override;
    /// Forgets the handle.
    void OnCancel() override;
    /// Nothing when the reference is assigned and equal; otherwise cancels the running load, starts
    /// loading the template of that name and stores the name. InvalidOperationException while the
    /// node has no UI manager or the manager no asset manager; a load that cannot start changes nothing.
    virtual void SetReference(const std::string& reference);
    /// The name last set, or "" while unassigned.
    std::string Reference() const { return archetypeReference.Assigned() ? archetypeReference.Value() : std::string(); }

    /// Clears onLoaded, cancels the running load, then the base shutdown.
    void OnShutdown() override;
    /// The base remapping, then the reference value's shared reference.
    void RemapReferences(const ReferenceMap& map) override;

    /// The running load, or null.
    const std::shared_ptr<AssetManagement::IAssetManagerHandle>& Handle() const { return handle; }

    StringValue archetypeReference;
    Engine::Event<const Template&> onLoaded;

private:
    class LoadOperation;

    /// Cancels the running load; its callbacks are ignored from here on.
    void CancelLoad();

    std::shared_ptr<AssetManagement::IAssetManagerHandle> handle;
    /// The operation of the running load; answers from any other are stale.
    std::shared_ptr<LoadOperation> currentLoad;
};

} // namespace Kestrune::Ui
