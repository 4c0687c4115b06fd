/*
 * Moves an object to a screen position held in a data node and writes the object's own position
 * back to that node; the second class also carries a rotation about z. Setup settles one start
 * value and puts it in both the node and the value object that Refresh later reads. Data then
 * flows from node to transform in Refresh, and from transform to node in
 * OnRectTransformDimensionsChange. Setup has to succeed before the observer methods run, because
 * they dereference the value objects it creates.
 */
#include "ui/view/UiScreenPositionPopulator.h"

#include "engine/lang/Registry.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"

namespace Kestrune::Ui {

bool UiScreenPositionPopulator::Setup() {
    if (!screenPositionData) return MissingReference("screenPositionData");
    UiDataStorageNodeScreenPosition& node = *screenPositionData;
    // An assigned node value wins over the object's placement. With nothing assigned, an object
    // standing at (40, 20, 0) starts there and the node receives (40, 20, 0).
    const Engine::Vector3 start = node.screenPosition.Assigned() ? node.screenPosition.Value() : transform()->position();
    node.screenPosition.SetValue(start);
    screenPosition = std::make_unique<Vector3Value>(screenPositionData, &UiDataStorageNodeScreenPosition::screenPosition, start);
    return true;
}

void UiScreenPositionPopulator::Refresh() {
    // Until Setup has created the value object, the transform keeps its place.
    if (screenPosition) transform()->SetPosition(screenPosition->Value());
}

void UiScreenPositionPopulator::RegisterObservers() { RegisterForObservation(*screenPosition); }

void UiScreenPositionPopulator::UnregisterObservers() { UnregisterForObservation(*screenPosition); }

void UiScreenPositionPopulator::OnRectTransformDimensionsChange() {
    // A resize before set-up has no node value to write yet.
    if (!WasSetup()) return;
    // The node is looked up again because it can be gone although set-up once succeeded.
    if (UiDataStorageNodeScreenPosition* node = screenPositionData.TryGet()) node->screenPosition.SetValue(transform()->position());
}

void UiScreenPositionPopulator::Reflect(Engine::TypeBuilder<UiScreenPositionPopulator>& builder) {
    builder.Field("screenPositionData", &UiScreenPositionPopulator::screenPositionData);
}

bool UiScreenPositionAndRotationPopulator::Setup() {
    if (!screenPositionAndRotationData) return MissingReference("screenPositionAndRotationData");
    UiDataStorageNodeScreenPositionAndRotation& node = *screenPositionAndRotationData;
    const Engine::Vector3 start = node.screenPosition.Assigned() ? node.screenPosition.Value() : transform()->position();
    // Position and angle fall back separately, so a node with only a position assigned still takes
    // its angle from the object.
    const float angle = node.rotation.Assigned() ? node.rotation.Value() : transform()->eulerAngles().z;
    node.screenPosition.SetValue(start);
    node.rotation.SetValue(angle);
    using Node = UiDataStorageNodeScreenPositionAndRotation;
    screenPosition = std::make_unique<Vector3Value>(screenPositionAndRotationData, &Node::screenPosition, start);
    rotation = std::make_unique<FloatValue>(screenPositionAndRotationData, &Node::rotation, angle);
    return true;
}

void UiScreenPositionAndRotationPopulator::Refresh() {
    // Setup creates rotation right after screenPosition, so this one test covers both.
    if (!screenPosition) return;
    // The rotation is built from the z angle alone, so a tilt about x or y is replaced by zero.
    transform()->SetPositionAndRotation(screenPosition->Value(), Engine::Quaternion::Euler(0.0f, 0.0f, rotation->Value()));
}

void UiScreenPositionAndRotationPopulator::RegisterObservers() {
    RegisterForObservation(*screenPosition);
    RegisterForObservation(*rotation);
}

void UiScreenPositionAndRotationPopulator::UnregisterObservers() {
    UnregisterForObservation(*screenPosition);
    UnregisterForObservation(*rotation);
}

void UiScreenPositionAndRotationPopulator::OnRectTransformDimensionsChange() {
    if (!WasSetup()) return;
    // Only the position is written back; the node's rotation stays as it was.
    if (UiDataStorageNodeScreenPositionAndRotation* node = screenPositionAndRotationData.TryGet()) node->screenPosition.SetValue(transform()->position());
}

void UiScreenPositionAndRotationPopulator::Reflect(Engine::TypeBuilder<UiScreenPositionAndRotationPopulator>& builder) {
    builder.Field("screenPositionAndRotationData", &UiScreenPositionAndRotationPopulator::screenPositionAndRotationData);
}

} // namespace Kestrune::Ui
