#pragma once
// Asset names made of "_"-separated components (empty components count), compared by rules and
// with components substituted. Comparisons ignore case; substitution keeps the case of the parts
// it does not replace.

#include <cstdint>
#include <string>
#include <vector>

namespace Kestrune {

/// See the top of this header (static).
class AssetNameHelper {
public:
    AssetNameHelper() = delete;

    enum class CompareRule : std::int32_t {
        /// Every component is one of the name's parts, in any order.
        AnyOrder = 0,
        /// After the last part equal to the first component, the next parts are the other components.
        MustMatchOrder = 1,
        /// The first parts are the components.
        MustMatchOrderFromStart = 2,
        MustNotMatchOrderFromStart = 3,
        /// The last parts are the components.
        EndsWith = 4,
        MustNotEndWith = 5,
    };

    /// One rule with its components.
    struct CompareInfo {
        CompareInfo(CompareRule initialCompareRule, std::vector<std::string> initialNameComponents)
            : compareRule(initialCompareRule), nameComponents(std::move(initialNameComponents)) {}

        CompareRule compareRule;
        std::vector<std::string> nameComponents;
    };

    /// The AnyOrder rule.
    static bool CompareAssetName(const std::string& assetName, const std::vector<std::string>& nameComponents);
    /// ArgumentException ("There must be at least one name component") without components; false
    /// for a rule value that names none of the six.
    static bool CompareAssetName(const std::string& assetName, CompareRule compareRule, const std::vector<std::string>& nameComponents);
    /// Whether every rule holds, tested in order up to the first that fails; true for none.
    static bool CompareAssetName(const std::string& assetName, const std::vector<CompareInfo>& compareInfos);
    /// Every run of parts equal to `fromComponent`'s parts (ignoring case, not overlapping) replaced by `toComponent`.
    static std::string SubstituteAssetName(const std::string& assetName, const std::string& fromComponent, const std::string& toComponent);
};

} // namespace Kestrune
