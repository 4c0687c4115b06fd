/*
 * Turns a path's text into the name the engine loads a resource by. The work is in GetAsString,
 * which splits the path, searches its folders from the end for the resources folder and joins what
 * follows with the bare file name.
 */
#include "framework/services/paths/ResourcesPath.h"

#include <vector>

#include "engine/lang/Exception.h"

namespace Kestrune {

namespace {

// Folds the ASCII letters A to Z only, independent of locale; other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        const char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

} // namespace

// Initialise runs in this constructor's body because a virtual call made from a base constructor
// would not reach this class.
ResourcesPath::ResourcesPath() : EnginePath(NotValidated{}) { Initialise(std::string()); }

ResourcesPath::ResourcesPath(std::string pathString_) : EnginePath(NotValidated{}) { Initialise(std::move(pathString_)); }

std::string ResourcesPath::Manipulator::GetAsString(const ResourcesPath& path) {
    const std::vector<std::string> segments = path.Split();
    const std::string name = path.GetFilenameMinusExtension();
    // The directories are every segment but the last; the last folder so named counts.
    for (std::size_t k = segments.size() - 1; k-- > 0;) {
        if (!EqualsIgnoringCase(segments[k], resourcesString)) continue;
        std::string loadName;
        // "Assets/Resources/A/Resources/B/C.asset" matches at k = 3, so this adds "B/" and the
        // result is "B/C".
        for (std::size_t i = k + 1; i + 1 < segments.size(); ++i) loadName += segments[i] + path.DirectorySeparator();
        return loadName + name;
    }
    throw Engine::InvalidOperationException("Specified path does not contain a 'Resources' folder - " +
                                            BasePath::Manipulator::GetAsString(path));
}

} // namespace Kestrune
