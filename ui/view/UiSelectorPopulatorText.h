#pragma once
// Selector views of a label's text (single state, every refresh): the matching entry's text node
// gives the text (formatted by the node: substitutions, prefix, suffix), its colour and, on rich
// text, its font; without a match, or for an entry without a text node, the label as authored.
// Register(node) also points every entry at the selector's referenced text node of the same
// identifier (the last one wins), so a selector cloned for a list entry drives the entry's clones.
// Rich text members apply a display mode after formatting; a mode outside the three known ones
// shows the text as it is and is logged once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/math/Colour.h"
#include "engine/object/Ref.h"
#include "engine/ui/text/FontAsset.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Text.h"
#include "ui/data/UiDataStorageNodeRawText.h"
#include "ui/data/UiDataStorageNodeText.h"
#include "ui/view/UiSelectorPopulator.h"

namespace Kestrune::Ui {

/// How a node's text becomes the element value a selector text entry reads.
template <typename TNodeText>
struct SelectorTextSource;

template <>
struct SelectorTextSource<UiDataStorageNodeText> {
    using Element = UiPopulator::LocalisationValue;
    static std::unique_ptr<Element> Make(const Engine::Ref<UiDataStorageNodeText>& node, const std::string& defaultText);
    static std::string Text(const Element& value);
};

template <>
struct SelectorTextSource<UiDataStorageNodeRawText> {
    using Element = UiPopulator::StringValue;
    static std::unique_ptr<Element> Make(const Engine::Ref<UiDataStorageNodeRawText>& node, const std::string& defaultText);
    static std::string Text(const Element& value) { return value.Value(); }
};

/// The state logic shared by the selector text views (see the top of this header).
template <typename TNodeText, typename TFont>
class UiSelectorPopulatorTextCommon : public UiSelectorPopulator {
public:
    class State {
    public:
        std::string state;
        Engine::Ref<TNodeText> textData;
        static void Reflect(Engine::TypeBuilder<State>& builder) {
            builder.Field("state", &State::state);
            builder.Field("textData", &State::textData);
        }
    };

    std::vector<State> stateList;

    /// Stores the node, then points each entry at its referenced text node of the same identifier.
    void Register(const Engine::Ref<UiDataStorageNode>& node) override {
        UiSelectorPopulator::Register(node);
        const UiDataStorageNodeSelector* selector = selectorData.TryGet();
        if (selector == nullptr) return;
        for (State& entry : stateList) {
            const TNodeText* current = entry.textData.TryGet();
            if (current == nullptr) continue;
            Engine::Ref<TNodeText> found;
            for (const Engine::Ref<UiDataStorageNode>& referenced : selector->referenceList)
                if (auto* typed = dynamic_cast<TNodeText*>(referenced.TryGet()); typed != nullptr && typed->Matches(*current)) found = Engine::Ref<TNodeText>(typed);
            if (found) entry.textData = found;
        }
    }

    bool Setup() override {
        if (!UiSelectorPopulator::Setup()) return false;
        if (!HasLabel()) return MissingReference("text");
        Initialise();
        return true;
    }

    void Refresh() override {
        const std::string state = CurrentState();
        for (std::size_t i = 0; i < stateList.size(); ++i) {
            if (stateList[i].state != state) continue;
            if (i < values.size() && values[i].text) {
                Apply(&stateList[i], &values[i]);
                return;
            }
            break;
        }
        Apply(nullptr, nullptr);
    }

    const std::string& DefaultText() const { return defaultText; }
    const Engine::Colour& DefaultColour() const { return defaultColour; }

protected:
    struct Values {
        std::unique_ptr<typename SelectorTextSource<TNodeText>::Element> text;
        std::unique_ptr<ColourValue> colour;
        std::unique_ptr<RichTextFontValue> font;
    };

    virtual bool HasLabel() const = 0;
    /// Captures the label's text, colour and font.
    virtual void CaptureDefaults() = 0;
    /// Shows an entry (with its values) or, for none, the defaults.
    virtual void Apply(State* entry, Values* entryValues) = 0;
    virtual bool UsesFont() const { return false; }

    void Initialise() {
        CaptureDefaults();
        values.clear();
        values.resize(stateList.size());
        for (std::size_t i = 0; i < stateList.size(); ++i) {
            const Engine::Ref<TNodeText>& node = stateList[i].textData;
            if (!node) continue;
            const Engine::Ref<UiDataStorageNodeTextCommon> common(node.TryGet());
            values[i].colour = std::make_unique<ColourValue>(common, &UiDataStorageNodeTextCommon::colour, defaultColour);
            values[i].text = SelectorTextSource<TNodeText>::Make(node, defaultText);
            if (UsesFont()) values[i].font = std::make_unique<RichTextFontValue>(common, &UiDataStorageNodeTextCommon::proFont, defaultFont);
        }
    }
    static std::string TextOf(State& entry, Values& entryValues) {
        return entry.textData->Format(SelectorTextSource<TNodeText>::Text(*entryValues.text));
    }

    std::string defaultText;
    Engine::Colour defaultColour;
    TFont defaultFont;
    std::vector<Values> values;
};

/// Selector text views on the engine's plain text label; the font is never changed.
template <typename TNodeText>
class UiEngineSelectorPopulatorTextCommon : public UiSelectorPopulatorTextCommon<TNodeText, Engine::Ref<Engine::UI::FontAsset>> {
    using Base = UiSelectorPopulatorTextCommon<TNodeText, Engine::Ref<Engine::UI::FontAsset>>;

public:
    Engine::Ref<Engine::UI::Text> text;

protected:
    bool HasLabel() const override { return static_cast<bool>(text); }
    void CaptureDefaults() override {
        this->defaultText = text->text();
        this->defaultColour = text->color();
    }
    void Apply(typename Base::State* entry, typename Base::Values* entryValues) override {
        Engine::UI::Text* label = text.TryGet();
        if (label == nullptr) return;
        if (entry != nullptr) {
            label->SetColor(entryValues->colour->Value());
            label->SetText(Base::TextOf(*entry, *entryValues));
        } else {
            label->SetColor(this->defaultColour);
            label->SetText(this->defaultText);
        }
    }
};

/// The case a rich text selector view shows its text in.
enum class SelectorTextDisplayMode : std::int32_t { AsIs = 0, UpperCase = 1, LowerCase = 2 };

/// Selector text views on the rich text label, with a display mode and the node's font.
template <typename TNodeText>
class UiSelectorPopulatorRichTextCommon : public UiSelectorPopulatorTextCommon<TNodeText, Engine::Ref<Engine::UI::FontAsset>> {
    using Base = UiSelectorPopulatorTextCommon<TNodeText, Engine::Ref<Engine::UI::FontAsset>>;

public:
    using DisplayMode = SelectorTextDisplayMode;

    Engine::Ref<Engine::UI::RichText> text;
    DisplayMode mode = DisplayMode::AsIs;
    std::int32_t editorStateIndex = 0;

    /// The text in the display mode (an unknown mode: as it is, logged once).
    std::string ModeFormat(const std::string& value);

protected:
    bool HasLabel() const override { return static_cast<bool>(text); }
    bool UsesFont() const override { return true; }
    void CaptureDefaults() override {
        this->defaultText = text->text();
        this->defaultColour = text->color();
        this->defaultFont = text->font();
    }
    void Apply(typename Base::State* entry, typename Base::Values* entryValues) override {
        Engine::UI::RichText* label = text.TryGet();
        if (label == nullptr) return;
        if (entry != nullptr) {
            label->SetColor(entryValues->colour->Value());
            label->SetText(ModeFormat(Base::TextOf(*entry, *entryValues)));
            label->SetFont(entryValues->font->Value());
        } else {
            label->SetColor(this->defaultColour);
            label->SetText(ModeFormat(this->defaultText));
            label->SetFont(this->defaultFont);
        }
    }

private:
    bool unsupportedModeLogged = false;
};

/// A localised text per state on a plain text label.
class UiSelectorPopulatorText : public UiEngineSelectorPopulatorTextCommon<UiDataStorageNodeText> {
    ENGINE_COMPONENT(UiSelectorPopulatorText, UiSelectorPopulator)
    static void Reflect(Engine::TypeBuilder<UiSelectorPopulatorText>& builder);
};

/// A raw text per state on a plain text label.
class UiSelectorPopulatorRawText : public UiEngineSelectorPopulatorTextCommon<UiDataStorageNodeRawText> {
    ENGINE_COMPONENT(UiSelectorPopulatorRawText, UiSelectorPopulator)
    static void Reflect(Engine::TypeBuilder<UiSelectorPopulatorRawText>& builder);
};

/// A localised text per state on a rich text label.
class UiSelectorPopulatorRichText : public UiSelectorPopulatorRichTextCommon<UiDataStorageNodeText> {
    ENGINE_COMPONENT(UiSelectorPopulatorRichText, UiSelectorPopulator)
    static void Reflect(Engine::TypeBuilder<UiSelectorPopulatorRichText>& builder);

public:
    std::vector<std::string> StateNameList() const;
};

/// A raw text per state on a rich text label.
class UiSelectorPopulatorRawRichText : public UiSelectorPopulatorRichTextCommon<UiDataStorageNodeRawText> {
    ENGINE_COMPONENT(UiSelectorPopulatorRawRichText, UiSelectorPopulator)
    static void Reflect(Engine::TypeBuilder<UiSelectorPopulatorRawRichText>& builder);
};

} // namespace Kestrune::Ui
