#pragma once

#include "engine/lang/Reflected.h"
#include "framework/core/async/IHandle.h"

namespace Kestrune::SceneManagement {

/// The handle of a scene load (SceneManager::ISceneLoadHandle): Cancel() gives the load up while it
/// is still arriving.
class ISceneLoadHandle : public IHandle {
    ENGINE_INTERFACES(IHandle);
};

} // namespace Kestrune::SceneManagement
