#pragma once
// The piggy bank's manager, acquired by the template's start-up only when the template's meta data
// holds a piggy bank. Its savings and offers come with the piggy bank.

#include "engine/lang/Reflected.h"
#include "framework/core/managers/Manager.h"

namespace Template {

/// The piggy bank's manager (see the top of this header).
class TemplatePiggyBankManager : public Kestrune::Manager {
    ENGINE_COMPONENT(TemplatePiggyBankManager, Kestrune::Manager)
};

} // namespace Template
