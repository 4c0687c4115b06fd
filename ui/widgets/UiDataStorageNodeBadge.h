#pragma once
// The data node of a counter badge: the number it shows.

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Template {

/// A counter badge's node (see the top of this header).
class UiDataStorageNodeBadge : public Kestrune::Ui::UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeBadge, Kestrune::Ui::UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeBadge>& builder) { builder.Field("count", &UiDataStorageNodeBadge::count); }

public:
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNode::RemapReferences(map);
        count.RemapReference(map);
    }

    IntegerValue count;
};

} // namespace Template
