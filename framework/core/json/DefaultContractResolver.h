#pragma once
// The JSON library's member rules, read from the type registry. A contract lists the members of a
// class or struct that are written and read: by default its public instance fields and properties
// (fields first, nearest class first); with non-public members in the search, the non-public ones
// too, private members of base classes included. Subclasses change the rules through the virtual
// steps: which members take part (GetSerializableMembers), how each becomes a property
// (CreateProperty), and the contract as a whole (CreateObjectContract). A resolver builds each
// contract once and keeps it; it may be shared between threads.

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/lang/Type.h"
#include "framework/core/json/JsonObjectContract.h"

namespace Kestrune::Json {

class JsonConverter;

/// The JSON library's default contract resolver.
class DefaultContractResolver : public Engine::Reflected {
    ENGINE_REFLECTED(DefaultContractResolver, Engine::Reflected)

public:
    DefaultContractResolver() = default;
    DefaultContractResolver(const DefaultContractResolver&) = delete;
    DefaultContractResolver& operator=(const DefaultContractResolver&) = delete;

    /// The member search of the default rules: public instance members unless widened.
    Engine::BindingFlags DefaultMembersSearchFlags() const;
    /// Changes the search; contracts built under the old one are dropped.
    void SetDefaultMembersSearchFlags(Engine::BindingFlags flags);

    /// The contract of a class or struct, built on first request.
    std::shared_ptr<const JsonObjectContract> ResolveContract(const Engine::Type& objectType);

protected:
    /// Builds the contract of `objectType` from its serialisable members.
    virtual std::shared_ptr<JsonObjectContract> CreateObjectContract(const Engine::Type& objectType);
    /// The members that take part, in writing order.
    virtual std::vector<const Engine::Member*> GetSerializableMembers(const Engine::Type& objectType);
    /// The property of one member: its JSON name, whether it is written (readable) and read (writable).
    virtual JsonProperty CreateProperty(const Engine::Member& member);
    /// The converter a member asks for itself, if any (none by default).
    virtual std::shared_ptr<JsonConverter> ResolveMemberConverter(const Engine::Member& member);

    /// Every field, then every property, of the type and its base classes (nearest first), of any
    /// visibility, instance and static.
    static std::vector<const Engine::Member*> AllMembers(const Engine::Type& objectType);
    /// Whether the default search finds the member (instance, and public or widened to non-public).
    bool IsFoundByDefaultSearch(const Engine::Member& member) const;

private:
    mutable std::mutex mutex_;
    Engine::BindingFlags searchFlags_ = Engine::BindingFlags::Public | Engine::BindingFlags::Instance;
    std::unordered_map<const Engine::Type*, std::shared_ptr<const JsonObjectContract>> contracts_;
};

} // namespace Kestrune::Json
