/*
 * Writes a node's formatted text to a 3D text mesh, with Setup building the element value that
 * Refresh reads.
 */
#include "ui/view/Ui3dTextPopulator.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

bool Ui3dTextPopulator::Setup() {
    if (!textMesh) return MissingReference("textMesh");
    if (!textData) return MissingReference("textData");
    using Common = UiDataStorageNodeTextCommonOf<UiDataStorageNode::LocalisationValue>;
    // The element value is bound to the common text base, where the `text` member is declared. The
    // mesh's own text is read here, before Refresh starts overwriting it.
    textValue = std::make_unique<LocalisationValue>(Engine::Ref<Common>(textData.TryGet()), &Common::text, textMesh->text());
    return true;
}

void Ui3dTextPopulator::Refresh() {
    Engine::TextMesh* mesh = textMesh.TryGet();
    UiDataStorageNodeText* node = textData.TryGet();
    if (mesh == nullptr || node == nullptr || !textValue) return;
    const LocalisationValue::Held& text = textValue->Value();
    // An empty held value still goes through Format, as an empty string.
    mesh->SetText(node->Format(text ? text->Value() : std::string()));
}

void Ui3dTextPopulator::Reflect(Engine::TypeBuilder<Ui3dTextPopulator>& builder) {
    builder.Field("textMesh", &Ui3dTextPopulator::textMesh);
    builder.Field("textData", &Ui3dTextPopulator::textData);
}

} // namespace Kestrune::Ui
