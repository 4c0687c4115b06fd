#pragma once

#include <string>

#include "engine/lang/Reflected.h"
#include "framework/services/paths/BasePath.h"
#include "framework/services/paths/IPathManipulation.h"

namespace Kestrune {

/// `BaseRelativePath<>` is the base of every relative path; `BaseRelativePath<TPath>` adds the
/// operations that keep the class TPath.
template <typename TPath = void>
class BaseRelativePath;

/// Base of every relative path; the separator comes from the derived class.
template <>
class BaseRelativePath<void> : public BasePath {
    ENGINE_REFLECTED(BaseRelativePath<void>, BasePath)

protected:
    /// '/' as the separator; the text is set by the most derived constructor.
    BaseRelativePath() : BasePath(LinuxDirectorySeparator) {}
    /// The given separator; the text is set by the most derived constructor.
    explicit BaseRelativePath(char separator) : BasePath(separator) {}
};

/// A relative path whose operations return a TPath.
template <typename TPath>
class BaseRelativePath : public BaseRelativePath<void>, public IPathManipulation<TPath> {
    ENGINE_REFLECTED(BaseRelativePath<TPath>, BaseRelativePath<void>)
    ENGINE_INTERFACES(IPathManipulation<TPath>);

public:
    TPath Append(const BaseRelativePath<void>& pathToAppend) const override { return CreatePathFromString(AppendedText(pathToAppend)); }
    /// Defined with RelativePath (RelativePath.h).
    TPath AppendRelativePath(const std::string& pathStringToAppend) const override;
    TPath CreateTemporary() const override { return CreatePathFromString(TemporaryText()); }
    TPath GetDirectory() const override { return CreatePathFromString(DirectoryText()); }

protected:
    explicit BaseRelativePath(char separator) : BaseRelativePath<void>(separator) {}

    /// A new path of the class from the text.
    virtual TPath CreatePathFromString(const std::string& text) const = 0;
};

} // namespace Kestrune
