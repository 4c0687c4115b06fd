/*
 * Turns the string parameter of a clip's animation event into an Event for OnEvent's subscribers.
 * Trigger is the entry point and leans on ParseEvent, which tries the names before it reads a
 * number.
 */
#include "ui/data/UiArchetypeEventHandler.h"

#include <cctype>
#include <charconv>

namespace Kestrune::Ui {

namespace {

// The final test needs both strings to have ended, so "On" and "Onscreen2" both fail against
// "Onscreen". The casts matter because std::tolower is undefined for a negative char.
bool EqualsIgnoringCase(const std::string& a, const char* b) {
    std::size_t index = 0;
    for (; index < a.size() && b[index] != '\0'; ++index)
        if (std::tolower(static_cast<unsigned char>(a[index])) != std::tolower(static_cast<unsigned char>(b[index]))) return false;
    return index == a.size() && b[index] == '\0';
}

} // namespace

std::optional<UiArchetypeEventHandler::Event> UiArchetypeEventHandler::ParseEvent(const std::string& parameter) {
    if (EqualsIgnoringCase(parameter, "Onscreen")) return Event::Onscreen;
    if (EqualsIgnoringCase(parameter, "Offscreen")) return Event::Offscreen;
    // A number counts only when it is one of the members.
    std::int32_t number = 0;
    const char* begin = parameter.data();
    const char* end = begin + parameter.size();
    const auto [stop, error] = std::from_chars(begin, end, number);
    // from_chars stops at the first character it cannot use, so "1x" parses as 1 but leaves stop
    // short of end and is refused.
    if (error != std::errc() || stop != end || parameter.empty()) return std::nullopt;
    if (number == 0) return Event::Onscreen;
    if (number == 1) return Event::Offscreen;
    return std::nullopt;
}

void UiArchetypeEventHandler::Trigger(Engine::AnimationEvent animationEvent) {
    if (OnEvent)
        if (const std::optional<Event> parsed = ParseEvent(animationEvent.stringParameter)) OnEvent.Raise(*parsed);
    if (OnAnimationEvent) OnAnimationEvent.Raise(animationEvent);
}

} // namespace Kestrune::Ui
