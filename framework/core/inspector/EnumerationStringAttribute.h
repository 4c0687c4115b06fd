#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/lang/TypeOf.h"
#include "framework/core/inspector/LabelAttribute.h"

namespace Engine {
class Type;
}

namespace Kestrune {

/// Edits a text field as one of an enumeration's member names.
class EnumerationStringAttribute : public LabelAttribute {
    ENGINE_REFLECTED(EnumerationStringAttribute, LabelAttribute)
    static void Reflect(::Engine::TypeBuilder<EnumerationStringAttribute>& builder);

public:
    /// The members of the registered enumeration `type`, ordered by value. ArgumentException ("Type
    /// provided must be an Enum.") for another type; with `caseInsensitive`, ArgumentException for
    /// names that differ only in case.
    explicit EnumerationStringAttribute(const Engine::Type& type, bool caseInsensitive = false, std::string label = {});
    template <typename E>
    static EnumerationStringAttribute Of(bool caseInsensitive = false, std::string label = {}) {
        return EnumerationStringAttribute(Engine::TypeOf<E>(), caseInsensitive, std::move(label));
    }

    /// The position of the name in Names (lower-cased first when case-insensitive).
    bool TryGetIndex(const std::string& name, int& index) const;

    std::vector<std::string> Names;

private:
    std::unordered_map<std::string, int> IndexMap;
    bool CaseInsensitive = false;
};

} // namespace Kestrune
