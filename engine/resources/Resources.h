#pragma once
// Assets by path: the files of assets/resources/ (the only tree loadable by path), matched
// case-insensitively through an index made when the service starts (see AssetIndex). What a file
// becomes depends on its kind:
//   *.json with "class"    a data asset: the data object of that class (DataFileReader.h)
//   *.json with "objects"  an object template (SceneObjectTemplate), instantiated with Instantiate
//   any other extension    a TextAsset with the file's contents
// A file is read once: later loads return the same object until it is unloaded. Loading by a type
// returns the first file of that path whose asset is of the type (paths may differ only by
// extension), or an empty Ref; a file that does not fit throws DataFileException, and nothing of a
// failed load stays (the assets it loaded on its way included).
//
// Unloading: UnloadAsset destroys one asset (disable and destruction steps; its Refs read as null).
// UnloadUnusedAssets destroys every loaded asset that nothing references any more. References are
// what the registry can see: the fields (registered members that are fields, stored or not) and the
// stored properties of every live component and data object, static registered fields, and whatever they hold inside structs,
// collections and class instances; the service's own cache counts for nothing (it keeps weak
// references). Data objects made at run time are never unloaded by it. An asset that code keeps
// only in an unregistered member is unloaded; register the member to keep it.
//
// Main thread only. The service starts on its first use with ApplicationFolders::DataPath(), or with
// Initialise(); starting installs the scene loader for assets/scenes/ (SceneFileLoader).

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lang/TypeOf.h"
#include "engine/object/Ref.h"
#include "engine/resources/AssetIndex.h"

namespace Engine {

class AsyncOperation;
class ResourceRequest;
class SceneObject;
class SceneObjectTemplate;
class Transform;

/// Assets by path, templates and their instances, unloading (see the top of this header).
class Resources {
public:
    /// Starts (or restarts) the service on a data folder: indexes it, forgets the assets loaded so
    /// far (they stay alive, no longer managed) and installs the scene loader.
    static void Initialise(const std::filesystem::path& dataFolder);
    /// Whether the service has started.
    static bool IsInitialised();
    /// The index of the data folder (starts the service when needed).
    static const AssetIndex& Index();

    /// The asset at a resource path that is a `type` (derived classes count), or empty.
    static Ref<Object> Load(std::string_view path, const Type& type);
    template <typename T>
    static Ref<T> Load(std::string_view path) {
        return Load(path, TypeOf<T>()).template As<T>();
    }
    /// Load as an operation: the asset arrives in the operations pass of the next frame.
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string path, const Type& type);
    template <typename T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string path) {
        return LoadAsync(std::move(path), TypeOf<T>());
    }
    /// Every asset that is a `type` at or below a resource folder (also a path naming one file), in
    /// path order; every file of the folder that could be one is loaded.
    static std::vector<Ref<Object>> LoadAll(std::string_view folder, const Type& type);
    template <typename T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> typed;
        for (const Ref<Object>& asset : LoadAll(folder, TypeOf<T>())) typed.push_back(asset.template As<T>());
        return typed;
    }
    /// Every object template at or below a resource folder with a component of `componentType`
    /// (derived classes and implementations count) on one of its objects, in path order.
    static std::vector<Ref<SceneObjectTemplate>> LoadAllTemplatesWithComponent(std::string_view folder, const Type& componentType);

    /// A new instance of a template: a root object of the active scene, or a child of `parent`
    /// (keeping the template's local pose). Stored members only; references inside the template
    /// point into the instance. ArgumentNullException for an empty or dead template,
    /// InvalidOperationException for one with no document; DataFileException when it does not fit.
    static Ref<SceneObject> Instantiate(const Ref<SceneObjectTemplate>& original, const Ref<Transform>& parent = {});
    /// A copy of a live scene object and its descendants, made the same way (a root of the active
    /// scene, or a child of `parent`): stored members only, references inside the hierarchy point
    /// into the copy, references to anything else are kept.
    static Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<Transform>& parent = {});

    /// Destroys one asset now (nothing for an empty or dead Ref). ArgumentException for a scene
    /// object or a component.
    static void UnloadAsset(const Ref<Object>& asset);
    /// Destroys the loaded assets nothing references (see the top of this header), in the
    /// operations pass of the next frame; the operation completes then.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

    /// For the data-file reader: the asset a data file names with {"asset": path}: a path below the
    /// data folder with its extension, else a resource path (preferring a file whose asset is a
    /// `wanted`). Empty when no file matches; the asset may be of another type.
    static Ref<Object> FindReferencedAsset(std::string_view path, const Type& wanted);

private:
    friend class Application;
    /// Engine reset: forgets every loaded asset (the engine has freed them) and installs the scene
    /// loader again (SceneRegistry's reset removed it).
    static void Reset();
};

} // namespace Engine
