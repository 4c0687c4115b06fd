/*
 * Turns JSON text into scene objects, components and data objects, and refuses what does not fit
 * with an exception that names the file and the member path. Each public function that reads a
 * parsed document puts one Decoder on the stack, which carries the id table, the plan, the built
 * objects and the made data objects from phase to phase. The order of phases matters: objects and
 * components exist before a component's fields are decoded, so references may point forward as
 * well as back. Enabling and activating wait until the fields have been read, so a failure while
 * reading can still be undone by destroying the data objects made.
 */
#include "engine/scene/DataFileReader.h"

// How the pieces fit: Parse builds the ordered JSON tree under the limits. A Decoder then reads one
// document: Plan checks the objects of a scene or template and resolves their component classes
// without making anything; Build makes the objects (inactive) and their components; FillComponents
// decodes every member through the registry (Decode dispatches on the member's type record);
// FinishDataObjects enables the file's data objects; Activate sets the active flags. Decode knows
// every value form of the format; references go to the objects built from the same document, to
// the resources service ({"asset": path}) or to the caller's external objects.

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/DataFileException.h"
#include "engine/scene/ISerialisationCallbackReceiver.h"
#include "engine/scene/JsonTreeBuilder.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// ---- Parsing under limits ----

// Thrown inside the SAX callbacks; turned into a DataFileException by Parse.
struct ParseFailure {
    // Only the reason, since the callbacks do not know the file; Parse adds its name when it
    // rethrows.
    std::string reason;
};

// Refuses repeated member names (ordered_json would otherwise keep the first silently).
class LimitedBuilder : public JsonTreeBuilder<LimitedBuilder> {
public:
    explicit LimitedBuilder(Json& root) : JsonTreeBuilder(root, DataFileReader::kMaxDepth) {}

    // insert reports false for a name already in the innermost set. Only that set is asked, so
    // {"a": {"a": 1}} passes while {"a": 1, "a": 2} is refused.
    void CheckKey(const std::string& name) {
        if (!keys_.back().insert(name).second) throw ParseFailure{"the member '" + name + "' is given twice in one object"};
    }
    // Opened and Closed must come in pairs: CheckKey reads the back of the stack, so a level has
    // to be open before a name is checked.
    void Opened() { keys_.emplace_back(); }
    void Closed() { keys_.pop_back(); }
    [[noreturn]] void TooDeep(int maxDepth) {
        throw ParseFailure{"the text is nested deeper than " + Text::ToString(maxDepth) + " levels"};
    }
    [[noreturn]] void Invalid(const std::string& message) { throw ParseFailure{"the text is not valid JSON: " + message}; }

private:
    // The names seen so far, one set per open level, innermost last.
    std::vector<std::unordered_set<std::string>> keys_;
};

// ---- Small helpers ----

std::string Join(const std::string& where, std::string_view member) {
    // No dot without a prefix, so a member of the document's root reads "objects" and not
    // ".objects".
    return where.empty() ? std::string(member) : where + "." + std::string(member);
}

// An index attaches without a dot; joined with a member it gives paths such as
// "objects[2].parent".
std::string Indexed(const std::string& where, std::size_t index) { return where + "[" + Text::ToString(index) + "]"; }

std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '\'';
    quoted += text;
    quoted += '\'';
    return quoted;
}

// Types below this one are held by reference: DecodeClass refuses to build them from a bare object
// of fields and wants a reference or a named class.
const Type& ObjectRoot() { return TypeOf<Object>(); }

// The stored, writable instance members of a type and its bases, bases first, hidden ones left out.
std::vector<const Member*> StoredMembers(const Type& type) {
    // Each base is put in front, so the chain runs from the root down to the type itself. The
    // FindMember test below keeps a member only if lookup by name on the full type finds that very
    // one, so a redeclared name counts once. DecodeStruct depends on this order, as it gives the
    // places of an array their meaning.
    std::vector<const Type*> chain;
    for (const Type* t = &type; t != nullptr; t = t->BaseType()) chain.insert(chain.begin(), t);
    std::vector<const Member*> members;
    for (const Type* t : chain)
        for (const auto& member : t->DeclaredMembers())
            if (member->IsStored() && !member->IsStatic() && member->CanWrite() && type.FindMember(member->Name()) == member.get())
                members.push_back(member.get());
    return members;
}

// Gives the words that follow "expected" in a message. The tests run in the same order as in
// Decode, so the text describes the branch the decoder takes for that type. A nullable type
// recurses into its element: a nullable float yields "null or a number".
std::string Expectation(const Type& type) {
    if (type.IsObjectType()) return "a value";
    switch (type.Collection()) {
    case CollectionKind::Nullable: return "null or " + Expectation(*type.ElementType());
    case CollectionKind::Sequence:
    case CollectionKind::Set: return "an array";
    case CollectionKind::Dictionary: return "an object";
    case CollectionKind::None: break;
    }
    if (type.IsEnum()) return "a member name of " + type.FullName() + " or a number";
    if (type.IsString()) return "a string";
    if (type.IsPrimitive()) {
        switch (type.PrimitiveKind()) {
        case Value::Kind::Boolean: return "true or false";
        case Value::Kind::Single:
        case Value::Kind::Double: return "a number";
        default: return "an integer";
        }
    }
    if (type.Kind() == TypeKind::Struct) return "an object or an array";
    if (ObjectRoot().IsAssignableFrom(type))
        return "null, {\"ref\": id}, {\"asset\": path} or {\"class\": name, \"fields\": {...}}";
    return "an object";
}

template <typename T>
bool IntegerFits(const Json& json, T& out) {
    // Non-negative numbers from the parser are stored unsigned, so they are read as such; going
    // through a signed type would wrap the largest ones. std::in_range compares by value: for a
    // std::uint8_t both 300 and -1 are refused, and `out` keeps its old value. The caller must
    // have made sure that the JSON value is an integer.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (!std::in_range<T>(value)) return false;
        out = static_cast<T>(value);
        return true;
    }
    const auto value = json.get<std::int64_t>();
    if (!std::in_range<T>(value)) return false;
    out = static_cast<T>(value);
    return true;
}

std::string IntegerText(const Json& json) {
    // Numbers above the signed 64-bit maximum print correctly only through the unsigned branch.
    return json.is_number_unsigned() ? Text::ToString(json.get<std::uint64_t>()) : Text::ToString(json.get<std::int64_t>());
}

// ---- The plan of a scene document ----

struct PlannedComponent {
    std::string where;
    const Type* type = nullptr;
    // Points into the document's tree, so the document must outlive the plan. Null when the
    // component has no "fields".
    const Json* fields = nullptr;
};

// One object as written, checked but not yet made. The initial values are what an object gets when
// the file leaves the member out.
struct PlannedObject {
    std::string where;
    bool hasId = false;
    std::int64_t id = 0;
    std::string name = "New Scene Object";
    // An index into the plan, not the id from the file; -1 marks a root. It is smaller than the
    // object's own index, because only ids of earlier objects are accepted.
    std::ptrdiff_t parent = -1;
    bool active = true;
    std::int32_t layer = 0;
    std::string tag = "Untagged";
    // Left unset when not written; Build then does not touch that part of the new object's
    // transform.
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    std::optional<Vector3> scale;
    std::vector<PlannedComponent> components;
};

// Runs parallel to the plan: built_[i] belongs to plan_[i], and its components stand in the order
// of the planned ones. FillComponents and the numeric form of "component" in a reference index by
// that order.
struct BuiltObject {
    Ref<SceneObject> object;
    std::vector<Ref<Component>> components;
};

// ---- The decoder ----

class Decoder {
public:
    // Neither argument is copied, so both must outlive the decoder. Without externals the key
    // "external" does not mark a reference.
    Decoder(const DataDocument& document, const ExternalObjects* externals) : document_(document), externals_(externals) {}

    // Since it is marked as not returning, functions that give back a value can end with it, as
    // ResolveRef does.
    [[noreturn]] void Fail(const std::string& where, const std::string& reason) const {
        throw DataFileException(document_.file, where, reason);
    }

    // Without this check a misspelt optional member would be ignored and its default used in
    // silence. The first unknown name in file order is the one reported.
    void CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed, const std::string& where) const {
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool known = false;
            for (std::string_view key : allowed) known = known || it.key() == key;
            if (!known) Fail(Join(where, it.key()), "unknown member");
        }
    }

    // -- Scene documents --

    void Plan() {
        // Tells ResolveRef that the document has objects, so "ref" can mean something.
        // ReadDataAsset leaves the flag false.
        scene_ = true;
        const Json& root = document_.json;
        if (!root.is_object()) Fail("", "expected an object with \"objects\"");
        CheckKeys(root, {"objects"}, "");
        auto objects = root.find("objects");
        if (objects == root.end() || !objects->is_array()) Fail("objects", "expected an array");
        // Strictly in file order: while an object is planned, the id table holds just the objects
        // before it, which is what makes "earlier object" checkable.
        for (std::size_t i = 0; i < objects->size(); ++i) PlanObject((*objects)[i], Indexed("objects", i));
    }

    // Only counts; the limit is the caller's affair. A scene may have several roots, whereas the
    // template functions insist on exactly one.
    std::size_t RootCount() const {
        std::size_t roots = 0;
        for (const PlannedObject& planned : plan_) roots += planned.parent < 0 ? 1 : 0;
        return roots;
    }

    const std::vector<PlannedObject>& Planned() const { return plan_; }

    // Works in two passes: first the whole hierarchy with names, layers, tags and poses, then the
    // components. A component is therefore added only when the document's objects all exist and
    // are linked.
    void Build(const Scene& scene) {
        for (const PlannedObject& planned : plan_) {
            BuiltObject built;
            built.object = SceneObject::Create(planned.name, scene);
            SceneObject& object = *built.object;
            // Inactive until everything is filled: behaviours added now wait for their creation step.
            object.SetActive(false);
            // Stored before the remaining steps, so that FirstObject can already hand it to the
            // clean-up if one of them throws. `object` stays usable after the move, as it refers
            // to the scene object and not to the handle.
            built_.push_back(std::move(built));
            Transform& transform = *object.transform();
            // The parent's index is smaller than this one, so it has been built already. The
            // written pose is local and is set once the link exists.
            if (planned.parent >= 0) transform.SetParent(built_[static_cast<std::size_t>(planned.parent)].object->transform(), false);
            object.SetLayer(planned.layer);
            object.SetTag(planned.tag);
            if (planned.position) transform.SetLocalPosition(*planned.position);
            if (planned.rotation) transform.SetLocalRotation(*planned.rotation);
            if (planned.scale) transform.SetLocalScale(*planned.scale);
        }
        for (std::size_t i = 0; i < plan_.size(); ++i) {
            for (const PlannedComponent& planned : plan_[i].components) {
                try {
                    // Appended in plan order even across failures, since a component that cannot
                    // be added ends the build; no gap can shift the indexes.
                    built_[i].components.push_back(built_[i].object->AddComponent(*planned.type));
                } catch (const DataFileException&) {
                    throw;
                } catch (const std::exception& e) {
                    // An ordinary exception from making the component is rewritten to point at the
                    // "class" entry in the file. A DataFileException already names its place and
                    // passes through unchanged.
                    Fail(Join(planned.where, "class"), e.what());
                }
            }
        }
    }

    // Goes through the objects in file order and calls each component back right after its own
    // fields. A callback may therefore hold references to components further down the file whose
    // fields have not been read yet.
    void FillComponents() {
        for (std::size_t i = 0; i < plan_.size(); ++i) {
            for (std::size_t c = 0; c < plan_[i].components.size(); ++c) {
                const PlannedComponent& planned = plan_[i].components[c];
                Component* component = built_[i].components[c].Get();
                // Member paths start at the class name, so a message reads "Game.Door.speed"
                // rather than giving the position in the objects array.
                const std::string& where = planned.type->FullName();
                // Fill takes an untyped pointer, so the address has to be that of the Reflected
                // base; AfterRead's other callers cast ObjectPointer() back by the same
                // convention. Passing the Component pointer as it is could give another address if
                // the bases are laid out apart.
                if (planned.fields != nullptr) Fill(static_cast<Reflected*>(component), *planned.type, *planned.fields, where);
                // Also runs for a component without "fields", whose members then hold what its
                // factory gave them.
                AfterRead(component, where);
            }
        }
    }

    // Kept apart from reading, so that no data object is enabled while a later member of the
    // document can still fail.
    void FinishDataObjects() {
        for (const Ref<DataObject>& made : finishOrder_) DataObject::FinishLoading(made);
    }

    void Activate(const Ref<Transform>& parent) {
        // Only the first object is attached, which in a template is the sole root. This happens
        // while it is still inactive, so its activation below takes place under the final parent.
        // The default handle from PopulateScene skips the step.
        if (parent.Identity().generation != 0 && !built_.empty()) built_.front().object->transform()->SetParent(parent, false);
        // Objects below a root first (nothing runs yet: their roots are inactive), then the roots in
        // file order, which activates each hierarchy parents first.
        for (int roots = 0; roots < 2; ++roots) {
            for (std::size_t i = 0; i < plan_.size(); ++i) {
                // The first round passes over the roots and the second over the objects that have
                // a parent. Objects written with "active": false are skipped in both and stay as
                // Build left them.
                if ((plan_[i].parent < 0) != (roots == 1) || !plan_[i].active) continue;
                // Activating an earlier root can run behaviours, and these may destroy an object
                // still waiting here; TryGet then gives null and it is passed over.
                if (SceneObject* object = built_[i].object.TryGet()) object->SetActive(true);
            }
        }
    }

    // The first object cannot name an earlier parent, so it is a root, and where there is exactly
    // one root everything else hangs below it. Empty if the build failed before the first object
    // was stored.
    Ref<SceneObject> FirstObject() const { return built_.empty() ? Ref<SceneObject>() : built_.front().object; }

    // Destroys the data objects this document made (after a failure).
    void DestroyMade() {
        // A data object is listed before those read inside its fields, so going backwards destroys
        // the inner ones before their holder. Scene objects are not covered; the caller deals with
        // those.
        for (auto it = created_.rbegin(); it != created_.rend(); ++it) Object::DestroyImmediate(*it);
        created_.clear();
        finishOrder_.clear();
    }

    // -- Data assets --

    Ref<DataObject> ReadDataAsset(const std::string& defaultName, const std::function<void(const Ref<DataObject>&)>& onCreated) {
        const Json& root = document_.json;
        if (!root.is_object()) Fail("", "expected an object with \"class\"");
        CheckKeys(root, {"class", "name", "fields"}, "");
        const Type& type = DataObjectClass(root, "class");
        // Two prefixes go along: a wrong "name" entry is reported as just "name", whereas a wrong
        // field is reported below the full class name. The callback is passed here only, so nested
        // data objects are not announced.
        return ReadDataObject(root, type, "", type.FullName(), defaultName, &onCreated);
    }

    const std::vector<Ref<DataObject>>& FinishOrder() const { return finishOrder_; }

private:
    void PlanObject(const Json& json, const std::string& where) {
        if (!json.is_object()) Fail(where, "expected an object");
        CheckKeys(json, {"id", "name", "parent", "active", "layer", "tag", "transform", "components"}, where);
        PlannedObject planned;
        planned.where = where;
        // Looked up before the object's own id is registered below. An object naming itself as
        // parent is therefore refused like an unknown id, and a cycle cannot be written.
        if (auto parent = json.find("parent"); parent != json.end()) {
            std::int64_t id = 0;
            if (!parent->is_number_integer() || !IntegerFits(*parent, id)) Fail(Join(where, "parent"), "expected the id of an earlier object");
            auto found = ids_.find(id);
            if (found == ids_.end()) Fail(Join(where, "parent"), "no earlier object has the id " + Text::ToString(id));
            planned.parent = static_cast<std::ptrdiff_t>(found->second);
        }
        if (auto id = json.find("id"); id != json.end()) {
            if (!id->is_number_integer() || !IntegerFits(*id, planned.id)) Fail(Join(where, "id"), "expected an integer");
            // Maps the id to the index this object will take at the push_back at the end. Nothing
            // else may be added to plan_ in between, or references would lead to the wrong object.
            if (!ids_.try_emplace(planned.id, plan_.size()).second)
                Fail(Join(where, "id"), "the id " + Text::ToString(planned.id) + " is used twice");
            planned.hasId = true;
        }
        if (auto name = json.find("name"); name != json.end()) {
            if (!name->is_string()) Fail(Join(where, "name"), "expected a string");
            planned.name = name->get<std::string>();
        }
        if (auto active = json.find("active"); active != json.end()) {
            if (!active->is_boolean()) Fail(Join(where, "active"), "expected true or false");
            planned.active = active->get<bool>();
        }
        if (auto layer = json.find("layer"); layer != json.end()) {
            // Conversion comes before the range test, so a large number cannot wrap into range:
            // 4294967296 does not fit 32 bits and is refused, rather than being taken for layer 0.
            if (!layer->is_number_integer() || !IntegerFits(*layer, planned.layer) || planned.layer < 0 || planned.layer > 31)
                Fail(Join(where, "layer"), "expected a layer number from 0 to 31");
        }
        if (auto tag = json.find("tag"); tag != json.end()) {
            if (!tag->is_string()) Fail(Join(where, "tag"), "expected a string");
            planned.tag = tag->get<std::string>();
        }
        if (auto transform = json.find("transform"); transform != json.end()) PlanTransform(*transform, Join(where, "transform"), planned);
        if (auto components = json.find("components"); components != json.end()) {
            if (!components->is_array()) Fail(Join(where, "components"), "expected an array");
            for (std::size_t i = 0; i < components->size(); ++i)
                planned.components.push_back(PlanComponent((*components)[i], Indexed(Join(where, "components"), i)));
        }
        plan_.push_back(std::move(planned));
    }

    void PlanTransform(const Json& json, const std::string& where, PlannedObject& planned) {
        if (!json.is_object()) Fail(where, "expected an object");
        CheckKeys(json, {"position", "rotation", "scale"}, where);
        const Type& vector = TypeOf<Vector3>();
        // Position and scale go through the general struct decoding, so each may be an object of
        // members or an array in member order.
        if (auto position = json.find("position"); position != json.end())
            planned.position = Decode(*position, vector, false, Join(where, "position")).As<Vector3>();
        if (auto scale = json.find("scale"); scale != json.end()) planned.scale = Decode(*scale, vector, false, Join(where, "scale")).As<Vector3>();
        // Rotation has its own reading because the number of entries decides the meaning: three
        // are Euler angles in degrees, four are the components of a quaternion.
        if (auto rotation = json.find("rotation"); rotation != json.end()) {
            const std::string at = Join(where, "rotation");
            const bool numbers = rotation->is_array() && (rotation->size() == 3 || rotation->size() == 4) &&
                                 std::all_of(rotation->begin(), rotation->end(), [](const Json& n) { return n.is_number(); });
            if (!numbers) Fail(at, "expected Euler angles in degrees [x, y, z] or a quaternion [x, y, z, w]");
            // get<double> converts integers too, so [0, 90, 0] is as good as [0.0, 90.0, 0.0].
            auto number = [&](std::size_t i) { return static_cast<float>((*rotation)[i].get<double>()); };
            // Only the form with four numbers is scaled to unit length; angles need no such step.
            if (rotation->size() == 3) planned.rotation = Quaternion::Euler(number(0), number(1), number(2));
            else planned.rotation = UnitQuaternion(*rotation, at);
        }
    }

    PlannedComponent PlanComponent(const Json& json, const std::string& where) {
        if (!json.is_object()) Fail(where, "expected an object");
        CheckKeys(json, {"class", "fields"}, where);
        PlannedComponent planned;
        planned.where = where;
        const std::string at = Join(where, "class");
        auto name = json.find("class");
        if (name == json.end() || !name->is_string()) Fail(at, "expected a class name");
        const std::string className = name->get<std::string>();
        planned.type = Registry::Current().FindByName(className);
        if (planned.type == nullptr) Fail(at, "unknown class " + Quoted(className));
        // This and the following tests need only the type records, so a wrong class is reported
        // before a single object has been made.
        if (!TypeOf<Component>().IsAssignableFrom(*planned.type)) Fail(at, Quoted(className) + " is not a component class");
        // Build finds a transform on each new object straight after creating it, so listing one as
        // a component would ask for a second.
        if (planned.type == &TypeOf<Transform>()) Fail(at, "the transform is written as the object's \"transform\"");
        if (planned.type->IsAbstract() || !planned.type->HasFactory()) Fail(at, "the component class " + Quoted(className) + " cannot be created");
        if (auto fields = json.find("fields"); fields != json.end()) {
            if (!fields->is_object()) Fail(Join(where, "fields"), "expected an object");
            // Only the shape is checked so far. The members inside are looked at in
            // FillComponents, when the objects they may refer to exist.
            planned.fields = &*fields;
        }
        return planned;
    }

    // -- Members --

    // The after-read callback of an object whose members are all filled.
    void AfterRead(Reflected* object, const std::string& where) {
        // Asks the object's real class, so a class takes part simply by implementing the
        // interface; for the others the cast gives null and nothing is called.
        auto* receiver = dynamic_cast<ISerialisationCallbackReceiver*>(object);
        if (receiver == nullptr) return;
        try {
            receiver->OnAfterDeserialise();
        } catch (const DataFileException&) {
            throw;
        } catch (const std::exception& e) {
            // The callback runs the class's own code; whatever standard exception it throws is
            // given the file and member path it could not know.
            Fail(where, e.what());
        }
    }

    // Sets only the members that are written, in file order; the rest keep the values the instance
    // was created with. The caller keeps ownership of the instance, which is changed in place, so
    // a failure halfway leaves it partly filled.
    void Fill(void* instance, const Type& type, const Json& fields, const std::string& where) {
        if (!fields.is_object()) Fail(where, "expected an object");
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const std::string at = Join(where, it.key());
            const Member* member = type.FindMember(it.key());
            // Three separate refusals, so the message tells a misspelt name from a member that
            // exists but is not stored or cannot be written.
            if (member == nullptr || member->IsStatic()) Fail(at, "unknown member");
            if (!member->IsStored()) Fail(at, "not a stored member");
            if (!member->CanWrite()) Fail(at, "a read-only member");
            // The value is decoded completely, nested objects and their callbacks included, before
            // the holder's member is set.
            Assign(*member, instance, Decode(it.value(), member->MemberType(), member->AcceptsNull(), at), at);
        }
    }

    void Assign(const Member& member, void* instance, const Value& value, const std::string& where) {
        try {
            // Handlers are tried from the top, so the two special cases must stand before the
            // general one. A cast failure means that the value has the wrong type and is reworded
            // as what the member expects.
            member.Set(instance, value);
        } catch (const InvalidCastException&) {
            Fail(where, "expected " + Expectation(member.MemberType()));
        } catch (const DataFileException&) {
            throw;
        } catch (const std::exception& e) {
            Fail(where, e.what());
        }
    }

    /// A written quaternion scaled to unit length, in double so that neither tiny nor huge
    /// components lose the direction; a zero one names no rotation.
    Quaternion UnitQuaternion(const Json& numbers, const std::string& where) const {
        // Example: [0, 0, 3, 4] has the largest component 4 and becomes [0, 0, 0.75, 1]; the
        // squares add up to 1.5625, the length is 1.25, and the result is [0, 0, 0.6, 0.8].
        std::array<double, 4> q{};
        double largest = 0;
        for (std::size_t i = 0; i < q.size(); ++i) {
            q[i] = numbers[i].get<double>();
            largest = std::max(largest, std::fabs(q[i]));
        }
        // Has to come before the loop below, which divides by this value.
        if (largest == 0) Fail(where, "a quaternion of zeros is no rotation");
        double sum = 0;
        for (double& c : q) {
            // Squaring directly would overflow for components around 1e200 and vanish for those
            // around 1e-200. After the division the largest has magnitude 1, so the sum lies
            // between 1 and 4 and the length cannot be zero.
            c /= largest;
            sum += c * c;
        }
        const double length = std::sqrt(sum);
        auto unit = [&](std::size_t i) { return static_cast<float>(q[i] / length); };
        return Quaternion(unit(0), unit(1), unit(2), unit(3));
    }

    // Replaces the factory's own message with one that names the class and the place in the file.
    // The callers then fill the new instance in place through its ObjectPointer.
    Value Create(const Type& type, const std::string& where) {
        try {
            return type.CreateInstance();
        } catch (const std::exception&) {
            Fail(where, "the class " + Quoted(type.FullName()) + " cannot be created");
        }
    }

    // The order of the tests decides which form is accepted. `acceptsNull` is consulted only after
    // collections, enums, strings and primitives have been dealt with, so it matters for structs
    // and classes; null for a string or a list is refused whatever it says.
    Value Decode(const Json& json, const Type& type, bool acceptsNull, const std::string& where) {
        if (type.IsObjectType()) return DecodeAny(json, where);
        switch (type.Collection()) {
        case CollectionKind::Nullable:
            // A nullable type settles null here, so its element is decoded with null not allowed.
            if (json.is_null()) return Value();
            return Decode(json, *type.ElementType(), false, where);
        case CollectionKind::Sequence:
        case CollectionKind::Set: return DecodeList(json, type, where);
        case CollectionKind::Dictionary: return DecodeDictionary(json, type, where);
        case CollectionKind::None: break;
        }
        if (type.IsEnum()) return DecodeEnum(json, type, where);
        if (type.IsString()) {
            if (!json.is_string()) Fail(where, "expected a string");
            return Value(json.get<std::string>());
        }
        if (type.IsPrimitive()) return DecodePrimitive(json, type, where);
        if (json.is_null()) {
            if (acceptsNull) return Value();
            Fail(where, "expected " + Expectation(type));
        }
        if (type.Kind() == TypeKind::Struct) return DecodeStruct(json, type, where);
        return DecodeClass(json, type, where);
    }

    Value DecodePrimitive(const Json& json, const Type& type, const std::string& where) {
        const Value::Kind kind = type.PrimitiveKind();
        if (kind == Value::Kind::Boolean) {
            if (!json.is_boolean()) Fail(where, "expected true or false");
            return Value(json.get<bool>());
        }
        if (kind == Value::Kind::Single || kind == Value::Kind::Double) {
            if (!json.is_number()) Fail(where, "expected a number");
            const double value = json.get<double>();
            if (kind == Value::Kind::Double) return Value(value);
            // A double beyond the range of float has no defined conversion, so 1e39 and -1e39 are
            // refused. Numbers within the range are merely rounded to the nearest float or a
            // neighbour.
            if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
                Fail(where, "the number is out of range for " + type.FullName());
            return Value(static_cast<float>(value));
        }
        // A number written with a fraction part counts as floating point for the JSON library, so
        // even 1.0 is refused for an integer member.
        if (!json.is_number_integer()) Fail(where, "expected an integer");
        // The argument only carries the type: make(std::int8_t{}) picks T, and the zero passed is
        // ignored. The result holds exactly that C++ type, not a wider one.
        auto make = [&]<typename T>(T) -> Value {
            T value{};
            if (!IntegerFits(json, value)) Fail(where, IntegerText(json) + " is out of range for " + type.FullName());
            return Value(value);
        };
        switch (kind) {
        case Value::Kind::SByte: return make(std::int8_t{});
        case Value::Kind::Byte: return make(std::uint8_t{});
        case Value::Kind::Int16: return make(std::int16_t{});
        case Value::Kind::UInt16: return make(std::uint16_t{});
        case Value::Kind::Int32: return make(std::int32_t{});
        case Value::Kind::UInt32: return make(std::uint32_t{});
        case Value::Kind::Int64: return make(std::int64_t{});
        case Value::Kind::UInt64: return make(std::uint64_t{});
        default: Fail(where, "the type " + type.FullName() + " cannot be read from a data file");
        }
    }

    Value DecodeEnum(const Json& json, const Type& type, const std::string& where) {
        if (json.is_number_integer()) {
            std::int64_t raw = 0;
            // The test raw < 0 guards the cast: a negative number that passed the minimum would
            // otherwise turn into a huge unsigned one and fail against the maximum. With a range
            // of -1 to 3, -1 and 3 pass while 4 is refused. Only the range counts, so a number
            // need not match a named member.
            const bool fits = IntegerFits(json, raw) && raw >= type.EnumMinimum() &&
                              (raw < 0 || static_cast<std::uint64_t>(raw) <= type.EnumMaximum());
            if (!fits) Fail(where, IntegerText(json) + " is out of range for " + type.FullName());
            return Value::Enumeration(raw, type);
        }
        if (!json.is_string()) Fail(where, "expected " + Expectation(type));
        return Value::Enumeration(EnumFromText(json.get<std::string>(), type, where), type);
    }

    std::int64_t EnumFromText(const std::string& text, const Type& type, const std::string& where) {
        std::int64_t raw = 0;
        std::size_t start = 0;
        // Flag sets may name several members: "Read, Write".
        while (true) {
            // For "Read, Write" in a flag set the first round finds the comma at 4, takes "Read"
            // and goes on at 5; the second takes " Write", trims it and ends. Other enums do not
            // look for commas, so their whole text is one name.
            const std::size_t comma = type.IsFlagsEnum() ? text.find(',', start) : std::string::npos;
            std::string name = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            const std::size_t first = name.find_first_not_of(' ');
            const std::size_t last = name.find_last_not_of(' ');
            // A piece of nothing but spaces has no first character to start from, and substr would
            // throw for that position; it becomes an empty name instead, which is then looked up
            // like the others.
            name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
            const std::optional<std::int64_t> value = type.EnumValue(name);
            if (!value) Fail(where, Quoted(name) + " is not a member of " + type.FullName());
            // Flags are combined bit by bit, so naming one twice changes nothing.
            raw |= *value;
            if (comma == std::string::npos) return raw;
            start = comma + 1;
        }
    }

    // Serves sequences and sets alike: the type record creates the empty collection and supplies
    // the operation that adds to it. Items are decoded and added in file order.
    Value DecodeList(const Json& json, const Type& type, const std::string& where) {
        if (!json.is_array()) Fail(where, "expected an array");
        Value list = Create(type, where);
        const Type& element = *type.ElementType();
        for (std::size_t i = 0; i < json.size(); ++i) {
            const std::string at = Indexed(where, i);
            Value item = Decode(json[i], element, type.ElementAcceptsNull(), at);
            try {
                // A list hands its item over in the first place and leaves the second empty;
                // DecodeDictionary uses the two for key and value.
                type.Operations().add(list.ObjectPointer(), item, Value());
            } catch (const InvalidCastException&) {
                Fail(at, "expected " + Expectation(element));
            }
        }
        return list;
    }

    Value DecodeDictionary(const Json& json, const Type& type, const std::string& where) {
        if (!json.is_object()) Fail(where, "expected an object");
        Value map = Create(type, where);
        const Type& key = *type.KeyType();
        const Type& element = *type.ElementType();
        for (auto it = json.begin(); it != json.end(); ++it) {
            // The key stands in brackets like an index, so an entry "sword" of a member prices is
            // reported as "prices[sword]".
            const std::string at = where + "[" + it.key() + "]";
            // JSON keys are text, so the key is converted separately from the value, which goes
            // through the ordinary decoding.
            Value keyValue = DecodeKey(it.key(), key, at);
            Value item = Decode(it.value(), element, type.ElementAcceptsNull(), at);
            try {
                type.Operations().add(map.ObjectPointer(), keyValue, item);
            } catch (const InvalidCastException&) {
                Fail(at, "expected " + Expectation(element));
            }
        }
        return map;
    }

    Value DecodeKey(const std::string& text, const Type& type, const std::string& where) {
        if (type.IsString()) return Value(text);
        if (type.IsEnum()) return Value::Enumeration(EnumFromText(text, type, where), type);
        // Relies on the integer kinds standing together in Value::Kind, from SByte to UInt64.
        if (type.IsPrimitive() && type.PrimitiveKind() >= Value::Kind::SByte && type.PrimitiveKind() <= Value::Kind::UInt64) {
            Json number;
            std::int64_t signedValue = 0;
            std::uint64_t unsignedValue = 0;
            // The text becomes a JSON number so that DecodePrimitive can do the range check: the
            // key "300" for a byte is refused there. Signed parsing comes first and covers
            // negative keys; the unsigned attempt is for numbers above its maximum, such as
            // 18446744073709551615.
            if (Text::TryParseInt64(text, Text::NumberStyles::AllowLeadingSign, signedValue)) number = signedValue;
            else if (Text::TryParseUInt64(text, Text::NumberStyles::None, unsignedValue)) number = unsignedValue;
            else Fail(where, "the key " + Quoted(text) + " is not an integer");
            return DecodePrimitive(number, type, where);
        }
        Fail(where, "dictionary keys of type " + type.FullName() + " cannot be read from a data file");
    }

    Value DecodeStruct(const Json& json, const Type& type, const std::string& where) {
        Value boxed = Create(type, where);
        if (json.is_object()) {
            // The object form may leave members out, and these keep the values of a new instance.
            // The array form below has no names, so it must give them all.
            Fill(boxed.ObjectPointer(), type, json, where);
            return boxed;
        }
        if (!json.is_array()) Fail(where, "expected " + Expectation(type));
        const std::vector<const Member*> members = StoredMembers(type);
        // Checked before anything is assigned, as a missing or extra entry would leave it open
        // which member each value belongs to. The message lists the names in the order expected.
        if (json.size() != members.size()) {
            std::string names;
            for (const Member* member : members) names += (names.empty() ? "" : ", ") + member->Name();
            Fail(where, "expected an array of the " + Text::ToString(members.size()) + " members " + names);
        }
        for (std::size_t i = 0; i < members.size(); ++i) {
            const std::string at = Join(where, members[i]->Name());
            // The path uses the member's name and not the array position, so a mistake reads the
            // same in both forms.
            Assign(*members[i], boxed.ObjectPointer(), Decode(json[i], members[i]->MemberType(), members[i]->AcceptsNull(), at), at);
        }
        return boxed;
    }

    bool IsReference(const Json& json) const {
        // "external" counts only when the caller supplied outside objects; otherwise it is treated
        // like an ordinary key.
        return json.contains("ref") || json.contains("asset") || (externals_ != nullptr && json.contains("external"));
    }

    Value DecodeClass(const Json& json, const Type& type, const std::string& where) {
        const bool engineType = ObjectRoot().IsAssignableFrom(type);
        if (!json.is_object()) Fail(where, "expected " + Expectation(type));
        // Reference keys are considered only where a reference can be held. A plain class may have
        // a member called "ref" or "asset", and its object must then be read as fields. An
        // interface may stand for an engine object or a plain one, so it goes on to the next test
        // if no reference is written.
        if ((engineType || type.IsInterface()) && IsReference(json)) return DecodeReference(json, type, where);
        if (json.contains("class")) return DecodeInstance(json, type, where);
        if (engineType) Fail(where, "expected " + Expectation(type));
        if (type.IsAbstract()) Fail(where, type.FullName() + " is abstract: name a class with {\"class\": name, \"fields\": {...}}");
        // Without a "class" entry the declared type itself is made, and the keys of the object are
        // directly its members.
        Value made = Create(type, where);
        Fill(made.ObjectPointer(), type, json, where);
        // Only a reflected class may be cast to Reflected here; for other types the untyped
        // pointer does not lead to such a base.
        if (type.IsReflectedClass()) AfterRead(static_cast<Reflected*>(made.ObjectPointer()), where);
        return made;
    }

    // Without a declared type the JSON value chooses its own. Arrays, and objects that are neither
    // a reference nor carry a "class", end in the failure at the bottom.
    Value DecodeAny(const Json& json, const std::string& where) {
        switch (json.type()) {
        case Json::value_t::null: return Value();
        case Json::value_t::boolean: return Value(json.get<bool>());
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: {
            std::int32_t small = 0;
            std::int64_t large = 0;
            // The narrowest fit wins: 5 becomes a 32-bit integer, 3000000000 a signed 64-bit one,
            // and only numbers above the signed 64-bit maximum become unsigned. 5.0 is a double.
            if (IntegerFits(json, small)) return Value(small);
            if (IntegerFits(json, large)) return Value(large);
            return Value(json.get<std::uint64_t>());
        }
        case Json::value_t::number_float: return Value(json.get<double>());
        case Json::value_t::string: return Value(json.get<std::string>());
        case Json::value_t::object:
            if (IsReference(json)) return DecodeReference(json, TypeOf<Object>(), where);
            if (json.contains("class")) return DecodeInstance(json, Registry::Current().ObjectType(), where);
            break;
        default: break;
        }
        Fail(where, "expected a number, true or false, a string, null, {\"ref\": id}, {\"asset\": path} or {\"class\": name, \"fields\": {...}}");
    }

    // {"class": name, "fields": {...}}: a data object of the file, or an instance of a plain class.
    Value DecodeInstance(const Json& json, const Type& expected, const std::string& where) {
        const std::string at = Join(where, "class");
        // The callers have checked that "class" is present, which this needs: operator[] on a
        // constant JSON object must not be given a missing key.
        if (!json["class"].is_string()) Fail(at, "expected a class name");
        const std::string className = json["class"].get<std::string>();
        const Type* type = Registry::Current().FindByName(className);
        if (type == nullptr) Fail(at, "unknown class " + Quoted(className));
        // Compared with the declared type before anything is made, so a mismatch leaves nothing to
        // clean up for this value.
        if (!expected.IsAssignableFrom(*type)) Fail(at, Quoted(className) + " is not a " + expected.FullName());
        if (TypeOf<DataObject>().IsAssignableFrom(*type)) {
            CheckKeys(json, {"class", "name", "fields"}, where);
            // A data object inside a member uses the member's path for its own keys and its fields
            // alike, and takes the short class name if none is written.
            return Value::From(Ref<Object>(ReadDataObject(json, *type, where, where, type->Name(), nullptr).Get()));
        }
        if (TypeOf<Component>().IsAssignableFrom(*type))
            Fail(at, Quoted(className) + " is a component class; components are listed in an object's \"components\"");
        // Stands after the data object and component tests, so what arrives here is another engine
        // type, for which a member has no written form.
        if (ObjectRoot().IsAssignableFrom(*type)) Fail(at, Quoted(className) + " cannot be written inside a member");
        CheckKeys(json, {"class", "fields"}, where);
        if (type->IsAbstract()) Fail(at, "the class " + Quoted(className) + " cannot be created");
        Value made = Create(*type, where);
        if (auto fields = json.find("fields"); fields != json.end()) Fill(made.ObjectPointer(), *type, *fields, where);
        if (type->IsReflectedClass()) AfterRead(static_cast<Reflected*>(made.ObjectPointer()), where);
        return made;
    }

    const Type& DataObjectClass(const Json& json, const std::string& at) {
        auto name = json.find("class");
        if (name == json.end() || !name->is_string()) Fail(at, "expected a class name");
        const std::string className = name->get<std::string>();
        const Type* type = Registry::Current().FindByName(className);
        if (type == nullptr) Fail(at, "unknown class " + Quoted(className));
        if (!TypeOf<DataObject>().IsAssignableFrom(*type)) Fail(at, Quoted(className) + " is not a data object class");
        return *type;
    }

    // `keys` prefixes the object's own keys in messages ("" for a file's asset, the member path for
    // a sub-object); `where` prefixes its members.
    Ref<DataObject> ReadDataObject(const Json& json, const Type& type, const std::string& keys, const std::string& where,
                                   const std::string& defaultName, const std::function<void(const Ref<DataObject>&)>* onCreated) {
        if (type.IsAbstract() || !type.HasFactory())
            Fail(Join(keys, "class"), "the data object class " + Quoted(type.FullName()) + " cannot be created");
        std::string name = defaultName;
        // Name and fields are checked for their shape before the object is created, so these
        // mistakes do not leave a half-made one.
        if (auto given = json.find("name"); given != json.end()) {
            if (!given->is_string()) Fail(Join(keys, "name"), "expected a string");
            name = given->get<std::string>();
        }
        auto fields = json.find("fields");
        if (fields != json.end() && !fields->is_object()) Fail(Join(keys, "fields"), "expected an object");
        Ref<DataObject> made = DataObject::CreateForLoading(type);
        // Recorded at once, before code that can throw, so that DestroyMade also finds an object
        // whose fields failed.
        created_.push_back(made);
        made->SetName(name);
        // Called before the fields are read, which lets the caller make the object known in time
        // for references that lead back to it. At this point it has its name but not its members.
        if (onCreated != nullptr && *onCreated) (*onCreated)(made);
        if (fields != json.end()) Fill(static_cast<Reflected*>(made.Get()), type, *fields, where);
        AfterRead(made.Get(), where);
        // After its members: the objects made while reading them are enabled first.
        finishOrder_.push_back(made);
        return made;
    }

    // -- References --

    Value DecodeReference(const Json& json, const Type& type, const std::string& where) {
        Object* target = nullptr;
        if (json.contains("ref")) {
            CheckKeys(json, {"ref", "component"}, where);
            target = ResolveRef(json, type, where);
        } else if (json.contains("asset")) {
            CheckKeys(json, {"asset"}, where);
            const Json& path = json["asset"];
            if (!path.is_string() || path.get<std::string>().empty()) Fail(Join(where, "asset"), "expected a path");
            const Ref<Object> asset = Resources::FindReferencedAsset(path.get<std::string>(), type);
            if (!asset) Fail(where, "no asset at " + Quoted(path.get<std::string>()));
            target = asset.Get();
        } else {
            CheckKeys(json, {"external"}, where);
            std::size_t index = 0;
            // Only reached when IsReference saw "external", which requires externals_ to be set.
            // The index is unsigned, so -1 already fails to fit.
            if (!json["external"].is_number_integer() || !IntegerFits(json["external"], index) || index >= externals_->size())
                Fail(Join(where, "external"), "expected the index of an external object");
            target = (*externals_)[index].TryGetObject();
            // An outside object destroyed since the copy was made reads as null.
            if (target == nullptr) return Value();
        }
        // The class is taken from the object itself, because the resources service and the outside
        // objects give only a general pointer. Null means that the C++ class has no type record,
        // and such a target is refused under its C++ name.
        const Type* own = FindTypeOf(typeid(*target));
        if (own == nullptr || !type.IsAssignableFrom(*own))
            Fail(where, "expected " + ArticleName(type) + ", found " + (own ? ArticleName(*own) : CppTypeName(typeid(*target))));
        return Value::From(Ref<Object>(target));
    }

    static std::string ArticleName(const Type& type) { return "a " + type.FullName(); }

    Object* ResolveRef(const Json& json, const Type& type, const std::string& where) {
        if (!scene_) Fail(where, "{\"ref\": id} names an object of a scene or template file; this file has no objects");
        const Json& idJson = json["ref"];
        std::int64_t id = 0;
        if (!idJson.is_number_integer() || !IntegerFits(idJson, id)) Fail(Join(where, "ref"), "expected an integer id");
        auto found = ids_.find(id);
        if (found == ids_.end()) Fail(where, "no object with the id " + Text::ToString(id) + " in the file");
        // ids_ was filled with plan indexes, and these are valid for built_ as well because Build
        // keeps the order.
        const BuiltObject& built = built_[found->second];
        const std::string idText = Text::ToString(id);
        if (auto component = json.find("component"); component != json.end()) {
            const std::string at = Join(where, "component");
            if (component->is_string()) {
                const std::string className = component->get<std::string>();
                const Type* wanted = Registry::Current().FindByName(className);
                if (wanted == nullptr) Fail(at, "unknown class " + Quoted(className));
                // The transform is not among the listed components, so it needs a branch of its
                // own.
                if (wanted == &TypeOf<Transform>()) return built.object->transform().Get();
                // The first match in file order wins, and a derived class matches the name of its
                // base.
                for (const Ref<Component>& candidate : built.components)
                    if (const Type* own = FindTypeOf(typeid(*candidate)); own != nullptr && wanted->IsAssignableFrom(*own)) return candidate.Get();
                Fail(where, "the object with the id " + idText + " has no component " + Quoted(className));
            }
            // The index counts the entries of the object's "components" array from 0; the
            // transform has no number.
            std::size_t index = 0;
            if (!component->is_number_integer() || !IntegerFits(*component, index)) Fail(at, "expected a class name or an index");
            if (index >= built.components.size())
                Fail(at, "the object with the id " + idText + " has no component at index " + Text::ToString(index));
            return built.components[index].Get();
        }
        // Without "component" the declared type chooses. A member that can hold a scene object
        // gets the object itself, one that can hold a transform gets that, so a member of the
        // general component type receives the transform too. Only then are the listed components
        // searched.
        if (type.IsAssignableFrom(TypeOf<SceneObject>())) return built.object.Get();
        if (type.IsAssignableFrom(TypeOf<Transform>())) return built.object->transform().Get();
        for (const Ref<Component>& candidate : built.components)
            if (const Type* own = FindTypeOf(typeid(*candidate)); own != nullptr && type.IsAssignableFrom(*own)) return candidate.Get();
        Fail(where, "the object with the id " + idText + " has no component of type " + type.FullName());
    }

    const DataDocument& document_;
    // Null unless InstantiateTemplate was given outside objects.
    const ExternalObjects* externals_;
    bool scene_ = false;
    std::vector<PlannedObject> plan_;
    // From the id in the file to the index in plan_ and built_. Objects without an id are missing
    // here and cannot be referred to or named as a parent.
    std::unordered_map<std::int64_t, std::size_t> ids_;
    std::vector<BuiltObject> built_;
    // Data objects made by this document: in creation order (for clean-up) and in enabling order.
    std::vector<Ref<DataObject>> created_;
    std::vector<Ref<DataObject>> finishOrder_;
};

} // namespace

DataDocument DataFileReader::Parse(std::string_view text, std::string file) {
    if (text.size() > kMaxFileBytes)
        throw DataFileException(std::move(file), "",
                                "the text is " + Text::ToString(text.size()) + " bytes long, more than the limit of " +
                                    Text::ToString(kMaxFileBytes));
    DataDocument document;
    // From here on messages must use document.file, since `file` has been moved from.
    document.file = std::move(file);
    try {
        LimitedBuilder builder(document.json);
        // The first true makes text after the end of the document an error; the second lets data
        // files contain comments. The return value is not needed, because the builder reports
        // problems by throwing ParseFailure.
        Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true, true);
    } catch (const ParseFailure& failure) {
        throw DataFileException(document.file, "", failure.reason);
    }
    return document;
}

DataDocument DataFileReader::ReadFile(const fs::path& path, std::string file) {
    std::error_code error;
    // The size is checked before the buffer is allocated, so an oversized file costs no memory.
    // The overload with an error code lets a missing file be reported as a DataFileException.
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) throw DataFileException(std::move(file), "", "the file cannot be read: " + error.message());
    if (size > kMaxFileBytes)
        throw DataFileException(std::move(file), "",
                                "the file is " + Text::ToString(static_cast<std::uint64_t>(size)) + " bytes long, more than the limit of " +
                                    Text::ToString(kMaxFileBytes));
    // Binary, so that the number of bytes read matches file_size; text mode may translate line
    // ends on some platforms.
    std::ifstream stream(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    // read fails if fewer bytes arrive than asked for, so a file that shrank in the meantime is
    // refused rather than parsed with zero bytes at its end. An empty file passes here and is
    // refused by Parse.
    if (!stream || !stream.read(text.data(), static_cast<std::streamsize>(text.size())))
        throw DataFileException(std::move(file), "", "the file cannot be read");
    return Parse(text, std::move(file));
}

void DataFileReader::PopulateScene(const DataDocument& document, const Scene& scene) {
    Decoder decoder(document, nullptr);
    // Stands outside the try block because planning makes neither scene objects nor data objects,
    // so a failure has nothing to undo.
    decoder.Plan();
    try {
        decoder.Build(scene);
        decoder.FillComponents();
    } catch (...) {
        // Covers the data objects only; scene objects built up to the failure remain in the scene.
        decoder.DestroyMade();
        throw;
    }
    // Data objects are enabled before the scene objects become active, so behaviours that start up
    // find the data they refer to ready.
    decoder.FinishDataObjects();
    decoder.Activate(Ref<Transform>());
}

DataFileReader::TemplateInfo DataFileReader::InspectTemplate(const DataDocument& document) {
    Decoder decoder(document, nullptr);
    // Planning alone is enough: ids, parents and component classes are checked without creating an
    // object. The fields of the components are not examined until the template is instantiated.
    decoder.Plan();
    const std::size_t roots = decoder.RootCount();
    if (roots != 1)
        throw DataFileException(document.file, "objects",
                                "an object template has exactly one root object; this file has " + Text::ToString(roots));
    TemplateInfo info;
    // With exactly one root the plan is not empty, and its first entry is that root.
    info.rootName = decoder.Planned().front().name;
    for (const PlannedObject& planned : decoder.Planned())
        for (const PlannedComponent& component : planned.components) info.componentTypes.push_back(component.type);
    return info;
}

Ref<SceneObject> DataFileReader::InstantiateTemplate(const DataDocument& document, const Scene& scene, const Ref<Transform>& parent,
                                                     const ExternalObjects* externals) {
    Decoder decoder(document, externals);
    // The plan is made anew for each instance; the document is only read, so one template can
    // serve repeatedly.
    decoder.Plan();
    const std::size_t roots = decoder.RootCount();
    if (roots != 1)
        throw DataFileException(document.file, "objects",
                                "an object template has exactly one root object; this file has " + Text::ToString(roots));
    // A live parent overrides the scene argument, so that the instance is built in the scene its
    // parent belongs to.
    const Scene target = parent ? parent->sceneObject()->scene() : scene;
    try {
        decoder.Build(target);
        decoder.FillComponents();
    } catch (...) {
        // Every object of the instance is below its first object, the root.
        Object::DestroyImmediate(decoder.FirstObject());
        // After the hierarchy, so the components go before the data objects their fields may refer
        // to.
        decoder.DestroyMade();
        throw;
    }
    decoder.FinishDataObjects();
    // The parent is attached only now, so a failure while filling has not touched the caller's
    // hierarchy.
    decoder.Activate(parent);
    return decoder.FirstObject();
}

DataFileReader::LoadedData DataFileReader::ReadDataAsset(const DataDocument& document, const std::string& defaultName,
                                                         const std::function<void(const Ref<DataObject>&)>& onCreated) {
    Decoder decoder(document, nullptr);
    try {
        LoadedData loaded;
        loaded.asset = decoder.ReadDataAsset(defaultName, onCreated);
        // The data objects are handed over without being enabled, inner ones before their holders;
        // finishing them in this order is up to the caller.
        loaded.made = decoder.FinishOrder();
        return loaded;
    } catch (...) {
        // Takes back the asset as well, including one already announced through onCreated, so the
        // caller must drop its handle when this throws.
        decoder.DestroyMade();
        throw;
    }
}

} // namespace Engine
