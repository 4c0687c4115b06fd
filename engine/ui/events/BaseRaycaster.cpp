#include "engine/ui/events/BaseRaycaster.h"

#include <algorithm>

namespace Engine::UI {

namespace {

std::vector<Ref<BaseRaycaster>>& Enabled() {
    static std::vector<Ref<BaseRaycaster>> list;
    return list;
}

} // namespace

const std::vector<Ref<BaseRaycaster>>& BaseRaycaster::raycasters() {
    auto& list = Enabled();
    // Entries of raycasters destroyed with the engine's reset read as null: drop them.
    std::erase_if(list, [](const Ref<BaseRaycaster>& raycaster) { return !raycaster; });
    return list;
}

void BaseRaycaster::EnableStep() {
    Behaviour::EnableStep();
    Enabled().push_back(Ref<BaseRaycaster>(this));
}

void BaseRaycaster::DisableStep() {
    auto& list = Enabled();
    const Ref<BaseRaycaster> self(this);
    list.erase(std::remove(list.begin(), list.end(), self), list.end());
    Behaviour::DisableStep();
}

} // namespace Engine::UI
