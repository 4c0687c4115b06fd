#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/lang/Exception.h"
#include "engine/object/Object.h"
#include "engine/runtime/Application.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"
#include "framework/core/enginewrapper/EngineDataObject.h"
#include "framework/core/execution/ExecutionFixture.h"
#include "framework/core/execution/UpdateExecutor.h"
#include "support/ExpectThrow.h"
#include "support/RecordingLogHandler.h"

namespace {

using namespace ExecutionTesting;
using Kestrune::EngineWrapper::EngineBehaviour;
using Kestrune::EngineWrapper::EngineDataObject;

class EngineWrapper : public ExecutionTest {};

TEST_F(EngineWrapper, BasePerFrameCallsRefuseToBeCalled) {
    Engine::Ref<PlainBehaviour> behaviour = Engine::SceneObject::Create("Plain")->AddComponent<PlainBehaviour>();
    Engine::Ref<EngineDataObject> asset = Engine::DataObject::CreateInstance<EngineDataObject>();
    const std::function<UpdateState()> calls[] = {
        [&] { return behaviour->OnUpdate(); },   [&] { return behaviour->OnLateUpdate(); },
        [&] { return behaviour->OnFixedUpdate(); }, [&] { return asset->OnUpdate(); },
        [&] { return asset->OnLateUpdate(); },   [&] { return asset->OnFixedUpdate(); },
    };
    for (const auto& call : calls) {
        TestSupport::ExpectThrows<Engine::InvalidOperationException>(
            [&] { call(); },
            "Don't call down to this base method - it's not necessary.");
    }
}

TEST_F(EngineWrapper, BaseCallOfARegisteredKindReachesTheEngineAndStaysRegistered) {
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    Engine::Ref<PlainBehaviour> behaviour = Engine::SceneObject::Create("Plain")->AddComponent<PlainBehaviour>();
    behaviour->RegisterForUpdate(UpdateType::Update);
    Frames(2);
    ASSERT_EQ(ErrorMessages().size(), 2u);
    EXPECT_EQ(ErrorMessages()[0], "Don't call down to this base method - it's not necessary.");
    EXPECT_EQ(log.Texts(), std::vector<std::string>(2, "InvalidOperationException: Don't call down to this base method - it's not necessary."));
    EXPECT_TRUE(behaviour->IsRegisteredForUpdate(UpdateType::Update));
}

TEST_F(EngineWrapper, BehaviourWithoutWrapperReportsNothingAndResetsToNothing) {
    // On an inactive object the creation step has not run yet.
    Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Inactive");
    object->SetActive(false);
    Engine::Ref<CountingBehaviour> uncreated = object->AddComponent<CountingBehaviour>();
    EXPECT_FALSE(uncreated->IsRegisteredForUpdate(UpdateType::Update));
    uncreated->Reset();
    EXPECT_THROW(uncreated->RegisterForUpdate(UpdateType::Update), Engine::NullReferenceException);

    // Once created it registers; destroyed, it reports nothing and is never called again.
    object->SetActive(true);
    uncreated->RegisterForUpdate(UpdateType::Update);
    uncreated->RegisterForUpdate(UpdateType::LateUpdate);
    Frame();
    CountingBehaviour* destroyed = uncreated.Get();
    Engine::Object::DestroyImmediate(uncreated);
    EXPECT_FALSE(destroyed->IsRegisteredForUpdate(UpdateType::Update));
    EXPECT_FALSE(destroyed->IsRegisteredForUpdate(UpdateType::LateUpdate));
    destroyed->Reset();
    Frames(2);
    EXPECT_TRUE(ErrorMessages().empty());
    EXPECT_TRUE(Engine::Object::FindObjectsOfType<Kestrune::Execution::UpdateExecutor>().empty());
}

TEST_F(EngineWrapper, QuittingBehaviourIgnoresUnregisteringButADataAssetStillForwards) {
    Engine::Ref<CountingBehaviour> behaviour = MakeBehaviour("B");
    Engine::Ref<CountingAsset> asset = MakeAsset("A");
    behaviour->RegisterForUpdate(UpdateType::Update);
    asset->RegisterForUpdate(UpdateType::Update);
    EXPECT_FALSE(behaviour->isQuittingApplication());

    Engine::Application::Quit();
    EXPECT_TRUE(behaviour->isQuittingApplication());
    behaviour->UnregisterForUpdate(UpdateType::Update);
    behaviour->UnregisterForUpdate(UpdateType::LateUpdate);
    EXPECT_TRUE(behaviour->IsRegisteredForUpdate(UpdateType::Update));

    asset->UnregisterForUpdate(UpdateType::Update);
    EXPECT_FALSE(asset->IsRegisteredForUpdate(UpdateType::Update));
    EXPECT_THROW(asset->UnregisterForUpdate(UpdateType::Update), Engine::KeyNotFoundException);
}

TEST_F(EngineWrapper, DisabledDataAssetHasNoRegistrationsAndReEnabledStartsAfresh) {
    Engine::Ref<CountingAsset> asset = MakeAsset("A");
    asset->RegisterForUpdate(UpdateType::Update);
    Frame();

    asset->PlayDisable();
    EXPECT_FALSE(asset->IsRegisteredForUpdate(UpdateType::Update));
    asset->Reset();
    EXPECT_THROW(asset->GetAsynchronousExecutors(), Engine::NullReferenceException);
    Frame();
    EXPECT_EQ(asset->calls.Count(UpdateType::Update), 1);

    asset->PlayEnable();
    EXPECT_FALSE(asset->IsRegisteredForUpdate(UpdateType::Update));
    asset->RegisterForUpdate(UpdateType::Update);
    Frame();
    EXPECT_EQ(asset->calls.Count(UpdateType::Update), 2);
}

TEST_F(EngineWrapper, EnablingAgainEndsThePreviousWrappersRegistrations) {
    Engine::Ref<CountingAsset> asset = MakeAsset("A");
    asset->RegisterForUpdate(UpdateType::Update);
    asset->PlayEnable();
    Frame();
    EXPECT_EQ(asset->calls.Count(UpdateType::Update), 0);
    EXPECT_FALSE(asset->IsRegisteredForUpdate(UpdateType::Update));
}

TEST_F(EngineWrapper, DisposeAndDestructionEndADataAssetsRegistrations) {
    Engine::Ref<CountingAsset> disposed = MakeAsset("Disposed");
    Engine::Ref<CountingAsset> destroyed = MakeAsset("Destroyed");
    disposed->RegisterForUpdate(UpdateType::LateUpdate);
    destroyed->RegisterForUpdate(UpdateType::LateUpdate);
    disposed->Dispose();
    EXPECT_FALSE(disposed->IsRegisteredForUpdate(UpdateType::LateUpdate));
    Engine::Object::Destroy(destroyed);
    Frames(2);
    EXPECT_EQ(disposed->calls.Count(UpdateType::LateUpdate), 0);
    // Destroyed at the end of the first frame, after its after-frame pass.
    EXPECT_EQ(destroyed.TryGet(), nullptr);
    EXPECT_EQ(Log(), (std::vector<std::string>{"Destroyed:LateUpdate"}));
}

TEST_F(EngineWrapper, DataAssetTextIsItsDebugString) {
    EXPECT_EQ(MakeAsset("A")->ToString(), "[CountingAsset]");
}

} // namespace
