#pragma once
// The shared formatting of every text node. A view hands Format the text it is to show; the node
// replaces each "{identifier}" with the formatted text of the substitution source answering to that
// identifier, then adds the prefix and suffix while they are assigned. A placeholder whose source is
// missing or unassigned, a "{" without a "}" after it, and a placeholder met deeper than
// MaxSubstitutionDepth nested substitutions (sources that name each other) stay as written.
// Inserted texts are not scanned again. Text nodes are substitution sources themselves.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/scene/ISerialisationCallbackReceiver.h"
#include "ui/data/IUiDataStorageTextSubstitution.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

class UiDataStorageNodeLocalisationValue;
class UiDataStorageNodeStringValue;

/// The shared formatting of text nodes (see the top of this header).
class UiDataStorageNodeTextCommon : public UiDataStorageNode,
                                    public IUiDataStorageTextSubstitution,
                                    public Engine::ISerialisationCallbackReceiver {
    ENGINE_REFLECTED(UiDataStorageNodeTextCommon, UiDataStorageNode)
    ENGINE_INTERFACES(IUiDataStorageTextSubstitution);
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeTextCommon>& builder);

public:
    /// How many substitutions may nest before placeholders are left as written.
    static constexpr std::int32_t MaxSubstitutionDepth = 8;

    /// Whether the node has a text.
    bool Assigned() const override = 0;
    /// The node's own text.
    std::string AssignedText() override = 0;
    /// The identifier.
    std::string SubstitutionIdentifier() const override { return identifier; }
    /// `text` unchanged with bypassFormatting, else FormatText(text).
    std::string Format(const std::string& text) override;
    /// Substitutions, then prefix and suffix while assigned.
    virtual std::string FormatText(const std::string& text);

    /// `text` with its placeholders replaced (see the top of this header).
    std::string ProcessSubstitutions(const std::string& text);
    /// The first non-null entry of substitutionList answering to `name` (exact match), or null.
    /// InvalidCastException for an entry that is no substitution source.
    IUiDataStorageTextSubstitution* FindSubstitution(const std::string& name) const;

    /// The base remapping, then every substitution source is pointed at its clone.
    void RemapReferences(const ReferenceMap& map) override;

    void OnBeforeSerialise() override {}
    /// Folds the older substitution lists into substitutionList and empties them.
    void OnAfterDeserialise() override;

    StringValue prefix;
    StringValue suffix;
    ColourValue colour;
    FontValue font;
    RichTextFontValue proFont;
    FontStyleValue fontStyle;
    RichTextFontStyleValue proFontStyle;
    FloatValue fontSize;
    FloatValue fontScale;
    std::vector<Engine::Ref<UiDataStorageNode>> substitutionList;
    std::vector<Engine::Ref<UiDataStorageNodeTextCommon>> substitutionTextList;
    std::vector<Engine::Ref<UiDataStorageNodeStringValue>> substitutionStringList;
    std::vector<Engine::Ref<UiDataStorageNodeLocalisationValue>> substitutionLocalisationList;
    bool bypassFormatting = false;

protected:
    UiDataStorageNodeTextCommon() = default;
};

/// A text node whose text is a data value of type T.
template <typename T>
class UiDataStorageNodeTextCommonOf : public UiDataStorageNodeTextCommon {
public:
    /// The text node's remapping, then the text value's shared reference.
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNodeTextCommon::RemapReferences(map);
        text.RemapReference(map);
    }

    /// Adds the text field after the common ones.
    template <typename Self>
    static void ReflectText(Engine::TypeBuilder<Self>& builder) {
        builder.Field("text", &UiDataStorageNodeTextCommonOf::text);
    }

    T text;

protected:
    UiDataStorageNodeTextCommonOf() = default;
};

} // namespace Kestrune::Ui
