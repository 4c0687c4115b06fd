#pragma once

#include <memory>
#include <string>

#include "engine/lang/Type.h"

namespace Kestrune::Json {

class JsonConverter;

/// How one field or property of a class is written and read: built by a contract resolver.
struct JsonProperty {
    /// The member's name in the JSON.
    std::string propertyName;
    const Engine::Member* member = nullptr;
    /// Written when readable, read back when writable; an ignored member is neither.
    bool readable = false;
    bool writable = false;
    bool ignored = false;
    /// Writes and reads the member's value in place of the default rules, when set.
    std::shared_ptr<JsonConverter> converter;

    /// The member's own name.
    const std::string& UnderlyingName() const { return member->Name(); }
    const Engine::Type& PropertyType() const { return member->MemberType(); }
    const Engine::Type& DeclaringType() const { return member->DeclaringType(); }
};

} // namespace Kestrune::Json
