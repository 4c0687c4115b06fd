#pragma once
// The priority of one page of a paged scroll view; the page-snap widget picks its priority page by
// these. The view gives its page priority + modifier (its own authored priority while priority is
// unassigned, modifier 0 while unassigned).

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// One page's priority (see the top of this header).
class UiDataStorageNodeScrollViewPagePriority : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeScrollViewPagePriority, UiDataStorageNode)

public:
    IntegerValue priority;
    IntegerValue modifier;

    /// The base remapping, then the shared references of both values.
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNode::RemapReferences(map);
        priority.RemapReference(map);
        modifier.RemapReference(map);
    }

private:
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeScrollViewPagePriority>& builder) {
        builder.Field("priority", &UiDataStorageNodeScrollViewPagePriority::priority);
        builder.Field("modifier", &UiDataStorageNodeScrollViewPagePriority::modifier);
    }
};

} // namespace Kestrune::Ui
