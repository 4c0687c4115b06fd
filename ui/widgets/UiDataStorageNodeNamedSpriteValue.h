#pragma once
// A shared sprite value that shows its sprite's name in editor lists.

#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeSpriteValue.h"

namespace Template {

/// A sprite value with a name (see the top of this header).
class UiDataStorageNodeNamedSpriteValue : public Kestrune::Ui::UiDataStorageNodeSpriteValue {
    ENGINE_REFLECTED(UiDataStorageNodeNamedSpriteValue, Kestrune::Ui::UiDataStorageNodeSpriteValue)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeNamedSpriteValue>& builder);

public:
    /// The base node's name followed by " (", spriteName and ")".
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const override;

    /// Authored.
    std::string spriteName;
};

} // namespace Template
