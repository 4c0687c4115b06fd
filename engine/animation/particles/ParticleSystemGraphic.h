#pragma once
// A UI graphic that draws a particle system inside a canvas, in the canvas' order and under its
// masks. The system is the referenced one, else the one on the graphic's own object. The
// particles' look (start colour and the rest) belongs to the system; headless nothing is drawn, so
// the graphic builds an empty mesh.

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/ui/graphics/MaskableGraphic.h"

namespace Engine::UI {

/// A particle system drawn in a canvas (see the top of this header).
class ParticleSystemGraphic : public MaskableGraphic {
    ENGINE_COMPONENT(ParticleSystemGraphic, MaskableGraphic)
    static void Reflect(::Engine::TypeBuilder<ParticleSystemGraphic>& builder);

public:
    ParticleSystemGraphic() = default;

    /// The system drawn: `particleSystem` when set, else the object's own; empty without one.
    Ref<ParticleSystem> system() const;

    /// The system to draw; empty: the object's own.
    Ref<ParticleSystem> particleSystem;

protected:
    void OnPopulateMesh(VertexHelper& helper) override;
};

} // namespace Engine::UI
