#pragma once
// A localised text node on the engine's plain text.

#include "engine/lang/Reflected.h"
#include "ui/view/UiTextPopulatorCommon.h"

namespace Kestrune::Ui {

/// A localised text node on the engine's plain text.
class UiTextPopulator : public UiEngineTextPopulatorCommon<UiDataStorageNodeText, UiDataStorageNode::LocalisationValue, UiPopulator::LocalisationValue> {
    ENGINE_COMPONENT(UiTextPopulator, UiTextPopulatorCommon)

private:
    static void Reflect(Engine::TypeBuilder<UiTextPopulator>& builder);
};

} // namespace Kestrune::Ui
