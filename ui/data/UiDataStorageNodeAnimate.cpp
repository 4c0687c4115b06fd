#include "ui/data/UiDataStorageNodeAnimate.h"

#include <algorithm>

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

void UiDataStorageNodeAnimate::RegisterAffectedNode(const Engine::Ref<UiDataStorageNode>& node) { affectedNodeList.push_back(node); }

void UiDataStorageNodeAnimate::UnregisterAffectedNode(const Engine::Ref<UiDataStorageNode>& node) {
    const auto found = std::find(affectedNodeList.begin(), affectedNodeList.end(), node);
    if (found != affectedNodeList.end()) affectedNodeList.erase(found);
}

void UiDataStorageNodeAnimate::Reflect(Engine::TypeBuilder<UiDataStorageNodeAnimate>& builder) { static_cast<void>(builder); }

} // namespace Kestrune::Ui
