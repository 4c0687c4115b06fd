#pragma once
// The manager of the UI's render textures, acquired by the template's start-up in its fixed place.
// This game never requests a render target; the UI data model replaces this class with the manager
// that prepares them.

#include "engine/lang/Reflected.h"
#include "framework/core/managers/Manager.h"

namespace Template {

/// The UI's render-texture manager (see the top of this header).
class UiRenderTextureManager : public Kestrune::Manager {
    ENGINE_COMPONENT(UiRenderTextureManager, Kestrune::Manager)
};

} // namespace Template
