// Every stored member of every record that the executable's registry (the test executable that
// registers every library) can make goes through Value (get, set, get again) and, for the records a
// data file holds by themselves, through a data file:
// components are written by the data-file writer and read back as a template, data objects are read
// as a data asset. Plain structs and classes reach a data file only as members of those, where the
// samples fill them member by member. A member that a class forgets to describe fully, or that the
// data files cannot carry, fails here by name.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/lang/Registry.h"
#include "engine/object/Component.h"
#include "engine/object/DataObject.h"
#include "engine/object/PersistentEvent.h"
#include "engine/object/SceneObject.h"
#include "support/TestEngine.h"
#include "engine/scene/DataFileReader.h"
#include "engine/scene/DataFileWriter.h"
#include "engine/scene/ISerialisationCallbackReceiver.h"

namespace {

using Engine::Member;
using Engine::Type;
using Engine::Value;

enum class Maker { Plain, Component, DataObject };

struct Row {
    const Type* type;
    const Member* member;
    Maker maker;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.type->FullName() << "." << row.member->Name(); }

bool Derives(const Type& type, const Type& base) { return &type == &base || type.IsSubclassOf(base); }

/// How a record is made for the table, or nothing when it cannot be made by its default constructor.
std::optional<Maker> MakerOf(const Type& type) {
    const Engine::Registry& registry = Engine::Registry::Global();
    if ((!type.IsClass() && type.Kind() != Engine::TypeKind::Struct) || type.IsAbstract() || type.IsGenericTypeDefinition() ||
        type.Collection() != Engine::CollectionKind::None || type.IsString() || type.DefaultConstructor() == nullptr)
        return std::nullopt;
    if (Derives(type, registry.Get<Engine::Component>())) return Maker::Component;
    if (Derives(type, registry.Get<Engine::DataObject>())) return Maker::DataObject;
    if (Derives(type, registry.Get<Engine::Object>())) return std::nullopt;
    return Maker::Plain;
}

/// One row per stored member, on its declaring record, or on the first registered record that derives
/// from it when the declaring one cannot be made (Engine.Behaviour's "enabled").
std::vector<Row> StoredMembers() {
    const std::vector<const Type*>& all = Engine::Registry::Global().AllTypes();
    std::vector<Row> rows;
    for (const Type* type : all) {
        const Type* holder = type;
        std::optional<Maker> maker = MakerOf(*type);
        for (auto it = all.begin(); !maker && it != all.end(); ++it)
            if ((*it)->IsSubclassOf(*type) && (maker = MakerOf(**it))) holder = *it;
        if (!maker) continue;
        for (const auto& member : type->DeclaredMembers())
            if (member->IsStored() && !member->IsStatic() && member->CanRead() && member->CanWrite())
                rows.push_back({holder, member.get(), *maker});
    }
    return rows;
}

/// The rows whose record a data file can hold by itself (components and data objects).
std::vector<Row> StoredMembersOfObjects() {
    std::vector<Row> rows = StoredMembers();
    std::erase_if(rows, [](const Row& row) { return row.maker == Maker::Plain; });
    return rows;
}

/// A value of `type` unlike `current`: each member of a struct or class changed, one item more in a list.
Value Sample(const Type& type, const Value& current, int depth = 0) {
    if (type.IsEnum()) {
        for (const auto& [name, raw] : type.EnumMembers())
            if (current.IsNull() || raw != current.AsInt64()) return Value::Enumeration(raw, type);
        return current;
    }
    switch (type.PrimitiveKind()) {
    case Value::Kind::Boolean: return Value(!current.AsBoolean());
    case Value::Kind::Byte: return Value(static_cast<std::uint8_t>(current.AsUInt64() + 7));
    case Value::Kind::Int32: return Value(static_cast<std::int32_t>(current.AsInt64() + 7));
    case Value::Kind::Int64: return Value(static_cast<std::int64_t>(current.AsInt64() + 7));
    case Value::Kind::Single: return Value(static_cast<float>(current.AsDouble() + 1.5));
    case Value::Kind::Double: return Value(current.AsDouble() + 1.5);
    case Value::Kind::String: return Value((current.IsNull() ? std::string() : current.AsString()) + "sample");
    default: break;
    }
    if (depth > 3 || type.IsInterface() || type.IsAbstract() || !type.HasFactory()) return current;
    // A persistent call names a live target and a method on it, which a made-up sample cannot;
    // their reading and writing have tests of their own.
    if (type.IsSubclassOf(Engine::Registry::Global().Get<Engine::PersistentEvent>())) return current;
    if (type.Collection() == Engine::CollectionKind::Sequence) {
        const Type& element = *type.ElementType();
        // Engine objects are referenced, never made here (as for a single reference above): such a
        // list keeps its items.
        if (element.IsSubclassOf(Engine::Registry::Global().Get<Engine::Object>()))
            return current.IsNull() ? type.CreateInstance() : current;
        const Value item = Sample(element, element.HasFactory() ? element.CreateInstance() : Value(), depth + 1);
        Value list = type.CreateInstance();
        if (!item.IsNull()) type.Operations().add(list.ObjectPointer(), item, Value());
        return list;
    }
    if (type.Collection() != Engine::CollectionKind::None || type.IsSubclassOf(Engine::Registry::Global().Get<Engine::Object>()))
        return current;
    Value made = type.CreateInstance();
    for (const Member* member : type.GetFields(Engine::BindingFlags::Instance | Engine::BindingFlags::Public))
        if (member->IsStored() && member->CanWrite())
            member->Set(made.ObjectPointer(), Sample(member->MemberType(), member->Get(made.ObjectPointer()), depth + 1));
    for (const Member* member : type.GetProperties(Engine::BindingFlags::Instance | Engine::BindingFlags::Public))
        if (member->IsStored() && member->CanWrite())
            member->Set(made.ObjectPointer(), Sample(member->MemberType(), member->Get(made.ObjectPointer()), depth + 1));
    return made;
}

/// Equal data: objects that are not engine objects by their stored members, lists item by item.
bool SameData(const Type& type, const Value& a, const Value& b) {
    if (a.GetKind() != Value::Kind::Object || b.GetKind() != Value::Kind::Object) return a == b;
    if (a == b) return true;
    if (type.Collection() != Engine::CollectionKind::None) {
        // Items of sequences and sets; keys and values of dictionaries.
        std::vector<std::pair<Value, Value>> left;
        std::vector<std::pair<Value, Value>> right;
        type.Operations().forEach(a.ObjectPointer(), [&](const Value& item, const Value& value) { left.emplace_back(item, value); });
        type.Operations().forEach(b.ObjectPointer(), [&](const Value& item, const Value& value) { right.emplace_back(item, value); });
        if (left.size() != right.size()) return false;
        const bool dictionary = type.Collection() == Engine::CollectionKind::Dictionary;
        for (std::size_t i = 0; i < left.size(); ++i) {
            if (dictionary ? !(left[i].first == right[i].first) || !SameData(*type.ElementType(), left[i].second, right[i].second)
                           : !SameData(*type.ElementType(), left[i].first, right[i].first))
                return false;
        }
        return true;
    }
    if (type.IsSubclassOf(Engine::Registry::Global().Get<Engine::Object>())) return false;
    for (const Member* member : type.GetFields(Engine::BindingFlags::Instance | Engine::BindingFlags::Public))
        if (member->IsStored() && !SameData(member->MemberType(), member->Get(a.ObjectPointer()), member->Get(b.ObjectPointer())))
            return false;
    for (const Member* member : type.GetProperties(Engine::BindingFlags::Instance | Engine::BindingFlags::Public))
        if (member->IsStored() && !SameData(member->MemberType(), member->Get(a.ObjectPointer()), member->Get(b.ObjectPointer())))
            return false;
    return true;
}

/// A data-file value of `value` (numbers, text, enumeration names, objects of stored members, arrays).
nlohmann::ordered_json Encode(const Type& type, const Value& value) {
    if (value.IsNull()) return nullptr;
    if (type.IsEnum()) return *type.EnumName(value.AsInt64());
    switch (value.GetKind()) {
    case Value::Kind::Boolean: return value.AsBoolean();
    case Value::Kind::String: return value.AsString();
    case Value::Kind::Single:
    case Value::Kind::Double: return value.AsDouble();
    case Value::Kind::Object: break;
    default: return value.AsInt64();
    }
    if (type.Collection() == Engine::CollectionKind::Sequence) {
        auto items = nlohmann::ordered_json::array();
        type.Operations().forEach(value.ObjectPointer(),
                                  [&](const Value& item, const Value&) { items.push_back(Encode(*type.ElementType(), item)); });
        return items;
    }
    auto fields = nlohmann::ordered_json::object();
    for (const Member* member : type.GetFields(Engine::BindingFlags::Instance | Engine::BindingFlags::Public))
        if (member->IsStored()) fields[member->Name()] = Encode(member->MemberType(), member->Get(value.ObjectPointer()));
    for (const Member* member : type.GetProperties(Engine::BindingFlags::Instance | Engine::BindingFlags::Public))
        if (member->IsStored()) fields[member->Name()] = Encode(member->MemberType(), member->Get(value.ObjectPointer()));
    return fields;
}

class RegistryValueRoundTrip : public ::testing::TestWithParam<Row> {
protected:
    Engine::TestEngine engine_;
};

class RegistryDataFileRoundTrip : public ::testing::TestWithParam<Row> {
protected:
    Engine::TestEngine engine_;
};

/// The instance of a row's record and the pointer its members take.
struct Instance {
    Value boxed;
    Engine::Ref<Engine::SceneObject> holder;
    void* pointer = nullptr;
};

Instance Make(const Row& row) {
    Instance instance;
    switch (row.maker) {
    case Maker::Plain:
        instance.boxed = row.type->CreateInstance();
        instance.pointer = instance.boxed.ObjectPointer();
        break;
    case Maker::Component: {
        // An inactive holder: no step of the component runs.
        instance.holder = Engine::SceneObject::Create("Holder");
        instance.holder->SetActive(false);
        Engine::Ref<Engine::Component> component = instance.holder->AddComponent(*row.type);
        instance.pointer = static_cast<Engine::Reflected*>(component.Get());
        break;
    }
    case Maker::DataObject: {
        Engine::Ref<Engine::DataObject> dataObject = Engine::DataObject::CreateForLoading(*row.type);
        instance.pointer = static_cast<Engine::Reflected*>(dataObject.Get());
        break;
    }
    }
    return instance;
}

TEST_P(RegistryValueRoundTrip, MemberKeepsItsValue) {
    const Row& row = GetParam();
    const Instance instance = Make(row);
    const Member& member = *row.member;
    const Value before = member.Get(instance.pointer);
    const Value sample = Sample(member.MemberType(), before);
    member.Set(instance.pointer, sample);
    EXPECT_TRUE(SameData(member.MemberType(), member.Get(instance.pointer), sample));
    member.Set(instance.pointer, before);
    EXPECT_TRUE(SameData(member.MemberType(), member.Get(instance.pointer), before));
}

/// Every stored member of an instance, its own and its bases', in the order the data files write them.
std::vector<const Member*> AllStoredMembers(const Type& type) {
    std::vector<const Type*> chain;
    for (const Type* t = &type; t != nullptr; t = t->BaseType()) chain.insert(chain.begin(), t);
    std::vector<const Member*> members;
    for (const Type* t : chain)
        for (const auto& member : t->DeclaredMembers())
            if (member->IsStored() && !member->IsStatic() && member->CanRead() && member->CanWrite() &&
                type.FindMember(member->Name()) == member.get())
                members.push_back(member.get());
    return members;
}

TEST_P(RegistryDataFileRoundTrip, MemberKeepsItsValue) {
    const Row& row = GetParam();
    const Instance instance = Make(row);
    const Member& member = *row.member;
    // Every member changes, so that members which must agree (paired lists) still do.
    for (const Member* other : AllStoredMembers(*row.type))
        other->Set(instance.pointer, Sample(other->MemberType(), other->Get(instance.pointer)));
    // A record that repairs what it reads (clamping a fill to 0..1, say) is expected back as repaired.
    if (auto* receiver = dynamic_cast<Engine::ISerialisationCallbackReceiver*>(static_cast<Engine::Reflected*>(instance.pointer)))
        receiver->OnAfterDeserialise();
    const Value sample = member.Get(instance.pointer);

    Value copied;
    if (row.maker == Maker::Component) {
        Engine::ExternalObjects externals;
        const Engine::DataDocument document = Engine::DataFileWriter::WriteHierarchy(*instance.holder, externals);
        const Engine::Ref<Engine::SceneObject> copy =
            Engine::DataFileReader::InstantiateTemplate(document, instance.holder->scene(), {}, &externals);
        copied = member.Get(static_cast<Engine::Reflected*>(copy->GetComponent(*row.type).Get()));
    } else {
        Engine::DataDocument document{"<memory>", {{"class", row.type->FullName()}}};
        auto& fields = document.json["fields"] = nlohmann::ordered_json::object();
        for (const Member* other : AllStoredMembers(*row.type))
            fields[other->Name()] = Encode(other->MemberType(), other->Get(instance.pointer));
        const Engine::DataFileReader::LoadedData loaded = Engine::DataFileReader::ReadDataAsset(document, "Copy", {});
        copied = member.Get(static_cast<Engine::Reflected*>(loaded.asset.Get()));
    }
    EXPECT_TRUE(SameData(member.MemberType(), copied, sample)) << "written: " << sample.ToString() << ", read: " << copied.ToString();
}

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    std::string name = info.param.member->DeclaringType().FullName() + "_" + info.param.member->Name();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// The rows are made when the tests are registered: the test main seals the registry first.
INSTANTIATE_TEST_SUITE_P(EveryStoredMember, RegistryValueRoundTrip, ::testing::ValuesIn(StoredMembers()), RowName);
INSTANTIATE_TEST_SUITE_P(EveryStoredMember, RegistryDataFileRoundTrip, ::testing::ValuesIn(StoredMembersOfObjects()), RowName);

TEST(RegistryRoundTripRows, CoverTheRecordsWithStoredMembers) {
    // Guards the table itself: a filter that dropped whole kinds of records would leave it near empty.
    std::vector<std::string> names;
    for (const Row& row : StoredMembers()) names.push_back(row.member->DeclaringType().FullName() + "." + row.member->Name());
    for (const char* expected : {"Engine.Vector3.x", "Engine.Bounds.center", "Engine.Behaviour.enabled", "Kestrune.DirectoryDuplicator.duplicateSelf",
                                 "Kestrune.DebugLoggingConfiguration.logToFile", "Kestrune.SavedGameDataGameCenter.modificationDate",
                                 "Kestrune.AudioManagement.AudioClipProperties.volume", "Template.RuntimeConfiguration.experimentDefaults",
                                 "Template.TemplateExperimentDefaults+SegmentDefaults.rewardedVideosBypassedSegment",
                                 "Template.TemplateExperimentManager+Defaults.continueLayout", "Template.GameSettingsConfiguration.showPlayerName",
                                 "Template.IdleTemplateInitialiserData.experimentList", "Template.SingularConfiguration.apiSecret"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
}

} // namespace
