#pragma once
// A localised text. From initialisation to shutdown its text translates through the UI manager's
// converter, and a change of language drops the cached translation so the next read translates again.

#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeDataValue.h"
#include "ui/data/UiDataStorageNodeTextCommon.h"

namespace Kestrune::Ui {

class UiManager;

/// A localised text (see the top of this header).
class UiDataStorageNodeText : public UiDataStorageNodeTextCommonOf<UiDataStorageNode::LocalisationValue> {
    ENGINE_REFLECTED(UiDataStorageNodeText, UiDataStorageNodeTextCommon)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeText>& builder) { ReflectText(builder); }

public:
    bool Assigned() const override { return text.Assigned(); }
    /// The text value's translation; InvalidOperationException while it is not assigned.
    std::string AssignedText() override;

    /// Gives the text the converter and follows the manager's language changes.
    void OnInitialise(const Engine::Ref<UiDataStorageNode>& source) override;
    /// Stops following language changes, then the base shutdown.
    void OnShutdown() override;

private:
    void OnLanguageHasChanged();

    Engine::Ref<UiManager> languageSource;
};

} // namespace Kestrune::Ui
