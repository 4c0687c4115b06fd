/*
 * Applies a canvas node's values to an engine canvas and its scene object. Setup creates three
 * value objects with the canvas's current state as defaults; the observer methods register and
 * unregister those same objects, and Refresh writes them out, so Setup has to succeed before the
 * others run.
 */
#include "ui/view/UiCanvasPopulator.h"

#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"

namespace Kestrune::Ui {

bool UiCanvasPopulator::Setup() {
    if (!canvas) return MissingReference("canvas");
    if (!canvasData) return MissingReference("canvasData");
    const Engine::UI::Canvas& target = *canvas;
    // The flag is inverted here and again in Refresh. A canvas authored inactive gives a default
    // of true, which Refresh turns back into SetActive(false).
    disabled = std::make_unique<BooleanValue>(canvasData, &UiDataStorageNodeCanvas::disabled, !target.sceneObject()->activeSelf());
    overrideSorting = std::make_unique<BooleanValue>(canvasData, &UiDataStorageNodeCanvas::enableSorting, target.overrideSorting());
    sortOrder = std::make_unique<IntegerValue>(canvasData, &UiDataStorageNodeCanvas::sortOrder, target.sortingOrder());
    return true;
}

void UiCanvasPopulator::Refresh() {
    if (!canvas) return; // destroyed after set-up
    Engine::UI::Canvas& target = *canvas;
    target.sceneObject()->SetActive(!disabled->Value());
    // Both sorting values are written even while the object is switched off, so they are already
    // in place when it becomes active.
    target.SetOverrideSorting(overrideSorting->Value());
    target.SetSortingOrder(sortOrder->Value());
}

void UiCanvasPopulator::RegisterObservers() {
    RegisterForObservation(*disabled);
    RegisterForObservation(*overrideSorting);
    RegisterForObservation(*sortOrder);
}

// Mirrors RegisterObservers: a value added to one list must be added to the other, or it would
// stay observed.
void UiCanvasPopulator::UnregisterObservers() {
    UnregisterForObservation(*disabled);
    UnregisterForObservation(*overrideSorting);
    UnregisterForObservation(*sortOrder);
}

void UiCanvasPopulator::Reflect(Engine::TypeBuilder<UiCanvasPopulator>& builder) {
    builder.Field("canvasData", &UiCanvasPopulator::canvasData);
    builder.Field("canvas", &UiCanvasPopulator::canvas);
}

} // namespace Kestrune::Ui
