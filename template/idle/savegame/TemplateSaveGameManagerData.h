#pragma once
// The registry of the keys an older install wrote one preference-store entry each, with their
// types, so that the save game can move them into its dictionary once (RecoverSaveGame). Loaded
// from resources "SaveGame/Data"; stored as two parallel lists rebuilt into `map` after loading.
//
// Key grammar (a key may combine patterns; ranges are expanded first, left to right, then sets):
//   plain   text without "[" or "{": itself
//   range   [start-end] or ["format"start-end]: the text around it with each integer from start to
//           end inclusive, written with the integer format ("00" gives two digits); the start and
//           end read as 32-bit integers with blanks and a sign allowed; end below start, a text that
//           is no range or a format the integer formatting refuses stands for nothing
//   set     {a,b,c}: the text around it with each item taken literally (blanks, empty items)
//
// Expansion is bounded: a key expands through at most as many nested patterns as it had itself (a
// format whose digits spell another pattern is not expanded again) and to at most MaxExpandedKeys
// keys; a key met twice, or a key beyond the bound, makes the registry invalid, as does a repeated
// key in the stored lists. Recovery uses only a valid registry.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/lang/Value.h"
#include "engine/scene/ISerialisationCallbackReceiver.h"
#include "framework/core/enginewrapper/EngineDataObject.h"

namespace Template {

/// The recovery registry (see the top of this header).
class TemplateSaveGameManagerData : public Kestrune::EngineWrapper::EngineDataObject, public Engine::ISerialisationCallbackReceiver {
    ENGINE_REFLECTED(TemplateSaveGameManagerData, Kestrune::EngineWrapper::EngineDataObject)

public:
    /// The kind an older entry was written with.
    enum class ValueType { Int = 0, Bool = 1, String = 2, Float = 3, Double = 4, Dictionary = 5 };

    /// The most keys the patterns of one registry may stand for.
    static constexpr std::size_t MaxExpandedKeys = 100000;
    /// The resource path of the registry.
    static constexpr std::string_view ResourcePath = "SaveGame/Data";

    /// Recording (Include) does nothing while set.
    bool ignore = true;
    /// The registry lists every key of the game; recovery needs it.
    bool complete = false;
    /// The registry was complete in a released build.
    bool releasedComplete = false;
    std::vector<std::string> keyList;
    std::vector<ValueType> valueList;

    /// Key or pattern to type, in recorded order.
    std::vector<std::pair<std::string, ValueType>> map;
    /// Every concrete key the patterns stand for.
    std::map<std::string, ValueType> expandedMap;

    void OnBeforeSerialise() override;
    void OnAfterDeserialise() override;

    /// Rebuilds `map` from the lists and `expandedMap` from `map`.
    void Rebuild();

    std::vector<std::string> Keys() const;
    /// Plain keys with at least one decimal digit.
    std::vector<std::string> NumericKeys() const;
    /// Range and set patterns.
    std::vector<std::string> ExpandableKeys() const;
    /// Plain keys without digits.
    std::vector<std::string> OtherKeys() const;
    /// Complete, and every key distinct and within the bound.
    bool Valid() const { return complete && !invalid_; }
    /// Why the registry is not usable despite `complete`; empty when it is.
    const std::string& InvalidReason() const { return invalidReason_; }

    /// The older entry of a registered key, read by its registered type; false when there is none
    /// or the entry holds another kind than registered (so it is left where it is).
    bool Recover(const std::string& key, Engine::Value& value) const;

    /// Whether the pattern stands for the key.
    static bool MatchKey(const std::string& expandableKey, const std::string& key);
    static bool IsRangeKey(const std::string& key);
    static bool IsSetKey(const std::string& key);
    /// Reads the first range of the key: the text before and after it, the format and the bounds.
    static bool GetRange(const std::string& key, std::string& before, std::string& after, std::string& format, std::int32_t& start,
                         std::int32_t& end);
    /// Reads the first set of the key: the text before and after it and its items.
    static bool GetSet(const std::string& key, std::string& before, std::string& after, std::vector<std::string>& items);
    /// Adds what the key stands for to `target`; false when a key repeats or the bound is passed.
    static bool ExpandKey(const std::string& key, ValueType type, std::map<std::string, ValueType>& target);
    /// The text from `start` up to, not including, `end`.
    static std::string SubstringRange(const std::string& text, std::size_t start, std::size_t end);

    // ---- Authoring ----

    /// Records a key seen while the game runs (nothing while `ignore`).
    void Include(const std::string& key, const Engine::Value& value);
    void DeleteKey(const std::string& key);
    /// `key` becomes `replaceKey`; a pattern takes the place of the keys it stands for.
    void ReplaceKey(const std::string& key, const std::string& replaceKey);
    /// The registry is no longer complete.
    void Error(const std::string& message);

    /// The type recorded for a key or pattern of `map`.
    std::optional<ValueType> Find(const std::string& key) const;

private:
    static void Reflect(Engine::TypeBuilder<TemplateSaveGameManagerData>& builder);
    static bool Expand(const std::string& key, ValueType type, std::map<std::string, ValueType>& target, int depth);
    void Invalidate(std::string reason);

    bool invalid_ = false;
    std::string invalidReason_;
};

} // namespace Template
