#pragma once
// The two-way transform view of a 3D object seen by `ui3dCamera`: its screen position is its world
// position projected by the camera and is written by projecting back; it has no rectangle.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/world/camera/Camera.h"
#include "ui/view/UiBaseTransformPopulator.h"

namespace Kestrune::Ui {

/// The 3D object's transform view (see the top of this header).
class Ui3dTransformPopulator : public UiBaseTransformPopulator {
    ENGINE_COMPONENT(Ui3dTransformPopulator, UiBaseTransformPopulator)

public:
    Engine::Ref<Engine::Camera> ui3dCamera;

    bool Setup() override;
    Engine::Vector3 CurrentScreenPosition() const override;
    void SetCurrentScreenPosition(const Engine::Vector3& value) override;

private:
    static void Reflect(Engine::TypeBuilder<Ui3dTransformPopulator>& builder);
};

} // namespace Kestrune::Ui
