/*
 * Turns files of the data folder into live objects, copies scene objects, and destroys loaded
 * assets that nothing reaches any more. Load, LoadAll and FindReferencedAsset choose files from
 * the index and go through LoadFile, which answers from the cache or has ReadAsset build the
 * object. Asynchronous loads and the pass over unused assets are queued and do their work when the
 * queue runs them. All of this shares one state without a lock, so the calls must stay on one
 * thread.
 */
#include "engine/resources/Resources.h"

#include "engine/resources/AssetAccess.h"

// How the pieces fit: the state holds the index of the data folder, the cache (file -> asset, weak:
// a Ref that reads dead is a file to read again) and every object the service made, in load order.
// LoadFile reads one file; the loads started while one runs (assets naming assets) join it as one
// transaction: their enable steps run when the outermost load has read everything, and when any part
// fails, every object of the transaction is destroyed and forgotten.

#include <fstream>
#include <functional>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/object/Component.h"
#include "engine/object/DataObject.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/ApplicationFolders.h"
#include "engine/resources/ResourceRequest.h"
#include "engine/resources/TextAsset.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/OperationQueue.h"
#include "engine/scene/DataFileException.h"
#include "engine/scene/DataFileReader.h"
#include "engine/scene/DataFileWriter.h"
#include "engine/scene/SceneFileLoader.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/scene/SceneRegistry.h"

namespace Engine {

namespace {

using File = AssetIndex::File;

// What the outermost load and the loads nested in it have produced so far. LoadFile swaps it for
// an empty one when the outermost call succeeds or fails.
struct Transaction {
    // The cache entries made, so that a failure can take them out again.
    std::vector<std::string> keys;
    // Every object made, for the clean-up of a failure.
    std::vector<Ref<DataObject>> made;
    // The order of the enable steps: each file's inner objects before the file's asset, and the
    // assets a file names before the file's own.
    std::vector<Ref<DataObject>> finish;
};

struct State {
    bool initialised = false;
    AssetIndex index;
    SceneFileLoader loader;
    std::unordered_map<std::string, Ref<Object>> cache;
    // Entries may be dead Refs, for example after a failed load; UnloadUnusedNow drops them before
    // it looks for candidates.
    std::vector<Ref<Object>> loaded;
    // The LoadFile calls still reading, one inside another. At 0 the next call starts a
    // transaction of its own.
    int depth = 0;
    Transaction transaction;
};

State& S() {
    static State state;
    return state;
}

// For the entry points that need the index. S() by itself does not start the service, so
// IsInitialised can ask without side effects.
State& Started() {
    State& state = S();
    if (!state.initialised) Resources::Initialise(ApplicationFolders::DataPath());
    return state;
}

// The index stores extensions in lower case, so "A.JSON" counts as JSON too.
bool IsText(const File& file) { return file.extension != ".json"; }

// Whether a file of this kind can hold an asset of `type`, without reading it.
bool MayHold(const File& file, const Type& type) {
    // Text also satisfies a request for a base class of TextAsset. A JSON file is ruled out only
    // for TextAsset itself: its class is unknown until it is read, so callers check the result
    // with IsA.
    if (IsText(file)) return type.IsAssignableFrom(TypeOf<TextAsset>());
    return !(&type == &TypeOf<TextAsset>());
}

// Goes by the class the object really has, so derived classes match. A dead Ref, or a class that
// FindTypeOf does not know, gives false.
bool IsA(const Ref<Object>& asset, const Type& type) {
    const Object* object = asset.TryGetObject();
    if (object == nullptr) return false;
    const Type* own = FindTypeOf(typeid(*object));
    return own != nullptr && type.IsAssignableFrom(*own);
}

// Enters a file's main asset in the cache, the clean-up lists and the list of loaded assets. From
// then on a nested load of the same file gets this object instead of reading the file again.
void Remember(State& state, const std::string& key, const Ref<DataObject>& asset) {
    state.cache[key] = Ref<Object>(asset.Get());
    state.transaction.keys.push_back(key);
    state.transaction.made.push_back(asset);
    state.loaded.emplace_back(asset.Get());
}

} // namespace



namespace {

std::string ReadText(const AssetIndex& index, const File& file) {
    const std::string label = index.Label(file);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(index.FullPath(file), error);
    if (error) throw DataFileException(label, "", "the file cannot be read: " + error.message());
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > DataFileReader::kMaxFileBytes)
        throw DataFileException(label, "",
                                "the file is " + Text::ToString(static_cast<std::uint64_t>(size)) + " bytes long, more than the limit of " +
                                    Text::ToString(DataFileReader::kMaxFileBytes));
    // Binary mode keeps the bytes as stored, so their number agrees with the size measured above
    // on platforms that translate line ends.
    std::ifstream stream(index.FullPath(file), std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    // Asking for the full size makes a file that has shrunk since it was measured fail here. An
    // empty file asks for 0 bytes and gives an empty text.
    if (!stream || !stream.read(text.data(), static_cast<std::streamsize>(text.size())))
        throw DataFileException(label, "", "the file cannot be read");
    return text;
}

// Reads one file into its asset and enters it (and its sub-objects) in the cache and the transaction.
Ref<Object> ReadAsset(State& state, const File& file) {
    // A file reached by resource path and by relative path has the same index entry, hence the
    // same key and the same object.
    const std::string& key = file.relative;
    if (IsText(file)) {
        std::string text = ReadText(state.index, file);
        Ref<TextAsset> asset = DataObject::CreateForLoading(TypeOf<TextAsset>()).As<TextAsset>();
        asset->SetName(file.stem);
        Remember(state, key, asset);
        Detail::AssetAccess::SetText(*asset, std::move(text));
        state.transaction.finish.push_back(asset);
        return Ref<Object>(asset.Get());
    }
    auto document = std::make_shared<DataDocument>(DataFileReader::ReadFile(state.index.FullPath(file), state.index.Label(file)));
    const nlohmann::ordered_json& json = document->json;
    // Tested before "class", so a file with both members becomes a template.
    if (json.is_object() && json.contains("objects")) {
        // Inspected before the asset is created: if this throws, no object of this file exists
        // yet.
        DataFileReader::TemplateInfo info = DataFileReader::InspectTemplate(*document);
        Ref<SceneObjectTemplate> asset = DataObject::CreateForLoading(TypeOf<SceneObjectTemplate>()).As<SceneObjectTemplate>();
        asset->SetName(file.stem);
        Remember(state, key, asset);
        Detail::AssetAccess::SetDocument(*asset, std::move(document), std::move(info));
        state.transaction.finish.push_back(asset);
        return Ref<Object>(asset.Get());
    }
    if (json.is_object() && !json.contains("class"))
        throw DataFileException(document->file, "", "expected \"class\" (a data asset) or \"objects\" (an object template)");
    DataFileReader::LoadedData loaded =
        DataFileReader::ReadDataAsset(*document, file.stem, [&](const Ref<DataObject>& asset) { Remember(state, key, asset); });
    // The enable order is the order in which the reader lists the objects. The main asset was
    // already recorded through the callback, so only the inner objects are added to the other two
    // lists; otherwise it would stand there twice.
    for (const Ref<DataObject>& made : loaded.made) {
        state.transaction.finish.push_back(made);
        if (made == loaded.asset) continue;
        state.transaction.made.push_back(made);
        state.loaded.emplace_back(made.Get());
    }
    return Ref<Object>(loaded.asset.Get());
}

Ref<Object> LoadFile(const File& file) {
    State& state = S();
    // During a nested load this may be an object that is still being read and has had no enable
    // step. That lets files name each other without endless loading.
    if (auto cached = state.cache.find(file.relative); cached != state.cache.end()) {
        if (cached->second) return cached->second;
        // The asset was destroyed since it was loaded, so the entry goes and the file is read
        // again below.
        state.cache.erase(cached);
    }
    // If asset A names asset B, A's call runs at depth 1 and B's at depth 2. B enters the finish
    // list first, and both are finished once A's call has brought the depth back to 0.
    const bool outermost = state.depth == 0;
    ++state.depth;
    Ref<Object> asset;
    try {
        asset = ReadAsset(state, file);
    } catch (...) {
        // A nested call only lowers the depth and passes the exception on. The outermost call does
        // the clean-up, since the transaction holds the objects of the nested loads too.
        --state.depth;
        if (outermost) {
            // Taken out of the state first, so a load started by a destruction step begins with an
            // empty transaction and does not change the lists walked here.
            const Transaction failed = std::exchange(state.transaction, {});
            for (const std::string& key : failed.keys) state.cache.erase(key);
            // The objects recorded last are destroyed first.
            for (auto it = failed.made.rbegin(); it != failed.made.rend(); ++it) Object::DestroyImmediate(*it);
        }
        throw;
    }
    --state.depth;
    if (outermost) {
        // Everything is read: the enable steps may load further assets, as loads of their own.
        const Transaction done = std::exchange(state.transaction, {});
        for (const Ref<DataObject>& made : done.finish) DataObject::FinishLoading(made);
    }
    return asset;
}

// Follows registered fields to the loaded assets they hold (see UnloadUnusedAssets).
class Tracer {
public:
    // The set is held by reference, so it must outlive the tracer.
    explicit Tracer(const std::unordered_set<const Object*>& candidates) : candidates_(candidates) {}

    void TraceObject(const Object& object) {
        const Type* type = FindTypeOf(typeid(object));
        // The members take the instance as an untyped pointer, so the cast decides which base
        // class's address they receive.
        if (type != nullptr) TraceFields(static_cast<const Reflected*>(&object), *type);
    }
    void TraceStatics() {
        for (const Type* type : Registry::Current().AllTypes())
            for (const auto& member : type->DeclaredMembers())
                if (member->IsField() && member->IsStatic() && member->CanRead()) TraceValue(member->Get(nullptr));
    }
    // Handles one asset that was reached but not yet followed, and returns false when none is
    // left. Working from a list instead of recursing keeps a long chain of assets from deepening
    // the call stack.
    bool Drain() {
        if (pending_.empty()) return false;
        const Object* next = pending_.back();
        pending_.pop_back();
        TraceObject(*next);
        return true;
    }
    const std::unordered_set<const Object*>& Marked() const { return marked_; }

private:
    void TraceFields(const void* instance, const Type& type) {
        // Each type lists only the members it declares itself, so the base classes are walked as
        // well.
        for (const Type* t = &type; t != nullptr; t = t->BaseType())
            for (const auto& member : t->DeclaredMembers())
                // A stored property (an animator's controller) holds what a data file gave it, as a field does.
                if ((member->IsField() || member->IsStored()) && !member->IsStatic() && member->CanRead()) TraceValue(member->Get(instance));
    }
    void TraceValue(const Value& value) {
        if (value.GetKind() != Value::Kind::Object) return;
        if (value.Is<Ref<Object>>()) {
            const Object* object = value.As<Ref<Object>>().TryGet();
            // Only loaded assets are marked and queued; other live objects are traced as starting
            // points by UnloadUnusedNow. The insert succeeds once per object, so two assets that
            // name each other do not loop.
            if (candidates_.contains(object) && marked_.insert(object).second) pending_.push_back(object);
            return;
        }
        // Held while the pass runs, so that the address of a copy a getter made is never reused.
        if (!visited_.insert(value.SharedObject()).second) return;
        const Type& type = *value.GetType();
        if (type.Collection() != CollectionKind::None) {
            // Each element arrives as two values, and either may hold a reference.
            type.Operations().forEach(value.ObjectPointer(), [&](const Value& item, const Value& second) {
                TraceValue(item);
                TraceValue(second);
            });
            return;
        }
        TraceFields(value.ObjectPointer(), type);
    }

    const std::unordered_set<const Object*>& candidates_;
    std::unordered_set<const Object*> marked_;
    std::vector<const Object*> pending_;
    std::unordered_set<std::shared_ptr<void>> visited_;
};

// Marks from the outside in: it starts at the live objects the service did not load and at the
// static fields, follows references through the loaded assets, and unloads those left unmarked.
// Two assets that are referenced only by each other are therefore both unloaded.
void UnloadUnusedNow() {
    State& state = S();
    std::erase_if(state.loaded, [](const Ref<Object>& asset) { return !asset; });
    std::unordered_set<const Object*> candidates;
    for (const Ref<Object>& asset : state.loaded) candidates.insert(asset.TryGetObject());
    Tracer tracer(candidates);
    for (const Ref<Object>& live : Object::FindObjectsOfType<Object>(true))
        if (const Object* object = live.TryGet(); object != nullptr && !candidates.contains(object)) tracer.TraceObject(*object);
    tracer.TraceStatics();
    // Must run until the list is empty, because following one asset can queue more; stopping early
    // would unload assets still in use.
    while (tracer.Drain()) {
    }
    // A copy, because UnloadAsset erases from state.loaded and would upset a loop over it. Each
    // Ref is asked again in the loop, as destroying an earlier asset may have ended a later one.
    const std::vector<Ref<Object>> loaded = state.loaded;
    for (const Ref<Object>& asset : loaded)
        if (const Object* object = asset.TryGetObject(); object != nullptr && !tracer.Marked().contains(object)) Resources::UnloadAsset(asset);
}

} // namespace

void Resources::Initialise(const std::filesystem::path& dataFolder) {
    State& state = S();
    state.index = AssetIndex(dataFolder);
    // The keys are relative to the data folder, so an old entry could otherwise answer for a
    // different file of the new folder.
    state.cache.clear();
    state.loaded.clear();
    state.initialised = true;
    SceneRegistry::SetSceneLoader(&state.loader);
}

bool Resources::IsInitialised() { return S().initialised; }

const AssetIndex& Resources::Index() { return Started().index; }

// The index and the started flag stay, so the folder need not be walked again.
void Resources::Reset() {
    State& state = S();
    state.cache.clear();
    state.loaded.clear();
    state.depth = 0;
    state.transaction = {};
    if (state.initialised) SceneRegistry::SetSceneLoader(&state.loader);
}

// Files of one path are tried in index order. With "a.json" and "a.txt", a request for TextAsset
// passes over the first unread and loads the second. A file that is read but turns out to be of
// another type stays loaded and cached.
Ref<Object> Resources::Load(std::string_view path, const Type& type) {
    State& state = Started();
    for (const File* file : state.index.FindResource(path)) {
        if (!MayHold(*file, type)) continue;
        Ref<Object> asset = LoadFile(*file);
        if (IsA(asset, type)) return asset;
    }
    return {};
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string path, const Type& type) {
    auto request = std::make_shared<ResourceRequest>();
    // The type is kept by address and must still exist when the operation runs; the request and
    // the path are owned by the closure.
    Detail::OperationQueue::Enqueue([request, path = std::move(path), wanted = &type] {
        try {
            request->asset_ = Load(path, *wanted);
        } catch (const std::exception& e) {
            request->Fail(e.what());
            // Returns here so that a failed request is not completed as well.
            return;
        }
        request->Complete();
    });
    return request;
}

// Outside another load, each file is a transaction of its own: when one throws, the assets of the
// files before it stay loaded.
std::vector<Ref<Object>> Resources::LoadAll(std::string_view folder, const Type& type) {
    State& state = Started();
    std::vector<Ref<Object>> found;
    for (const File* file : state.index.ResourcesIn(folder)) {
        if (!MayHold(*file, type)) continue;
        Ref<Object> asset = LoadFile(*file);
        if (IsA(asset, type)) found.push_back(asset);
    }
    return found;
}

std::vector<Ref<SceneObjectTemplate>> Resources::LoadAllTemplatesWithComponent(std::string_view folder, const Type& componentType) {
    std::vector<Ref<SceneObjectTemplate>> found;
    // Every template of the folder is loaded to be asked, and those without the component stay
    // loaded too.
    for (const Ref<Object>& asset : LoadAll(folder, TypeOf<SceneObjectTemplate>())) {
        Ref<SceneObjectTemplate> candidate = asset.As<SceneObjectTemplate>();
        if (candidate->HasComponent(componentType)) found.push_back(candidate);
    }
    return found;
}

Ref<SceneObject> Resources::Instantiate(const Ref<SceneObjectTemplate>& original, const Ref<Transform>& parent) {
    const SceneObjectTemplate* source = original.TryGet();
    if (source == nullptr) throw ArgumentNullException("original");
    // A Ref that was never set means no parent. One that was set but now reads dead is refused,
    // since the instance would otherwise quietly become a root object.
    if (parent.Identity().generation != 0 && !parent) throw ArgumentException("The parent has been destroyed.", "parent");
    if (!source->Document()) throw InvalidOperationException("The object template '" + source->name() + "' is empty.");
    // The document outlives this call even if instantiating unloads the template.
    const std::shared_ptr<const DataDocument> document = source->Document();
    return DataFileReader::InstantiateTemplate(*document, SceneRegistry::GetActiveScene(), parent);
}

Ref<SceneObject> Resources::Instantiate(const Ref<SceneObject>& original, const Ref<Transform>& parent) {
    const SceneObject* source = original.TryGet();
    if (source == nullptr) throw ArgumentNullException("original");
    if (parent.Identity().generation != 0 && !parent) throw ArgumentException("The parent has been destroyed.", "parent");
    // Collects the references that leave the hierarchy while it is written. The same collection
    // must go to InstantiateTemplate, which needs it to connect the copy to those objects.
    ExternalObjects externals;
    const DataDocument document = DataFileWriter::WriteHierarchy(*source, externals);
    return DataFileReader::InstantiateTemplate(document, SceneRegistry::GetActiveScene(), parent, &externals);
}

void Resources::UnloadAsset(const Ref<Object>& asset) {
    Object* object = asset.TryGetObject();
    if (object == nullptr) return;
    if (dynamic_cast<SceneObject*>(object) != nullptr || dynamic_cast<Component*>(object) != nullptr)
        throw ArgumentException("UnloadAsset may only be used on individual assets and can not be used on scene objects or components.",
                                "assetToUnload");
    State& state = S();
    // Forgotten before it is destroyed, so a load started by a destruction step reads the file
    // anew instead of getting the dying object.
    std::erase_if(state.cache, [&](const auto& entry) { return entry.second == asset; });
    std::erase_if(state.loaded, [&](const Ref<Object>& loaded) { return loaded == asset; });
    Object::DestroyImmediate(object);
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    auto operation = std::make_shared<AsyncOperation>();
    // What counts as unused is decided when the queue runs this, so a reference stored after the
    // call still keeps its asset.
    Detail::OperationQueue::Enqueue([operation] {
        UnloadUnusedNow();
        operation->Complete();
    });
    return operation;
}

Ref<Object> Resources::FindReferencedAsset(std::string_view path, const Type& wanted) {
    State& state = Started();
    // A path that names a file exactly settles the matter: `wanted` is not consulted, and the
    // asset may be of another type.
    if (const File* file = state.index.FindFile(path)) return LoadFile(*file);
    Ref<Object> first;
    for (const File* file : state.index.FindResource(path)) {
        // A file of an unsuitable kind is read only while there is no fallback. With "a.json" and
        // "a.txt" and TextAsset wanted, the first is loaded as the fallback and the second is
        // returned.
        if (!MayHold(*file, wanted) && first) continue;
        Ref<Object> asset = LoadFile(*file);
        if (IsA(asset, wanted)) return asset;
        if (!first) first = asset;
    }
    return first;
}

} // namespace Engine
