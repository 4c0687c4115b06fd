/*
 * Loads a sprite by name and publishes it in the node's sprite value. SetReference stores the
 * name, drops the load in progress and starts another with a new Operation as its callback object.
 * The Operation forwards an outcome only while the node still holds that same Operation, so
 * results of superseded loads are discarded. handle and operation describe one load together and
 * are cleared together when it completes, fails or is cancelled.
 */
#include "ui/data/UiDataStorageNodeImageReference.h"

#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "framework/core/async/IAsynchronousOperation.h"
#include "framework/services/assetmanagement/AssetManager.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

/// Passes one load's outcome to its node while that load is still the node's running one.
class UiDataStorageNodeImageReference::Operation : public IAsynchronousOperation<Engine::Ref<SpriteReference>> {
public:
    explicit Operation(Engine::Ref<UiDataStorageNodeImageReference> owner) : node(std::move(owner)) {}

    void OnComplete(const Engine::Ref<SpriteReference>& spriteReference) override {
        if (UiDataStorageNodeImageReference* current = Current()) current->OnComplete(spriteReference);
    }
    void OnFailed(std::shared_ptr<IError> error) override {
        if (UiDataStorageNodeImageReference* current = Current()) current->OnFailed(std::move(error));
    }
    void OnException(std::exception_ptr exception) override {
        if (UiDataStorageNodeImageReference* current = Current()) current->OnException(std::move(exception));
    }
    void OnCancel() override {
        if (UiDataStorageNodeImageReference* current = Current()) current->OnCancel();
    }

private:
    UiDataStorageNodeImageReference* Current() const {
        UiDataStorageNodeImageReference* owner = node.TryGet();
        // Identity is compared, not the name: after loads for A, B and A again, a late result of
        // the first A fails this test although the names match.
        return owner != nullptr && owner->operation.get() == this ? owner : nullptr;
    }

    Engine::Ref<UiDataStorageNodeImageReference> node;
};

void UiDataStorageNodeImageReference::OnComplete(const Engine::Ref<SpriteReference>& spriteReference) {
    // Cleared before the sprite is set, so Loading() is already false for code that reacts to the
    // new value.
    handle.reset();
    operation.reset();
    // A load that completes without a reference assigns an empty sprite; it does not unset the
    // value.
    sprite.SetValue(spriteReference ? spriteReference->sprite : Engine::Ref<Engine::UI::Sprite>());
}

void UiDataStorageNodeImageReference::OnFailed(std::shared_ptr<IError> error) {
    static_cast<void>(error);
    handle.reset();
    operation.reset();
    imageReference.Unset();
    sprite.Unset();
}

void UiDataStorageNodeImageReference::OnException(std::exception_ptr exception) {
    static_cast<void>(exception);
    handle.reset();
    operation.reset();
    imageReference.Unset();
    sprite.Unset();
}

// Through the Operation this is reached only for a cancel from outside CancelLoad, which clears
// operation first and so silences its own report. Name and sprite are left alone.
void UiDataStorageNodeImageReference::OnCancel() {
    handle.reset();
    operation.reset();
}

void UiDataStorageNodeImageReference::SetReference(const std::string& value) {
    if (imageReference.Assigned() && imageReference.Value() == value) return;
    const Engine::Ref<UiManager> manager = Manager();
    // Checked before any change, so a throw leaves the old name, sprite and running load as they
    // were.
    if (!manager || !manager->AssetManager())
        throw Engine::InvalidOperationException("The image reference '" + identifier + "' has no UI manager to load '" + value + "' with");
    imageReference.SetValue(value);
    // The sprite is not touched here, so the previous picture stays in the value while the new
    // load runs.
    CancelLoad();
    auto started = std::make_shared<Operation>(Engine::Ref<UiDataStorageNodeImageReference>(this));
    operation = started;
    handle = manager->AssetManager()->LoadAsset<SpriteReference>(value, started);
}

void UiDataStorageNodeImageReference::Unset() {
    CancelLoad();
    sprite.Unset();
    imageReference.Unset();
}

void UiDataStorageNodeImageReference::OnShutdown() {
    CancelLoad();
    UiDataStorageNodeImage::OnShutdown();
}

void UiDataStorageNodeImageReference::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNodeImage::RemapReferences(map);
    imageReference.RemapReference(map);
}

void UiDataStorageNodeImageReference::CancelLoad() {
    // Forgotten first: the load's cancel report then finds no running load of this node.
    const std::shared_ptr<AssetManagement::IAssetManagerHandle> running = std::exchange(handle, nullptr);
    operation.reset();
    if (running) running->Cancel();
}

void UiDataStorageNodeImageReference::Reflect(Engine::TypeBuilder<UiDataStorageNodeImageReference>& builder) {
    builder.Field("imageReference", &UiDataStorageNodeImageReference::imageReference);
}

} // namespace Kestrune::Ui
