#include "support/TestEngine.h"

#include "engine/platform/AdvertisingIdentifierPlugin.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/InstallReferrerPlugin.h"
#include "engine/platform/RemoteConfiguration.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/UrlLauncher.h"
#include "engine/platform/Vibrator.h"
#include "engine/resources/ApplicationFolders.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/DeviceClock.h"

namespace Engine {

namespace {
// The device stand-ins a test may have scripted go back to their defaults.
void ResetDeviceStandIns() {
    AdvertisingIdentifierPlugin::ResetToDefaults();
    AndroidBridge::ResetToDefaults();
    InstallReferrerPlugin::ResetToDefaults();
    RemoteConfiguration::ResetToDefaults();
    Screen::ResetToDefaults();
    SystemInfo::ResetToDefaults();
    UrlLauncher::ResetToDefaults();
    Vibrator::ResetToDefaults();
}
} // namespace

TestEngine::TestEngine() {
    DeviceClock::UseVirtualClocks(DeviceClock::DefaultVirtualUtc(), DeviceClock::kDefaultVirtualBootSeconds);
    Application::Reset();
    ResetDeviceStandIns();
    // The repository's assets, unless a test has pointed the service elsewhere: then back to them.
    const std::filesystem::path data = ApplicationFolders::DataPath();
    if (!Resources::IsInitialised() || Resources::Index().Root() != data) Resources::Initialise(data);
}

TestEngine::~TestEngine() {
    Application::Reset();
    ResetDeviceStandIns();
    DeviceClock::UseSystemClocks();
}

} // namespace Engine
