#pragma once
// The base of data managers: loads data storages by file name (each a clone of the object template
// of that name, through the asset manager), keeps them under its own scene object, and answers
// typed queries across every loaded sheet of one kind.
//
// Sheets are kept in the order their loads completed, and a query takes the nodes of the first
// sheet that has any: nodes of the same type in later sheets are not merged in. A load that fails
// or is cancelled enters nothing (its error is only logged); a file name loaded twice fails with
// the duplicate-key error when the second clone completes, after that clone has been destroyed.

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Type.h"
#include "engine/object/Ref.h"
#include "framework/core/assetmanagement/IAssetManagerHandle.h"
#include "framework/core/managers/Manager.h"
#include "framework/services/datastorage/ApplicationDataStorage.h"
#include "framework/services/datastorage/MetaDataStorage.h"
#include "framework/services/localisation/LocalisationDataStorage.h"

namespace Kestrune {

class DebugManager;

namespace AssetManagement {
class AssetManager;
} // namespace AssetManagement

/// Base of the data managers (see the top of this header).
class BaseDataManager : public Manager {
    ENGINE_COMPONENT(BaseDataManager, Manager)

public:
    /// An asset manager load handle.
    using IHandle = AssetManagement::IAssetManagerHandle;

    /// Storages by file name, in the order they were added; adding a name that is present fails
    /// with the dictionary's duplicate-key error.
    template <typename TStorage>
    class StorageMap {
    public:
        /// The shape the type registry and range loops expect of a dictionary.
        using key_type = std::string;
        using mapped_type = Engine::Ref<TStorage>;
        using value_type = std::pair<std::string, Engine::Ref<TStorage>>;
        using const_iterator = typename std::vector<value_type>::const_iterator;

        /// Adds a name at the end; ArgumentException when the name is present.
        void Add(const std::string& key, Engine::Ref<TStorage> storage) {
            if (ContainsKey(key)) throw Engine::ArgumentException("An item with the same key has already been added. Key: " + key);
            entries_.emplace_back(key, std::move(storage));
        }
        /// Whether the name is present.
        bool ContainsKey(const std::string& key) const { return IndexOf(key) < entries_.size(); }
        /// The storage under the name; a name not present is first added at the end, empty.
        Engine::Ref<TStorage>& operator[](const std::string& key) {
            const std::size_t index = IndexOf(key);
            if (index < entries_.size()) return entries_[index].second;
            entries_.emplace_back(key, Engine::Ref<TStorage>());
            return entries_.back().second;
        }
        /// The number of names.
        std::size_t Count() const { return entries_.size(); }
        /// The number of names.
        std::size_t size() const { return entries_.size(); }
        /// Removes every name.
        void clear() { entries_.clear(); }
        /// The (name, storage) pairs in order.
        const_iterator begin() const { return entries_.begin(); }
        /// The end of the pairs.
        const_iterator end() const { return entries_.end(); }

    private:
        std::size_t IndexOf(const std::string& key) const {
            std::size_t index = 0;
            while (index < entries_.size() && entries_[index].first != key) ++index;
            return index;
        }
        std::vector<value_type> entries_;
    };

    BaseDataManager();
    ~BaseDataManager() override;

    /// Fetches the manager's remote data, then calls `onCompleteCallback`; each manager's own.
    virtual void LoadRemoteData(Engine::Action<> onCompleteCallback) = 0;

    /// The debug manager, taken at registration (empty when none was acquired).
    Engine::Ref<Kestrune::DebugManager> DebugManager() const { return debugManager; }

    /// The key's text in the main localisation table once it is loaded, else in the local one.
    /// InvalidOperationException when neither table is loaded.
    std::string Translate(const std::string& key) const;

    /// The only T node of the application sheets (see GetApplicationDataStorage).
    /// InvalidOperationException when the answering sheet does not hold exactly one.
    template <typename T>
    Engine::Ref<T> GetSingleApplicationDataStorage() const {
        const std::vector<Engine::Ref<T>> found = GetApplicationDataStorage<T>();
        if (found.size() != 1) ThrowNotExactlyOne(Engine::TypeOf<T>(), found.size());
        return found.front();
    }

protected:
    /// Takes the asset manager and the debug manager from the initialiser.
    void OnRegister() override;
    /// What every manager does at activation.
    void OnActivate(bool firstActivation) override;
    /// What every manager does at deactivation.
    void OnDeactivate() override;
    /// Unloads and destroys the meta, then the application sheets; destroys the localisation
    /// tables' objects (their assets stay); then the manager's shutdown. The maps keep their entries.
    void OnShutdown() override;

    /// The asset manager, taken at registration.
    Engine::Ref<AssetManagement::AssetManager> AssetManager() const { return assetManager; }

    /// Clones the object template `fileName` and enters its ApplicationDataStorage under that name.
    std::shared_ptr<IHandle> LoadApplicationDataStorage(const std::shared_ptr<IHandle>& parentHandle, const std::string& fileName);
    /// Clones the object template `fileName` and enters its MetaDataStorage under that name.
    std::shared_ptr<IHandle> LoadMetaDataStorage(const std::shared_ptr<IHandle>& parentHandle, const std::string& fileName);
    /// Clones the object template `fileName`; its LocalisationDataStorage becomes the main table.
    std::shared_ptr<IHandle> LoadLocalisationStorage(const std::shared_ptr<IHandle>& parentHandle, const std::string& fileName);
    /// Clones the object template `fileName`; its LocalisationDataStorage becomes the local table.
    std::shared_ptr<IHandle> LoadLocalLocalisationStorage(const std::shared_ptr<IHandle>& parentHandle, const std::string& fileName);

    /// The T nodes of the first application sheet (in load-completion order) that has any.
    /// ArgumentException when no sheet has one.
    template <typename T>
    std::vector<Engine::Ref<T>> GetApplicationDataStorage() const {
        return FirstSheetWith<T>(applicationDataByFileName, "application");
    }
    /// The T nodes of the first meta sheet (in load-completion order) that has any.
    /// ArgumentException when no sheet has one.
    template <typename T>
    std::vector<Engine::Ref<T>> GetMetaDataStorage() const {
        return FirstSheetWith<T>(metaDataByFileName, "meta");
    }

    /// Loaded application sheets, in the order their loads completed.
    StorageMap<ApplicationDataStorage> applicationDataByFileName;
    /// Loaded meta sheets, in the order their loads completed.
    StorageMap<MetaDataStorage> metaDataByFileName;
    /// The main localisation table; empty until loaded.
    Engine::Ref<LocalisationDataStorage> localisationDataStorage;
    /// The local localisation table; empty until loaded.
    Engine::Ref<LocalisationDataStorage> localLocalisationDataStorage;

private:
    template <typename T, typename TStorage>
    static std::vector<Engine::Ref<T>> FirstSheetWith(const StorageMap<TStorage>& sheets, const char* kind) {
        static_assert(std::is_base_of_v<DataStorageNode, T>, "the sheets hold data storage nodes");
        for (const auto& [fileName, sheet] : sheets) {
            std::vector<Engine::Ref<T>> found = sheet->template GetDataStorage<T>();
            if (!found.empty()) return found;
        }
        ThrowNotFound(Engine::TypeOf<T>(), kind);
    }
    [[noreturn]] static void ThrowNotFound(const Engine::Type& type, const char* kind);
    [[noreturn]] static void ThrowNotExactlyOne(const Engine::Type& type, std::size_t count);

    /// The shared load step: clones `fileName` and hands its TStorage to `enter`.
    template <typename TStorage>
    std::shared_ptr<IHandle> LoadStorage(const std::shared_ptr<IHandle>& parentHandle, const std::string& fileName,
                                         void (BaseDataManager::*enter)(const std::string&, const Engine::Ref<TStorage>&));
    void EnterApplicationData(const std::string& fileName, const Engine::Ref<ApplicationDataStorage>& storage);
    void EnterMetaData(const std::string& fileName, const Engine::Ref<MetaDataStorage>& storage);
    void EnterLocalisation(const std::string& fileName, const Engine::Ref<LocalisationDataStorage>& storage);
    void EnterLocalLocalisation(const std::string& fileName, const Engine::Ref<LocalisationDataStorage>& storage);
    /// Makes the storage's object a child of the manager's.
    void Adopt(const DataStorage& storage) const;

    static void Reflect(Engine::TypeBuilder<BaseDataManager>& builder);

    Engine::Ref<AssetManagement::AssetManager> assetManager;
    Engine::Ref<Kestrune::DebugManager> debugManager;
};

} // namespace Kestrune
