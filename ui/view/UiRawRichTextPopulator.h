#pragma once
// A raw text node on a rich text, with the reveal modes. Raw texts may come from outside (player
// names, entered text), so the node's own string has its markup neutralised before formatting.

#include "engine/lang/Reflected.h"
#include "ui/view/UiTextPopulatorCommon.h"

namespace Kestrune::Ui {

/// A raw text node on a rich text, with the reveal modes. Raw texts may come from outside (player
// names, entered text), so the node's own string has its markup neutralised before formatting.
class UiRawRichTextPopulator : public UiRichTextPopulatorCommon<UiDataStorageNodeRawText, UiDataStorageNode::StringValue, UiPopulator::StringValue> {
    ENGINE_COMPONENT(UiRawRichTextPopulator, UiTextPopulatorCommon)

protected:
    /// The node's string with its markup made plain text.
    std::string SourceText() const override { return EscapeMarkup(TextOfElement(*textValue)); }

private:
    static void Reflect(Engine::TypeBuilder<UiRawRichTextPopulator>& builder);
};

} // namespace Kestrune::Ui
