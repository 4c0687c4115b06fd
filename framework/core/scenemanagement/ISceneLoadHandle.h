#pragma once

#include "framework/core/async/IHandle.h"

namespace Kestrune::SceneManagement {

/// The handle of a scene load (SceneManager::ISceneLoadHandle): Cancel() gives the load up while it
/// is still arriving.
class ISceneLoadHandle : public IHandle {};

} // namespace Kestrune::SceneManagement
