#pragma once
// Tests that play the committed game: a preference store in a temporary folder, a later session of
// the install (so no first-run wait), and the process stand-ins reset around each test.

#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Application.h"
#include "framework/services/locale/Locale.h"
#include "support/LoggerStateGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"
#include "template/idle/BaseTemplateInitialiser.h"

namespace AirportSceneTesting {

class AirportGameFixture : public ::testing::Test {
protected:
    Engine::TestEngine engine;
    TestSupport::LoggerStateGuard loggerState;
    TestSupport::TemporaryFolder folder;

    void SetUp() override {
        Template::BaseTemplateInitialiser::ResetProcessForTesting(false);
        Kestrune::Locale::SetLanguage("en");
        Engine::PreferenceStore::Instance().Open(folder.Path());
        ASSERT_TRUE(Engine::PreferenceStore::Instance().IsOpen());
        Engine::PreferenceStore::Instance().SetInt(Template::BaseTemplateInitialiser::LaunchedKey, 1);
    }
    void TearDown() override {
        Engine::Application::Reset();
        Template::BaseTemplateInitialiser::ResetProcessForTesting(false);
        Engine::PreferenceStore::Instance().DeleteAll();
    }
};

} // namespace AirportSceneTesting
