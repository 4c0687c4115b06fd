#pragma once
// A localised text node on a rich text, with the reveal modes.

#include "engine/lang/Reflected.h"
#include "ui/view/UiTextPopulatorCommon.h"

namespace Kestrune::Ui {

/// A localised text node on a rich text, with the reveal modes.
class UiRichTextPopulator : public UiRichTextPopulatorCommon<UiDataStorageNodeText, UiDataStorageNode::LocalisationValue, UiPopulator::LocalisationValue> {
    ENGINE_COMPONENT(UiRichTextPopulator, UiTextPopulatorCommon)

private:
    static void Reflect(Engine::TypeBuilder<UiRichTextPopulator>& builder);
};

} // namespace Kestrune::Ui
