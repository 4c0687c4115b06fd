#pragma once

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"

namespace Kestrune::Ui {

/// Marks a page of a paged scroll view with a priority; the snapper's priority page is the first
/// page of the highest priority above 0.
class ScrollViewPagePriority : public EngineWrapper::EngineBehaviour {
    ENGINE_COMPONENT(ScrollViewPagePriority, EngineWrapper::EngineBehaviour)

public:
    std::int32_t priority = 0;

private:
    static void Reflect(Engine::TypeBuilder<ScrollViewPagePriority>& builder);
};

} // namespace Kestrune::Ui
