/*
 * Turns a live hierarchy into a JSON document in two passes. The first walks the tree and gives
 * each object an id and each listed component an index; the second writes the entries, looking
 * those numbers up wherever a member refers to another object. The first pass has to be finished
 * before the second starts, since a member may refer to an object that comes later in the list.
 * Member values go through a recursion between Members and Encode, which carries the nesting depth
 * along.
 */
#include "engine/scene/DataFileWriter.h"

#include <unordered_map>

#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/ISerialisationCallbackReceiver.h"

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

// Widening a float to double is exact, so narrowing the number again gives the same float.
Json Numbers(std::initializer_list<float> values) {
    Json array = Json::array();
    for (float value : values) array.push_back(static_cast<double>(value));
    return array;
}

class Encoder {
public:
    explicit Encoder(ExternalObjects& externals) : externals_(externals) {}

    Json Hierarchy(const SceneObject& root) {
        std::vector<const SceneObject*> objects;
        Collect(root, objects);
        for (std::size_t i = 0; i < objects.size(); ++i) {
            // Ids start at 1 in walk order: the root is 1, its first child 2, and that child's
            // first child 3.
            ids_[objects[i]] = static_cast<std::int64_t>(i + 1);
            const std::vector<Ref<Component>> components = objects[i]->GetComponents<Component>();
            const std::size_t first = FirstListed(components);
            // Indices count from the first listed component. With a plain transform and two
            // others, those two get 0 and 1; with a transform subclass in front, the subclass gets
            // 0.
            for (std::size_t c = first; c < components.size(); ++c) componentIndex_[components[c].Get()] = static_cast<std::int64_t>(c - first);
        }
        Json list = Json::array();
        for (const SceneObject* object : objects) list.push_back(ObjectEntry(*object, object == &root));
        Json document = Json::object();
        document["objects"] = std::move(list);
        return document;
    }

private:
    // The first of an object's components that the file lists, which is also the one a component
    // reference numbers 0: a plain transform is the "transform" entry and not listed; a subclass of it
    // (a UI rect transform) is listed, as the component that replaces the plain one when read.
    static std::size_t FirstListed(const std::vector<Ref<Component>>& components) {
        // typeid compares the exact class, so a subclass of Transform counts as different. An
        // empty list gives 1, and the callers' loops then do not run.
        return !components.empty() && typeid(*components[0]) != typeid(Transform) ? 0 : 1;
    }

    // Puts an object before its children, so a parent's entry precedes those that name it as
    // parent.
    static void Collect(const SceneObject& object, std::vector<const SceneObject*>& out) {
        out.push_back(&object);
        const Ref<Transform> transform = object.transform();
        for (std::int32_t i = 0; i < transform->childCount(); ++i) Collect(*transform->GetChild(i)->sceneObject(), out);
    }

    Json ObjectEntry(const SceneObject& object, bool isRoot) {
        Json json = Json::object();
        json["id"] = ids_.at(&object);
        json["name"] = object.name();
        // The root's entry leaves the parent out: its parent, if it has one, is outside the
        // hierarchy and has no id, so at() would throw.
        if (!isRoot) json["parent"] = ids_.at(object.transform()->parent()->sceneObject().Get());
        json["active"] = object.activeSelf();
        json["layer"] = object.layer();
        json["tag"] = object.tag();
        const Ref<Transform> transform = object.transform();
        const Vector3 position = transform->localPosition();
        const Quaternion rotation = transform->localRotation();
        const Vector3 scale = transform->localScale();
        json["transform"] = {{"position", Numbers({position.x, position.y, position.z})},
                             {"rotation", Numbers({rotation.x, rotation.y, rotation.z, rotation.w})},
                             {"scale", Numbers({scale.x, scale.y, scale.z})}};
        Json components = Json::array();
        const std::vector<Ref<Component>> all = object.GetComponents<Component>();
        const std::size_t first = FirstListed(all);
        for (std::size_t c = first; c < all.size(); ++c) {
            const Type* found = FindTypeOf(typeid(*all[c]));
            // An unregistered class has no member list to write from, so the whole copy fails
            // instead of silently losing the component.
            if (found == nullptr)
                throw InvalidOperationException("The object cannot be copied: its component class " + CppTypeName(typeid(*all[c])) +
                                                " is not registered.");
            const Type& type = *found;
            // Must run before Members reads the fields, so that what the callback stores is part
            // of the document.
            if (auto* receiver = dynamic_cast<ISerialisationCallbackReceiver*>(all[c].Get())) receiver->OnBeforeSerialise();
            Json component = Json::object();
            component["class"] = type.FullName();
            // The cast to Reflected settles which base address goes into the untyped pointer; with
            // several bases the addresses can differ.
            component["fields"] = Members(static_cast<const Reflected*>(all[c].Get()), type, 1);
            components.push_back(std::move(component));
        }
        json["components"] = std::move(components);
        return json;
    }

    // Collects the stored, readable and writable instance members, base classes first. A member is
    // written only if looking up its name on the full type finds that same member, so a name
    // declared again in a derived class is not written for both. Depth counts down through values:
    // a component's list member is encoded at 2, a struct in that list at 3, and the struct's own
    // members at 4.
    Json Members(const void* instance, const Type& type, int depth) {
        std::vector<const Type*> chain;
        for (const Type* t = &type; t != nullptr; t = t->BaseType()) chain.insert(chain.begin(), t);
        Json fields = Json::object();
        for (const Type* t : chain)
            for (const auto& member : t->DeclaredMembers())
                if (member->IsStored() && !member->IsStatic() && member->CanRead() && member->CanWrite() &&
                    type.FindMember(member->Name()) == member.get())
                    fields[member->Name()] = Encode(member->Get(instance), depth + 1);
        return fields;
    }

    Json Encode(const Value& value, int depth) {
        // Class instances are written in place, so one that reaches itself through its stored
        // members would recurse without end; this limit turns that into an exception.
        if (depth > DataFileReader::kMaxDepth)
            throw InvalidOperationException("The object cannot be copied: its members are nested deeper than " +
                                            Text::ToString(DataFileReader::kMaxDepth) + " levels.");
        switch (value.GetKind()) {
        case Value::Kind::Null: return nullptr;
        case Value::Kind::Boolean: return value.AsBoolean();
        case Value::Kind::SByte:
        case Value::Kind::Int16:
        case Value::Kind::Int32:
        case Value::Kind::Int64: return value.AsInt64();
        // Unsigned kinds have a branch of their own so that values above the signed 64-bit maximum
        // do not turn negative.
        case Value::Kind::Byte:
        case Value::Kind::UInt16:
        case Value::Kind::UInt32:
        case Value::Kind::UInt64: return value.AsUInt64();
        case Value::Kind::Single: return static_cast<double>(value.As<float>());
        case Value::Kind::Double: return value.As<double>();
        case Value::Kind::String: return value.AsString();
        case Value::Kind::Enum: {
            // A value without a name, such as a combination of flags that has none, is written as
            // its number.
            const std::string* name = value.GetType()->EnumName(value.AsInt64());
            if (name != nullptr) return *name;
            return value.AsInt64();
        }
        case Value::Kind::Object: break;
        }
        // Engine objects are written as references and not entered, so links between objects, even
        // circular ones, add no depth.
        if (value.Is<Engine::Ref<Engine::Object>>()) return Reference(*value.As<Engine::Ref<Engine::Object>>());
        const Type& type = *value.GetType();
        const CollectionOps& ops = type.Operations();
        switch (type.Collection()) {
        case CollectionKind::Sequence:
        case CollectionKind::Set: {
            Json array = Json::array();
            ops.forEach(value.ObjectPointer(), [&](const Value& item, const Value&) { array.push_back(Encode(item, depth + 1)); });
            return array;
        }
        case CollectionKind::Dictionary: {
            Json object = Json::object();
            ops.forEach(value.ObjectPointer(), [&](const Value& key, const Value& item) { object[KeyText(key)] = Encode(item, depth + 1); });
            return object;
        }
        default: break;
        }
        // A struct is written as its bare fields; any other instance is wrapped with its class
        // name, in the same form as a component.
        if (type.Kind() == TypeKind::Struct) return Members(value.ObjectPointer(), type, depth);
        Json instance = Json::object();
        instance["class"] = type.FullName();
        instance["fields"] = Members(value.ObjectPointer(), type, depth);
        return instance;
    }

    // JSON member names are strings, so enum keys become their name, or their number if unnamed,
    // and an integer key 3 becomes "3". Other key types have no text form here and throw.
    static std::string KeyText(const Value& key) {
        if (key.GetKind() == Value::Kind::String) return key.AsString();
        if (key.GetKind() == Value::Kind::Enum) {
            if (const std::string* name = key.GetType()->EnumName(key.AsInt64())) return *name;
            return Text::ToString(key.AsInt64());
        }
        const Value::Kind kind = key.GetKind();
        if (kind == Value::Kind::Byte || kind == Value::Kind::UInt16 || kind == Value::Kind::UInt32 || kind == Value::Kind::UInt64)
            return Text::ToString(key.AsUInt64());
        if (key.IsInteger()) return Text::ToString(key.AsInt64());
        throw InvalidOperationException("The object cannot be copied: a dictionary key of type " +
                                        (key.GetType() ? key.GetType()->FullName() : std::string("null")) + " has no text form.");
    }

    Json Reference(const Engine::Object& object) {
        if (const auto* sceneObject = dynamic_cast<const SceneObject*>(&object)) {
            if (auto it = ids_.find(sceneObject); it != ids_.end()) return {{"ref", it->second}};
        } else if (const auto* component = dynamic_cast<const Component*>(&object)) {
            const Ref<SceneObject> owner = component->sceneObject();
            // A component whose owner is gone, or is not in the hierarchy, falls through to the
            // external list.
            if (auto it = ids_.find(owner.TryGet()); owner && it != ids_.end()) {
                // A plain transform is not listed and has no index, so transforms, subclasses
                // included, are referred to by class name.
                if (dynamic_cast<const Transform*>(component) != nullptr) return {{"ref", it->second}, {"component", "Engine.Transform"}};
                return {{"ref", it->second}, {"component", componentIndex_.at(component)}};
            }
        }
        // The index is the list's size before the append, and a repeated object keeps its first
        // one: references to A, B, A in an empty list give 0, 1, 0. The two containers must grow
        // together.
        auto [it, added] = externalIndex_.try_emplace(&object, externals_.size());
        if (added) externals_.emplace_back(const_cast<Engine::Object*>(&object));
        return {{"external", it->second}};
    }

    // Belongs to the caller, who needs it to resolve the "external" numbers when the document is
    // read.
    ExternalObjects& externals_;
    std::unordered_map<const SceneObject*, std::int64_t> ids_;
    std::unordered_map<const Component*, std::int64_t> componentIndex_;
    std::unordered_map<const Engine::Object*, std::size_t> externalIndex_;
};

} // namespace

DataDocument DataFileWriter::WriteHierarchy(const SceneObject& root, ExternalObjects& externals) {
    Encoder encoder(externals);
    DataDocument document;
    // A label in angle brackets and not a path, since the document exists only in memory.
    document.file = "<copy of " + root.name() + ">";
    document.json = encoder.Hierarchy(root);
    return document;
}

} // namespace Engine
