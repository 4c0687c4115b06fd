/*
 * Supplies what views of a selector node share: the check for a bound node, safe reading of its
 * state string and the splitting of that string into names.
 */
#include "ui/view/UiSelectorPopulator.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

bool UiSelectorPopulator::Setup() {
    if (!selectorData) return MissingReference("selectorData");
    return true;
}

void UiSelectorPopulator::Dereference(const SceneObjectSet& sceneObjects, const ComponentSet& components) {
    // Members that hold no scene references have nothing to strip.
    static_cast<void>(sceneObjects);
    static_cast<void>(components);
}

std::string UiSelectorPopulator::CurrentState() const {
    const UiDataStorageNodeSelector* node = selectorData.TryGet();
    return node != nullptr ? node->CurrentStateString() : std::string();
}

// Cuts at each comma and keeps empty pieces, so the result holds at least one name. "a,,b" gives
// "a", "" and "b"; "a," gives "a" and "".
std::vector<std::string> UiSelectorPopulator::SplitStates(const std::string& state) {
    std::vector<std::string> names;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type comma = state.find(',', start);
        if (comma == std::string::npos) {
            // After a trailing comma start equals the string's length, which substr accepts and
            // answers with an empty string.
            names.push_back(state.substr(start));
            return names;
        }
        names.push_back(state.substr(start, comma - start));
        start = comma + 1;
    }
}

void UiSelectorPopulator::Reflect(Engine::TypeBuilder<UiSelectorPopulator>& builder) {
    builder.Field("selectorData", &UiSelectorPopulator::selectorData);
}

} // namespace Kestrune::Ui
