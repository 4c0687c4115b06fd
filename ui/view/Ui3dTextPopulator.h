#pragma once
// Shows a localised text node on a 3D text mesh, every frame: the node's text (by default the
// mesh's authored text, used as a localisation key), translated and put through the node's
// formatting unless the node bypasses it.

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"
#include "ui/data/UiDataStorageNodeText.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// A text node on a 3D text mesh (see the top of this header).
class Ui3dTextPopulator : public UiPopulator {
    ENGINE_COMPONENT(Ui3dTextPopulator, UiPopulator)

public:
    Engine::Ref<Engine::TextMesh> textMesh;
    Engine::Ref<UiDataStorageNodeText> textData;

    Engine::Ref<UiDataStorageNode> Node() const override { return textData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { textData = node.As<UiDataStorageNodeText>(); }
    /// Needs the text mesh and the node.
    bool Setup() override;
    void Refresh() override;

private:
    static void Reflect(Engine::TypeBuilder<Ui3dTextPopulator>& builder);

    std::unique_ptr<LocalisationValue> textValue;
};

} // namespace Kestrune::Ui
