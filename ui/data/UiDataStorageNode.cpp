/*
 * Holds the behaviour shared by the UI data nodes: registering with animate nodes, finding the
 * manager through the asset, and swapping references after cloning. OnInitialise registers the
 * node, RemapReferences may move those registrations, and OnShutdown undoes them. The flag
 * registeredWithAnimators ties the three together, so that nothing is unregistered that was not
 * registered.
 */
#include "ui/data/UiDataStorageNode.h"

#include "engine/lang/Registry.h"
#include "engine/object/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/data/UiDataStorageAsset.h"
#include "ui/data/UiDataStorageNodeAnimate.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

void UiDataStorageNode::ReferenceMap::AddMapping(const Engine::Ref<UiDataStorageNode>& source, const Engine::Ref<UiDataStorageNode>& clone) {
    // Each source can be mapped once. Find answers null for a null source, so null sources never
    // count as duplicates.
    if (Find(source.TryGet()) != nullptr)
        throw Engine::ArgumentException("An item with the same key has already been added. Key: " + source->identifier);
    map.emplace_back(source, clone);
}

std::vector<Engine::Ref<UiDataStorageNode>> UiDataStorageNode::ReferenceMap::RemappedNodes() const {
    std::vector<Engine::Ref<UiDataStorageNode>> clones;
    clones.reserve(map.size());
    for (const auto& [source, clone] : map) clones.push_back(clone);
    return clones;
}

// Sources are compared by address, not by identifier. The pointer returned leads into the map's
// vector, so it holds only until the next AddMapping, which may move the entries.
const Engine::Ref<UiDataStorageNode>* UiDataStorageNode::ReferenceMap::Find(const UiDataStorageNode* source) const {
    if (source == nullptr) return nullptr;
    for (const auto& [mapped, clone] : map)
        if (mapped.TryGet() == source) return &clone;
    return nullptr;
}

void UiDataStorageNode::ReferenceMap::ThrowInvalidCast(const UiDataStorageNode& clone, const Engine::Type& target) {
    throw Engine::InvalidCastException("Unable to cast object of type '" + clone.GetType().FullName() + "' to type '" + target.FullName() + "'.");
}

namespace {

/// The first rect transform named `name` under `transform`, depth first, `transform` itself first.
Engine::UI::RectTransform* FindNamed(Engine::Transform& transform, const std::string& name) {
    // Only rect transforms can match, but the search also goes down through plain transforms, so a
    // rect below one is still found.
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&transform); rect != nullptr && rect->name() == name) return rect;
    for (std::int32_t index = 0; index < transform.childCount(); ++index) {
        const Engine::Ref<Engine::Transform> child = transform.GetChild(index);
        if (!child) continue;
        if (Engine::UI::RectTransform* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

} // namespace

// An empty Child means the root itself. A name that is not found falls back to the root too, so a
// null result means there is no root.
Engine::Ref<Engine::UI::RectTransform> UiDataStorageNode::RectTransformChild::RectTransform() const {
    if (Child.empty() || !RootRectTransform) return RootRectTransform;
    Engine::UI::RectTransform* found = FindNamed(*RootRectTransform, Child);
    return found != nullptr ? Engine::Ref<Engine::UI::RectTransform>(found) : RootRectTransform;
}

// With a storage identifier of "score" and a custom identifier of "3" this gives "score[3]";
// without the latter it is just "score".
std::string UiDataStorageNode::GetDisplayName(int, const std::vector<Engine::Ref<DataStorageNode>>&) const {
    if (customIdentifier.empty()) return StorageIdentifier();
    return StorageIdentifier() + "[" + customIdentifier + "]";
}

std::string UiDataStorageNode::StorageIdentifier() const { return identifier; }

bool UiDataStorageNode::AllowArchetypeReferences() const {
    const Engine::Ref<UiDataStorageAsset> owner = DataStorageAsset();
    return owner && owner->globalData;
}

void UiDataStorageNode::OnInitialise(const Engine::Ref<UiDataStorageNode>&) {
    const Engine::Ref<UiDataStorageNode> self(this);
    for (const Engine::Ref<UiDataStorageNodeAnimate>& animate : animatorList)
        if (animate) animate->RegisterAffectedNode(self);
    // Set even when the list is empty; it records that the pass ran, not that a registration
    // exists.
    registeredWithAnimators = true;
}

void UiDataStorageNode::OnShutdown() {
    const Engine::Ref<UiDataStorageNode> self(this);
    if (registeredWithAnimators)
        for (const Engine::Ref<UiDataStorageNodeAnimate>& animate : animatorList)
            if (animate) animate->UnregisterAffectedNode(self);
    registeredWithAnimators = false;
    if (shutdownEvent) {
        // The subscribers are moved out before the raise, so a handler that causes another
        // shutdown does not run them again, and one that subscribes during the raise is kept for
        // the next shutdown. Clear follows because a moved-from event need not be empty.
        const Engine::Event<> subscribers = std::move(shutdownEvent);
        shutdownEvent.Clear();
        subscribers.Raise();
    }
}

void UiDataStorageNode::OnAddNode(ReferenceMap&) {}

void UiDataStorageNode::OnRemoveNode() {}

void UiDataStorageNode::RemapReferences(const ReferenceMap& map) {
    // A clone is initialised before its caller remaps it, so it registered with the original's
    // animate nodes: move each registration to the animate node's clone.
    const Engine::Ref<UiDataStorageNode> self(this);
    for (Engine::Ref<UiDataStorageNodeAnimate>& animate : animatorList) {
        const Engine::Ref<UiDataStorageNodeAnimate> remapped = map.Remap(animate);
        // An animate node the map leaves unchanged keeps its registration, so a clone can go on
        // being driven by an animate node outside the cloned group.
        if (remapped == animate) continue;
        if (registeredWithAnimators && animate) animate->UnregisterAffectedNode(self);
        // animate refers to the list's own slot, so the old node must be unregistered before this
        // line overwrites it. If X maps to Y, the clone leaves X, the slot becomes Y, and the
        // clone joins Y.
        animate = remapped;
        if (registeredWithAnimators && animate) animate->RegisterAffectedNode(self);
    }
}

Engine::Ref<UiDataStorageAsset> UiDataStorageNode::DataStorageAsset() const {
    return Engine::Ref<UiDataStorageAsset>(dynamic_cast<UiDataStorageAsset*>(asset.TryGet()));
}

// Looked up afresh on each call, so the answer turns null as soon as the asset forgets its owner.
Engine::Ref<UiManager> UiDataStorageNode::Manager() const {
    const Engine::Ref<UiDataStorageAsset> owner = DataStorageAsset();
    return owner ? owner->Manager() : Engine::Ref<UiManager>();
}

Engine::Ref<ILocalisationConverter> UiDataStorageNode::LocalisationConverter() const {
    const Engine::Ref<UiManager> manager = Manager();
    if (!manager)
        throw Engine::InvalidOperationException("The node '" + identifier + "' has no UI manager: its asset is not initialised");
    return manager->LocalisationConverter();
}

void UiDataStorageNode::Reflect(Engine::TypeBuilder<UiDataStorageNode>& builder) {
    builder.Field("identifier", &UiDataStorageNode::identifier);
    builder.Field("animatorList", &UiDataStorageNode::animatorList);
    // Not stored, so cloning skips it and AddNode gives each clone its own. animatorList is
    // stored, which is why a clone starts with its source's animate nodes.
    builder.Field("customIdentifier", &UiDataStorageNode::customIdentifier).Stored(false);
}

} // namespace Kestrune::Ui
