/*
 * Fills the placeholders of a localised text from a list of source nodes and reuses a result while
 * the sources' texts stay the same. Format converts the text, then ProcessSubstitutions asks
 * GetSubstition for a cached result or else replaces each {identifier} through FindSource and
 * stores the outcome with AddSubstitution. The cache exists only from OnInitialise on; without it
 * each call builds the text anew. The other methods raise events, point references at clones and
 * declare the stored fields.
 */
#include "ui/data/UiDataStorageNodeArchetype.h"

#include <algorithm>
#include <cstddef>
#include <exception>

#include "engine/lang/Exception.h"
#include "engine/lang/TypeOf.h"
#include "engine/log/Logger.h"
#include "ui/data/UiArchetypeInstance.h"
#include "ui/data/UiDataStorageNodeButton.h"
#include "ui/data/UiDataStorageNodeCount.h"
#include "ui/data/UiDataStorageNodeEnable.h"
#include "ui/data/UiDataStorageNodeProgress.h"
#include "ui/data/UiDataStorageNodeSelectorIndex.h"
#include "ui/data/UiDataStorageNodeTextCommon.h"

namespace Kestrune::Ui {

namespace {

// Works for any entry type with an id and a data member, so the six entry types below share the
// same two stored names.
template <typename TEntry>
void ReflectEntry(Engine::TypeBuilder<TEntry>& builder) {
    builder.Field("id", &TEntry::id);
    builder.Field("data", &TEntry::data);
}

} // namespace

void UiDataStorageNodeArchetype::Progress::Reflect(Engine::TypeBuilder<Progress>& builder) { ReflectEntry(builder); }
void UiDataStorageNodeArchetype::Index::Reflect(Engine::TypeBuilder<Index>& builder) { ReflectEntry(builder); }
void UiDataStorageNodeArchetype::Count::Reflect(Engine::TypeBuilder<Count>& builder) { ReflectEntry(builder); }
void UiDataStorageNodeArchetype::Button::Reflect(Engine::TypeBuilder<Button>& builder) { ReflectEntry(builder); }
void UiDataStorageNodeArchetype::Enable::Reflect(Engine::TypeBuilder<Enable>& builder) { ReflectEntry(builder); }
void UiDataStorageNodeArchetype::Text::Reflect(Engine::TypeBuilder<Text>& builder) { ReflectEntry(builder); }

// The substitution cache and the events are left out, so a clone shares neither with its original.
void UiDataStorageNodeArchetype::Reflect(Engine::TypeBuilder<UiDataStorageNodeArchetype>& builder) {
    builder.Field("archetype", &UiDataStorageNodeArchetype::archetype);
    builder.Field("parent", &UiDataStorageNodeArchetype::parent);
    builder.Field("substitutionList", &UiDataStorageNodeArchetype::substitutionList);
    builder.Field("progressList", &UiDataStorageNodeArchetype::progressList);
    builder.Field("indexList", &UiDataStorageNodeArchetype::indexList);
    builder.Field("countList", &UiDataStorageNodeArchetype::countList);
    builder.Field("buttonList", &UiDataStorageNodeArchetype::buttonList);
    builder.Field("enableList", &UiDataStorageNodeArchetype::enableList);
    builder.Field("textList", &UiDataStorageNodeArchetype::textList);
}

std::string UiDataStorageNodeArchetype::Format(const std::string& text) {
    const Engine::Ref<ILocalisationConverter> converter = LocalisationConverter();
    // Conversion comes first because the converted text may itself carry the placeholders. Without
    // a converter the text is used as it is.
    return ProcessSubstitutions(converter ? converter->ConvertLocalisationText(text) : text);
}

std::string UiDataStorageNodeArchetype::ProcessSubstitutions(const std::string& text) {
    if (text.empty()) return text;
    std::string result;
    // A hit skips the scan below. With a source "name" whose formatted text is "Ann", "Hi {name}"
    // becomes "Hi Ann" and is then answered from the cache until that source's text changes.
    if (GetSubstition(text, result)) return result;
    result = text;
    std::vector<Engine::Ref<UiDataStorageNode>> set;
    try {
        // Each shortest "{...}" on one line of the original text names a source; a found source
        // replaces every occurrence of its placeholder in the running result.
        std::size_t position = 0;
        while (position < text.size()) {
            // The scan runs over the original text while replacements go into result, so braces
            // inside an inserted value start no lookup of their own. An inserted "{b}" is still
            // replaced if the original text names {b} later on.
            const std::size_t open = text.find('{', position);
            if (open == std::string::npos) break;
            const std::size_t close = text.find('}', open + 1);
            if (close == std::string::npos) break;
            const std::size_t newline = text.find('\n', open + 1);
            if (newline != std::string::npos && newline < close) {
                // Moves past this brace only, so a placeholder on the next line is still found: in
                // "{a", newline, "{b}" the first brace is skipped and {b} is used.
                position = open + 1;
                continue;
            }
            const std::string identifier = text.substr(open + 1, close - open - 1);
            position = close + 1;
            Engine::Ref<UiDataStorageNode> node;
            IUiDataStorageTextSubstitution* source = FindSource(identifier, node);
            if (source == nullptr) continue;
            // Recorded before the Assigned test on purpose: an unassigned source in the set makes
            // AddSubstitution refuse the result, so the text is built again once the value
            // arrives. Each node is listed once, since a second XOR of its hash would cancel the
            // first.
            if (std::find(set.begin(), set.end(), node) == set.end()) set.push_back(node);
            // The placeholder stays visible in the result until its source has a value.
            if (!source->Assigned()) continue;
            const std::string placeholder = "{" + identifier + "}";
            const std::string replacement = source->Format(source->AssignedText());
            // The search resumes behind the inserted text; a replacement that contains its own
            // placeholder would otherwise loop without end.
            for (std::size_t at = result.find(placeholder); at != std::string::npos; at = result.find(placeholder, at + replacement.size()))
                result.replace(at, placeholder.size(), replacement);
        }
    } catch (...) {
        // Replacements made before the error are kept in result. Once the flag is set, further
        // errors pass without a log entry, so a text formatted again and again does not flood the
        // log.
        if (!substitutionErrorLogged) {
            substitutionErrorLogged = true;
            Engine::Debug::LogException(std::current_exception(), this);
        }
    }
    AddSubstitution(text, set, result);
    return result;
}

// An empty reference is passed over as null, but a node that is no text substitution throws, which
// tells a wrong list entry from a missing one.
IUiDataStorageTextSubstitution* UiDataStorageNodeArchetype::AsSource(const Engine::Ref<UiDataStorageNode>& node) {
    UiDataStorageNode* raw = node.TryGet();
    if (raw == nullptr) return nullptr;
    auto* source = dynamic_cast<IUiDataStorageTextSubstitution*>(raw);
    if (source == nullptr)
        throw Engine::InvalidCastException("Unable to cast object of type '" + raw->GetType().FullName() + "' to type '" +
                                           Engine::TypeOf<IUiDataStorageTextSubstitution>().FullName() + "'.");
    return source;
}

// The first match in list order wins when identifiers repeat. An entry of the wrong type throws as
// soon as the search reaches it, even if a match follows. On failure node is left untouched.
IUiDataStorageTextSubstitution* UiDataStorageNodeArchetype::FindSource(const std::string& identifier, Engine::Ref<UiDataStorageNode>& node) const {
    for (const Engine::Ref<UiDataStorageNode>& entry : substitutionList) {
        IUiDataStorageTextSubstitution* source = AsSource(entry);
        if (source != nullptr && source->SubstitutionIdentifier() == identifier) {
            node = entry;
            return source;
        }
    }
    return nullptr;
}

IUiDataStorageTextSubstitution* UiDataStorageNodeArchetype::FindSubstitution(const std::string& identifier) const {
    Engine::Ref<UiDataStorageNode> node;
    return FindSource(identifier, node);
}

std::int32_t UiDataStorageNodeArchetype::TextHash(const std::string& text) {
    // FNV-1a: the same value on every run, so cached results behave the same everywhere.
    std::uint32_t hash = 2166136261u;
    for (const char character : text) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would change the upper bits of the hash. The unsigned multiplication wraps by
        // definition.
        hash ^= static_cast<unsigned char>(character);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

// Combines the sources' text hashes by XOR and fails if one is gone or unassigned. An empty set
// gives true with hash 0, so a text without known placeholders can be cached too.
bool UiDataStorageNodeArchetype::GetSubstitutionHash(const std::vector<Engine::Ref<UiDataStorageNode>>& set, std::int32_t& hash) const {
    hash = 0;
    for (const Engine::Ref<UiDataStorageNode>& node : set) {
        auto* source = dynamic_cast<IUiDataStorageTextSubstitution*>(node.TryGet());
        if (source == nullptr || !source->Assigned()) {
            hash = 0;
            return false;
        }
        hash ^= TextHash(source->AssignedText());
    }
    return true;
}

bool UiDataStorageNodeArchetype::GetSubstition(const std::string& text, std::string& result) const {
    result = text;
    if (!substitutionHashMap) return false;
    const auto found = substitutionHashMap->find(text);
    if (found == substitutionHashMap->end()) return false;
    const Substitution& entry = found->second;
    std::int32_t hash = 0;
    if (!GetSubstitutionHash(entry.sources, hash) || hash != entry.hash) return false;
    // The hash alone is not proof: two sources that swap their texts, or two that both change to
    // one equal text, can give the same XOR. The casts need no null check because
    // GetSubstitutionHash has just succeeded for the same nodes.
    for (std::size_t index = 0; index < entry.sources.size(); ++index)
        if (dynamic_cast<IUiDataStorageTextSubstitution*>(entry.sources[index].TryGet())->AssignedText() != entry.texts[index]) return false;
    result = entry.result;
    return true;
}

void UiDataStorageNodeArchetype::AddSubstitution(const std::string& text, const std::vector<Engine::Ref<UiDataStorageNode>>& set,
                                                 const std::string& result) {
    if (!substitutionHashMap) return;
    std::int32_t hash = 0;
    // A result with an unassigned source is not stored, as it still shows a placeholder.
    if (!GetSubstitutionHash(set, hash)) return;
    // The entry is filed under the text before substitution and replaces an older one, so there is
    // one result per text, with the source texts kept for the comparison in GetSubstition.
    Substitution entry{set, hash, {}, result};
    entry.texts.reserve(set.size());
    for (const Engine::Ref<UiDataStorageNode>& node : set)
        entry.texts.push_back(dynamic_cast<IUiDataStorageTextSubstitution*>(node.TryGet())->AssignedText());
    (*substitutionHashMap)[text] = std::move(entry);
}

void UiDataStorageNodeArchetype::OnArchetypeChanged(const std::string& id) {
    if (ArchetypeHasChanged) ArchetypeHasChanged.Raise(id);
}

void UiDataStorageNodeArchetype::OnAnimationEvent(const Engine::AnimationEvent& animationEvent) {
    if (AnimationEventHasTriggered) AnimationEventHasTriggered.Raise(animationEvent);
}

void UiDataStorageNodeArchetype::OnEvent(UiArchetypeEventHandler::Event event) {
    if (EventHasTriggered) EventHasTriggered.Raise(event);
}

void UiDataStorageNodeArchetype::OnInstanceAdded(const Engine::Ref<UiArchetypeInstance>& instance) {
    if (InstanceWasAdded) InstanceWasAdded.Raise(instance);
}

void UiDataStorageNodeArchetype::OnInstanceRemoved(const Engine::Ref<UiArchetypeInstance>& instance) {
    if (InstanceWasRemoved) InstanceWasRemoved.Raise(instance);
}

void UiDataStorageNodeArchetype::OnInitialise(const Engine::Ref<UiDataStorageNode>& source) {
    UiDataStorageNode::OnInitialise(source);
    // A fresh map on each initialisation drops earlier results and gives a clone a cache of its
    // own.
    substitutionHashMap = std::make_unique<std::unordered_map<std::string, Substitution>>();
}

namespace {

// An entry whose node was not cloned along keeps its reference to the original; the id is left
// alone.
template <typename TEntry>
void RemapEntries(std::vector<TEntry>& list, const UiDataStorageNode::ReferenceMap& map) {
    for (TEntry& entry : list)
        if (entry.data) map.TryRemap(entry.data);
}

} // namespace

void UiDataStorageNodeArchetype::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNode::RemapReferences(map);
    for (Engine::Ref<UiDataStorageNode>& entry : substitutionList)
        if (entry) map.TryRemap(entry);
    RemapEntries(progressList, map);
    RemapEntries(indexList, map);
    RemapEntries(countList, map);
    RemapEntries(buttonList, map);
    RemapEntries(enableList, map);
    RemapEntries(textList, map);
    // These two are data values rather than plain references, so they remap the shared value they
    // may point to.
    archetype.RemapReference(map);
    parent.RemapReference(map);
}

} // namespace Kestrune::Ui
