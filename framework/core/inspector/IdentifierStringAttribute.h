#pragma once
// Restricts a text field to an identifier's characters. Regex matches any single character that is
// not allowed. The boolean form builds "[^" + "a-zA-Z" + "0-9" + " " + "_" + "~" + "-" + "]" from the
// kinds allowed, in that order, so a hyphen stands last and is literal; allowing nothing leaves an
// empty class, which is refused.

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/inspector/LabelAttribute.h"

namespace Kestrune {

/// See the top of this header.
class IdentifierStringAttribute final : public LabelAttribute {
    ENGINE_REFLECTED(IdentifierStringAttribute, LabelAttribute)
    static void Reflect(::Engine::TypeBuilder<IdentifierStringAttribute>& builder);

public:
    /// The expression as given; ArgumentException when it is not a valid expression.
    explicit IdentifierStringAttribute(const std::string& regex, std::string label = {});
    // Text literals take these, not the boolean form (a pointer converts to bool).
    explicit IdentifierStringAttribute(const char* regex, std::string label = {}) : IdentifierStringAttribute(std::string(regex), std::move(label)) {}
    IdentifierStringAttribute(const char* regex, const char* label) : IdentifierStringAttribute(std::string(regex), std::string(label)) {}
    explicit IdentifierStringAttribute(bool allowLetter = true, bool allowDigit = true, bool allowHypen = true, bool allowUnderscore = true,
                                       bool allowSpace = false, bool allowTilde = false, std::string label = {});

    /// The expression's text.
    const std::string& Pattern() const { return pattern; }
    /// Whether the text holds a character that is not allowed.
    bool IsMatch(std::string_view text) const;

    /// The compiled expression (kept out of the header: the regular-expression library is heavy).
    struct Expression;
    std::shared_ptr<const Expression> Regex;

private:
    static std::string Build(bool allowLetter, bool allowDigit, bool allowHypen, bool allowUnderscore, bool allowSpace, bool allowTilde);
    static std::shared_ptr<const Expression> Compile(const std::string& expression);

    std::string pattern;
};

} // namespace Kestrune
