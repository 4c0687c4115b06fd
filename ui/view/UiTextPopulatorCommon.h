#pragma once
// The text populators show a text node on a label: the node's formatted text (substitutions, prefix,
// suffix) in the case `mode` asks for, its colour, font, font style, and font size times font scale.
//
//   UiTextPopulatorCommon                  colour, size and scale values, the case conversion
//   UiTextPopulatorCommonOf<node, ...>     the node binding and its text value; Refresh
//   UiEngineTextPopulatorCommon<...>       styling of the engine's plain text
//   UiRichTextPopulatorCommon<...>         styling of a rich text and the reveal of new texts
//
// Every member refreshes every frame: the label's styling, then SetText(node.Format(text)). Defaults
// are the label's authored values at set-up (the font size of a scaled label is its target size).
// A case mode outside the three known ones shows the text as it is and is reported once, so an
// authoring slip does not fail every frame.
//
// Reveal (rich text, displayMode other than None): a text that differs from the label's restarts
// it: after displayDelay seconds of UI time, displayRate characters, words or ellipsis steps per
// second become visible. Ellipses appends "..." and cycles one, two, three dots for as long as the
// text stays; its step count wraps every three steps, so it never freezes or loses precision.
// Raw texts may come from outside (player names, entered text): on rich text their markup is
// neutralised before formatting, so "<b>" shows as typed instead of styling the label.

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/lang/Exception.h"
#include "engine/lang/Reflected.h"
#include "engine/math/Colour.h"
#include "engine/object/Ref.h"
#include "engine/ui/text/FontAsset.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextOptions.h"
#include "ui/data/UiDataStorageNodeRawText.h"
#include "ui/data/UiDataStorageNodeText.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

class UiManager;

/// Colour, size and case shared by every text populator (see the top of this header).
class UiTextPopulatorCommon : public UiPopulator {
    ENGINE_COMPONENT(UiTextPopulatorCommon, UiPopulator)

public:
    enum class DisplayMode : std::int32_t { AsIs = 0, UpperCase = 1, LowerCase = 2 };

    std::unique_ptr<ColourValue> colourValue;
    std::unique_ptr<FloatValue> fontSize;
    std::unique_ptr<FloatValue> fontScale;
    DisplayMode mode = DisplayMode::AsIs;

    /// `text` in the case `mode` asks for (ASCII letters; an unknown mode: as it is, reported once).
    std::string ApplyMode(const std::string& text);
    /// `text` with its markup made plain text (each '<' followed by a zero-width non-joiner, which
    /// keeps a tag from being read and draws nothing).
    static std::string EscapeMarkup(const std::string& text);

protected:
    UiTextPopulatorCommon() = default;

    /// The UI time step of the node's manager (the capped unscaled frame time without one).
    static float UiDeltaTime(const UiDataStorageNode* node);
    /// fontSize x fontScale.
    float ScaledFontSize() const { return fontSize->Value() * fontScale->Value(); }

private:
    static void Reflect(Engine::TypeBuilder<UiTextPopulatorCommon>& builder);

    bool unsupportedModeReported = false;
};

/// How a text node's text becomes the text shown.
inline std::string TextOfElement(const UiPopulator::LocalisationValue& value) {
    const UiPopulator::LocalisationValue::Held& text = value.Value();
    return text ? text->Value() : std::string();
}
inline std::string TextOfElement(const UiPopulator::StringValue& value) { return value.Value(); }

/// The node binding of the text populators (see the top of this header).
template <typename TNodeText, typename TDataValue, typename TElementValue>
class UiTextPopulatorCommonOf : public UiTextPopulatorCommon {
public:
    Engine::Ref<TNodeText> textData;
    std::unique_ptr<TElementValue> textValue;

    Engine::Ref<UiDataStorageNode> Node() const override { return Engine::Ref<UiDataStorageNode>(textData.TryGet()); }
    /// InvalidCastException for a node of another type.
    void Register(const Engine::Ref<UiDataStorageNode>& node) override {
        if (node && !node.template As<TNodeText>())
            throw Engine::InvalidCastException("Unable to cast object of type '" + node->GetType().FullName() + "' to type '" +
                                               TNodeText::StaticType().FullName() + "'.");
        textData = node.template As<TNodeText>();
    }
    bool Setup() override {
        if (!HasLabel()) return MissingReference("text");
        if (!textData) return MissingReference("textData");
        Initialise();
        return true;
    }
    void Refresh() override {
        TNodeText* node = textData.TryGet();
        if (node == nullptr || !HasLabel()) return;
        RefreshLabel();
        SetText(node->Format(SourceText()));
    }

    /// Builds the element values from the node and the label's authored values.
    virtual void Initialise() {
        using Common = UiDataStorageNodeTextCommonOf<TDataValue>;
        const Engine::Ref<UiDataStorageNodeTextCommon> common(textData.TryGet());
        colourValue = std::make_unique<ColourValue>(common, &UiDataStorageNodeTextCommon::colour, LabelColour());
        fontSize = std::make_unique<FloatValue>(common, &UiDataStorageNodeTextCommon::fontSize, LabelFontSize());
        fontScale = std::make_unique<FloatValue>(common, &UiDataStorageNodeTextCommon::fontScale, 1.0f);
        textValue = std::make_unique<TElementValue>(Engine::Ref<Common>(textData.TryGet()), &Common::text, LabelText());
    }

    /// Shows a formatted text on the label.
    virtual void SetText(const std::string& text) = 0;

protected:
    virtual bool HasLabel() const = 0;
    virtual Engine::Colour LabelColour() const = 0;
    virtual float LabelFontSize() const = 0;
    virtual std::string LabelText() const = 0;
    /// The label's styling.
    virtual void RefreshLabel() = 0;
    /// The node's text before formatting.
    virtual std::string SourceText() const { return TextOfElement(*textValue); }
};

/// The text populators of the engine's plain text (see the top of this header).
template <typename TNodeText, typename TDataValue, typename TElementValue>
class UiEngineTextPopulatorCommon : public UiTextPopulatorCommonOf<TNodeText, TDataValue, TElementValue> {
public:
    Engine::Ref<Engine::UI::Text> text;
    std::unique_ptr<UiPopulator::FontValue> fontValue;
    std::unique_ptr<UiPopulator::EnumerationValue<Engine::UI::FontStyle>> fontStyle;

    void Initialise() override {
        UiTextPopulatorCommonOf<TNodeText, TDataValue, TElementValue>::Initialise();
        const Engine::Ref<UiDataStorageNodeTextCommon> common(this->textData.TryGet());
        fontValue = std::make_unique<UiPopulator::FontValue>(common, &UiDataStorageNodeTextCommon::font, text->font());
        fontStyle = std::make_unique<UiPopulator::EnumerationValue<Engine::UI::FontStyle>>(common, &UiDataStorageNodeTextCommon::fontStyle, text->fontStyle());
    }
    /// The text in its case; the label is written only on a change.
    void SetText(const std::string& value) override {
        const std::string shown = this->ApplyMode(value);
        if (text->text() != shown) text->SetText(shown);
    }

protected:
    bool HasLabel() const override { return static_cast<bool>(text); }
    Engine::Colour LabelColour() const override { return text->color(); }
    float LabelFontSize() const override;
    std::string LabelText() const override { return text->text(); }
    void RefreshLabel() override;
};

/// The reveal modes of rich text populators.
enum class UiRichTextDisplayMode : std::int32_t { None = 0, Characters = 1, Words = 2, Ellipses = 3 };

/// The text populators of a rich text (see the top of this header).
template <typename TNodeText, typename TDataValue, typename TElementValue>
class UiRichTextPopulatorCommon : public UiTextPopulatorCommonOf<TNodeText, TDataValue, TElementValue> {
public:
    using DisplayMode = UiRichTextDisplayMode;
    /// From this count on the reveal no longer changes the limits.
    static constexpr float kRevealEnd = 99999.0f;

    Engine::Ref<Engine::UI::RichText> text;
    DisplayMode displayMode = DisplayMode::None;
    float displayRate = 20.0f;
    float displayDelay = 0.0f;
    float displayTimer = 0.0f;
    float displayCount = 0.0f;
    std::unique_ptr<UiPopulator::RichTextFontValue> fontValue;
    std::unique_ptr<UiPopulator::EnumerationValue<Engine::UI::FontStyles>> fontStyle;

    void Initialise() override {
        UiTextPopulatorCommonOf<TNodeText, TDataValue, TElementValue>::Initialise();
        const Engine::Ref<UiDataStorageNodeTextCommon> common(this->textData.TryGet());
        fontValue = std::make_unique<UiPopulator::RichTextFontValue>(common, &UiDataStorageNodeTextCommon::proFont, text->font());
        fontStyle =
            std::make_unique<UiPopulator::EnumerationValue<Engine::UI::FontStyles>>(common, &UiDataStorageNodeTextCommon::proFontStyle, text->fontStyle());
    }
    /// The text in its case; with a reveal, a new text starts hidden (see the top of this header).
    void SetText(const std::string& value) override;

protected:
    bool HasLabel() const override { return static_cast<bool>(text); }
    Engine::Colour LabelColour() const override { return text->color(); }
    float LabelFontSize() const override;
    std::string LabelText() const override { return text->text(); }
    void RefreshLabel() override;

private:
    /// Writes the visible limit of the current count.
    void ApplyRevealLimit();
};

} // namespace Kestrune::Ui
