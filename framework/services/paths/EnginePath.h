#pragma once

#include <string>

#include "framework/services/paths/BaseRelativePath.h"
#include "framework/services/paths/RelativePath.h"

namespace Kestrune {

/// An engine asset path, with '/' as its separator.
class EnginePath : public BaseRelativePath<EnginePath> {
    ENGINE_REFLECTED(EnginePath, BaseRelativePath<EnginePath>)

public:
    /// The empty engine path.
    EnginePath();
    /// The validated text; every '\\' becomes '/'.
    explicit EnginePath(std::string pathString);

protected:
    /// For subclasses, which validate in their own constructor.
    struct NotValidated {};
    explicit EnginePath(NotValidated) : BaseRelativePath<EnginePath>(LinuxDirectorySeparator) {}

    EnginePath CreatePathFromString(const std::string& text) const override { return EnginePath(text); }
};

} // namespace Kestrune

template <>
struct std::hash<Kestrune::EnginePath> {
    std::size_t operator()(const Kestrune::EnginePath& path) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(path.GetHashCode()));
    }
};
