#pragma once

#include <utility>
#include <vector>

#include "engine/lang/Attribute.h"
#include "engine/lang/Reflected.h"

namespace Engine {
class Type;
}

namespace Kestrune::Ui {

/// On a node-reference field: the node kinds that authoring tools offer for it. No effect at run time.
class UiDataStorageNodeFilterAttribute : public Engine::Attribute {
    ENGINE_REFLECTED(UiDataStorageNodeFilterAttribute, Engine::Attribute)

public:
    explicit UiDataStorageNodeFilterAttribute(std::vector<const Engine::Type*> typeList = {}) : TypeList(std::move(typeList)) {}

    /// The node kinds offered.
    const std::vector<const Engine::Type*> TypeList;
};

} // namespace Kestrune::Ui
