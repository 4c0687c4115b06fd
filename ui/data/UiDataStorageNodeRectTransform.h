#pragma once
// Rectangle transforms under names: rectangle transform views register themselves under their
// identifier, and code looks them up (to parent an effect, to measure an element). The registry is
// fresh in every node object, so a clone starts empty.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/data/UiDataStorageNode.h"

namespace Kestrune::Ui {

/// Rectangle transforms by identifier (see the top of this header).
class UiDataStorageNodeRectTransform : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeRectTransform, UiDataStorageNode)

public:
    /// Stores the transform under the identifier, replacing an earlier one in its place.
    void RegisterInstance(const Engine::Ref<Engine::UI::RectTransform>& rectTransform, const std::string& identifier);
    /// The transform registered under the identifier; false (and null) when there is none.
    bool TryGetInstance(const std::string& identifier, Engine::Ref<Engine::UI::RectTransform>& rectTransform) const;
    /// The first transform in registration order; InvalidOperationException when there is none.
    Engine::Ref<Engine::UI::RectTransform> FirstInstance() const;
    /// The number of registered transforms.
    std::int32_t InstanceCount() const { return static_cast<std::int32_t>(map.size()); }

private:
    std::vector<std::pair<std::string, Engine::Ref<Engine::UI::RectTransform>>> map;
};

} // namespace Kestrune::Ui
