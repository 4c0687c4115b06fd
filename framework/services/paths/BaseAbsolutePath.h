#pragma once

#include <string>

#include "engine/lang/Exception.h"
#include "engine/lang/Reflected.h"
#include "engine/lang/Type.h"
#include "framework/services/paths/BasePath.h"
#include "framework/services/paths/IPathManipulation.h"
#include "framework/services/paths/RelativePath.h"

namespace Kestrune {

/// An absolute path in the platform's separator whose operations return a TPath; refuses empty text.
template <typename TPath>
class BaseAbsolutePath : public BasePath, public IPathManipulation<TPath> {
    ENGINE_REFLECTED(BaseAbsolutePath<TPath>, BasePath)
    ENGINE_INTERFACES(IPathManipulation<TPath>);

public:
    /// The separator of the platform this build runs on.
    static constexpr char platformSeparator = LinuxDirectorySeparator;

    TPath Append(const BaseRelativePath<void>& pathToAppend) const override { return CreatePathFromString(AppendedText(pathToAppend)); }
    TPath AppendRelativePath(const std::string& pathStringToAppend) const override { return Append(RelativePath(pathStringToAppend)); }
    TPath CreateTemporary() const override { return CreatePathFromString(TemporaryText()); }
    TPath GetDirectory() const override { return CreatePathFromString(DirectoryText()); }

protected:
    /// The platform's separator; the text is set by the most derived constructor.
    BaseAbsolutePath() : BasePath(platformSeparator) {}

    /// A new path of the class from the text.
    virtual TPath CreatePathFromString(const std::string& text) const = 0;

    std::string ValidateAndFixupPathString(std::string pathStringToFix) const override {
        if (pathStringToFix.empty())
            throw Engine::ArgumentException("Cannot specify empty strings when using path-type " + GetType().FullName());
        return BasePath::ValidateAndFixupPathString(std::move(pathStringToFix));
    }
};

} // namespace Kestrune
