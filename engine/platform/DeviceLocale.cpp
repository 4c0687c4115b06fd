/*
 * Answers the default-locale query from the environment, from a scripted locale or with a failure,
 * as the shared state selects. The three setters go through Answer; GetDefault counts the query,
 * picks the source and throws when it yields no locale. Parse works on its text alone and touches
 * no shared state.
 */
#include "engine/platform/DeviceLocale.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/platform/StandInState.h"

namespace Engine {

namespace {

enum class Source { Environment, Scripted, Failing };

struct State {
    Source source = Source::Environment;
    std::optional<DeviceLocale> scripted;
    int queries = 0;
};

StandInState<State>& Shared() {
    static StandInState<State> state;
    return state;
}

/// Every change of source starts the query count afresh.
void Answer(Source source, std::optional<DeviceLocale> scripted) {
    // Replaces the whole state in one step, so no thread sees a new source with an old locale or
    // count.
    Shared().With([&](State& state) { state = State{source, std::move(scripted), 0}; });
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool AllOf(std::string_view text, bool (*test)(char)) { return std::all_of(text.begin(), text.end(), test); }

/// The first non-empty of the variables that name the messages locale, in POSIX precedence.
std::string_view EnvironmentLocaleName() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty is passed over, so an empty LC_ALL lets LANG decide. A
        // non-empty one ends the search even if Parse then refuses it.
        if (value && *value) return value;
    }
    return {};
}

} // namespace

std::optional<DeviceLocale> DeviceLocale::Parse(std::string_view localeName) {
    // The codeset and modifier say nothing about language or country.
    const std::size_t end = localeName.find_first_of(".@");
    // Without a codeset or modifier, end is npos and substr keeps the whole name. "C.UTF-8"
    // becomes "C", so the next check refuses it too.
    const std::string_view name = localeName.substr(0, end);
    if (name.empty() || name == "C" || name == "POSIX") return std::nullopt;

    const std::size_t separator = name.find('_');
    const std::string_view language = name.substr(0, separator);
    if (language.size() < 2 || language.size() > 3 || !AllOf(language, IsAsciiLetter)) return std::nullopt;
    if (separator == std::string_view::npos) return DeviceLocale(std::string(language), std::string());

    // Countries are two letters, or three digits for a UN region ("es_419").
    const std::string_view country = name.substr(separator + 1);
    const bool letters = country.size() == 2 && AllOf(country, IsAsciiLetter);
    const bool digits = country.size() == 3 && AllOf(country, IsAsciiDigit);
    // A trailing separator is refused, since "fr_" leaves a country of length 0, whereas plain
    // "fr" returned above with an empty country.
    if (!letters && !digits) return std::nullopt;
    return DeviceLocale(std::string(language), std::string(country));
}

DeviceLocale DeviceLocale::GetDefault() {
    // Takes a copy, so source and locale stay consistent after the lock is released. The query is
    // counted even when it fails below.
    const State asked = Shared().With([](State& state) {
        ++state.queries;
        return state;
    });
    // The environment is read outside the lock.
    const std::optional<DeviceLocale> answer =
        asked.source == Source::Environment ? Parse(EnvironmentLocaleName()) : asked.scripted;
    // Failing needs no branch of its own: SetFailing leaves the scripted locale empty, so it ends
    // here like a name that Parse refused.
    if (!answer) throw InvalidOperationException("The device has no default locale.");
    return *answer;
}

void DeviceLocale::SetDefault(DeviceLocale locale) { Answer(Source::Scripted, std::move(locale)); }

void DeviceLocale::SetFailing() { Answer(Source::Failing, std::nullopt); }

void DeviceLocale::UseEnvironment() { Answer(Source::Environment, std::nullopt); }

int DeviceLocale::QueryCount() { return Shared().Get(&State::queries); }

} // namespace Engine
