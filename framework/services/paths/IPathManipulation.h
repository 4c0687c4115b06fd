#pragma once

#include <string>

namespace Kestrune {

template <typename TPath>
class BaseRelativePath;

/// The operations that keep a path's class.
template <typename TPath>
class IPathManipulation {
public:
    virtual ~IPathManipulation() = default;

    /// A new path of the class with the relative path appended.
    virtual TPath Append(const BaseRelativePath<void>& pathToAppend) const = 0;
    /// Append of a RelativePath made from the text.
    virtual TPath AppendRelativePath(const std::string& pathStringToAppend) const = 0;
    /// A new path of the class: the text followed by "." and a random non-negative number.
    virtual TPath CreateTemporary() const = 0;
    /// A new path of the class from the text before the last separator.
    virtual TPath GetDirectory() const = 0;
};

} // namespace Kestrune
