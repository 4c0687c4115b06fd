#pragma once
// Turns its object to face the main camera every frame (labels above the stations).

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace Game {

/// Faces the main camera (see the top of this header).
class CS_CamFacingBillboard : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_CamFacingBillboard, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_CamFacingBillboard>& builder);

public:
    /// The main camera, taken when the billboard starts.
    Engine::Ref<Engine::Camera> cam;

protected:
    Engine::Routine FirstFrameStep() override;
    void FrameStep() override;
};

} // namespace Game
