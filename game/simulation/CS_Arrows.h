#pragma once
// A small looping guide arrow for scene content: its cart runs along a path and jumps back to the
// start near the end; Show and Hide fade its image in or out in green over about a quarter second.

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace Engine {
class PathCart;
class SplinePath;
} // namespace Engine

namespace Engine::UI {
class Image;
} // namespace Engine::UI

namespace Game {

/// A guide arrow (see the top of this header).
class CS_Arrows : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_Arrows, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_Arrows>& builder);

public:
    /// Positions in path units.
    Engine::Ref<Engine::PathCart> Dolly;
    Engine::Ref<Engine::UI::Image> imag;
    bool bShowing = false;
    bool bHiding = false;
    /// Seconds into the current fade.
    float fTime = 0.0f;

    void Show();
    void Hide();
    bool GetHiding() const { return bHiding; }
    void SetPosition(int position);
    void SetPath(const Engine::Ref<Engine::SplinePath>& path);
    void SetSpeed(float speed);

protected:
    Engine::Routine FirstFrameStep() override;
    void FrameStep() override;

private:
    void SetAlpha(float alpha);
};

} // namespace Game
