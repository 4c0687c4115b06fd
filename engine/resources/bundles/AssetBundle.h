#pragma once
// An asset bundle in memory: a bundle file (BundleFile.h) whose entries load as the same engine
// objects a resource load gives. A "data" entry becomes a data asset (the data object of its
// "class") or an object template (a document with "objects"), named after the entry without folder
// and extension unless the document names itself; a "text" entry becomes a TextAsset holding the
// bytes; a "manifest" entry becomes an AssetBundleManifest. {"asset": path} references inside a
// bundled document resolve through the resources service, as in any data file.
//
// An entry is read once: loading it again gives the same object while that object lives. Loading
// by a type gives the entry's asset when it is of that type (derived classes count), else empty.
// Unload(false) destroys the bundle and leaves the assets loaded from it alive; Unload(true)
// destroys them with it (sub-objects of data assets included). Main thread only.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/lang/TypeOf.h"
#include "engine/object/DataObject.h"
#include "engine/resources/bundles/BundleFile.h"

namespace Engine {

class AssetBundleRequest;

/// A loaded asset bundle (see the top of this header).
class AssetBundle : public DataObject {
    ENGINE_REFLECTED(AssetBundle, DataObject)

public:
    AssetBundle() = default;

    /// A bundle from a file. IOException when it cannot be read, DataFileException when it is no bundle.
    static Ref<AssetBundle> LoadFromFile(const std::filesystem::path& path);
    /// A bundle from bytes; `label` names them in messages. DataFileException when they are no bundle.
    static Ref<AssetBundle> LoadFromMemory(std::string bytes, std::string label = "<memory>");
    /// A bundle from a parsed file (the download path parses off the main thread).
    static Ref<AssetBundle> LoadFromParsed(BundleFile file);

    /// Whether the bundle has an entry of that name (case ignored).
    bool Contains(std::string_view name) const;
    /// The entries' names in bundle order.
    std::vector<std::string> GetAllAssetNames() const;

    /// The entry's asset (any type), or empty when there is no such entry. ArgumentException for an
    /// empty name; DataFileException when the entry does not fit (nothing of it stays).
    Ref<Object> LoadAsset(std::string_view name);
    /// The entry's asset when it is a `type`, else empty.
    Ref<Object> LoadAsset(std::string_view name, const Type& type);
    template <typename T>
    Ref<T> LoadAsset(std::string_view name) {
        return LoadAsset(name, TypeOf<T>()).template As<T>();
    }
    /// LoadAsset as an operation: the asset arrives in the operations pass of the next frame.
    /// ArgumentException for an empty name.
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string name);
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string name, const Type& type);
    template <typename T>
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string name) {
        return LoadAssetAsync(std::move(name), TypeOf<T>());
    }

    /// Destroys the bundle now, and with `unloadAllLoadedObjects` every object loaded from it.
    void Unload(bool unloadAllLoadedObjects);

    /// The parsed file.
    const BundleFile& File() const { return file_; }

private:
    Ref<Object> LoadEntry(const BundleFile::Entry& entry);

    BundleFile file_;
    /// Folded entry name -> its asset.
    std::unordered_map<std::string, Ref<Object>> loaded_;
    /// Every object made from the bundle, sub-objects included, in creation order.
    std::vector<Ref<DataObject>> made_;
};

} // namespace Engine
