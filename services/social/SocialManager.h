#pragma once
// The social platforms' manager, acquired by the template's start-up in its fixed place. No social
// platform is built yet, so there is nothing to pass consent flags to; the platforms and their
// consent calls come with the social services.

#include "engine/lang/Reflected.h"
#include "framework/core/managers/Manager.h"

namespace Template {

/// The social platforms' manager (see the top of this header).
class SocialManager : public Kestrune::Manager {
    ENGINE_COMPONENT(SocialManager, Kestrune::Manager)
};

} // namespace Template
