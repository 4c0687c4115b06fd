/*
 * Reports where the object's rectangle lies on screen by computing it in Refresh and storing it in
 * a data node. Data flows only from the object to the node.
 */
#include "ui/view/UiScreenRectanglePopulator.h"

#include "engine/lang/Registry.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/widgets/RectTransformExtensions.h"

namespace Kestrune::Ui {

bool UiScreenRectanglePopulator::Setup() {
    if (!screenRectangleData) return MissingReference("screenRectangleData");
    if (!GetComponent<Engine::UI::RectTransform>()) return MissingReference("RectTransform");
    return true;
}

void UiScreenRectanglePopulator::Refresh() {
    const Engine::Ref<Engine::UI::RectTransform> rect = GetComponent<Engine::UI::RectTransform>();
    // Refresh looks both up again instead of relying on Setup, and leaves the node's last
    // rectangle untouched when either is gone.
    if (!rect || !screenRectangleData) return;
    screenRectangleData->screenRectangle.SetValue(RectTransformExtensions::GetScreenRectangle(*rect, canvas.TryGet()));
}

void UiScreenRectanglePopulator::Reflect(Engine::TypeBuilder<UiScreenRectanglePopulator>& builder) {
    builder.Field("screenRectangleData", &UiScreenRectanglePopulator::screenRectangleData);
    builder.Field("canvas", &UiScreenRectanglePopulator::canvas);
}

} // namespace Kestrune::Ui
