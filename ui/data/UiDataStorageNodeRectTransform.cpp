/*
 * Keeps transforms in a list searched by name from the front, where position matters because
 * FirstInstance takes the front entry.
 */
#include "ui/data/UiDataStorageNodeRectTransform.h"

#include "engine/lang/Exception.h"

namespace Kestrune::Ui {

void UiDataStorageNodeRectTransform::RegisterInstance(const Engine::Ref<Engine::UI::RectTransform>& rectTransform, const std::string& identifier) {
    for (auto& [name, registered] : map)
        if (name == identifier) {
            // Overwriting in place keeps the entry's position, so registering the front identifier
            // again makes FirstInstance return the new transform.
            registered = rectTransform;
            return;
        }
    map.emplace_back(identifier, rectTransform);
}

bool UiDataStorageNodeRectTransform::TryGetInstance(const std::string& identifier, Engine::Ref<Engine::UI::RectTransform>& rectTransform) const {
    for (const auto& [name, registered] : map)
        if (name == identifier) {
            rectTransform = registered;
            return true;
        }
    // Clears the caller's reference so that no earlier transform survives a failed lookup.
    rectTransform = Engine::Ref<Engine::UI::RectTransform>();
    return false;
}

Engine::Ref<Engine::UI::RectTransform> UiDataStorageNodeRectTransform::FirstInstance() const {
    if (map.empty()) throw Engine::InvalidOperationException("Sequence contains no elements");
    return map.front().second;
}

} // namespace Kestrune::Ui
