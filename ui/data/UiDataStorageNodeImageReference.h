#pragma once
// An image whose sprite is loaded by the asset name of a sprite reference, through the UI
// manager's asset manager. At most one load runs: a new name cancels the running one. A load that
// fails clears the name and the sprite, so the view falls back to its own sprite and the same name
// may be tried again.

#include <exception>
#include <memory>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/assetmanagement/IAssetManagerHandle.h"
#include "framework/core/async/IError.h"
#include "ui/data/SpriteReference.h"
#include "ui/data/UiDataStorageNodeImage.h"

namespace Kestrune::Ui {

/// An image loaded by sprite-reference name (see the top of this header).
class UiDataStorageNodeImageReference : public UiDataStorageNodeImage {
    ENGINE_REFLECTED(UiDataStorageNodeImageReference, UiDataStorageNodeImage)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeImageReference>& builder);

public:
    /// The loaded reference's sprite becomes `sprite`; the handle is forgotten.
    virtual void OnComplete(const Engine::Ref<SpriteReference>& spriteReference);
    /// The name and the sprite are unset; the handle is forgotten.
    virtual void OnFailed(std::shared_ptr<IError> error);
    /// As OnFailed.
    virtual void OnException(std::exception_ptr exception);
    /// The handle is forgotten.
    virtual void OnCancel();
    /// Nothing when the name is assigned and equal; otherwise stores it, cancels the running load
    /// and loads the sprite reference of that name. InvalidOperationException when the node's
    /// asset has no UI manager with an asset manager.
    virtual void SetReference(const std::string& value);

    /// Cancels the running load, unsets `sprite`, then `imageReference`.
    void Unset();
    /// Whether a load is running.
    bool Loading() const { return static_cast<bool>(handle); }

    /// Cancels the running load, then the base shutdown.
    void OnShutdown() override;
    /// The base remapping, then the name's shared reference.
    void RemapReferences(const ReferenceMap& map) override;

    StringValue imageReference;
    std::shared_ptr<AssetManagement::IAssetManagerHandle> handle;

private:
    class Operation;

    void CancelLoad();

    /// The operation of the running load; a cancelled load's late callbacks find another here.
    std::shared_ptr<Operation> operation;
};

} // namespace Kestrune::Ui
