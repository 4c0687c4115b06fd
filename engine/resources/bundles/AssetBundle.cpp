/*
 * Turns the entries of a parsed bundle file into engine objects on demand and remembers them. Both
 * ways of loading end in LoadAsset, which finds the entry, turns away kinds that cannot give the
 * wanted type, lets LoadEntry build or reuse the object and checks its real type last. LoadEntry
 * shares two records with Unload: loaded_ maps a folded entry name to the object handed out, made_
 * lists what can be destroyed together with the bundle. The asynchronous form queues the same
 * LoadAsset call and puts its result or error into the request.
 */
#include "engine/resources/bundles/AssetBundle.h"

#include "engine/resources/AssetAccess.h"

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/resources/TextAsset.h"
#include "engine/resources/bundles/AssetBundleManifest.h"
#include "engine/resources/bundles/AssetBundleRequest.h"
#include "engine/runtime/OperationQueue.h"
#include "engine/scene/DataFileException.h"
#include "engine/scene/DataFileReader.h"
#include "engine/scene/SceneObjectTemplate.h"

namespace Engine {



namespace {

// The entry's name without folder and extension, as resource files are named after their stem.
std::string Stem(std::string_view name) {
    // The folder is cut first, so a dot in a folder name is not taken for the extension:
    // "ui.v2/menu.main.json" becomes "menu.main.json" and then "menu.main". A name that only
    // starts with a dot, such as ".hidden", stays whole.
    if (const std::size_t slash = name.find_last_of("/\\"); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

// Tests the object's dynamic type, so derived classes pass. An empty or dead reference, or a class
// for which no Type is found, counts as no match.
bool IsA(const Ref<Object>& asset, const Type& type) {
    const Object* object = asset.TryGetObject();
    if (object == nullptr) return false;
    const Type* own = FindTypeOf(typeid(*object));
    return own != nullptr && type.IsAssignableFrom(*own);
}

// Whether an entry of this kind can hold an asset of `type`, without reading it.
bool MayHold(BundleFile::EntryKind kind, const Type& type) {
    switch (kind) {
    case BundleFile::EntryKind::Text: return type.IsAssignableFrom(TypeOf<TextAsset>());
    case BundleFile::EntryKind::Manifest: return type.IsAssignableFrom(TypeOf<AssetBundleManifest>());
    // The class of a data entry is known only once its document is read, so just the two types
    // with kinds of their own are ruled out here; IsA decides the rest after loading.
    case BundleFile::EntryKind::Data: return &type != &TypeOf<TextAsset>() && &type != &TypeOf<AssetBundleManifest>();
    }
    return false;
}

void RequireName(std::string_view name) {
    if (name.empty()) throw ArgumentException("The asset name must not be empty.", "name");
}

} // namespace

Ref<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path) { return LoadFromParsed(BundleFile::ReadFile(path)); }

Ref<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes, std::string label) {
    return LoadFromParsed(BundleFile::Parse(std::make_shared<const std::string>(std::move(bytes)), std::move(label)));
}

Ref<AssetBundle> AssetBundle::LoadFromParsed(BundleFile file) {
    Ref<AssetBundle> bundle = DataObject::CreateInstance<AssetBundle>();
    // The name has to be read before the file is moved into the bundle.
    bundle->SetName(file.name());
    bundle->file_ = std::move(file);
    return bundle;
}

bool AssetBundle::Contains(std::string_view name) const { return file_.Find(name) != nullptr; }

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    names.reserve(file_.entries().size());
    for (const BundleFile::Entry& entry : file_.entries()) names.push_back(entry.name);
    return names;
}

Ref<Object> AssetBundle::LoadAsset(std::string_view name) { return LoadAsset(name, TypeOf<Object>()); }

Ref<Object> AssetBundle::LoadAsset(std::string_view name, const Type& type) {
    RequireName(name);
    const BundleFile::Entry* entry = file_.Find(name);
    if (entry == nullptr || !MayHold(entry->kind, type)) return {};
    // The entry is read and recorded even if the type check then fails: a data entry asked for as
    // the wrong type gives an empty result, but its object stays in loaded_ and made_.
    Ref<Object> asset = LoadEntry(*entry);
    return IsA(asset, type) ? asset : Ref<Object>();
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string name) { return LoadAssetAsync(std::move(name), TypeOf<Object>()); }

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string name, const Type& type) {
    // Checked before queueing, so an empty name throws to the caller at once instead of failing
    // the request later.
    RequireName(name);
    auto request = std::make_shared<AssetBundleRequest>();
    // The operation keeps the request alive and owns the name, but looks the bundle up again when
    // it runs, since Unload may have come in between.
    Detail::OperationQueue::Enqueue([request, bundle = Ref<AssetBundle>(this), name = std::move(name), wanted = &type] {
        AssetBundle* live = bundle.TryGet();
        if (live == nullptr) {
            request->Fail("The asset bundle was unloaded before '" + name + "' could be loaded from it.");
            return;
        }
        // A standard exception from the load becomes a failed request. A missing entry or a wrong
        // type throws nothing, so that request completes with an empty asset.
        try {
            request->asset_ = live->LoadAsset(name, *wanted);
        } catch (const std::exception& e) {
            request->Fail(e.what());
            return;
        }
        request->Complete();
    });
    return request;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects) {
        // The list is taken out of the member first, so that nothing run by the destruction can
        // change it during the walk. Going backwards destroys the newest objects first.
        const std::vector<Ref<DataObject>> made = std::exchange(made_, {});
        for (auto it = made.rbegin(); it != made.rend(); ++it) Object::DestroyImmediate(*it);
    }
    loaded_.clear();
    made_.clear();
    // This comes last because the members must not be touched once the bundle is destroyed.
    Object::DestroyImmediate(this);
}

// Returns the living object of the entry, or builds one: create it in loading state, fill it, run
// its enable steps, then record it. An error while reading leaves before anything is added to
// loaded_ or made_.
Ref<Object> AssetBundle::LoadEntry(const BundleFile::Entry& entry) {
    const std::string key = BundleFile::Fold(entry.name);
    if (auto cached = loaded_.find(key); cached != loaded_.end()) {
        if (cached->second) return cached->second;
        // The object was destroyed since it was loaded, so the stale record goes and the entry is
        // read anew.
        loaded_.erase(cached);
    }
    const std::string label = file_.name() + ":" + entry.name;
    const std::string_view payload = file_.Payload(entry);
    std::vector<Ref<DataObject>> made;
    Ref<DataObject> asset;
    switch (entry.kind) {
    case BundleFile::EntryKind::Text: {
        Ref<TextAsset> text = DataObject::CreateForLoading(TypeOf<TextAsset>()).As<TextAsset>();
        text->SetName(Stem(entry.name));
        Detail::AssetAccess::SetText(*text, std::string(payload));
        asset = text;
        made.push_back(asset);
        break;
    }
    case BundleFile::EntryKind::Manifest: {
        // Parsing comes before creating the object, so a bad manifest throws with no object made.
        std::vector<AssetBundleManifest::BundleInfo> bundles = AssetBundleManifest::Parse(payload, label);
        Ref<AssetBundleManifest> manifest = DataObject::CreateForLoading(TypeOf<AssetBundleManifest>()).As<AssetBundleManifest>();
        manifest->SetName(std::string(AssetBundleManifest::kAssetName));
        manifest->SetBundles(std::move(bundles));
        asset = manifest;
        made.push_back(asset);
        break;
    }
    case BundleFile::EntryKind::Data: {
        auto document = std::make_shared<DataDocument>(DataFileReader::Parse(payload, label));
        const nlohmann::ordered_json& json = document->json;
        if (json.is_object() && json.contains("objects")) {
            // The document must be inspected before it is moved into the template; json refers
            // into it and is not used afterwards.
            DataFileReader::TemplateInfo info = DataFileReader::InspectTemplate(*document);
            Ref<SceneObjectTemplate> prefab = DataObject::CreateForLoading(TypeOf<SceneObjectTemplate>()).As<SceneObjectTemplate>();
            prefab->SetName(Stem(entry.name));
            Detail::AssetAccess::SetDocument(*prefab, std::move(document), std::move(info));
            asset = prefab;
            made.push_back(asset);
            break;
        }
        if (json.is_object() && !json.contains("class"))
            throw DataFileException(label, "", "expected \"class\" (a data asset) or \"objects\" (an object template)");
        DataFileReader::LoadedData loaded = DataFileReader::ReadDataAsset(*document, Stem(entry.name), {});
        asset = loaded.asset;
        made = std::move(loaded.made);
        break;
    }
    }
    // Everything is read: the enable steps run now, inner objects first, as a resource load runs them.
    for (const Ref<DataObject>& object : made) DataObject::FinishLoading(object);
    made_.insert(made_.end(), made.begin(), made.end());
    Ref<Object> result(asset.Get());
    loaded_[key] = result;
    return result;
}

} // namespace Engine
