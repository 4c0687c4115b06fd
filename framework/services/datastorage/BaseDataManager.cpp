/*
 * Loads data sheets and localisation tables as cloned scene objects and keeps them until shutdown.
 * The four load methods share one template, which starts the clone and, on completion, passes the
 * storage found on it to the matching Enter method; that one records it and puts its object under
 * the manager's. Registration has to come before any load, because it supplies the asset manager
 * that does the cloning. Queries and translation see a sheet or table only once its load has
 * completed.
 */
#include "framework/services/datastorage/BaseDataManager.h"

#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/error/LogError.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/services/assetmanagement/AssetManager.h"
#include "framework/services/debug/DebugManager.h"

namespace Kestrune {

// Constructor and destructor are defined here, where AssetManager and DebugManager are complete
// types; the header only declares them.
BaseDataManager::BaseDataManager() = default;
BaseDataManager::~BaseDataManager() = default;

void BaseDataManager::OnRegister() {
    Manager::OnRegister();
    // Without an initialiser both references stay as they were, and the load methods depend on
    // assetManager being set.
    if (const Engine::Ref<Kestrune::Initialiser> owner = Initialiser()) {
        assetManager = owner->GetManager<AssetManagement::AssetManager>();
        debugManager = owner->GetManager<Kestrune::DebugManager>();
    }
}

void BaseDataManager::OnActivate(bool firstActivation) { Manager::OnActivate(firstActivation); }

void BaseDataManager::OnDeactivate() { Manager::OnDeactivate(); }

void BaseDataManager::OnShutdown() {
    // A sheet the engine has already destroyed has nothing left to unload; skipping it keeps the
    // rest of the shutdown going.
    for (const auto& [fileName, sheet] : metaDataByFileName) {
        if (!sheet) continue;
        // Unload is called on the sheet itself, so it has to come before the object that carries
        // the sheet is destroyed.
        sheet->Unload();
        Engine::Object::Destroy(sheet->sceneObject());
    }
    for (const auto& [fileName, sheet] : applicationDataByFileName) {
        if (!sheet) continue;
        sheet->Unload();
        Engine::Object::Destroy(sheet->sceneObject());
    }
    if (localisationDataStorage) Engine::Object::Destroy(localisationDataStorage->sceneObject());
    if (localLocalisationDataStorage) Engine::Object::Destroy(localLocalisationDataStorage->sceneObject());
    Manager::OnShutdown();
}

// The choice is made per table, not per key: once the main table is loaded, the local one is no
// longer asked, even for a key the main table lacks.
std::string BaseDataManager::Translate(const std::string& key) const {
    if (localisationDataStorage) return localisationDataStorage->Translate(key);
    if (localLocalisationDataStorage) return localLocalisationDataStorage->Translate(key);
    throw Engine::InvalidOperationException("Cannot translate '" + key +
                                            "': neither localisationDataStorage nor localLocalisationDataStorage is loaded");
}

std::shared_ptr<BaseDataManager::IHandle> BaseDataManager::LoadApplicationDataStorage(const std::shared_ptr<IHandle>& parentHandle,
                                                                                      const std::string& fileName) {
    return LoadStorage<ApplicationDataStorage>(parentHandle, fileName, &BaseDataManager::EnterApplicationData);
}

std::shared_ptr<BaseDataManager::IHandle> BaseDataManager::LoadMetaDataStorage(const std::shared_ptr<IHandle>& parentHandle,
                                                                               const std::string& fileName) {
    return LoadStorage<MetaDataStorage>(parentHandle, fileName, &BaseDataManager::EnterMetaData);
}

std::shared_ptr<BaseDataManager::IHandle> BaseDataManager::LoadLocalisationStorage(const std::shared_ptr<IHandle>& parentHandle,
                                                                                   const std::string& fileName) {
    return LoadStorage<LocalisationDataStorage>(parentHandle, fileName, &BaseDataManager::EnterLocalisation);
}

std::shared_ptr<BaseDataManager::IHandle> BaseDataManager::LoadLocalLocalisationStorage(const std::shared_ptr<IHandle>& parentHandle,
                                                                                        const std::string& fileName) {
    return LoadStorage<LocalisationDataStorage>(parentHandle, fileName, &BaseDataManager::EnterLocalLocalisation);
}

// The shared load step. It returns the handle at once, and the storage is entered later, when the
// completion action runs. The Enter method is passed as a member pointer, so the template needs to
// know nothing about where a storage of its type is kept.
template <typename TStorage>
std::shared_ptr<BaseDataManager::IHandle> BaseDataManager::LoadStorage(const std::shared_ptr<IHandle>& parentHandle, const std::string& fileName,
                                                                       void (BaseDataManager::*enter)(const std::string&,
                                                                                                      const Engine::Ref<TStorage>&)) {
    using CloneOperation = DefaultAsynchronousOperation<Engine::Ref<Engine::SceneObject>>;
    // The completion can run after this call has returned, so it captures a reference that can be
    // tested then, rather than the bare this pointer.
    const Engine::Ref<BaseDataManager> self(this);
    // Only the completion: a failed or cancelled load enters nothing and its error is only logged.
    auto operation = std::make_shared<CloneOperation>(
        CloneOperation::CompletionAction([self, fileName, enter](const Engine::Ref<Engine::SceneObject>& clone) {
            // An empty clone and a clone without the wanted component both end as an empty
            // storage, so the single test below covers them.
            const Engine::Ref<TStorage> storage = clone ? clone->GetComponent<TStorage>() : Engine::Ref<TStorage>();
            if (!self || !storage) {
                // Nobody to hand it to, or nothing to enter: the copy would only be left in the scene.
                Engine::Object::Destroy(clone);
                // The message is logged against the manager, so it needs a live one. With no clone
                // at all there is no template to blame for a lacking component.
                if (self && clone)
                    Error::LogError(*self, "The object template '" + fileName + "' has no " + Engine::TypeOf<TStorage>().Name()).Log();
                return;
            }
            ((*self).*enter)(fileName, storage);
        }));
    // The operation is moved into the asset manager, so it must not be used here afterwards.
    return assetManager->CloneAsset<Engine::SceneObjectTemplate>(fileName, std::move(operation), parentHandle, nullptr, false);
}

// For a name already present, Add throws after the new copy is destroyed, so Adopt is not reached
// and the first sheet stays in place. With "items" loaded twice, the map still holds one "items"
// entry, the first.
void BaseDataManager::EnterApplicationData(const std::string& fileName, const Engine::Ref<ApplicationDataStorage>& storage) {
    // The copy of a refused duplicate goes first, so it is not left in the scene.
    if (applicationDataByFileName.ContainsKey(fileName)) Engine::Object::Destroy(storage->sceneObject());
    applicationDataByFileName.Add(fileName, storage);
    Adopt(*storage);
}

void BaseDataManager::EnterMetaData(const std::string& fileName, const Engine::Ref<MetaDataStorage>& storage) {
    // Same order as for application sheets: the duplicate's object is destroyed before Add throws.
    if (metaDataByFileName.ContainsKey(fileName)) Engine::Object::Destroy(storage->sceneObject());
    metaDataByFileName.Add(fileName, storage);
    Adopt(*storage);
}

// There is one main table, so the file name is not needed and a later load replaces the reference
// instead of failing as a duplicate.
void BaseDataManager::EnterLocalisation(const std::string&, const Engine::Ref<LocalisationDataStorage>& storage) {
    localisationDataStorage = storage;
    Adopt(*storage);
}

// Fills the slot that Translate falls back on while no main table is loaded.
void BaseDataManager::EnterLocalLocalisation(const std::string&, const Engine::Ref<LocalisationDataStorage>& storage) {
    localLocalisationDataStorage = storage;
    Adopt(*storage);
}

// Parenting puts the loaded object under the manager's own in the scene hierarchy.
void BaseDataManager::Adopt(const DataStorage& storage) const { storage.transform()->SetParent(transform()); }

// Reached when no loaded sheet of the kind has a node of the type, which includes the case of no
// sheets at all.
void BaseDataManager::ThrowNotFound(const Engine::Type& type, const char* kind) {
    throw Engine::ArgumentException(std::string("The data type you are looking for was not found in any of the ") + kind +
                                    " data sheets: " + type.Name());
}

// The count is that of the first sheet with a match, not a total over all sheets. It is 2 or more
// when it comes from GetSingleApplicationDataStorage, since finding none already throws in
// ThrowNotFound.
void BaseDataManager::ThrowNotExactlyOne(const Engine::Type& type, std::size_t count) {
    throw Engine::InvalidOperationException("There must be exactly 1: " + type.Name() + " data entry (currently " +
                                            Engine::Text::ToString(count) + ")");
}

void BaseDataManager::Reflect(Engine::TypeBuilder<BaseDataManager>& builder) {
    // Marked as not stored, unlike the sheets and tables below; OnRegister fetches it again from
    // the initialiser.
    builder.Field("assetManager", &BaseDataManager::assetManager).Private().Stored(false);
    builder.Field("applicationDataByFileName", &BaseDataManager::applicationDataByFileName).Protected();
    builder.Field("metaDataByFileName", &BaseDataManager::metaDataByFileName).Protected();
    builder.Field("localisationDataStorage", &BaseDataManager::localisationDataStorage).Protected();
    builder.Field("localLocalisationDataStorage", &BaseDataManager::localLocalisationDataStorage).Protected();
    // Exposed through its getter alone, so reflection offers no setter here.
    builder.Property("DebugManager", &BaseDataManager::DebugManager);
}

} // namespace Kestrune
