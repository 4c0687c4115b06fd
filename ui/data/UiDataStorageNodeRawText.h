#pragma once
// A text shown as written (after substitutions, prefix and suffix); the base of the computed texts.

#include <string>

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeDataValue.h"
#include "ui/data/UiDataStorageNodeTextCommon.h"

namespace Kestrune::Ui {

/// A text shown as written (see the top of this header).
class UiDataStorageNodeRawText : public UiDataStorageNodeTextCommonOf<UiDataStorageNode::StringValue> {
    ENGINE_REFLECTED(UiDataStorageNodeRawText, UiDataStorageNodeTextCommon)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeRawText>& builder) { ReflectText(builder); }

public:
    bool Assigned() const override { return text.Assigned(); }
    /// The text value; InvalidOperationException while it is not assigned.
    std::string AssignedText() override { return text.Value(); }
};

} // namespace Kestrune::Ui
