#pragma once
// A mesh modifier: a component beside a graphic that edits the graphic's mesh after it is built
// (in component order). Enabling, disabling or changing one marks the graphic's vertices dirty.

#include "engine/ui/core/UIBehaviour.h"

namespace Engine::UI {

class Graphic;
class VertexHelper;

/// The base of mesh modifiers (see the top of this header).
class BaseMeshEffect : public UIBehaviour {
    ENGINE_COMPONENT(BaseMeshEffect, UIBehaviour)

public:
    /// Edits the mesh of the graphic on the same object.
    virtual void ModifyMesh(VertexHelper& helper) = 0;
    /// The graphic on the same object (empty without one).
    Ref<Graphic> graphic() const;

protected:
    BaseMeshEffect() = default;
    void EnableStep() override;
    void DisableStep() override;
    /// Marks the graphic's vertices dirty.
    void Refresh() const;
};

} // namespace Engine::UI
