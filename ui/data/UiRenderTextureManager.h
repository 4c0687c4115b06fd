#pragma once
// The manager of the UI's render textures, acquired by the template's start-up in its fixed place.

#include "engine/lang/Reflected.h"
#include "framework/core/managers/Manager.h"

namespace Kestrune::Ui {

/// The UI's render-texture manager (see the top of this header).
class UiRenderTextureManager : public Kestrune::Manager {
    ENGINE_COMPONENT(UiRenderTextureManager, Kestrune::Manager)
};

} // namespace Kestrune::Ui
