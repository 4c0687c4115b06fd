#pragma once
// Places an object at a screen position from a node (observer mode), and tells the node where the
// object is. UiScreenPositionPopulator: at set-up the start value (the node's value when assigned,
// else the object's world position) is written into the node; each refresh sets the world position
// to the value; when the object's rectangle changes size, its current world position is written
// into the node. UiScreenPositionAndRotationPopulator adds a rotation in degrees about the view
// axis (start value from the node, else the object's angle about z), applied with the position.

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/core/IRectTransformDimensionsListener.h"
#include "ui/data/UiDataStorageNodeScreenPosition.h"
#include "ui/data/UiDataStorageNodeScreenPositionAndRotation.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// A screen position from and to a node (see the top of this header).
class UiScreenPositionPopulator : public UiPopulator, public Engine::UI::IRectTransformDimensionsListener {
    ENGINE_COMPONENT(UiScreenPositionPopulator, UiPopulator)
    ENGINE_INTERFACES(Engine::UI::IRectTransformDimensionsListener);

public:
    Engine::Ref<UiDataStorageNodeScreenPosition> screenPositionData;

    bool useObservers() const override { return true; }
    Engine::Ref<UiDataStorageNode> Node() const override { return screenPositionData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { screenPositionData = node.As<UiDataStorageNodeScreenPosition>(); }
    bool Setup() override;
    void Refresh() override;
    void RegisterObservers() override;
    void UnregisterObservers() override;
    /// Writes the current world position into the node.
    void OnRectTransformDimensionsChange() override;

private:
    static void Reflect(Engine::TypeBuilder<UiScreenPositionPopulator>& builder);
    std::unique_ptr<Vector3Value> screenPosition;
};

/// A screen position and rotation from and to a node (see the top of this header).
class UiScreenPositionAndRotationPopulator : public UiPopulator, public Engine::UI::IRectTransformDimensionsListener {
    ENGINE_COMPONENT(UiScreenPositionAndRotationPopulator, UiPopulator)
    ENGINE_INTERFACES(Engine::UI::IRectTransformDimensionsListener);

public:
    Engine::Ref<UiDataStorageNodeScreenPositionAndRotation> screenPositionAndRotationData;

    bool useObservers() const override { return true; }
    Engine::Ref<UiDataStorageNode> Node() const override { return screenPositionAndRotationData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override {
        screenPositionAndRotationData = node.As<UiDataStorageNodeScreenPositionAndRotation>();
    }
    bool Setup() override;
    void Refresh() override;
    void RegisterObservers() override;
    void UnregisterObservers() override;
    /// Writes the current world position into the node.
    void OnRectTransformDimensionsChange() override;

private:
    static void Reflect(Engine::TypeBuilder<UiScreenPositionAndRotationPopulator>& builder);
    std::unique_ptr<Vector3Value> screenPosition;
    std::unique_ptr<FloatValue> rotation;
};

} // namespace Kestrune::Ui
