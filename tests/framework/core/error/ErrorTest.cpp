#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/lang/Registry.h"
#include "framework/core/error/ExceptionError.h"
#include "framework/core/error/LogError.h"
#include "framework/core/logging/IDebugLogType.h"
#include "support/RecordingLogHandler.h"

namespace {

using Kestrune::Error::ExceptionError;
using Kestrune::Error::LogError;

class Loader : public Engine::Reflected, public Kestrune::IDebugLogType {
    ENGINE_REFLECTED(Loader, Engine::Reflected)
};

class SceneLoader : public Loader {
    ENGINE_REFLECTED(SceneLoader, Loader)
};

TEST(Errors, LogErrorTakesTheCategoryOfTheObjectsRunTimeClass) {
    Engine::Registry registry;
    Engine::Registry::Scope scope(registry);
    registry.Interface<Kestrune::IDebugLogType>();
    registry.Class<Loader>("Test.Loader").Implements<Kestrune::IDebugLogType>();
    registry.Class<SceneLoader>("Test.Loader+SceneLoader");
    registry.Seal();

    SceneLoader loader;
    const LogError error(static_cast<const Kestrune::IDebugLogType&>(loader), "could not load");
    EXPECT_EQ(error.logCategory, "Test.Loader+SceneLoader");
    EXPECT_EQ(error.message, "could not load");
    const LogError direct("Kestrune.AssetManager", "missing");
    EXPECT_EQ(direct.logCategory, "Kestrune.AssetManager");
}

TEST(Errors, BothKindsWriteNothingWhenLogged) {
    TestSupport::RecordingLogHandler sink;
    auto installed = sink.Install();
    ExceptionError exceptionError(std::make_exception_ptr(std::runtime_error("broken")));
    LogError logError("Kestrune.FileManager", "cannot read");
    exceptionError.Log();
    logError.Log();
    EXPECT_EQ(sink.Count(), 0u);
    ASSERT_TRUE(exceptionError.exception);
    EXPECT_THROW(std::rethrow_exception(exceptionError.exception), std::runtime_error);
}

TEST(Errors, AreRegisteredAsErrorKinds) {
    const Engine::Registry& registry = Engine::Registry::Global();
    const Engine::Type* error = registry.FindByName("Kestrune.IError");
    ASSERT_NE(error, nullptr);
    for (const char* name : {"Kestrune.Error.ExceptionError", "Kestrune.Error.LogError"}) {
        const Engine::Type* type = registry.FindByName(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_TRUE(error->IsAssignableFrom(*type)) << name;
    }
}

} // namespace
