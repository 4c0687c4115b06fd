#pragma once
// Shared by the touch tests: a clean engine with a registry of the libraries' types and the
// fixture's, an initialiser that acquires a test input handler (which claims the fingers it is
// told to) and the touch manager, a main camera at (0, 0, -10) looking along +z, and a log of the
// touch manager's events and notifications as text ("IsTouchingScreen", "NoTouches(0.05)", ...).
// Touches go in through engine/input; each Frame() is one step of 0.05 s.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/physics/BoxCollider.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/core/managers/Manager.h"
#include "framework/core/notifications/INotificationListener.h"
#include "framework/core/notifications/NotificationManager.h"
#include "framework/services/ServicesTestRegistry.h"
#include "framework/services/touch/IInputHandlerManager.h"
#include "framework/services/touch/ITouchableBehaviour.h"
#include "framework/services/touch/ITouchableBehaviourExtended.h"
#include "framework/services/touch/InputRotateData.h"
#include "framework/services/touch/InputTiltData.h"
#include "framework/services/touch/InputZoomData.h"
#include "framework/services/touch/NotificationAdditionalTouchBegun.h"
#include "framework/services/touch/NotificationFirstTouchBegun.h"
#include "framework/services/touch/NotificationFirstTouchBegunOverUi.h"
#include "framework/services/touch/NotificationInputRotate.h"
#include "framework/services/touch/NotificationInputSwipe.h"
#include "framework/services/touch/NotificationInputTilt.h"
#include "framework/services/touch/NotificationInputZoom.h"
#include "framework/services/touch/NotificationIsTouchingScreen.h"
#include "framework/services/touch/NotificationMultiTouchContinues.h"
#include "framework/services/touch/NotificationNoTouches.h"
#include "framework/services/touch/NotificationSingleTouchAndLift.h"
#include "framework/services/touch/NotificationSingleTouchContinues.h"
#include "framework/services/touch/NotificationSingleTouchContinuesOverUi.h"
#include "framework/services/touch/NotificationSingleUiTouchAndLift.h"
#include "framework/services/touch/NotificationTouchableObjectInteraction.h"
#include "framework/services/touch/NotificationTouchedLifted.h"
#include "framework/services/touch/TouchManager.h"
#include "framework/services/touch/TouchableObject.h"
#include "framework/services/touch/UiEventSystemHook.h"
#include "support/LoggerStateGuard.h"
#include "support/TestEngine.h"

namespace TouchTesting {

inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

/// A manager that claims the fingers in `claimed` (the UI manager's part until it exists).
class TestInputHandler : public Kestrune::Manager, public IInputHandlerManager {
    ENGINE_COMPONENT(TestInputHandler, Kestrune::Manager)
    ENGINE_INTERFACES(IInputHandlerManager);

public:
    bool IsHandlingInput() override { return IsHandlingInput(0); }
    bool IsHandlingInput(int pointerId) override { return claimed.contains(pointerId); }
    static inline std::set<int> claimed;
};

/// A linked behaviour without touch interfaces: it reacts through the notifications.
class Plain : public Kestrune::EngineWrapper::EngineBehaviour {
    ENGINE_COMPONENT(Plain, Kestrune::EngineWrapper::EngineBehaviour)
};
/// A subclass of Plain, for notifications cast to a parent class.
class DerivedPlain : public Plain {
    ENGINE_COMPONENT(DerivedPlain, Plain)
};
/// A linked behaviour that counts its taps.
class Tappable : public Kestrune::EngineWrapper::EngineBehaviour, public Kestrune::ITouchableBehaviour {
    ENGINE_COMPONENT(Tappable, Kestrune::EngineWrapper::EngineBehaviour)
    ENGINE_INTERFACES(Kestrune::ITouchableBehaviour);

public:
    void OnTouched() override {
        ++taps;
        Log().push_back("OnTouched(" + name() + ")");
    }
    int taps = 0;
};
/// One with both interfaces: only the extended call arrives.
class ExtendedTappable : public Tappable, public Kestrune::ITouchableBehaviourExtended {
    ENGINE_COMPONENT(ExtendedTappable, Tappable)
    ENGINE_INTERFACES(Kestrune::ITouchableBehaviourExtended);

public:
    using Tappable::OnTouched;
    void OnTouched(Kestrune::TouchableBehaviourData data) override {
        Log().push_back("OnTouched(extended, finger " + Engine::Text::ToString(data.TouchData.FingerId) + ")");
    }
};

class TouchInitialiser : public Kestrune::Initialiser {
    ENGINE_COMPONENT(TouchInitialiser, Kestrune::Initialiser)

protected:
    void OnInitialise() override {
        Initialiser::OnInitialise();
        AcquireManager<TestInputHandler>();
        AcquireManager<Kestrune::TouchManager>();
    }
};

/// A plain listener object.
class Listener : public virtual Kestrune::NotificationManagement::INotificationListener {};

inline Engine::Registry& TouchRegistry() {
    static Engine::Registry registry;
    static const bool ready = (TestSupport::SealServicesTestRegistry(registry, [](Engine::Registry& r) {
        r.Class<TestInputHandler>("Test.TestInputHandler").Implements<IInputHandlerManager>();
        r.Class<Plain>("Test.Plain");
        r.Class<DerivedPlain>("Test.DerivedPlain");
        r.Class<Tappable>("Test.Tappable").Implements<Kestrune::ITouchableBehaviour>();
        r.Class<ExtendedTappable>("Test.ExtendedTappable").Implements<Kestrune::ITouchableBehaviourExtended>();
        r.Class<TouchInitialiser>("Test.TouchInitialiser");
        Kestrune::TouchableObjectNotificationHelper::RegisterLinkedBehaviourClass<Plain>(r, "Test.Plain");
        Kestrune::TouchableObjectNotificationHelper::RegisterLinkedBehaviourClass<DerivedPlain>(r, "Test.DerivedPlain");
    }), true);
    static_cast<void>(ready);
    return registry;
}

inline std::string Number(float value) { return Engine::Text::ToString(value); }

class TouchTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.05;

    TouchTest() {
        Log().clear();
        TestInputHandler::claimed.clear();
        Kestrune::UiEventSystemHook::Clear();
    }
    ~TouchTest() override {
        Kestrune::UiEventSystemHook::Clear();
        TestInputHandler::claimed.clear();
    }

    void SetUp() override {
        Engine::Ref<Engine::Camera> camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->sceneObject()->SetTag(Engine::Camera::kMainCameraTag);
        camera->transform()->SetPosition(Engine::Vector3(0, 0, -10));
        initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<TouchInitialiser>();
        Engine::Application::Step(0.02);
        manager = initialiser->GetManager<Kestrune::TouchManager>();
        ASSERT_TRUE(manager);
        ListenToAll();
    }

    static void Frame() { Engine::Application::Step(kFrame); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    static std::vector<std::string> TakeLog() {
        std::vector<std::string> log = Log();
        Log().clear();
        return log;
    }

    /// A box at `position` on `layer`, with a touchable object linked to a new behaviour B.
    template <typename B>
    Engine::Ref<Kestrune::TouchableObject> AddTouchable(const std::string& name, Engine::Vector3 position, int layer,
                                                        Engine::TouchPhase phase = Engine::TouchPhase::Ended) {
        Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
        object->SetLayer(layer);
        object->transform()->SetPosition(position);
        Engine::Ref<Engine::BoxCollider> box = object->AddComponent<Engine::BoxCollider>();
        Engine::Ref<Kestrune::TouchableObject> touchable = object->AddComponent<Kestrune::TouchableObject>();
        touchable->SetLinkedBehaviour(object->AddComponent<B>());
        touchable->SetTouchLayerMask(Engine::LayerMask(1 << layer));
        touchable->SetValidTouchPhase(phase);
        touchable->AddColliderLink(box);
        manager->RegisterAsset(object);
        return touchable;
    }

    /// The screen's centre, where the camera looks at the origin.
    static Engine::Vector2 Centre() {
        return Engine::Vector2(static_cast<float>(Engine::Screen::width()) / 2.0f, static_cast<float>(Engine::Screen::height()) / 2.0f);
    }

    template <typename N, typename Text>
    void Record(Text text) {
        initialiser->NotificationManager()->Listen<N>(&listener, Engine::Action<N&>([text](N& notification) { Log().push_back(text(notification)); }));
    }

    void ListenToAll() {
        using namespace Kestrune;
        Record<NotificationIsTouchingScreen>([](auto&) { return std::string("IsTouchingScreen"); });
        Record<NotificationNoTouches>([](NotificationNoTouches& n) { return "NoTouches(" + Number(n.InactivityTimeInSeconds()) + ")"; });
        Record<NotificationFirstTouchBegun>([](NotificationFirstTouchBegun& n) {
            return std::string("FirstTouchBegun(") + (n.TouchedObjectsInfo().hasTouchedObject ? "object" : "nothing") + ")";
        });
        Record<NotificationFirstTouchBegunOverUi>([](auto&) { return std::string("FirstTouchBegunOverUi"); });
        Record<NotificationAdditionalTouchBegun>([](NotificationAdditionalTouchBegun& n) {
            return "AdditionalTouchBegun(" + Engine::Text::ToString(n.ActiveTouchesCount()) + ")";
        });
        Record<NotificationSingleTouchContinues>([](auto&) { return std::string("SingleTouchContinues"); });
        Record<NotificationSingleTouchContinuesOverUi>([](auto&) { return std::string("SingleTouchContinuesOverUi"); });
        Record<NotificationMultiTouchContinues>([](auto&) { return std::string("MultiTouchContinues"); });
        Record<NotificationTouchedLifted>([](NotificationTouchedLifted& n) {
            return std::string("TouchedLifted(") + (n.NoTouchesRemain() ? "none remain" : "some remain") + ")";
        });
        Record<NotificationSingleTouchAndLift>([](NotificationSingleTouchAndLift& n) {
            return std::string("SingleTouchAndLift(") + (n.TouchedObjectOrUi() ? "object" : "nothing") + ")";
        });
        Record<NotificationSingleUiTouchAndLift>([](auto&) { return std::string("SingleUiTouchAndLift"); });
        Record<NotificationInputSwipe>([](auto&) { return std::string("InputSwipe"); });
        Record<NotificationInputTilt>([](auto&) { return std::string("InputTilt"); });
        Record<NotificationInputZoom>([](auto&) { return std::string("InputZoom"); });
        Record<NotificationInputRotate>([](auto&) { return std::string("InputRotate"); });
        Record<NotificationTouchDownOnTouchableObject<Plain>>(
            [](NotificationTouchDownOnTouchableObject<Plain>& n) { return "TouchDown<Plain>(" + n.TouchLinkedBehaviour()->name() + ")"; });
        Record<NotificationTouchableObjectTouched<Plain>>(
            [](NotificationTouchableObjectTouched<Plain>& n) { return "Touched<Plain>(" + n.TouchLinkedBehaviour()->name() + ")"; });
        Record<NotificationTouchDownOnTouchableObject<DerivedPlain>>(
            [](auto& n) { return "TouchDown<DerivedPlain>(" + n.TouchLinkedBehaviour()->name() + ")"; });
        Record<NotificationTouchableObjectTouched<DerivedPlain>>(
            [](auto& n) { return "Touched<DerivedPlain>(" + n.TouchLinkedBehaviour()->name() + ")"; });
        Record<NotificationTouchDownOnTouchableObject<Kestrune::EngineWrapper::EngineBehaviour>>(
            [](auto& n) { return "TouchDown<EngineBehaviour>(" + n.TouchLinkedBehaviour()->name() + ")"; });
        manager->OnTouchBegin() += Engine::Action<Kestrune::TouchData&>(
            [](Kestrune::TouchData& t) { Log().push_back("OnTouchBegin(" + Engine::Text::ToString(t.FingerId) + ")"); });
        manager->OnTouchContinues() += Engine::Action<Kestrune::TouchData&>(
            [](Kestrune::TouchData& t) { Log().push_back("OnTouchContinues(" + Engine::Text::ToString(t.FingerId) + ")"); });
        manager->OnTouchEnd() += Engine::Action<Kestrune::TouchData&>(
            [](Kestrune::TouchData& t) { Log().push_back("OnTouchEnd(" + Engine::Text::ToString(t.FingerId) + ")"); });
    }

    Engine::Registry::Scope scope_{TouchRegistry()};
    TestSupport::LoggerStateGuard logger_;
    Listener listener;
    Engine::Ref<TouchInitialiser> initialiser;
    Engine::Ref<Kestrune::TouchManager> manager;
    // Last: destroyed first, while the registry is still current.
    Engine::TestEngine engine_;
};

} // namespace TouchTesting
