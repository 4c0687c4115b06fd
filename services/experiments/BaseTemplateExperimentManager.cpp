/*
 * Creates the experiment variables with their authored defaults and applies remote variant texts
 * to them. Initialise reads the defaults from the runtime configuration, creates the built-in
 * variables, then the game's own, and only then runs the base manager. Variables are found by id
 * in variableMap, the state shared by the methods that set, clear and list them.
 * SetExperimentVariant passes a text to its variable, which takes it or refuses it; a refusal is
 * logged without repeating the same text, and analytics is told in both cases. The parsers work on
 * a local value first, so a refused text leaves the old value standing.
 */
#include "services/experiments/BaseTemplateExperimentManager.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/lang/Text.h"
#include "engine/log/Logger.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "services/configuration/RuntimeConfiguration.h"
#include "services/configuration/TemplateExperimentDefaults.h"
#include "template/idle/BaseTemplateInitialiser.h"

namespace Template {

namespace {

// A fixed set instead of std::isspace, which depends on the locale and is undefined for negative
// char values.
bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Narrows the view without copying, so the result is valid only as long as the caller's text. Text
// made up of white space alone comes back empty.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

/// The whole of `text` (white space around it allowed, one leading '+' or '-') as a number of type
/// T; none for anything else, for a value out of T's range, and for infinities and NaN.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        // from_chars accepts a leading '-' but no '+', so the plus is dropped here. "+5" reads as
        // 5, while "+-5" is refused; without the check below it would pass as -5.
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    T value{};
    std::from_chars_result result{};
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars reads the C locale's form on every device; it also takes "inf" and "nan",
        // which are no tuning values.
        const char first = text.front() == '-' && text.size() > 1 ? text[1] : text.front();
        // Looks at the first character after a minus sign: "-.5" shows '.' and goes on, "-inf"
        // shows 'i' and is refused, and a lone "-" shows itself and is refused.
        if (!(first >= '0' && first <= '9') && first != '.') return std::nullopt;
        result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    } else {
        result = std::from_chars(text.data(), text.data() + text.size(), value);
    }
    // from_chars stops quietly at the first character it cannot use, so the end has to be checked
    // as well as the error. "12px" stops at 'p' and is refused, as is "1.5" read as an integer;
    // "2147483648" is out of range for std::int32_t.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

/// A remote text for the log: at most 64 characters, control characters as '?'.
std::string Printable(const std::string& text) {
    // Cuts the text before the loop, so a very long remote value costs no more than 64 characters
    // of work. The cast to unsigned char keeps bytes from 0x80 up, such as those of UTF-8 letters,
    // from counting as control characters where char is signed.
    constexpr std::size_t kShown = 64;
    std::string shown = text.substr(0, kShown);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    if (text.size() > kShown) shown += "...";
    return shown;
}

} // namespace

// ---- Variables ----

const std::set<std::string>& BaseTemplateExperimentManager::BooleanVariable::TrueValues() {
    // Built on the first call, so it does not depend on the order in which static objects are set
    // up. Entries have to be lower case, because TryConvertFromString lowers the text before the
    // look-up.
    static const std::set<std::string> values{"true", "1", "yes", "on"};
    return values;
}

const std::set<std::string>& BaseTemplateExperimentManager::BooleanVariable::FalseValues() {
    static const std::set<std::string> values{"false", "0", "no", "off"};
    return values;
}

// Case does not matter, but white space is not trimmed: "Yes" gives true, " yes" is refused. When
// the result is false, value is left untouched, so "no such word" and "the word for false" stay
// apart.
bool BaseTemplateExperimentManager::BooleanVariable::TryConvertFromString(const std::string& text, bool& value) {
    std::string lower = text;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (TrueValues().contains(lower)) {
        value = true;
        return true;
    }
    if (FalseValues().contains(lower)) {
        value = false;
        return true;
    }
    return false;
}

bool BaseTemplateExperimentManager::BooleanVariable::SetValue(const std::string& text) {
    bool parsed = false;
    if (!TryConvertFromString(text, parsed)) return false;
    value_ = parsed;
    return true;
}

// White space and a leading plus are allowed: " +7 " stores 7. A fraction or an overflowing number
// is refused instead of being rounded or clamped.
bool BaseTemplateExperimentManager::IntegerVariable::SetValue(const std::string& text) {
    const std::optional<std::int32_t> parsed = ParseNumber<std::int32_t>(text);
    if (!parsed) return false;
    value_ = *parsed;
    return true;
}

std::string BaseTemplateExperimentManager::DoubleVariable::StringValue() const { return Engine::Text::ToString(value_); }

bool BaseTemplateExperimentManager::DoubleVariable::SetValue(const std::string& text) {
    const std::optional<double> parsed = ParseNumber<double>(text);
    if (!parsed) return false;
    value_ = *parsed;
    return true;
}

// Matches the whole text, with '?' for exactly one character and '*' for any run, including none.
// It works without recursion by remembering only the latest star: pattern "us*y" on "usday"
// matches "us", notes the star, lets it take 'd' and then 'a', and matches 'y' at the end. Letters
// are compared with their case, and an empty pattern matches only an empty text.
bool BaseTemplateExperimentManager::WildcardVariable::Match(std::string_view pattern, std::string_view text) {
    std::size_t p = 0;
    std::size_t t = 0;
    std::size_t star = std::string_view::npos;
    std::size_t resume = 0;
    while (t < text.size()) {
        // The test against '*' sends a star in the pattern to the next branch even when the text
        // holds a star at the same place; taken as a literal, it would stand for that one
        // character only.
        if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && pattern[p] == text[t]))) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // Let the star match nothing for now; on a mismatch it takes one more character.
            star = p++;
            resume = t;
        } else if (star != std::string_view::npos) {
            // Goes back to just after the star and gives it one more character. Since resume grows
            // on every retry, the loop ends.
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The text is used up, so only stars, which may match nothing, can be left over: "us*" matches
    // "us", but "us?" does not.
    return p == pattern.size();
}

void BaseTemplateExperimentManager::WildcardVariable::UpdateRegex() {
    // No pattern is kept for an empty value, so that Compare answers false for every text. Match
    // alone would accept an empty text against an empty pattern.
    if (value_.empty()) regex.reset();
    else regex = value_;
}

bool BaseTemplateExperimentManager::WildcardVariable::Compare(const std::string& text) const {
    const bool result = regex.has_value() && Match(*regex, text);
    Log("Compare: " + text + ": Value: " + value_ + ": Match: " + (result ? "True" : "False"));
    return result;
}

// Reads two numbers with exactly one comma between them, and drops parentheses wherever they
// stand. "(1.5, 2)" becomes "1.5, 2", splits at the comma and gives x 1.5 and y 2, as ParseNumber
// trims the blank. "1,5,2" has a second comma and is refused, and so is a missing half such as
// "3,".
bool BaseTemplateExperimentManager::Vector2Variable::ConvertStringToVector2(const std::string& text, Engine::Vector2& value) {
    std::string bare;
    for (char c : text)
        if (c != '(' && c != ')') bare += c;
    const std::size_t comma = bare.find(',');
    if (comma == std::string::npos || bare.find(',', comma + 1) != std::string::npos) return false;
    const std::optional<float> x = ParseNumber<float>(std::string_view(bare).substr(0, comma));
    const std::optional<float> y = ParseNumber<float>(std::string_view(bare).substr(comma + 1));
    if (!x || !y) return false;
    value = Engine::Vector2(*x, *y);
    return true;
}

// Writes the bracketed pair with a comma, the layout ConvertStringToVector2 takes apart.
std::string BaseTemplateExperimentManager::Vector2Variable::StringValue() const {
    return "(" + Engine::Text::ToString(value_.x) + ", " + Engine::Text::ToString(value_.y) + ")";
}

bool BaseTemplateExperimentManager::Vector2Variable::SetValue(const std::string& text) {
    Engine::Vector2 parsed;
    if (!ConvertStringToVector2(text, parsed)) return false;
    value_ = parsed;
    return true;
}

// An empty text is refused before TryParse sees it, and the result goes to a local, so value_
// changes only on success.
bool BaseTemplateExperimentManager::VersionNumberVariable::SetValue(const std::string& text) {
    Kestrune::VersionNumber parsed;
    if (text.empty() || !Kestrune::VersionNumber::TryParse(text, parsed)) return false;
    value_ = parsed;
    return true;
}

// ---- The manager ----

void BaseTemplateExperimentManager::OnInitialise() {
    // Register throws on an id that is already present, so variables left from an earlier
    // initialisation would make CreateVariables fail.
    variableMap.clear();
    ExperimentManager::OnInitialise();
}

// Needs an initialiser that already has its runtime configuration, and throws otherwise, before
// any variable is created. The built-in variables come first, so a custom one cannot take their
// ids without an exception. The base manager runs last, when the map is complete; a variant for an
// id not yet in the map would be ignored by SetExperimentVariant.
void BaseTemplateExperimentManager::Initialise(const Engine::Action<>& createCustomVariables) {
    const Engine::Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser();
    const Engine::Ref<RuntimeConfiguration> configuration = initialiser ? initialiser->RuntimeConfiguration() : nullptr;
    if (!configuration || !configuration->experimentDefaults)
        throw Engine::InvalidOperationException(
            "The experiment variables take their defaults from the runtime configuration's experimentDefaults, and the "
            "initialiser has no runtime configuration");
    CreateVariables(*configuration->experimentDefaults);
    if (createCustomVariables) createCustomVariables();
    ExperimentManager::Initialise();
}

// The quoted keys are the ids under which SetExperimentVariant looks up remote values. Changing
// one here alone makes variants sent under the old id go unnoticed, as unknown ids are skipped
// without a message.
void BaseTemplateExperimentManager::CreateVariables(const TemplateExperimentDefaults& defaults) {
    advertsDisabled = CreateBooleanVariable("ads_disab", defaults.advertsDisabled);
    bannersEnabled = CreateBooleanVariable("bann_enab", defaults.bannersEnabled);
    interstitialsEnabled = CreateBooleanVariable("inter_enab", defaults.interstitialsEnabled);
    rewardedVideosEnabled = CreateBooleanVariable("rvs_enab", defaults.rewardedVideosEnabled);
    bypassRewardedVideos = CreateBooleanVariable("rvs_bypassed", defaults.bypassRewardedVideos);
    advertInterval = CreateDoubleVariable("ad_interval", defaults.advertInterval);
    advertBlockTime = CreateDoubleVariable("ad_blktme", defaults.advertBlockTime);
    firstSessionAdvertBlockTime = CreateDoubleVariable("ad_blktme_1", defaults.firstSessionAdvertBlockTime);
    // Stands in for missing segment defaults. It is static so that the reference below stays
    // valid, and its empty patterns exclude no segment.
    static const TemplateExperimentDefaults::SegmentDefaults kNoSegments;
    const TemplateExperimentDefaults::SegmentDefaults& segments = defaults.segmentDefaults ? *defaults.segmentDefaults : kNoSegments;
    interstitalsDisabledSegment = CreateWildcardVariable("no_inter_seg", segments.interstitialsDisabledSegment);
    bannersDisabledSegment = CreateWildcardVariable("no_bann_seg", segments.bannersDisabledSegment);
    rewardedVideoDisabledSegment = CreateWildcardVariable("no_rvs_seg", segments.rewardedVideosDisabledSegment);
    rewardedVideoBypassedSegment = CreateWildcardVariable("byp_rvs_seg", segments.rewardedVideosBypassedSegment);
}

std::set<std::string> BaseTemplateExperimentManager::ExperimentSet() const {
    std::set<std::string> identifiers;
    for (const auto& [id, variable] : variableMap) identifiers.insert(id);
    return identifiers;
}

// An id without a variable is dropped at once, with neither a warning nor an analytics entry.
void BaseTemplateExperimentManager::SetExperimentVariant(const std::string& experiment, const std::string& variant) {
    const auto found = variableMap.find(experiment);
    if (found == variableMap.end()) return;
    // Accepting a value forgets the last refusal, so the same bad text is logged again if it
    // returns later.
    if (found->second->Set(variant)) refusedVariantMap.erase(experiment);
    else LogRefused(experiment, variant);
    // Analytics gets the variant as received, even when the variable refused it. Without an
    // analytics manager this step is skipped.
    if (const Engine::Ref<Template::TemplateAnalyticsManager> analytics = TemplateAnalyticsManager())
        analytics->LogExperiment(experiment, variant);
}

// Unknown ids are ignored. The refusal record is kept, so a bad text already logged does not warn
// again merely because the variable was cleared.
void BaseTemplateExperimentManager::ClearExperimentVariant(const std::string& experiment) {
    const auto found = variableMap.find(experiment);
    if (found != variableMap.end()) found->second->Clear();
}

// Warns once per run of the same refused text. "abc" twice gives one warning, and "abd" after it
// gives another; a return to "abc" warns again, because only the last text is remembered. The
// experiment has to be in variableMap, which the caller has already checked, as the message reads
// its current value through at().
void BaseTemplateExperimentManager::LogRefused(const std::string& experiment, const std::string& variant) {
    const auto [entry, added] = refusedVariantMap.try_emplace(experiment, variant);
    if (!added) {
        if (entry->second == variant) return;
        entry->second = variant;
    }
    Engine::Logger::Default().Log(Engine::LogType::Warning, LogCategory,
                                  "The remote value of experiment variable " + experiment + " was refused; it keeps the value " +
                                      Printable(variableMap.at(experiment)->StringValue()) + ": \"" + Printable(variant) + "\"",
                                  this);
}

Engine::Ref<Kestrune::Analytics::AnalyticsManager> BaseTemplateExperimentManager::AnalyticsManager() const {
    return TemplateAnalyticsManager();
}

// Looked up anew on each call instead of being stored; the result is empty without an initialiser,
// so callers have to test it.
Engine::Ref<TemplateAnalyticsManager> BaseTemplateExperimentManager::TemplateAnalyticsManager() const {
    const Engine::Ref<Kestrune::Initialiser> initialiser = Initialiser();
    if (!initialiser) return nullptr;
    // The class name is qualified because this method hides it inside the manager.
    return initialiser->GetManagerOfType(typeid(Template::TemplateAnalyticsManager)).As<Template::TemplateAnalyticsManager>();
}

Engine::Ref<BaseTemplateInitialiser> BaseTemplateExperimentManager::TemplateInitialiser() const {
    return Initialiser().As<BaseTemplateInitialiser>();
}

Engine::Ref<Kestrune::SaveGameManager> BaseTemplateExperimentManager::SaveGameManager() const {
    const Engine::Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser();
    return initialiser ? initialiser->SaveGameManager() : nullptr;
}

// Ids are unique: a second variable with the same id throws, and the first one stays in the map.
void BaseTemplateExperimentManager::Register(const std::string& id, std::shared_ptr<IVariable<>> variable) {
    if (!variableMap.try_emplace(id, std::move(variable)).second)
        throw Engine::ArgumentException("An item with the same key has already been added. Key: " + id);
}

// The Create methods differ in the class they give to Make, and that class decides how a remote
// text is read, so the same text "1" becomes true here and the number 1 in CreateIntegerVariable.
std::shared_ptr<BaseTemplateExperimentManager::IVariable<bool>>
BaseTemplateExperimentManager::CreateBooleanVariable(const std::string& key, bool defaultValue, bool useStoredValue) {
    return Make<BooleanVariable>(key, defaultValue, useStoredValue);
}

std::shared_ptr<BaseTemplateExperimentManager::IVariable<std::int32_t>>
BaseTemplateExperimentManager::CreateIntegerVariable(const std::string& key, std::int32_t defaultValue, bool useStoredValue) {
    return Make<IntegerVariable>(key, defaultValue, useStoredValue);
}

std::shared_ptr<BaseTemplateExperimentManager::IVariable<double>>
BaseTemplateExperimentManager::CreateDoubleVariable(const std::string& key, double defaultValue, bool useStoredValue) {
    return Make<DoubleVariable>(key, defaultValue, useStoredValue);
}

std::shared_ptr<BaseTemplateExperimentManager::IVariable<std::string>>
BaseTemplateExperimentManager::CreateStringVariable(const std::string& key, const std::string& defaultValue, bool useStoredValue) {
    return Make<StringVariable>(key, defaultValue, useStoredValue);
}

// Returns the same interface type as CreateStringVariable, but the object behind it treats its
// text as a pattern, with '*' and '?' as wildcards.
std::shared_ptr<BaseTemplateExperimentManager::IVariable<std::string>>
BaseTemplateExperimentManager::CreateWildcardVariable(const std::string& key, const std::string& defaultValue, bool useStoredValue) {
    return Make<WildcardVariable>(key, defaultValue, useStoredValue);
}

std::shared_ptr<BaseTemplateExperimentManager::IVariable<Engine::Vector2>>
BaseTemplateExperimentManager::CreateVector2Variable(const std::string& key, Engine::Vector2 defaultValue, bool useStoredValue) {
    return Make<Vector2Variable>(key, defaultValue, useStoredValue);
}

std::shared_ptr<BaseTemplateExperimentManager::IVariable<Kestrune::VersionNumber>>
BaseTemplateExperimentManager::CreateVersionNumberVariable(const std::string& key, const Kestrune::VersionNumber& defaultValue,
                                                           bool useStoredValue) {
    return Make<VersionNumberVariable>(key, defaultValue, useStoredValue);
}

} // namespace Template
