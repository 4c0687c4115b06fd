#pragma once
// The errors the engine's frame loop caught, as a test reads them.

#include <string>
#include <vector>

#include "engine/runtime/Application.h"

namespace TestSupport {

/// The messages of the errors the engine caught, oldest first.
inline std::vector<std::string> EngineErrorMessages() {
    std::vector<std::string> messages;
    for (const Engine::EngineError& error : Engine::Application::Errors()) messages.push_back(error.message);
    return messages;
}

} // namespace TestSupport
