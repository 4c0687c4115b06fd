#pragma once
// A source that texts take a placeholder's text from: texts replace "{identifier}" with the formatted
// text of the source answering to that identifier.

#include <string>

namespace Kestrune::Ui {

/// A text substitution source (see the top of this header).
class IUiDataStorageTextSubstitution {
public:
    virtual ~IUiDataStorageTextSubstitution() = default;
    /// The placeholder name the source answers to.
    virtual std::string SubstitutionIdentifier() const = 0;
    /// Whether the source has a text.
    virtual bool Assigned() const = 0;
    /// The source's text (a localised source translates and caches it).
    virtual std::string AssignedText() = 0;
    /// `text` formatted as the source formats its own.
    virtual std::string Format(const std::string& text) = 0;
};

} // namespace Kestrune::Ui
