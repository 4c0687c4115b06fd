#pragma once

#include "engine/object/Behaviour.h"

namespace Kestrune::Reporting {

/// The layout's content size fitter, authored on a report row; nothing reads it yet. Stands in for the
/// UI system's fitter until the engine has one.
class ReportContentSizeFitter : public Engine::Behaviour {
    ENGINE_COMPONENT(ReportContentSizeFitter, Engine::Behaviour)

public:
    ReportContentSizeFitter() = default;
};

} // namespace Kestrune::Reporting
