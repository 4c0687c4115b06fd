#pragma once

#include <string>
#include <vector>

#include "framework/services/paths/BaseRelativePath.h"

namespace Kestrune {

/// A path relative to something, with '/' as its separator.
class RelativePath : public BaseRelativePath<RelativePath> {
    ENGINE_REFLECTED(RelativePath, BaseRelativePath<RelativePath>)

public:
    /// '/'.
    static constexpr char platformDirectorySeparator = LinuxDirectorySeparator;

    /// The empty relative path.
    RelativePath();
    /// The validated text; every '\\' becomes '/'.
    explicit RelativePath(std::string pathString);
    /// The names joined with '/'; IndexOutOfRangeException for an empty list.
    explicit RelativePath(const std::vector<std::string>& directoryNames);

protected:
    RelativePath CreatePathFromString(const std::string& text) const override { return RelativePath(text); }
};

template <typename TPath>
TPath BaseRelativePath<TPath>::AppendRelativePath(const std::string& pathStringToAppend) const {
    return this->Append(RelativePath(pathStringToAppend));
}

} // namespace Kestrune

template <>
struct std::hash<Kestrune::RelativePath> {
    std::size_t operator()(const Kestrune::RelativePath& path) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(path.GetHashCode()));
    }
};
