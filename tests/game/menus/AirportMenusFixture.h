#pragma once
// The committed airport started as the executable starts it, for the tests of the destination,
// plane, worlds and gem menus: the director, the economy and the menu controller, with helpers to
// play frames, tap the screen and read the design events and haptic pulses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/Vibrator.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/EngineError.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/core/RectTransform.h"
#include "game/menus/CS_UIManager.h"
#include "game/simulation/AirportGameFixture.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/IdleGameManager.h"
#include "services/analytics/TemplateAnalyticsManager.h"

namespace AirportMenusTesting {

inline constexpr double kFrame = 1.0 / 30.0;

class AirportMenusFixture : public AirportSceneTesting::AirportGameFixture {
protected:
    Engine::Ref<Game::CS_Gamemanager> director;
    Engine::Ref<Game::IdleGameManager> economy;
    Engine::Ref<Game::CS_UIManager> menus;

    void SetUp() override {
        AirportGameFixture::SetUp();
        Engine::AnalyticsSdk::ResetToDefaults();
        Engine::SceneRegistry::LoadSceneAsync("Game");
        Bind(Started());
    }
    void TearDown() override {
        for (const Engine::EngineError& error : Engine::Application::Errors()) ADD_FAILURE() << error.step << ": " << error.message;
        AirportGameFixture::TearDown();
    }
    void Bind(const Engine::Ref<Game::CS_Gamemanager>& found) {
        director = found;
        ASSERT_TRUE(director);
        economy = director->GetIdleManager();
        menus = Game::CS_UIManager::Instance();
        ASSERT_TRUE(economy && menus);
        // The player's consent: analytics events leave for the SDK, where the test reads them.
        ASSERT_TRUE(economy->AnalyticsManager());
        economy->AnalyticsManager()->Activate();
    }
    /// The director of the next started airport (other than `other`), bound a few frames later.
    static Engine::Ref<Game::CS_Gamemanager> Started(const Engine::Ref<Game::CS_Gamemanager>& other = {}) {
        for (int frame = 0; frame < 900; ++frame) {
            Engine::Application::Step(kFrame);
            const Engine::Ref<Game::CS_Gamemanager> found = Game::CS_Gamemanager::Instance();
            if (found && !(found == other) && found->isActiveAndEnabled()) {
                for (int settle = 0; settle < 4; ++settle) Engine::Application::Step(kFrame);
                return found;
            }
        }
        return {};
    }
    /// Levels up through the economy (one PlayerHasLevelledUp) to that 0-based level.
    void ReachLevel(std::int32_t level) const {
        // One level short with a full bar, then the level-up itself.
        economy->SetLevel(level);
        if (economy->Level() < level && economy->LevelUpAvailable()) economy->LevelUp(Engine::Action<>([] {}));
        Play(kFrame);
        ASSERT_EQ(economy->Level(), level);
    }
    static void Play(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Engine::Application::Step(kFrame);
    }
    static Engine::Vector2 CentreOf(const Engine::Ref<Engine::SceneObject>& object) {
        const Engine::Ref<Engine::UI::RectTransform> rect = object->GetComponent<Engine::UI::RectTransform>();
        Engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        return Engine::Vector2((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    }
    static void Tap(Engine::Vector2 at) {
        Engine::Input::BeginTouch(0, at);
        Engine::Application::Step(kFrame);
        Engine::Input::EndTouch(0);
        Engine::Application::Step(kFrame);
    }
    static bool Shown(const Engine::Ref<Engine::SceneObject>& object) { return object && object->activeInHierarchy(); }
    /// Shown within its menu, which may itself be closed.
    static bool ShownSelf(const Engine::Ref<Engine::SceneObject>& object) { return object && object->activeSelf(); }
    /// The heavy haptic pulses (25 ms) since the vibrator's last reset.
    static std::size_t HeavyPulses() {
        std::size_t count = 0;
        for (const Engine::Vibrator::Call& call : Engine::Vibrator::Calls()) count += call.milliseconds == std::vector<std::int64_t>{25} ? 1 : 0;
        return count;
    }
    /// The design events whose first part begins with `prefix`.
    static std::vector<std::string> DesignEvents(const std::string& prefix) {
        std::vector<std::string> found;
        for (const Engine::AnalyticsSdk::Call& call : Engine::AnalyticsSdk::Calls())
            if (call.name == "AddDesignEvent" && !call.arguments.empty() && call.arguments.front().rfind(prefix, 0) == 0)
                found.push_back(call.arguments.front());
        return found;
    }
};

} // namespace AirportMenusTesting
