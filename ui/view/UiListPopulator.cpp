/*
 * Keeps one clone of a template element for each distinct entry of a list node. Refresh takes up
 * list changes through UpdateMap, which uses MakeElement for new entries, and then applies the
 * disabled set through UpdateDisabled. Three containers carry the state: elementMap finds a clone
 * by node, elementNodes lists the same nodes in creation order, and disabledElementMap holds the
 * subset whose clones are inactive. Every addition or removal has to keep the three in step.
 */
#include "ui/view/UiListPopulator.h"

#include <algorithm>
#include <utility>

#include "engine/lang/Registry.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"

namespace Kestrune::Ui {

bool UiListPopulator::Setup() {
    if (!listData) return MissingReference("listData");
    if (!element) return MissingReference("element");
    elementMap.clear();
    elementNodes.clear();
    disabledElementMap.clear();
    // Clones are made from this inactive object, which is why UpdateMap counts every new entry as
    // disabled.
    element->sceneObject()->SetActive(false);
    return true;
}

void UiListPopulator::Refresh() {
    UiDataStorageNodeList* list = listData.TryGet();
    if (list == nullptr) return;
    const UiDataStorageNodeList::NodeList* nodes = nullptr;
    // The list comes first so that new entries already have clones when the disabled set is
    // applied in the same refresh.
    if (list->AcquireModifiedList(nodes) && nodes != nullptr) UpdateMap(*nodes);
    const UiDataStorageNodeList::NodeSet* disabled = nullptr;
    if (list->AcquireModifiedDisableMap(disabled) && disabled != nullptr) UpdateDisabled(*disabled);
}

void UiListPopulator::Shutdown() {
    // Walks the nodes before the containers are cleared, as they are the only route to the clones.
    // A populator that is already gone is skipped.
    for (const Engine::Ref<UiDataStorageNode>& node : elementNodes)
        if (UiPopulator* populator = elementMap[node].TryGet()) Engine::Object::Destroy(populator->sceneObject());
    elementMap.clear();
    elementNodes.clear();
    disabledElementMap.clear();
}

// Returns the bound populator of a fresh clone, or an empty reference when the clone has no
// populator at the template's place.
Engine::Ref<UiPopulator> UiListPopulator::MakeElement(const Engine::Ref<UiDataStorageNode>& node) {
    const Engine::Ref<Engine::SceneObject> original = element->sceneObject();
    const Engine::Ref<Engine::SceneObject> clone = Engine::Resources::Instantiate(original, element->transform()->parent());
    // The clone's populator in the template's place among the template object's populators of its
    // class (an object may carry several).
    const Engine::Type& type = element->GetType();
    const std::vector<Engine::Ref<Engine::Component>> authored = original->GetComponents(type);
    const std::vector<Engine::Ref<Engine::Component>> cloned = clone->GetComponents(type);
    // If the template is the second of two populators of its class on the object, place ends at 1
    // and cloned[1] is taken. If it is not found, place ends at the size of the list.
    std::size_t place = 0;
    while (place < authored.size() && authored[place].TryGet() != element.TryGet()) ++place;
    Engine::Ref<UiPopulator> populator = place < cloned.size() ? cloned[place].As<UiPopulator>() : Engine::Ref<UiPopulator>();
    if (!populator) {
        // Without a populator the clone could not be bound or tracked, so it is removed at once.
        // UpdateMap then records nothing, and the entry is tried again at the next list change.
        Engine::Object::Destroy(clone);
        return {};
    }
    // Binding happens while the clone is still inactive, so it is never activated without its
    // node.
    populator->Register(node);
    return populator;
}

void UiListPopulator::UpdateMap(const UiDataStorageNodeList::NodeList& list) {
    std::unordered_set<Engine::Ref<UiDataStorageNode>> listed;
    for (const Engine::Ref<UiDataStorageNode>& node : list) {
        if (!node) continue;
        listed.insert(node);
        // Also catches repeats within one list: A, A, B makes two clones, not three.
        if (elementMap.contains(node)) continue;
        const Engine::Ref<UiPopulator> populator = MakeElement(node);
        if (!populator) continue;
        // Matches the clone's inactive state. UpdateDisabled activates only entries found in this
        // set, so without this line a new element would stay hidden.
        disabledElementMap.insert(node);
        elementMap.emplace(node, populator);
        elementNodes.push_back(node);
        if (UiListOrderPopulator* sorter = order.TryGet()) sorter->Add(node, populator);
    }

    std::vector<Engine::Ref<UiDataStorageNode>> kept;
    kept.reserve(elementNodes.size());
    for (const Engine::Ref<UiDataStorageNode>& node : elementNodes) {
        if (listed.contains(node)) {
            kept.push_back(node);
            continue;
        }
        // The clone must be looked up before its map entry is erased. Nodes that leave are dropped
        // from all three containers and reported to the sorter.
        if (UiPopulator* populator = elementMap[node].TryGet()) Engine::Object::Destroy(populator->sceneObject());
        elementMap.erase(node);
        disabledElementMap.erase(node);
        if (UiListOrderPopulator* sorter = order.TryGet()) sorter->Remove(node);
    }
    elementNodes = std::move(kept);

    // A clone being destroyed stays among its siblings until the end of the frame; it is skipped.
    std::int32_t index = orderAfterElement ? element->transform()->GetSiblingIndex() + 1 : 0;
    for (const Engine::Ref<UiDataStorageNode>& node : list) {
        const auto found = elementMap.find(node);
        if (found == elementMap.end()) continue;
        if (Engine::Transform* at = found->second ? found->second->transform().TryGet() : nullptr) {
            // Moving an element from before the template to after it shifts the template down.
            at->SetSiblingIndex(index);
            // Reads back the place the element really got instead of counting on from the one
            // requested, so the next element follows directly even where the two differ.
            index = at->GetSiblingIndex() + 1;
        }
    }
}

// Compares the wanted state with the held one and touches only the differences. An entry that is
// marked and held, or neither, is left alone, so its object gets no needless SetActive call.
void UiListPopulator::UpdateDisabled(const UiDataStorageNodeList::NodeSet& disabled) {
    std::vector<Engine::Ref<UiDataStorageNode>> toDisable;
    std::vector<Engine::Ref<UiDataStorageNode>> toEnable;
    // Nodes marked disabled without an element are not in elementNodes and so are skipped.
    for (const Engine::Ref<UiDataStorageNode>& node : elementNodes) {
        const bool marked = disabled.contains(node);
        const bool held = disabledElementMap.contains(node);
        if (marked && !held) toDisable.push_back(node);
        else if (!marked && held) toEnable.push_back(node);
    }
    // Both lists are complete before anything is switched, so all deactivations come before the
    // first activation, whatever the order of the entries.
    for (const Engine::Ref<UiDataStorageNode>& node : toDisable) {
        if (UiPopulator* populator = elementMap[node].TryGet()) populator->sceneObject()->SetActive(false);
        disabledElementMap.insert(node);
    }
    for (const Engine::Ref<UiDataStorageNode>& node : toEnable) {
        disabledElementMap.erase(node);
        if (UiPopulator* populator = elementMap[node].TryGet()) populator->sceneObject()->SetActive(true);
    }
}

std::map<std::string, Engine::Ref<IUiLocator>> UiListPopulator::GetLocators() {
    std::map<std::string, Engine::Ref<IUiLocator>> locators;
    for (const Engine::Ref<UiDataStorageNode>& node : elementNodes) {
        const auto found = elementMap.find(node);
        if (found == elementMap.end()) continue;
        // The cast yields null for a missing populator as well as for one that is no locator, so
        // both are passed over. Inactive elements are included.
        if (auto* locator = dynamic_cast<IUiLocator*>(found->second.TryGet())) {
            const std::string id = locator->Id();
            // The walk follows creation order, so for a shared id the element created last wins,
            // not the one placed last in the list.
            if (!id.empty()) locators.insert_or_assign(id, Engine::Ref<IUiLocator>(locator));
        }
    }
    return locators;
}

// Uses find, so asking about an unknown node adds no empty entry to the map.
Engine::Ref<UiPopulator> UiListPopulator::ElementFor(const Engine::Ref<UiDataStorageNode>& node) const {
    const auto found = elementMap.find(node);
    return found != elementMap.end() ? found->second : Engine::Ref<UiPopulator>();
}

// The populator must be alive here and in the setter below, as the reference is followed without a
// test.
std::int32_t UiListPopulator::GetSiblingIndex(const Engine::Ref<UiPopulator>& populator) { return populator->transform()->GetSiblingIndex(); }

void UiListPopulator::SetSiblingIndex(const Engine::Ref<UiPopulator>& populator, std::int32_t index) { populator->transform()->SetSiblingIndex(index); }

// Only the authored settings are reflected; the clone bookkeeping starts empty at each set-up.
void UiListPopulator::Reflect(Engine::TypeBuilder<UiListPopulator>& builder) {
    builder.Field("listData", &UiListPopulator::listData);
    builder.Field("element", &UiListPopulator::element);
    builder.Field("order", &UiListPopulator::order);
    builder.Field("orderAfterElement", &UiListPopulator::orderAfterElement);
}

} // namespace Kestrune::Ui
