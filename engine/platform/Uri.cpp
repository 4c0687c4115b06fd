/*
 * Splits an absolute URI at its delimiters and joins the parts again without changing a character.
 * The parsing constructor takes the scheme first, then cuts the fragment and the query off the
 * end, then the authority off the front; what remains is the path. UriBuilder starts from the
 * parts of a Uri, may replace the query, and passes them to the constructor that takes parts
 * without parsing them.
 */
#include "engine/platform/Uri.h"

#include <cctype>
#include <utility>

#include "engine/lang/Exception.h"

namespace Engine {

namespace {

bool IsScheme(std::string_view text) {
    // The cast matters: isalpha is undefined for a negative char, which a non-ASCII byte can be.
    if (text.empty() || std::isalpha(static_cast<unsigned char>(text[0])) == 0) return false;
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) == 0 && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

// "a=1" with '?' becomes "?a=1" and "?a=1" stays. Empty text gets no mark, so a missing query
// leaves no lone "?" in the joined text.
std::string WithMark(std::string text, char mark) {
    if (text.empty() || text[0] == mark) return text;
    std::string marked(1, mark);
    marked += text;
    return marked;
}

} // namespace

Uri::Uri(std::string_view text) {
    const std::size_t colon = text.find(':');
    // The first colon must end a valid scheme: "a/b:c" is refused because of its slash, ":x"
    // because the scheme is empty.
    if (colon == std::string_view::npos || !IsScheme(text.substr(0, colon)))
        throw FormatException("Invalid URI: The format of the URI could not be determined.");
    scheme_ = std::string(text.substr(0, colon));
    std::string_view rest = text.substr(colon + 1);
    // The fragment goes before the query is sought, since a "?" after "#" belongs to the fragment:
    // "s:p#a?b" has the fragment "#a?b" and no query.
    if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) {
        fragment_ = std::string(rest.substr(hash));
        rest = rest.substr(0, hash);
    }
    if (const std::size_t question = rest.find('?'); question != std::string_view::npos) {
        query_ = std::string(rest.substr(question));
        rest = rest.substr(0, question);
    }
    if (rest.starts_with("//")) {
        hasAuthority_ = true;
        rest.remove_prefix(2);
        const std::size_t slash = rest.find('/');
        authority_ = std::string(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    }
    path_ = std::string(rest);
}

Uri::Uri(std::string scheme, std::string authority, bool hasAuthority, std::string path, std::string query, std::string fragment)
    : scheme_(std::move(scheme)),
      authority_(std::move(authority)),
      hasAuthority_(hasAuthority),
      path_(std::move(path)),
      query_(WithMark(std::move(query), '?')),
      fragment_(WithMark(std::move(fragment), '#')) {}

std::string Uri::ToString() const {
    std::string text = scheme_ + ":";
    if (hasAuthority_) text += "//" + authority_;
    return text + path_ + query_ + fragment_;
}

UriBuilder::UriBuilder(const Engine::Uri& uri)
    : scheme_(uri.Scheme()),
      authority_(uri.Authority()),
      hasAuthority_(uri.HasAuthority()),
      path_(uri.AbsolutePath()),
      query_(uri.Query()),
      fragment_(uri.Fragment()) {}

UriBuilder::UriBuilder(std::string_view text) : UriBuilder(Engine::Uri(text)) {}

void UriBuilder::SetQuery(std::string_view value) { query_ = WithMark(std::string(value), '?'); }

Engine::Uri UriBuilder::Uri() const { return Engine::Uri(scheme_, authority_, hasAuthority_, path_, query_, fragment_); }

} // namespace Engine
