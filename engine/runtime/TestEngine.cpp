#include "engine/runtime/TestEngine.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/DeviceClock.h"

namespace Engine {

TestEngine::TestEngine() {
    DeviceClock::UseVirtualClocks(DeviceClock::DefaultVirtualUtc(), DeviceClock::kDefaultVirtualBootSeconds);
    Application::Reset();
}

TestEngine::~TestEngine() {
    Application::Reset();
    DeviceClock::UseSystemClocks();
}

} // namespace Engine
