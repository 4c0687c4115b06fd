#pragma once

#include <string>
#include <string_view>

#include "framework/services/paths/EnginePath.h"

namespace Kestrune {

/// The path of an asset inside a resources folder, which also gives the name under which the
/// engine's resource loading finds it. Append, AppendRelativePath, CreateTemporary and
/// GetDirectory return EnginePath values; GetResourcesDirectory keeps the class.
class ResourcesPath : public EnginePath {
    ENGINE_REFLECTED(ResourcesPath, EnginePath)

public:
    /// The folder name that starts the resource-load name, compared ignoring case.
    static constexpr std::string_view resourcesString = "resources";

    /// Reads paths' texts, and a resources path's load name.
    class Manipulator : public BasePath::Manipulator {
    public:
        using BasePath::Manipulator::GetAsString;
        /// The resource-load name: the folders after the last "resources" folder, each followed by
        /// the separator, then the file name without extension ("Resources/Configuration/AppConfig.asset"
        /// gives "Configuration/AppConfig"). InvalidOperationException when no folder is so named.
        static std::string GetAsString(const ResourcesPath& path);
    };

    /// The empty resources path.
    ResourcesPath();
    /// The validated text; every '\\' becomes '/'.
    explicit ResourcesPath(std::string pathString);

    /// A resources path from the text before the last separator (C# hides GetDirectory for this;
    /// C++ cannot overload on the return type, so the class-keeping form has its own name).
    ResourcesPath GetResourcesDirectory() const { return ResourcesPath(DirectoryText()); }
};

} // namespace Kestrune

template <>
struct std::hash<Kestrune::ResourcesPath> {
    std::size_t operator()(const Kestrune::ResourcesPath& path) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(path.GetHashCode()));
    }
};
