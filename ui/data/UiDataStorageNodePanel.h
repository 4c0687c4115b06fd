#pragma once

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"

namespace Kestrune::Ui {

/// The base of every panel's root data node, the node that names the panel's other nodes.
class UiDataStorageNodePanel : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodePanel, UiDataStorageNode)
};

} // namespace Kestrune::Ui

// Defines `Type::Reflect` and `Type::RemapReferences` of a panel from one list of its node fields
// (`NODES(X)` calls `X(field)` for each), so the stored names and the remapped fields cannot drift
// apart. `Type` derives from UiDataStorageNodePanel directly.
#define KESTRUNE_PANEL_NODES(Type, NODES)                                 \
    void Type::Reflect(Engine::TypeBuilder<Type>& builder) {               \
        using Self = Type;                                                 \
        NODES(KESTRUNE_PANEL_NODE_FIELD)                                   \
    }                                                                      \
    void Type::RemapReferences(const ReferenceMap& map) {                  \
        ::Kestrune::Ui::UiDataStorageNodePanel::RemapReferences(map);      \
        NODES(KESTRUNE_PANEL_NODE_REMAP)                                   \
    }
#define KESTRUNE_PANEL_NODE_FIELD(name) builder.Field(#name, &Self::name);
#define KESTRUNE_PANEL_NODE_REMAP(name) name = map.Remap(name);
