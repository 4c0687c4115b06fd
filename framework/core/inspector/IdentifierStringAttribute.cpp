/*
 * Builds, checks and runs a regular expression that describes the characters a text may not
 * contain. The boolean constructor turns its flags into a pattern with Build and delegates to the
 * string constructor, which compiles it once through Compile and keeps the source text beside the
 * result. IsMatch then searches with that stored expression.
 */
#include "framework/core/inspector/IdentifierStringAttribute.h"

#include "engine/lang/Exception.h"

// The library's own code trips GCC's maybe-uninitialized analysis under the sanitizers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>

namespace Kestrune {

struct IdentifierStringAttribute::Expression {
    std::regex regex;
};

// An invalid pattern throws from Compile during initialisation, so no attribute exists without a
// usable expression.
IdentifierStringAttribute::IdentifierStringAttribute(const std::string& regex, std::string label)
    : LabelAttribute(std::move(label)), Regex(Compile(regex)), pattern(regex) {}

IdentifierStringAttribute::IdentifierStringAttribute(bool allowLetter, bool allowDigit, bool allowHypen, bool allowUnderscore, bool allowSpace,
                                                     bool allowTilde, std::string label)
    : IdentifierStringAttribute(Build(allowLetter, allowDigit, allowHypen, allowUnderscore, allowSpace, allowTilde), std::move(label)) {}

std::string IdentifierStringAttribute::Build(bool allowLetter, bool allowDigit, bool allowHypen, bool allowUnderscore, bool allowSpace,
                                             bool allowTilde) {
    // The class is negated, so a match is a forbidden character. The default flags give
    // "[^a-zA-Z0-9_-]".
    std::string expression = "[^";
    if (allowLetter) expression += "a-zA-Z";
    if (allowDigit) expression += "0-9";
    if (allowSpace) expression += " ";
    if (allowUnderscore) expression += "_";
    if (allowTilde) expression += "~";
    if (allowHypen) expression += "-";
    return expression + "]";
}

std::shared_ptr<const IdentifierStringAttribute::Expression> IdentifierStringAttribute::Compile(const std::string& expression) {
    // ECMAScript reads "[]" and "[^]" as classes; the platform's parser takes the "]" as a member and
    // then finds the set unterminated.
    const std::string::size_type open = expression.find('[');
    if (open != std::string::npos) {
        // Finds the first character of the set, past a leading '^'. For "[^]", open is 0 and first
        // is 2, where the only ']' stands, so it throws with offset 3. When '[' ends the text,
        // first equals the size and the check below skips it, leaving the error to std::regex.
        const std::string::size_type first = expression[open + 1 == expression.size() ? open : open + 1] == '^' ? open + 2 : open + 1;
        if (first < expression.size() && expression[first] == ']' && expression.find(']', first + 1) == std::string::npos)
            throw Engine::ArgumentException("Invalid pattern '" + expression + "' at offset " + std::to_string(expression.size()) +
                                            ". Unterminated [] set.");
    }
    try {
        return std::make_shared<const Expression>(Expression{std::regex(expression, std::regex::ECMAScript)});
    } catch (const std::regex_error& error) {
        // Callers see one exception type for both kinds of bad pattern.
        throw Engine::ArgumentException("Invalid pattern '" + expression + "': " + error.what());
    }
}

bool IdentifierStringAttribute::IsMatch(std::string_view text) const {
    // Searches rather than matching the whole text, so one forbidden character anywhere is enough:
    // with the default flags "a b" gives true because of the space, and "a_b" gives false.
    return std::regex_search(text.begin(), text.end(), Regex->regex);
}

} // namespace Kestrune

#pragma GCC diagnostic pop
