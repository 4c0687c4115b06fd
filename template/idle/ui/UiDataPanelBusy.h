/*
 * Holds references to the nodes of the busy overlay, registers them by name for reflection and
 * redirects them when the data is remapped.
 */
#pragma once

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeCanvas.h"
#include "ui/data/UiDataStorageNodeImage.h"
#include "ui/data/UiDataStorageNodePanel.h"
#include "ui/data/UiDataStorageNodeText.h"

namespace Template {

/// The busy overlay's data: the canvas it shows on, the covering image and an optional message.
class UiDataPanelBusy : public Kestrune::Ui::UiDataStorageNodePanel {
    ENGINE_REFLECTED(UiDataPanelBusy, Kestrune::Ui::UiDataStorageNodePanel)
    static void Reflect(Engine::TypeBuilder<UiDataPanelBusy>& builder) {
        // The strings are the names reflection knows the fields by, so renaming a member does not
        // require changing them.
        builder.Field("rootCanvas", &UiDataPanelBusy::rootCanvas);
        builder.Field("backgroundImage", &UiDataPanelBusy::backgroundImage);
        builder.Field("messageText", &UiDataPanelBusy::messageText);
    }

public:
    // The base class remaps its own references first. A reference added to this class needs a line
    // here as well, or it keeps its old target.
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNodePanel::RemapReferences(map);
        rootCanvas = map.Remap(rootCanvas);
        backgroundImage = map.Remap(backgroundImage);
        messageText = map.Remap(messageText);
    }

    Engine::Ref<Kestrune::Ui::UiDataStorageNodeCanvas> rootCanvas;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeImage> backgroundImage;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeText> messageText;
};

} // namespace Template
