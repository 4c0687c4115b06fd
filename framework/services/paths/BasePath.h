#pragma once
// Typed paths. A path is a small immutable value of a path class that fixes its directory
// separator and validates and normalises its text on construction; no path object exists after a
// failed construction. The classes:
//   BasePath                      the queries, equality, order and text form of every path
//   BaseAbsolutePath<TPath>       absolute paths in the platform's separator; refuses empty text
//   BaseRelativePath<>            relative paths (BaseRelativePath<TPath> adds the operations)
//   SystemPath                    absolute file-system paths, always the full path
//   RelativePath, EnginePath      relative paths and engine asset paths, with '/'
//   ResourcesPath                 asset paths inside a resources folder, with their load name
// Paths of different classes cannot be compared: equality and order between them throw.
//
// Validation runs in the constructor of the most derived class (C++ does not dispatch virtual
// calls to a derived class from a base constructor), through the class's own
// ValidateAndFixupPathString.
//
// Appending keeps a path inside its base: the appended part must be relative and must not climb
// above its own start with "..". A part that does is refused with an ArgumentException naming it,
// so a file name or folder taken from outside input cannot reach other folders.
//
// JSON holds the text only, as the member "pathString"; reading it back validates it again.
// Letter case is folded for ASCII letters only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"

namespace Engine {
class Value;
} // namespace Engine

namespace Kestrune {

class RelativePath;

/// Base of every typed path (see the top of this header).
class BasePath : public Engine::Reflected {
    ENGINE_REFLECTED(BasePath, Engine::Reflected)

public:
    /// '/'.
    static constexpr char LinuxDirectorySeparator = '/';
    /// '\\'.
    static constexpr char WindowsDirectorySeparator = '\\';

    /// How code outside the path classes reads a path's text.
    class Manipulator {
    public:
        Manipulator() = delete;
        /// The path's text.
        static std::string GetAsString(const BasePath& path) { return path.pathString; }
    };

    /// The separator of this path, fixed at construction.
    char DirectorySeparator() const { return directorySeparator; }

    /// The text without one leading separator, split at every separator (empty segments stay).
    std::vector<std::string> Split() const;
    /// The text after the last separator, or the whole text when there is none.
    std::string GetFilename() const;
    /// The file name up to its last '.', or the whole file name when it has none.
    std::string GetFilenameMinusExtension() const;
    /// The file name after its last '.', without the dot; empty when it has none.
    std::string GetExtension() const;
    /// Whether the file name begins with '.'; InvalidOperationException("File name is empty").
    bool Hidden() const;

    /// Whether this path lies below `parentPath`: it has more segments and begins with all of the
    /// parent's, compared lower-cased. Classes are not compared.
    bool IsSubPath(const BasePath& parentPath) const;
    /// The segments of `subPath` below this path; InvalidOperationException when it is not a sub-path.
    RelativePath GetRelativePath(const BasePath& subPath) const;

    /// Equal lower-cased texts; ArgumentException when the classes differ.
    virtual bool Equals(const BasePath& other) const;
    /// The order of the lower-cased texts; ArgumentException when the other is not a path of this
    /// class, ArgumentNullException for null.
    virtual int CompareTo(const Engine::Value& otherObject) const;
    /// The order of the lower-cased texts; ArgumentException when the classes differ.
    int CompareTo(const BasePath& other) const;
    /// False for null and for values that are not paths; otherwise Equals of the path.
    bool Equals(const Engine::Value& other) const;
    /// The hash of the lower-cased text, so equal paths hash alike whatever their letter case.
    std::int32_t GetHashCode() const;
    /// "[" + the class's full name + ": " + the text + "]".
    std::string ToString() const override;

    friend bool operator==(const BasePath& lhs, const BasePath& rhs) { return lhs.Equals(rhs); }
    friend bool operator<(const BasePath& lhs, const BasePath& rhs) { return lhs.CompareTo(rhs) < 0; }

protected:
    explicit BasePath(char separator) : directorySeparator(separator) {}
    BasePath(const BasePath&) = default;
    BasePath(BasePath&&) noexcept = default;
    BasePath& operator=(const BasePath&) = default;
    BasePath& operator=(BasePath&&) noexcept = default;

    /// Refuses characters the platform forbids in paths and converts the separators to this
    /// path's; an override adds its class's rules and calls it.
    virtual std::string ValidateAndFixupPathString(std::string pathStringToFix) const;

    /// Sets the text through the class's validation; the most derived constructor calls it.
    void Initialise(std::string text) { pathString = ValidateAndFixupPathString(std::move(text)); }

    /// The text of this path with `pathToAppend` appended, refusing a part that is absolute or
    /// climbs above its start.
    std::string AppendedText(const BasePath& pathToAppend) const;
    /// The text followed by "." and a random non-negative 32-bit number.
    std::string TemporaryText() const;
    /// The text before the last separator, or empty text when there is none.
    std::string DirectoryText() const;

    /// The validated path text.
    std::string pathString;

private:
    template <typename>
    friend class Engine::TypeBuilder;
    static void Reflect(Engine::TypeBuilder<BasePath>& builder);

    char directorySeparator;
};

} // namespace Kestrune
