#pragma once

#include <string>

#include "engine/object/Behaviour.h"

namespace Kestrune::Reporting {

/// A rich-text label as a report row uses it: its text. Stands in for the UI system's text until the
/// engine has one.
class ReportRichText : public Engine::Behaviour {
    ENGINE_COMPONENT(ReportRichText, Engine::Behaviour)
    static void Reflect(::Engine::TypeBuilder<ReportRichText>& builder);

public:
    ReportRichText() = default;

    std::string text;
};

} // namespace Kestrune::Reporting
