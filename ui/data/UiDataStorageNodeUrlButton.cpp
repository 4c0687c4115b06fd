/*
 * Builds a link button's label and handles its press. FormattedText takes the display text,
 * collects the names in braces and replaces the two it knows, asking Title for one of them; the
 * URL is the fallback throughout. OnPressed works independently of the label.
 */
#include "ui/data/UiDataStorageNodeUrlButton.h"

#include <exception>
#include <optional>
#include <vector>

#include "engine/lang/Registry.h"
#include "engine/platform/UrlLauncher.h"

namespace Kestrune::Ui {

namespace {

/// The assigned text of a localised text node; none when it is missing or gives no text.
std::optional<std::string> AssignedTextOf(const Engine::Ref<UiDataStorageNodeLocalisationValue>& node) {
    UiDataStorageNodeLocalisationValue* text = node.TryGet();
    // An assigned but empty text still counts as a value here: Title returns it as it is, while
    // FormattedText turns to the URL.
    if (text == nullptr || !text->Assigned()) return std::nullopt;
    return text->AssignedText();
}

void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    // The search resumes behind the inserted value, so a value that itself contains the
    // placeholder cannot cause an endless loop.
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

/// The names in curly braces, in order, as a lazy match of "{" anything but a line break "}" finds them.
std::vector<std::string> Placeholders(const std::string& text) {
    std::vector<std::string> names;
    std::size_t from = 0;
    while (true) {
        const std::size_t open = text.find('{', from);
        if (open == std::string::npos) break;
        const std::size_t end = text.find_first_of("}\n", open + 1);
        // With neither a closing brace nor a line break ahead, no later opening brace can be
        // closed either.
        if (end == std::string::npos) break;
        if (text[end] == '\n') {
            // A line break voids just this opening brace; one further on may still match.
            from = open + 1;
            continue;
        }
        // An inner opening brace becomes part of the name: "{a{url}" yields "a{url", which matches
        // no known placeholder.
        names.push_back(text.substr(open + 1, end - open - 1));
        from = end + 1;
    }
    return names;
}

} // namespace

std::string UiDataStorageNodeUrlButton::Title() const {
    if (std::optional<std::string> title = AssignedTextOf(titleText)) return *title;
    return url;
}

std::string UiDataStorageNodeUrlButton::FormattedText() const {
    try {
        const std::optional<std::string> display = AssignedTextOf(displayText);
        if (!display || display->empty()) return url;
        std::string text = *display;
        // Names come from the unmodified display text, and an unknown one such as "{user}" stays
        // in the label as written.
        for (const std::string& name : Placeholders(*display)) {
            if (name == "url")
                ReplaceAll(text, "{url}", url);
            else if (name == "title")
                ReplaceAll(text, "{title}", Title());
        }
        return text;
    } catch (const std::exception&) {
        return url;
    }
}

void UiDataStorageNodeUrlButton::OnPressed(PointerData) {
    if (pressedAction) pressedAction.Raise();
    if (pressedActionShared) pressedActionShared.Raise(Engine::Ref<UiDataStorageNodeUrlButton>(this));
    if (pressedActionWithData) pressedActionWithData.Raise(url);
    // Comes last, so an exception from a subscriber leaves the link unopened, and a subscriber
    // that changes url changes what opens.
    if (openUrl) Engine::UrlLauncher::OpenURL(url);
}

void UiDataStorageNodeUrlButton::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNodeInteractable::RemapReferences(map);
    map.TryRemap(displayText);
}

void UiDataStorageNodeUrlButton::Reflect(Engine::TypeBuilder<UiDataStorageNodeUrlButton>& builder) {
    builder.Field("displayText", &UiDataStorageNodeUrlButton::displayText);
    builder.Field("titleText", &UiDataStorageNodeUrlButton::titleText);
    builder.Field("openUrl", &UiDataStorageNodeUrlButton::openUrl);
    builder.Field("url", &UiDataStorageNodeUrlButton::url);
}

} // namespace Kestrune::Ui
