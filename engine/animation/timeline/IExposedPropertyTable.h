#pragma once
// Where exposed references resolve: a table of scene objects by reference name, kept by the scene
// object that plays a timeline (its director), so that a timeline asset can name objects of the
// scene it plays in.

#include <string>

#include "engine/object/Ref.h"

namespace Engine {

/// Scene objects by exposed-reference name.
class IExposedPropertyTable {
public:
    virtual ~IExposedPropertyTable() = default;
    /// The object stored under `id`; `idValid` tells whether there is an entry.
    virtual Ref<Object> GetReferenceValue(const std::string& id, bool& idValid) const = 0;
    virtual void SetReferenceValue(const std::string& id, const Ref<Object>& value) = 0;
    virtual void ClearReferenceValue(const std::string& id) = 0;
};

} // namespace Engine
