#pragma once
// An object-template node: the template a panel shows (`archetype`), where its instance goes
// (`parent`), and the bindings of the instance's parts to other nodes by name. The spawning view
// makes the instance and a UiArchetypeController binds it; the node only carries the data and
// passes the instance's events on.
//
// Texts of an instance that hold a localisation key are shown through Format: the key's text in the
// current language, then every "{identifier}" replaced by the formatted text of the substitution
// source of that identifier (ProcessSubstitutions). Results are cached per localised text while all
// of their sources stay assigned with the same texts; a text with an unassigned source is computed
// again on every call. An error while substituting ends the substitution with what was replaced so
// far (logged once per node, so a per-frame refresh does not flood the log).

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/animator/AnimationEvent.h"
#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/lang/Registry.h"
#include "engine/object/Ref.h"
#include "ui/data/IUiDataStorageTextSubstitution.h"
#include "ui/data/UiArchetypeEventHandler.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

class UiArchetypeInstance;
class UiDataStorageNodeButton;
class UiDataStorageNodeCount;
class UiDataStorageNodeEnable;
class UiDataStorageNodeProgress;
class UiDataStorageNodeSelectorIndex;
class UiDataStorageNodeTextCommon;

/// An object-template node (see the top of this header).
class UiDataStorageNodeArchetype : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeArchetype, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeArchetype>& builder);

public:
    /// A binding entry: the name it binds to and the node it binds.
    template <typename TNode>
    class Entry {
    public:
        std::string id;
        Engine::Ref<TNode> data;
    };
    /// Animator float "progress_"+id; framework image named id (fill amount).
    class Progress : public Entry<UiDataStorageNodeProgress> {
    public:
        static void Reflect(Engine::TypeBuilder<Progress>& builder);
    };
    /// Animator integer "index_"+id.
    class Index : public Entry<UiDataStorageNodeSelectorIndex> {
    public:
        static void Reflect(Engine::TypeBuilder<Index>& builder);
    };
    /// Animator integer "count_"+id.
    class Count : public Entry<UiDataStorageNodeCount> {
    public:
        static void Reflect(Engine::TypeBuilder<Count>& builder);
    };
    /// Button named id.
    class Button : public Entry<UiDataStorageNodeButton> {
    public:
        static void Reflect(Engine::TypeBuilder<Button>& builder);
    };
    /// Animator bool "enable_"+id; scene object disabler whose own id is id.
    class Enable : public Entry<UiDataStorageNodeEnable> {
    public:
        static void Reflect(Engine::TypeBuilder<Enable>& builder);
    };
    /// Rich text component named id.
    class Text : public Entry<UiDataStorageNodeTextCommon> {
    public:
        static void Reflect(Engine::TypeBuilder<Text>& builder);
    };

    /// One cached substitution: the sources met, their hash and texts when cached, the result.
    struct Substitution {
        std::vector<Engine::Ref<UiDataStorageNode>> sources;
        std::int32_t hash = 0;
        /// The sources' assigned texts when cached: the exclusive-or hash alone cannot tell two
        /// sources that swapped texts, or two equal texts that both changed.
        std::vector<std::string> texts;
        std::string result;
    };

    /// The text through the node's localisation converter (unchanged without one), then ProcessSubstitutions.
    /// InvalidOperationException while the node's asset is not initialised.
    std::string Format(const std::string& text);
    /// `text` with its placeholders replaced (see the top of this header).
    std::string ProcessSubstitutions(const std::string& text);
    /// The first non-null entry of substitutionList whose SubstitutionIdentifier is `identifier`
    /// (exact), or null. InvalidCastException for an entry that is no substitution source.
    IUiDataStorageTextSubstitution* FindSubstitution(const std::string& identifier) const;
    /// The exclusive-or of the hashes of the sources' assigned texts; false as soon as one is not
    /// assigned (or destroyed). True with 0 for an empty set.
    bool GetSubstitutionHash(const std::vector<Engine::Ref<UiDataStorageNode>>& set, std::int32_t& hash) const;
    /// True with the cached result while the cache entry of `text` is still valid; else false with `text`.
    bool GetSubstition(const std::string& text, std::string& result) const;
    /// Caches `result` for `text` while every source of the set is assigned; else stores nothing.
    void AddSubstitution(const std::string& text, const std::vector<Engine::Ref<UiDataStorageNode>>& set, const std::string& result);
    /// The 32-bit hash of a text used by the cache.
    static std::int32_t TextHash(const std::string& text);

    /// Each raises its event with the argument when it has subscribers.
    void OnArchetypeChanged(const std::string& id);
    void OnAnimationEvent(const Engine::AnimationEvent& animationEvent);
    void OnEvent(UiArchetypeEventHandler::Event event);
    void OnInstanceAdded(const Engine::Ref<UiArchetypeInstance>& instance);
    void OnInstanceRemoved(const Engine::Ref<UiArchetypeInstance>& instance);

    /// The base initialisation, then a new empty substitution cache.
    void OnInitialise(const Engine::Ref<UiDataStorageNode>& source) override;
    /// The base remapping, the substitution sources, then each list's data in the order progress,
    /// index, count, button, enable, text; also the two values' shared references.
    void RemapReferences(const ReferenceMap& map) override;

    /// Whether the substitution cache exists (from initialisation on).
    bool HasSubstitutionCache() const { return static_cast<bool>(substitutionHashMap); }

    /// The template to show; while unassigned the view shows its own.
    ArchetypeValue archetype;
    /// Where the instance is attached.
    RectTransformChildValue parent;
    std::vector<Engine::Ref<UiDataStorageNode>> substitutionList;

    /// The view showed a new template; the argument is the view's id.
    Engine::Event<const std::string&> ArchetypeHasChanged;
    Engine::Event<const Engine::AnimationEvent&> AnimationEventHasTriggered;
    Engine::Event<UiArchetypeEventHandler::Event> EventHasTriggered;
    Engine::Event<const Engine::Ref<UiArchetypeInstance>&> InstanceWasAdded;
    Engine::Event<const Engine::Ref<UiArchetypeInstance>&> InstanceWasRemoved;

    std::vector<Progress> progressList;
    std::vector<Index> indexList;
    std::vector<Count> countList;
    std::vector<Button> buttonList;
    std::vector<Enable> enableList;
    std::vector<Text> textList;

private:
    /// FindSubstitution with the entry's node.
    IUiDataStorageTextSubstitution* FindSource(const std::string& identifier, Engine::Ref<UiDataStorageNode>& node) const;
    static IUiDataStorageTextSubstitution* AsSource(const Engine::Ref<UiDataStorageNode>& node);

    /// The cache, keyed by localised text; null until initialisation.
    std::unique_ptr<std::unordered_map<std::string, Substitution>> substitutionHashMap;
    bool substitutionErrorLogged = false;
};

} // namespace Kestrune::Ui
