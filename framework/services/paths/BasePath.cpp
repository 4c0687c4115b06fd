#include "framework/services/paths/BasePath.h"

#include <climits>
#include <random>
#include <string_view>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/lang/Value.h"
#include "framework/core/json/SerialiseIncludeAttribute.h"
#include "framework/core/json/SerialiseOptInAttribute.h"
#include "framework/services/paths/RelativePath.h"

namespace Kestrune {

namespace {

/// The characters Linux refuses in paths.
bool HasInvalidPathCharacter(std::string_view text) { return text.find('\0') != std::string_view::npos; }

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> segments;
    while (true) {
        const std::size_t end = text.find(separator);
        segments.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return segments;
        text.remove_prefix(end + 1);
    }
}

bool IsSeparator(char c) { return c == BasePath::LinuxDirectorySeparator || c == BasePath::WindowsDirectorySeparator; }

} // namespace

std::vector<std::string> BasePath::Split() const {
    std::string_view text = pathString;
    if (!text.empty() && text.front() == directorySeparator) text.remove_prefix(1);
    return SplitAt(text, directorySeparator);
}

std::string BasePath::GetFilename() const {
    const std::size_t last = pathString.rfind(directorySeparator);
    return last == std::string::npos ? pathString : pathString.substr(last + 1);
}

std::string BasePath::GetFilenameMinusExtension() const {
    std::string name = GetFilename();
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.resize(dot);
    return name;
}

std::string BasePath::GetExtension() const {
    const std::string name = GetFilename();
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

bool BasePath::Hidden() const {
    const std::string name = GetFilename();
    if (name.empty()) throw Engine::InvalidOperationException("File name is empty");
    return name.front() == '.';
}

bool BasePath::IsSubPath(const BasePath& parentPath) const {
    const std::vector<std::string> own = Split();
    const std::vector<std::string> parent = parentPath.Split();
    if (parent.size() >= own.size()) return false;
    for (std::size_t i = 0; i < parent.size(); ++i)
        if (ToLower(parent[i]) != ToLower(own[i])) return false;
    return true;
}

RelativePath BasePath::GetRelativePath(const BasePath& subPath) const {
    if (!subPath.IsSubPath(*this))
        throw Engine::InvalidOperationException("SubPath: " + subPath.pathString + ": is not a sub-path of: " + pathString);
    const std::vector<std::string> segments = subPath.Split();
    const auto skipped = static_cast<std::ptrdiff_t>(Split().size());
    return RelativePath(std::vector<std::string>(segments.begin() + skipped, segments.end()));
}

bool BasePath::Equals(const BasePath& other) const {
    if (typeid(*this) != typeid(other))
        throw Engine::ArgumentException("Cannot test whether paths are equal because they're of different types.");
    return ToLower(pathString) == ToLower(other.pathString);
}

bool BasePath::Equals(const Engine::Value& other) const {
    if (other.IsNull() || !other.Is<std::shared_ptr<BasePath>>()) return false;
    return Equals(*other.As<std::shared_ptr<BasePath>>());
}

int BasePath::CompareTo(const Engine::Value& otherObject) const {
    if (otherObject.IsNull()) throw Engine::ArgumentNullException("otherObject");
    if (!otherObject.Is<std::shared_ptr<BasePath>>())
        throw Engine::ArgumentException("Cannot compare path of type: " + GetType().FullName() +
                                        ": with path of type: " + otherObject.GetType()->FullName());
    return CompareTo(*otherObject.As<std::shared_ptr<BasePath>>());
}

int BasePath::CompareTo(const BasePath& other) const {
    if (typeid(*this) != typeid(other))
        throw Engine::ArgumentException("Cannot compare path of type: " + GetType().FullName() +
                                        ": with path of type: " + other.GetType().FullName());
    const int order = ToLower(pathString).compare(ToLower(other.pathString));
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

std::int32_t BasePath::GetHashCode() const {
    // FNV-1a over the lower-cased text: stable across runs and platforms.
    std::uint32_t hash = 2166136261u;
    for (const char c : ToLower(pathString)) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

std::string BasePath::ToString() const { return "[" + GetType().FullName() + ": " + pathString + "]"; }

std::string BasePath::ValidateAndFixupPathString(std::string pathStringToFix) const {
    if (HasInvalidPathCharacter(pathStringToFix))
        throw Engine::ArgumentException("Path '" + pathStringToFix + "' has invalid path-characters.");
    switch (directorySeparator) {
    case WindowsDirectorySeparator:
        for (char& c : pathStringToFix)
            if (c == LinuxDirectorySeparator) c = WindowsDirectorySeparator;
        return pathStringToFix;
    case LinuxDirectorySeparator:
        for (char& c : pathStringToFix)
            if (c == WindowsDirectorySeparator) c = LinuxDirectorySeparator;
        return pathStringToFix;
    default:
        throw Engine::ArgumentException("Invalid directory separator '" + std::string(1, directorySeparator) +
                                        "' specified for path-type " + GetType().FullName());
    }
}

std::string BasePath::AppendedText(const BasePath& pathToAppend) const {
    const std::string& appended = pathToAppend.pathString;
    // The appended part stays inside this path: not absolute, and never above its own start.
    if (!appended.empty() && IsSeparator(appended.front()))
        throw Engine::ArgumentException("Cannot append '" + appended + "' to '" + pathString + "': the appended path is absolute.",
                                        "pathToAppend");
    int depth = 0;
    std::size_t start = 0;
    while (start <= appended.size()) {
        std::size_t end = start;
        while (end < appended.size() && !IsSeparator(appended[end])) ++end;
        const std::string_view segment = std::string_view(appended).substr(start, end - start);
        if (segment == "..") {
            if (--depth < 0)
                throw Engine::ArgumentException("Cannot append '" + appended + "' to '" + pathString + "': it leads out of that folder.",
                                                "pathToAppend");
        } else if (!segment.empty() && segment != ".") {
            ++depth;
        }
        start = end + 1;
    }

    if (pathString.empty() || pathString == ".") return appended;
    if (appended.empty() || appended == ".") return pathString;
    return pathString + directorySeparator + appended;
}

std::string BasePath::TemporaryText() const {
    std::random_device seed;
    std::mt19937 generator(seed());
    std::uniform_int_distribution<std::int32_t> number(0, INT32_MAX);
    return pathString + "." + Engine::Text::ToString(number(generator));
}

std::string BasePath::DirectoryText() const {
    const std::size_t last = pathString.rfind(directorySeparator);
    return last == std::string::npos ? std::string() : pathString.substr(0, last);
}

void BasePath::Reflect(Engine::TypeBuilder<BasePath>& builder) {
    builder.Abstract();
    builder.With<SerialiseOptInAttribute>();
    // A property rather than a field, so text read from JSON passes the class's validation again.
    builder
        .Property<std::string>(
            "pathString", [](const BasePath& path) { return path.pathString; },
            [](BasePath& path, std::string text) { path.Initialise(std::move(text)); })
        .Protected()
        .With<SerialiseIncludeAttribute>();
}

} // namespace Kestrune
