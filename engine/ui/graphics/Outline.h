#pragma once
// An outline: four shadow copies offset by (+x, +y), (+x, -y), (-x, +y) and (-x, -y) of the effect
// distance, behind the original.

#include "engine/ui/graphics/Shadow.h"

namespace Engine::UI {

/// An outline mesh effect (see the top of this header).
class Outline : public Shadow {
    ENGINE_COMPONENT(Outline, Shadow)
    static void Reflect(::Engine::TypeBuilder<Outline>& builder);

public:
    Outline() = default;

    void ModifyMesh(VertexHelper& helper) override;
};

} // namespace Engine::UI
