#pragma once
// An asset mapping chooses an asset name from named parameters: a tree of questions. Each
// parameter asks for one value and maps each value (lower case) to an asset, a further parameter
// or an alias of a sibling value; "default" is every parameter's fallback value. The tree is kept
// as JSON: the root parameter's object {"Name", "Values"}, where every entry inside "Values" also
// carries "$type" with its class's registered name (Parameter, Asset or Alias); the root carries
// none. Reverse queries list which values lead to an asset, or to a group of assets.
//
// Children keep the order they were added (or read) in, which decides what a reverse query
// lists first.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/lang/Reflected.h"
#include "framework/services/utilities/assetmanagement/AssetMappingQuery.h"

namespace Kestrune::Utilities::AssetManagement {

/// See the top of this header.
class AssetMapping : public Engine::Reflected {
    ENGINE_REFLECTED(AssetMapping, Engine::Reflected)

public:
    class Parameter;

    /// The fallback value of every parameter.
    static constexpr const char* Default = "default";

    /// Base of the tree's nodes. Only "Name" (and a parameter's "Values") is written to JSON.
    class Entry : public Engine::Reflected, public std::enable_shared_from_this<Entry> {
        ENGINE_REFLECTED(Entry, Engine::Reflected)

    public:
        explicit Entry(const std::string& name) { SetName(name); }

        /// The parameter whose child this is (not written to JSON).
        std::shared_ptr<Parameter> Parent() const { return parent_.lock(); }
        void SetParent(const std::shared_ptr<Parameter>& parent) { parent_ = parent; }
        /// The lower-case name.
        const std::string& Name() const { return lowerCaseName; }

        /// What the entry stands for: the entry itself here.
        virtual std::shared_ptr<Entry> GetSelf(bool allowAlias = false);
        /// The asset path of a leaf; none here.
        virtual std::optional<std::string> AssetName() const { return std::nullopt; }

    protected:
        /// Stores the lower-case form of the value ("" for an empty one).
        void SetName(const std::string& value);

    private:
        std::weak_ptr<Parameter> parent_;
        std::string lowerCaseName;
    };

    /// One question: its values in the order they were added.
    class Parameter : public Entry {
        ENGINE_REFLECTED(Parameter, Entry)

    public:
        using ChildList = std::vector<std::pair<std::string, std::shared_ptr<Entry>>>;

        explicit Parameter(const std::string& name) : Entry(name) {}

        /// The children by lower-case value, in order.
        const ChildList& Children() const { return children_; }
        /// Adds the child under the lower-case value and becomes its parent; ArgumentException for a
        /// value already present.
        void AddChild(const std::string& value, const std::shared_ptr<Entry>& child);
        void RemoveChild(const std::string& value);
        /// The child stored under exactly that value (not lower-cased), as its GetSelf(includeAlias)
        /// gives it; null when absent.
        std::shared_ptr<Entry> GetChild(const std::string& lowerCaseName, bool includeAlias = true) const;
        /// The entry stored under exactly that value, unresolved; null when absent.
        std::shared_ptr<Entry> FindChild(const std::string& lowerCaseName) const;
        void Modify(const std::string& name) { SetName(name); }

    private:
        friend class AssetMapping;
        ChildList children_;
    };

    /// A leaf: its lower-case name is the asset path.
    class Asset : public Entry {
        ENGINE_REFLECTED(Asset, Entry)

    public:
        explicit Asset(const std::string& path) : Entry(path) {}
        std::optional<std::string> AssetName() const override { return Name(); }
        void Modify(const std::string& path) { SetName(path); }
    };

    /// Stands for the sibling value named by its name. Not followed further: an alias to an alias
    /// gives the second alias.
    class Alias : public Entry {
        ENGINE_REFLECTED(Alias, Entry)

    public:
        explicit Alias(const std::string& name) : Entry(name) {}
        /// The parent's child under the alias's name when `allowAlias` (KeyNotFoundException when
        /// absent), null otherwise.
        std::shared_ptr<Entry> GetSelf(bool allowAlias = false) override;
        void Modify(const std::string& name) { SetName(name); }
    };

    /// The values found per parameter name.
    using ReverseQueryResult = std::unordered_map<std::string, std::set<std::string>>;
    /// Parameter values that restrict a reverse query, by parameter name.
    using Filter = std::unordered_map<std::string, std::string>;
    /// Names the parameter whose set the single-parameter reverse queries return.
    struct ForParameter {
        std::string name;
    };

    /// An empty tree: a root parameter named "root" without children.
    AssetMapping();
    /// The tree of the JSON text.
    explicit AssetMapping(const std::string& json);

    /// Replaces the root with the parameter read from the text; JsonException naming what does not fit.
    void Deserialise(const std::string& json);
    /// The indented JSON of the root parameter.
    std::string Serialise() const;

    /// The asset the query chooses (see the top of this header); null when the walk ends on an alias
    /// that resolved to another alias. AssetMappingNotFoundException when a parameter has neither the
    /// query's value nor "default".
    std::optional<std::string> Query(const AssetMappingQuery& query) const;
    std::optional<std::string> Query(const AssetMappingQuery::Parameters& parameters) const;
    /// The values offered by the parameter named `desiredValue` on the query's path.
    std::vector<std::string> FindAllKeys(const AssetMappingQuery& query, const std::string& desiredValue) const;

    /// Per parameter, the values that lead to the asset (any asset when none or empty).
    ReverseQueryResult ReverseQuery(const std::optional<std::string>& asset = std::nullopt, bool includeAlias = true,
                                    const Filter* filter = nullptr) const;
    /// That parameter's set from the form above, or none.
    std::optional<std::set<std::string>> ReverseQuery(const ForParameter& parameter, const std::optional<std::string>& asset = std::nullopt,
                                                      bool includeAlias = true, const Filter* filter = nullptr) const;
    /// Per parameter, the values that lead to an asset of the parameter named `assetGroup` (any when none or empty).
    ReverseQueryResult ReverseQueryGroup(const std::optional<std::string>& assetGroup, bool includeAlias = true,
                                         const Filter* filter = nullptr) const;
    std::optional<std::set<std::string>> ReverseQueryGroup(const ForParameter& parameter,
                                                           const std::optional<std::string>& assetGroup = std::nullopt,
                                                           bool includeAlias = false, const Filter* filter = nullptr) const;

    std::shared_ptr<Parameter> rootParameter;

private:
    struct Reader;
    bool ReverseWalk(const Parameter& parameter, const std::optional<std::string>& searched, bool group, bool includeAlias,
                     const Filter* filter, ReverseQueryResult& result) const;
};

} // namespace Kestrune::Utilities::AssetManagement
