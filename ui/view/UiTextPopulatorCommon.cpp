/*
 * Holds the case conversion, markup escaping and label styling of the text populators, and the
 * timed reveal of rich text. On each refresh RefreshLabel runs first, styling the label and
 * advancing the reveal, and SetText follows with the formatted text. For rich text the two share
 * displayTimer and displayCount: SetText resets them on a new text, RefreshLabel moves them on,
 * and ApplyRevealLimit turns the count into a visible limit.
 */
#include "ui/view/UiTextPopulatorCommon.h"

#include <algorithm>
#include <limits>

#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "framework/core/helper/TimeHelper.h"
#include "ui/data/UiManager.h"
#include "ui/widgets/ReferenceScale.h"
#include "ui/widgets/ScaledRichText.h"
#include "ui/widgets/ScaledText.h"

namespace Kestrune::Ui {

namespace {

// U+200C: zero width, no line break, and not ASCII, so "<\u200Cb>" is no tag.
constexpr const char* kMarkupBreaker = "\xE2\x80\x8C";

// Changes ASCII letters only. The bytes of multi-byte UTF-8 characters lie outside both ranges, so
// "é" passes through unchanged and the length stays the same.
std::string ToCase(std::string text, bool upper) {
    for (char& c : text) {
        if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        else if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// The whole number at or above a reveal count, held to the range a visible limit takes.
std::int32_t CeilCount(float count) {
    // Written as a negated test so that NaN also gives 0, along with zero and negative counts.
    if (!(count > 0.0f)) return 0;
    return ScaledTruncated(std::ceil(count));
}

} // namespace

std::string UiTextPopulatorCommon::ApplyMode(const std::string& text) {
    switch (mode) {
    case DisplayMode::AsIs: return text;
    case DisplayMode::UpperCase: return ToCase(text, true);
    case DisplayMode::LowerCase: return ToCase(text, false);
    }
    // Reached when mode holds a number outside the enum, which an authored field can do.
    if (!unsupportedModeReported) {
        unsupportedModeReported = true;
        Engine::Debug::LogError("Unsupported display mode: " + std::to_string(static_cast<std::int32_t>(mode)), this);
    }
    return text;
}

std::string UiTextPopulatorCommon::EscapeMarkup(const std::string& text) {
    if (text.find('<') == std::string::npos) return text;
    std::string escaped;
    // Room for two breakers of three bytes each; further ones only make the string grow. "a<b>"
    // goes from 4 bytes to 7.
    escaped.reserve(text.size() + 8);
    for (const char c : text) {
        escaped.push_back(c);
        if (c == '<') escaped += kMarkupBreaker;
    }
    return escaped;
}

float UiTextPopulatorCommon::UiDeltaTime(const UiDataStorageNode* node) {
    if (node != nullptr)
        if (const Engine::Ref<UiManager> manager = node->Manager()) return manager->DeltaTime();
    return Helper::TimeHelper::CappedUnscaledDeltaTime();
}

void UiTextPopulatorCommon::Reflect(Engine::TypeBuilder<UiTextPopulatorCommon>& builder) { builder.Field("mode", &UiTextPopulatorCommon::mode); }

// Initialise takes this as the default size, so a scaled label answers with the target size, the
// same field that RefreshLabel writes.
template <typename TNodeText, typename TDataValue, typename TElementValue>
float UiEngineTextPopulatorCommon<TNodeText, TDataValue, TElementValue>::LabelFontSize() const {
    if (const auto* scaled = dynamic_cast<const ScaledText*>(text.TryGet())) return static_cast<float>(scaled->targetFontSize);
    return static_cast<float>(text->fontSize());
}

template <typename TNodeText, typename TDataValue, typename TElementValue>
void UiEngineTextPopulatorCommon<TNodeText, TDataValue, TElementValue>::RefreshLabel() {
    Engine::UI::Text& label = *text;
    label.SetFont(fontValue->Value());
    label.SetFontStyle(fontStyle->Value());
    label.SetColor(this->colourValue->Value());
    const std::int32_t size = ScaledTruncated(this->ScaledFontSize());
    label.SetFontSize(size);
    // The target has to follow the size just set, or the scaled label would keep working from the
    // old one.
    if (auto* scaled = dynamic_cast<ScaledText*>(&label)) scaled->targetFontSize = size;
}

template <typename TNodeText, typename TDataValue, typename TElementValue>
float UiRichTextPopulatorCommon<TNodeText, TDataValue, TElementValue>::LabelFontSize() const {
    if (const auto* scaled = dynamic_cast<const ScaledRichText*>(text.TryGet())) return scaled->targetFontSize;
    return text->fontSize();
}

template <typename TNodeText, typename TDataValue, typename TElementValue>
void UiRichTextPopulatorCommon<TNodeText, TDataValue, TElementValue>::RefreshLabel() {
    Engine::UI::RichText& label = *text;
    label.SetColor(this->colourValue->Value());
    label.SetFont(fontValue->Value());
    label.SetFontStyle(fontStyle->Value());
    if (displayMode != DisplayMode::None) {
        // In effect a test for a timer above zero. The step that ends the delay does not count:
        // with a delay of 0.05 and steps of 0.02 the timer runs 0.03, 0.01, -0.01, and the count
        // starts on the fourth refresh.
        if (displayTimer > std::numeric_limits<float>::denorm_min()) {
            displayTimer -= this->UiDeltaTime(this->textData.TryGet());
        } else {
            // At a rate of 20 and a step of 0.1 seconds, two more characters or words appear per
            // refresh.
            displayCount += this->UiDeltaTime(this->textData.TryGet()) * displayRate;
            // The dots cycle every three steps: keeping the count within one cycle keeps them
            // cycling for as long as the text stays, at full float precision.
            if (displayMode == DisplayMode::Ellipses) displayCount = std::fmod(displayCount, 3.0f);
        }
        // Past the end the limit is no longer written; an ellipsis count stays below 3, so its
        // dots keep cycling.
        if (displayCount < kRevealEnd) ApplyRevealLimit();
    }
    // An auto-sizing label picks its own size, so the node's size is not applied.
    if (!label.enableAutoSizing()) {
        const float size = std::trunc(this->ScaledFontSize());
        // An infinite or NaN product leaves the last size in place. A size of 24 at scale 1.3
        // gives 31.2, set as 31.
        if (std::isfinite(size)) {
            label.SetFontSize(size);
            if (auto* scaled = dynamic_cast<ScaledRichText*>(&label)) scaled->targetFontSize = size;
        }
    }
}

template <typename TNodeText, typename TDataValue, typename TElementValue>
void UiRichTextPopulatorCommon<TNodeText, TDataValue, TElementValue>::SetText(const std::string& value) {
    std::string shown = this->ApplyMode(value);
    Engine::UI::RichText& label = *text;
    if (displayMode == DisplayMode::None) {
        label.SetText(shown);
        return;
    }
    // Added before the comparison because the label's text already holds the dots; otherwise every
    // refresh would see a new text and restart the reveal.
    if (displayMode == DisplayMode::Ellipses) shown += "...";
    if (label.text() == shown) return;
    displayTimer = displayDelay;
    displayCount = 0.0f;
    label.SetText(shown);
    // Applied at once, since RefreshLabel has already run this frame and the new text would
    // otherwise show with the old text's limit.
    ApplyRevealLimit();
}

template <typename TNodeText, typename TDataValue, typename TElementValue>
void UiRichTextPopulatorCommon<TNodeText, TDataValue, TElementValue>::ApplyRevealLimit() {
    Engine::UI::RichText& label = *text;
    const std::int32_t steps = CeilCount(displayCount);
    switch (displayMode) {
    case DisplayMode::Characters: label.SetMaxVisibleCharacters(steps); break;
    case DisplayMode::Words: label.SetMaxVisibleWords(steps); break;
    case DisplayMode::Ellipses: {
        const std::int32_t length = label.textInfo().characterCount;
        // The length includes the three added dots. For "Wait..." it is 7, so steps 0, 1 and 2
        // show 5, 6 and 7 characters, that is one, two and three dots, and step 3 is back at one.
        label.SetMaxVisibleCharacters(std::max(0, length - 2 + steps % 3));
        break;
    }
    case DisplayMode::None: break;
    }
}

// The template members defined in this source file are instantiated only for the combinations
// listed here; a populator using another one needs its own line, or it will not link.
template class UiEngineTextPopulatorCommon<UiDataStorageNodeText, UiDataStorageNode::LocalisationValue, UiPopulator::LocalisationValue>;
template class UiEngineTextPopulatorCommon<UiDataStorageNodeRawText, UiDataStorageNode::StringValue, UiPopulator::StringValue>;
template class UiRichTextPopulatorCommon<UiDataStorageNodeText, UiDataStorageNode::LocalisationValue, UiPopulator::LocalisationValue>;
template class UiRichTextPopulatorCommon<UiDataStorageNodeRawText, UiDataStorageNode::StringValue, UiPopulator::StringValue>;

} // namespace Kestrune::Ui
