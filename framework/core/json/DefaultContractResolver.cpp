/*
 * Builds the contract of a reflected type and caches it by the type's address. On a miss
 * ResolveContract runs CreateObjectContract, which takes its members from GetSerializableMembers
 * and turns each into a property with CreateProperty. These steps read searchFlags_ without
 * locking, because ResolveContract already holds the mutex. That mutex is not recursive, so an
 * override of a step must not call ResolveContract or the search-flag accessors on the same
 * resolver.
 */
#include "framework/core/json/DefaultContractResolver.h"

#include "framework/core/json/JsonConverter.h"

namespace Kestrune::Json {

Engine::BindingFlags DefaultContractResolver::DefaultMembersSearchFlags() const {
    const std::lock_guard lock(mutex_);
    return searchFlags_;
}

void DefaultContractResolver::SetDefaultMembersSearchFlags(Engine::BindingFlags flags) {
    const std::lock_guard lock(mutex_);
    // Equal flags keep the cache. A real change must clear it, since the old flags are baked into
    // each contract's member list and its readable and writable marks.
    if (flags == searchFlags_) return;
    searchFlags_ = flags;
    contracts_.clear();
}

std::shared_ptr<const JsonObjectContract> DefaultContractResolver::ResolveContract(const Engine::Type& objectType) {
    const std::lock_guard lock(mutex_);
    if (auto found = contracts_.find(&objectType); found != contracts_.end()) return found->second;
    std::shared_ptr<const JsonObjectContract> contract = CreateObjectContract(objectType);
    // Stored only once fully built, so a step that throws leaves no entry behind and the next
    // request builds again.
    contracts_.emplace(&objectType, contract);
    return contract;
}

std::shared_ptr<JsonObjectContract> DefaultContractResolver::CreateObjectContract(const Engine::Type& objectType) {
    auto contract = std::make_shared<JsonObjectContract>(objectType);
    for (const Engine::Member* member : GetSerializableMembers(objectType)) contract->AddProperty(CreateProperty(*member));
    return contract;
}

std::vector<const Engine::Member*> DefaultContractResolver::AllMembers(const Engine::Type& objectType) {
    std::vector<const Engine::Member*> members;
    // Kind is the outer loop: for D derived from B the order is D's fields, B's fields, D's
    // properties, B's properties.
    for (const Engine::MemberKind kind : {Engine::MemberKind::Field, Engine::MemberKind::Property})
        for (const Engine::Type* type = &objectType; type; type = type->BaseType())
            for (const auto& member : type->DeclaredMembers())
                if (member->Kind() == kind) members.push_back(member.get());
    return members;
}

bool DefaultContractResolver::IsFoundByDefaultSearch(const Engine::Member& member) const {
    using Engine::BindingFlags;
    // Both tests must pass. Under the initial Public | Instance, a public static member fails here
    // and a private instance member fails below.
    if (member.IsStatic() ? !HasFlag(searchFlags_, BindingFlags::Static) : !HasFlag(searchFlags_, BindingFlags::Instance))
        return false;
    return member.IsPublic() ? HasFlag(searchFlags_, BindingFlags::Public) : HasFlag(searchFlags_, BindingFlags::NonPublic);
}

std::vector<const Engine::Member*> DefaultContractResolver::GetSerializableMembers(const Engine::Type& objectType) {
    std::vector<const Engine::Member*> members;
    for (const Engine::Member* member : AllMembers(objectType))
        if (IsFoundByDefaultSearch(*member)) members.push_back(member);
    return members;
}

JsonProperty DefaultContractResolver::CreateProperty(const Engine::Member& member) {
    const bool nonPublic = HasFlag(searchFlags_, Engine::BindingFlags::NonPublic);
    JsonProperty property;
    property.member = &member;
    property.propertyName = member.Name();
    const bool getterPublic = member.GetterVisibility() == Engine::Visibility::Public;
    const bool setterPublic = member.SetterVisibility() == Engine::Visibility::Public;
    // Under the initial flags a public property with a private setter is readable but not
    // writable; adding NonPublic makes it both. A read-only field stays unwritable whatever the
    // flags.
    property.readable = member.CanRead() && (nonPublic || getterPublic);
    property.writable = member.CanWrite() && (nonPublic || setterPublic) && !(member.IsField() && member.IsReadOnly());
    property.converter = ResolveMemberConverter(member);
    return property;
}

std::shared_ptr<JsonConverter> DefaultContractResolver::ResolveMemberConverter(const Engine::Member&) { return nullptr; }

} // namespace Kestrune::Json
