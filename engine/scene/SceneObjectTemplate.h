#pragma once
// An object template: a data asset holding the document of a scene file with one root object.
// Instantiating it (Resources::Instantiate) reads the document again, so every instance starts from
// the stored members only. The resources service makes templates when it loads their files; one
// made any other way is empty and cannot be instantiated.

#include <memory>
#include <string>
#include <vector>

#include "engine/object/DataObject.h"
#include "engine/scene/DataFileReader.h"

namespace Engine {

namespace Detail {
struct AssetAccess;
} // namespace Detail

class Type;

/// An object template (see the top of this header).
class SceneObjectTemplate : public DataObject {
    ENGINE_REFLECTED(SceneObjectTemplate, DataObject)

public:
    SceneObjectTemplate() = default;

    /// The document, or null for an empty template.
    const std::shared_ptr<const DataDocument>& Document() const { return document_; }
    /// The name of the template's root object.
    const std::string& RootName() const { return info_.rootName; }
    /// The classes of its components, every object's, in file order.
    const std::vector<const Type*>& ComponentTypes() const { return info_.componentTypes; }
    /// Whether one of its objects carries a component of `type` (derived classes and implementations count).
    bool HasComponent(const Type& type) const;

private:
    friend struct Detail::AssetAccess;

    std::shared_ptr<const DataDocument> document_;
    DataFileReader::TemplateInfo info_;
};

} // namespace Engine
