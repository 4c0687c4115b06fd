#include "engine/runtime/TestEngine.h"

#include "engine/resources/ApplicationFolders.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/DeviceClock.h"

namespace Engine {

TestEngine::TestEngine() {
    DeviceClock::UseVirtualClocks(DeviceClock::DefaultVirtualUtc(), DeviceClock::kDefaultVirtualBootSeconds);
    Application::Reset();
    // The repository's assets, unless a test has pointed the service elsewhere: then back to them.
    const std::filesystem::path data = ApplicationFolders::DataPath();
    if (!Resources::IsInitialised() || Resources::Index().Root() != data) Resources::Initialise(data);
}

TestEngine::~TestEngine() {
    Application::Reset();
    DeviceClock::UseSystemClocks();
}

} // namespace Engine
