/*
 * Holds the parts of the selector text views that turn a node into label text, together with their
 * field registration. Make wraps a text node in a value reader with the label's default as
 * fallback, and Text turns what it reads into a plain string. The views format that string and,
 * for rich text, pass it through ModeFormat before it reaches the label.
 */
#include "ui/view/UiSelectorPopulatorText.h"

#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"

namespace Kestrune::Ui {

std::unique_ptr<SelectorTextSource<UiDataStorageNodeText>::Element> SelectorTextSource<UiDataStorageNodeText>::Make(
    const Engine::Ref<UiDataStorageNodeText>& node, const std::string& defaultText) {
    using Common = UiDataStorageNodeTextCommonOf<UiDataStorageNode::LocalisationValue>;
    // The text member belongs to the node's base type, so the node is referenced as that base to
    // match the member pointer.
    return std::make_unique<Element>(Engine::Ref<Common>(node.TryGet()), &Common::text, defaultText);
}

std::string SelectorTextSource<UiDataStorageNodeText>::Text(const Element& value) {
    const Element::Held& text = value.Value();
    // The localised value may be unset, which gives an empty string for Format to work on.
    return text ? text->Value() : std::string();
}

std::unique_ptr<SelectorTextSource<UiDataStorageNodeRawText>::Element> SelectorTextSource<UiDataStorageNodeRawText>::Make(
    const Engine::Ref<UiDataStorageNodeRawText>& node, const std::string& defaultText) {
    using Common = UiDataStorageNodeTextCommonOf<UiDataStorageNode::StringValue>;
    return std::make_unique<Element>(Engine::Ref<Common>(node.TryGet()), &Common::text, defaultText);
}

namespace {

// Case conversion of the ASCII letters; other characters (UTF-8 sequences included) stay as they are.
std::string ToCase(std::string text, bool upper) {
    for (char& c : text) {
        // The letter 'd' becomes 100 - 97 + 65 = 68, which is 'D'. Bytes of multi-byte UTF-8
        // characters lie outside both ranges.
        if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        else if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

template <typename Self>
void ReflectCommon(Engine::TypeBuilder<Self>& builder) {
    builder.Field("text", &Self::text);
    builder.Field("stateList", &Self::stateList);
}

template <typename Self>
void ReflectRich(Engine::TypeBuilder<Self>& builder) {
    ReflectCommon(builder);
    builder.Field("mode", &Self::mode);
    builder.Field("editorStateIndex", &Self::editorStateIndex);
}

} // namespace

template <typename TNodeText>
std::string UiSelectorPopulatorRichTextCommon<TNodeText>::ModeFormat(const std::string& value) {
    // There is no default branch, so a value outside the enum, such as 7, leaves the switch and
    // reaches the code below.
    switch (mode) {
    case DisplayMode::AsIs:
        return value;
    case DisplayMode::UpperCase:
        return ToCase(value, true);
    case DisplayMode::LowerCase:
        return ToCase(value, false);
    }
    // Shown as it is rather than failing every frame; the authoring error is reported once.
    if (!unsupportedModeLogged) {
        unsupportedModeLogged = true;
        Engine::Debug::LogError("Unsupported display mode: " + std::to_string(static_cast<std::int32_t>(mode)), this);
    }
    return value;
}

// ModeFormat is defined in this source, so a node type used with the template needs an
// instantiation here, or its users fail to link.
template class UiSelectorPopulatorRichTextCommon<UiDataStorageNodeText>;
template class UiSelectorPopulatorRichTextCommon<UiDataStorageNodeRawText>;

void UiSelectorPopulatorText::Reflect(Engine::TypeBuilder<UiSelectorPopulatorText>& builder) { ReflectCommon(builder); }
void UiSelectorPopulatorRawText::Reflect(Engine::TypeBuilder<UiSelectorPopulatorRawText>& builder) { ReflectCommon(builder); }
void UiSelectorPopulatorRichText::Reflect(Engine::TypeBuilder<UiSelectorPopulatorRichText>& builder) { ReflectRich(builder); }
void UiSelectorPopulatorRawRichText::Reflect(Engine::TypeBuilder<UiSelectorPopulatorRawRichText>& builder) { ReflectRich(builder); }

std::vector<std::string> UiSelectorPopulatorRichText::StateNameList() const {
    std::vector<std::string> names;
    names.reserve(stateList.size());
    for (const State& entry : stateList) names.push_back(entry.state);
    return names;
}

} // namespace Kestrune::Ui
