#include "ui/data/UiDataStorageNodeArchetypeReference.h"

#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "framework/core/async/IError.h"
#include "framework/services/assetmanagement/AssetManager.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

/// Forwards one load's answer to its node while that load is still the node's current one.
class UiDataStorageNodeArchetypeReference::LoadOperation : public IAsynchronousOperation<Template> {
public:
    explicit LoadOperation(Engine::Ref<UiDataStorageNodeArchetypeReference> owner) : node(std::move(owner)) {}

    void OnComplete(const Template& loaded) override {
        if (UiDataStorageNodeArchetypeReference* target = Current()) target->OnComplete(loaded);
    }
    void OnFailed(std::shared_ptr<IError> error) override {
        if (UiDataStorageNodeArchetypeReference* target = Current()) target->OnFailed(std::move(error));
    }
    void OnException(std::exception_ptr exception) override {
        if (UiDataStorageNodeArchetypeReference* target = Current()) target->OnException(std::move(exception));
    }
    void OnCancel() override {
        if (UiDataStorageNodeArchetypeReference* target = Current()) target->OnCancel();
    }

private:
    UiDataStorageNodeArchetypeReference* Current() const {
        UiDataStorageNodeArchetypeReference* target = node.TryGet();
        return target != nullptr && target->currentLoad.get() == this ? target : nullptr;
    }

    Engine::Ref<UiDataStorageNodeArchetypeReference> node;
};

void UiDataStorageNodeArchetypeReference::Reflect(Engine::TypeBuilder<UiDataStorageNodeArchetypeReference>& builder) {
    builder.Field("archetypeReference", &UiDataStorageNodeArchetypeReference::archetypeReference);
}

void UiDataStorageNodeArchetypeReference::OnComplete(const Template& loaded) {
    currentLoad.reset();
    handle.reset();
    archetype.SetValue(loaded);
    if (onLoaded) onLoaded.Raise(loaded);
}

void UiDataStorageNodeArchetypeReference::OnFailed(std::shared_ptr<IError> error) {
    currentLoad.reset();
    handle.reset();
    if (error) error->Log();
    archetype.Unset();
}

void UiDataStorageNodeArchetypeReference::OnException(std::exception_ptr) {
    currentLoad.reset();
    handle.reset();
    archetype.Unset();
}

void UiDataStorageNodeArchetypeReference::OnCancel() {
    currentLoad.reset();
    handle.reset();
}

void UiDataStorageNodeArchetypeReference::CancelLoad() {
    // The cancel answers OnCancel at once, which clears the members: work on local copies.
    const std::shared_ptr<AssetManagement::IAssetManagerHandle> running = std::move(handle);
    handle.reset();
    if (running) static_cast<void>(running->Cancel());
    currentLoad.reset();
}

void UiDataStorageNodeArchetypeReference::SetReference(const std::string& reference) {
    if (archetypeReference.Assigned() && archetypeReference.Value() == reference) return;
    const Engine::Ref<UiManager> manager = Manager();
    if (!manager) throw Engine::InvalidOperationException("The node '" + identifier + "' has no UI manager: its asset is not initialised");
    const Engine::Ref<AssetManagement::AssetManager> assets = manager->AssetManager();
    if (!assets) throw Engine::InvalidOperationException("The UI manager of the node '" + identifier + "' has no asset manager");
    CancelLoad();
    auto operation = std::make_shared<LoadOperation>(Engine::Ref<UiDataStorageNodeArchetypeReference>(this));
    currentLoad = operation;
    try {
        handle = assets->LoadAsset<Engine::SceneObjectTemplate>(reference, operation);
    } catch (...) {
        currentLoad.reset();
        throw;
    }
    archetypeReference.SetValue(reference);
}

void UiDataStorageNodeArchetypeReference::OnShutdown() {
    onLoaded.Clear();
    CancelLoad();
    UiDataStorageNodeArchetype::OnShutdown();
}

void UiDataStorageNodeArchetypeReference::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNodeArchetype::RemapReferences(map);
    archetypeReference.RemapReference(map);
}

} // namespace Kestrune::Ui
