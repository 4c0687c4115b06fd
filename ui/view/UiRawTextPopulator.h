#pragma once
// A raw text node on the engine's plain text.

#include "engine/lang/Reflected.h"
#include "ui/view/UiTextPopulatorCommon.h"

namespace Kestrune::Ui {

/// A raw text node on the engine's plain text.
class UiRawTextPopulator : public UiEngineTextPopulatorCommon<UiDataStorageNodeRawText, UiDataStorageNode::StringValue, UiPopulator::StringValue> {
    ENGINE_COMPONENT(UiRawTextPopulator, UiTextPopulatorCommon)

private:
    static void Reflect(Engine::TypeBuilder<UiRawTextPopulator>& builder);
};

} // namespace Kestrune::Ui
