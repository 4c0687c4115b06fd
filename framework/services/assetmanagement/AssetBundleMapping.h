#pragma once
// Which asset bundle holds each asset, and the file extension of the asset's entry in it. Data files
// store it as two parallel lists that are rebuilt into a dictionary after loading:
//
//   {"class": "Kestrune.AssetManagement.AssetBundleMapping", "fields": {
//     "keyList": ["hero", "notes"],
//     "valueList": [{"bundleName": "characters", "extension": "json"},
//                   {"bundleName": "characters", "extension": "txt"}]}}
//
// The dictionary keeps the order in which names were added, so saving and loading keep the lists'
// order.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/ISerialisationCallbackReceiver.h"
#include "framework/core/enginewrapper/EngineDataObject.h"

namespace Kestrune::AssetManagement {

/// Asset name to asset bundle and extension (see the top of this header).
class AssetBundleMapping : public EngineWrapper::EngineDataObject, public Engine::ISerialisationCallbackReceiver {
    ENGINE_REFLECTED(AssetBundleMapping, EngineWrapper::EngineDataObject)

public:
    /// Where one asset lies: its bundle and the extension of its entry there.
    struct Value {
        Value() = default;
        /// The asset lies in `assetBundleName` as "<asset name>.<fileExtension>".
        Value(std::string assetBundleName, std::string fileExtension)
            : bundleName(std::move(assetBundleName)), extension(std::move(fileExtension)) {}

        /// The bundle holding the asset.
        std::string bundleName;
        /// The extension of the asset's entry in the bundle (without the point).
        std::string extension;

        /// Same bundle and extension.
        friend bool operator==(const Value&, const Value&) = default;

        /// Registers the stored fields.
        static void Reflect(Engine::TypeBuilder<Value>& builder);
    };

    /// Asset names to their places, in the order they were added.
    class Map {
    public:
        /// The shape the type registry and range loops expect of a dictionary.
        using key_type = std::string;
        using mapped_type = Value;
        using value_type = std::pair<std::string, Value>;
        using const_iterator = std::vector<value_type>::const_iterator;

        /// Adds a name at the end; ArgumentException (the dictionary's duplicate-key error) when it is present.
        void Add(const std::string& key, const Value& value);
        /// Whether the name is present; sets `value` to its place (a default place otherwise).
        bool TryGetValue(const std::string& key, Value& value) const;
        /// Whether the name is present.
        bool ContainsKey(const std::string& key) const { return index_.contains(key); }
        /// The number of names.
        std::size_t Count() const { return entries_.size(); }
        /// Removes every name.
        void Clear();
        /// The (name, place) pairs in order.
        const_iterator begin() const { return entries_.begin(); }
        /// The end of the pairs.
        const_iterator end() const { return entries_.end(); }

    private:
        std::vector<value_type> entries_;
        std::unordered_map<std::string, std::size_t> index_;
    };

    /// An empty mapping.
    AssetBundleMapping();

    /// Before saving: both lists become the dictionary's pairs, in its order.
    void OnBeforeSerialise() override;
    /// After loading: the dictionary is rebuilt from the lists. InvalidOperationException ("Key and
    /// value lists do not match length") for lists of different lengths; the duplicate-key error for
    /// a name listed twice.
    void OnAfterDeserialise() override;

    /// The mapping itself.
    Map assetBundleMapping;

private:
    static void Reflect(Engine::TypeBuilder<AssetBundleMapping>& builder);

    std::vector<std::string> keyList;
    std::vector<Value> valueList;
};

} // namespace Kestrune::AssetManagement
