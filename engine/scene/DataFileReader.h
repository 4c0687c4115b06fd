#pragma once
// The data-file reader: scenes, object templates and data assets from JSON, through the type
// registry. Files are JSON (members keep their order; a name given twice in one object is an error),
// at most kMaxFileBytes long and nested at most kMaxDepth levels. Anything that does not fit fails
// with a DataFileException naming the file and the member ("<file>: Game.Door.speed: expected a
// number"); nothing is left behind of a failed read.
//
// Scene files (assets/scenes/<name>.scene.json) and object templates (the same form with exactly one
// root object, anywhere under assets/):
//
//   {"objects": [
//     {"id": 1, "name": "Door", "active": true, "layer": 0, "tag": "Untagged",
//      "transform": {"position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//      "components": [
//        {"class": "Game.Door", "fields": {"speed": 2.5, "hinge": {"ref": 2},
//                                          "sound": {"asset": "audio/creak"}}}]},
//     {"id": 2, "name": "Hinge", "parent": 1}]}
//
//   Every key but "objects" is optional: no id (nothing refers to the object), name "New Scene
//   Object", no parent (a root), active true, layer 0, tag "Untagged", the identity transform, no
//   components. A parent is the id of an earlier object; children keep the file's order. Rotation
//   is Euler angles in degrees [x, y, z] (the engine's z, x, y order); four numbers [x, y, z, w] are
//   read as a quaternion (in-memory copies use it, to stay exact). A component is its class's
//   registry full name and its stored members (Member::IsStored) by their exact names.
//
// Data assets (a data object by class, e.g. assets/resources/Configuration/Tuning.json):
//
//   {"class": "Game.Tuning", "name": "optional", "fields": {...}}
//
//   The asset's name is the file name without extension unless "name" is given.
//
// Member values: numbers, true/false, strings; enumerations by member name ("A, B" for flag sets)
// or number; structs as an object of their members or an array of all their stored members in
// order ([1, 2, 3] for a vector); lists and sets as arrays; dictionaries as objects (keys: strings,
// integers as text, enumeration names); null for references and optionals; a class instance as an
// object of its members, or {"class": "Full.Name", "fields": {...}} for a derived class. Engine
// objects:
//   {"ref": 2}                               the object of id 2 of the same file (scene files only); for
//                                            a component type, its first component of that type
//   {"ref": 2, "component": "Game.Hinge"}    its first component of that class ("Engine.Transform"
//                                            for the transform), or by index: "component": 0 is the
//                                            first entry of its "components"
//   {"asset": "configuration/runtime"}       an asset by resource path (no extension), or by path
//                                            below assets/ with its extension ("data/economy.json")
//   {"class": "Game.Table", "fields": {...}} a new data object owned by the file (sub-objects of a
//                                            data asset, such as the nodes of a table)
// A member that is not in the file keeps the value its constructor gave it.
//
// Building order: every object is made inactive, every component added, every member filled (each
// object's OnAfterDeserialise, see ISerialisationCallbackReceiver, once its own are), the file's data
// objects enabled (inner ones first), then the active flags set, roots in file order; so each
// behaviour's creation step sees its own members and those of every object of the file filled.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/DataDocument.h"

namespace Engine {

class DataObject;
class Scene;
class SceneObject;
class Transform;
class Type;

/// Objects outside an in-memory document that it refers to as {"external": index} (copies of live
/// objects keep their references to objects outside the copied hierarchy). Never read from files.
using ExternalObjects = std::vector<Ref<Object>>;

/// Reads scenes, object templates and data assets (see the top of this header).
class DataFileReader {
public:
    /// The longest file read, in bytes.
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;
    /// The deepest nesting of arrays and objects.
    static constexpr int kMaxDepth = 64;

    /// What an object template holds, checked when it is loaded.
    struct TemplateInfo {
        /// The root object's name.
        std::string rootName;
        /// The classes of every component of every object, in file order (repeats kept).
        std::vector<const Type*> componentTypes;
    };

    /// A data asset as read: its object and every data object made for it (sub-objects included),
    /// in the order their enable steps are due (inner objects first, the asset last). Their enable
    /// steps have not run: the caller runs DataObject::FinishLoading on each once it is done.
    struct LoadedData {
        Ref<DataObject> asset;
        std::vector<Ref<DataObject>> made;
    };

    /// Parses JSON text under the limits; `file` names the text in messages.
    static DataDocument Parse(std::string_view text, std::string file);
    /// Reads and parses a file; `file` names it in messages.
    static DataDocument ReadFile(const std::filesystem::path& path, std::string file);

    /// Creates the objects of a scene document in `scene` (a scene being loaded). On failure the
    /// objects made so far stay in the scene (the scene registry removes the scene) and the file's
    /// data objects are destroyed.
    static void PopulateScene(const DataDocument& document, const Scene& scene);
    /// Checks an object template's form (objects, ids, parents, one root, component classes).
    static TemplateInfo InspectTemplate(const DataDocument& document);
    /// Makes a new instance of a template document: in `scene`, or under `parent` (keeping the
    /// template's local pose) when it is given. On failure nothing of the instance is left.
    static Ref<SceneObject> InstantiateTemplate(const DataDocument& document, const Scene& scene, const Ref<Transform>& parent,
                                                const ExternalObjects* externals = nullptr);
    /// Reads a data asset document. `defaultName` is its name unless the file gives one; `onCreated`
    /// (may be empty) sees the asset as soon as it exists, before its members are read, so that
    /// assets referring to each other resolve. On failure every object made is destroyed.
    static LoadedData ReadDataAsset(const DataDocument& document, const std::string& defaultName,
                                    const std::function<void(const Ref<DataObject>&)>& onCreated);
};

} // namespace Engine
