#pragma once

#include <memory>

#include "engine/math/Colour.h"
#include "engine/object/Behaviour.h"
#include "framework/services/reporting/ReportSprite.h"

namespace Kestrune::Reporting {

/// A UI image as a report row uses it: a tint colour and a sprite. Stands in for the UI system's
/// image until the engine has one.
class ReportImage : public Engine::Behaviour {
    ENGINE_COMPONENT(ReportImage, Engine::Behaviour)
    static void Reflect(::Engine::TypeBuilder<ReportImage>& builder);

public:
    ReportImage() = default;

    Engine::Colour color{1.0f, 1.0f, 1.0f, 1.0f};
    /// Set at run time; none by default.
    std::shared_ptr<ReportSprite> sprite;
};

} // namespace Kestrune::Reporting
