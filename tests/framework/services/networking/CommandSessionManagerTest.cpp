// Command sessions: one session object per class under the manager, the views each acquisition
// form stores, local processing of commands before the sender, response operations and the
// before/after action notifications. The sender is a recording fixture.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "framework/core/error/LogError.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/core/notifications/NotificationManager.h"
#include "framework/services/ServicesTestRegistry.h"
#include "framework/services/networking/CommandSessionManager.h"
#include "framework/services/networking/DefaultNetworkOperation.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"

namespace SessionTesting {

using Kestrune::Networking::CommandSessionManager;
using Kestrune::Networking::ISessionMessage;
using Kestrune::Networking::ISessionMessageResponse;
using Kestrune::Networking::ISessionSender;
using Kestrune::Networking::SessionResponseOperation;
using Kestrune::Networking::SessionResponseType;
using Strings = std::vector<std::string>;

inline Strings& Log() {
    static Strings log;
    return log;
}

class RecordingSender : public ISessionSender {
public:
    explicit RecordingSender(std::string senderName) : name(std::move(senderName)) {}
    void SendMessage(std::shared_ptr<ISessionMessage>) override { Log().push_back(name + ":send"); }
    void SendMessage(std::shared_ptr<ISessionMessage>, std::shared_ptr<SessionResponseOperation<>>) override { Log().push_back(name + ":send+operation"); }
    void SendMessageReceiveResponse(std::shared_ptr<ISessionMessage>, std::shared_ptr<SessionResponseOperation<>>,
                                    const SessionResponseType& responseType) override {
        Log().push_back(name + ":send+response:" + (responseType.create && responseType.create() ? "made" : "none"));
    }
    std::string name;
};

class PlainMessage : public ISessionMessage {};
class Answer : public ISessionMessageResponse {};

class PlainSession : public CommandSessionManager::CommandSession {
    ENGINE_REFLECTED(PlainSession, CommandSessionManager::CommandSession)

public:
    PlainSession() { ++made; }
    static inline int made = 0;
};

class ProbeNotification : public CommandSessionManager::CommandSession::ActionNotification {
    ENGINE_REFLECTED(ProbeNotification, CommandSessionManager::CommandSession::ActionNotification)
};

class ViewSession : public CommandSessionManager::CommandSession,
                    public CommandSessionManager::IApplicationCommandSession,
                    public CommandSessionManager::ISessionAccessor {
    ENGINE_REFLECTED(ViewSession, CommandSessionManager::CommandSession)
    ENGINE_INTERFACES(CommandSessionManager::IApplicationCommandSession, CommandSessionManager::ISessionAccessor);

public:
    ViewSession() { ++made; }
    static inline int made = 0;
    void Invoke(ProbeNotification& notification, Engine::Action<> action) { InvokeAction(notification, action); }
};

class OtherViewSession : public ViewSession {
    ENGINE_REFLECTED(OtherViewSession, ViewSession)
};

class ProbeCommand : public CommandSessionManager::CommandSession::Command, public ISessionMessage {
    ENGINE_REFLECTED(ProbeCommand, CommandSessionManager::CommandSession::Command)
    ENGINE_INTERFACES(ISessionMessage);

public:
    void Process() override { Log().push_back(std::string("process:") + (session ? "with session" : "without session")); }
};

class SessionTestInitialiser : public Kestrune::Initialiser {
    ENGINE_COMPONENT(SessionTestInitialiser, Kestrune::Initialiser)

public:
    Engine::Ref<CommandSessionManager> sessions;

protected:
    void OnInitialise() override {
        Initialiser::OnInitialise();
        sessions = AcquireManager<CommandSessionManager>();
    }
};

class TestListener : public virtual Kestrune::NotificationManagement::INotificationListener {};

} // namespace SessionTesting

namespace {

using namespace SessionTesting;
using Kestrune::Networking::DefaultNetworkOperation;

Engine::Registry& TestRegistry() {
    static Engine::Registry registry;
    static const bool ready = (TestSupport::SealServicesTestRegistry(registry, [](Engine::Registry& r) {
        r.Class<SessionTestInitialiser>("Test.SessionTestInitialiser");
        r.Class<PlainSession>("Test.PlainSession");
        r.Class<ViewSession>("Test.ViewSession");
        r.Class<OtherViewSession>("Test.OtherViewSession");
        r.Class<ProbeCommand>("Test.ProbeCommand");
        r.Class<ProbeNotification>("Test.ProbeNotification");
    }), true);
    static_cast<void>(ready);
    return registry;
}

class CommandSessions : public ::testing::Test {
protected:
    void SetUp() override {
        Log().clear();
        PlainSession::made = 0;
        ViewSession::made = 0;
        initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<SessionTestInitialiser>();
        Engine::Application::Step(0.02);
        ASSERT_TRUE(initialiser->sessions);
        sessions = initialiser->sessions.TryGet();
    }

    Engine::Registry::Scope scope_{TestRegistry()};
    Engine::TestEngine engine_;
    Engine::Ref<SessionTestInitialiser> initialiser;
    CommandSessionManager* sessions = nullptr;
    std::shared_ptr<ISessionSender> first = std::make_shared<RecordingSender>("first");
    std::shared_ptr<ISessionSender> second = std::make_shared<RecordingSender>("second");
};

TEST_F(CommandSessions, OneSessionPerClassUntilUnregistered) {
    const auto session = sessions->AcquireSession<PlainSession>(first);
    EXPECT_EQ(sessions->AcquireSession<PlainSession>(second), session);
    EXPECT_EQ(session->Sender(), first);
    EXPECT_EQ(PlainSession::made, 1);
    // Persistent: a scene hand-over (deactivation) leaves it with the manager.
    EXPECT_TRUE(session->Manager());

    sessions->UnregisterSession(std::type_index(typeid(PlainSession)));
    const auto replacement = sessions->AcquireSession<PlainSession>(second);
    EXPECT_NE(replacement, session);
    EXPECT_TRUE(session->Manager()) << "unregistering does not release the old session";
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { sessions->UnregisterSession(std::type_index(typeid(ViewSession))); },
                                                                 "Cannot unregister session - not registered");
}

TEST_F(CommandSessions, EveryAcquisitionFormFindsTheViewsOfTheStoredSession) {
    // One-argument form first: the views are stored too, so the other forms find the same object.
    const auto session = sessions->AcquireSession<ViewSession>(first);
    std::shared_ptr<CommandSessionManager::IApplicationCommandSession> application;
    std::shared_ptr<CommandSessionManager::ISessionAccessor> game;
    ASSERT_TRUE(sessions->GetSession<ViewSession>(application, game));
    EXPECT_EQ(application.get(), static_cast<CommandSessionManager::IApplicationCommandSession*>(session.get()));
    EXPECT_EQ(game.get(), static_cast<CommandSessionManager::ISessionAccessor*>(session.get()));
    application = nullptr;
    game = nullptr;
    EXPECT_EQ(sessions->AcquireSession<ViewSession>(second, application, game), session);
    EXPECT_NE(application, nullptr);
    EXPECT_NE(game, nullptr);

    // CreateSession first: the one-argument form finds the object.
    const auto created = sessions->CreateSession<OtherViewSession>();
    EXPECT_EQ(sessions->AcquireSession<OtherViewSession>(first), created);
    EXPECT_EQ(ViewSession::made, 2);

    // Unregistering through a view forgets the class.
    sessions->UnregisterSession(*game);
    EXPECT_FALSE(sessions->GetSession<ViewSession>(application, game));
    EXPECT_EQ(application, nullptr);
    EXPECT_EQ(game, nullptr);
}

TEST_F(CommandSessions, DuplicatesAndMissingSendersAreRefusedBeforeAnythingIsMade) {
    sessions->CreateSession<ViewSession>();
    EXPECT_EQ(ViewSession::made, 1);
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { sessions->CreateSession<ViewSession>(); },
                                                                 "Session of type ViewSession already exists");
    EXPECT_EQ(ViewSession::made, 1);

    std::shared_ptr<CommandSessionManager::IApplicationCommandSession> application;
    std::shared_ptr<CommandSessionManager::ISessionAccessor> game;
    TestSupport::ExpectThrows<Engine::NullReferenceException>(
        [&] { sessions->AcquireSession<OtherViewSession>(nullptr, application, game); },
        "Session sender cannot be null, otherwise the session will not be able to talk to the outside world.");
    CommandSessionManager::StoredSession stored;
    EXPECT_FALSE(sessions->TryGetSession<OtherViewSession>(stored));
    // The one-argument form accepts an absent sender.
    EXPECT_EQ(sessions->AcquireSession<PlainSession>(nullptr)->Sender(), nullptr);
}

TEST_F(CommandSessions, CommandsAreProcessedLocallyBeforeTheSenderSeesThem) {
    const auto session = sessions->AcquireSession<ViewSession>(first);
    std::shared_ptr<CommandSessionManager::IApplicationCommandSession> application = session;
    const std::shared_ptr<ProbeCommand> command = application->CreateCommand<ProbeCommand>();
    EXPECT_EQ(command->session, session.get());

    session->SendMessage(command);
    session->SendMessage(std::make_shared<PlainMessage>());
    const auto operation = std::make_shared<SessionResponseOperation<>>();
    session->SendMessage(command, operation);
    session->SendMessageReceiveResponse<Answer>(std::make_shared<PlainMessage>(), operation);
    EXPECT_EQ(Log(), (Strings{"process:with session", "first:send", "first:send", "process:with session", "first:send+operation",
                              "first:send+response:made"}));
}

TEST_F(CommandSessions, ResponseOperationsReportTheirCallbacksAndErrorHandlers) {
    SessionResponseOperation<> operation;
    const auto message = std::make_shared<PlainMessage>();
    operation.Begin(message);
    EXPECT_FALSE(operation.OnError(message, nullptr)) << "without an error handler an error is not handled";

    operation.completeAction += [](std::shared_ptr<ISessionMessage>, std::shared_ptr<Kestrune::Networking::ITransportResponse>) { Log().push_back("complete"); };
    operation.responseAction += [](std::shared_ptr<ISessionMessage>, std::shared_ptr<Kestrune::Networking::ITransportResponse>,
                                   std::shared_ptr<ISessionMessageResponse> response) { Log().push_back(response ? "response" : "no response"); };
    operation.OnResponse(message, nullptr, std::make_shared<Answer>());
    EXPECT_EQ(Log(), (Strings{"response", "complete"}));

    using Handler = Engine::Delegate<bool(std::shared_ptr<ISessionMessage>, std::shared_ptr<Kestrune::Networking::ITransportResponse>)>;
    const Handler yes = [](std::shared_ptr<ISessionMessage>, std::shared_ptr<Kestrune::Networking::ITransportResponse>) { return true; };
    const Handler no = [](std::shared_ptr<ISessionMessage>, std::shared_ptr<Kestrune::Networking::ITransportResponse>) { return false; };
    operation.errorHandler += no;
    operation.errorHandler += yes;
    EXPECT_TRUE(operation.OnError(message, nullptr)) << "the last handler answers";
    operation.errorHandler -= yes;
    EXPECT_FALSE(operation.OnError(message, nullptr));
}

TEST_F(CommandSessions, InvokeActionTriggersBeforeAndAfterAndEndsInvalid) {
    const auto session = sessions->AcquireSession<ViewSession>(first);
    TestListener listener;
    using Mode = CommandSessionManager::CommandSession::ActionNotification::Mode;
    std::vector<Mode> seen;
    ProbeNotification* seenObject = nullptr;
    initialiser->NotificationManager()->Listen<ProbeNotification>(&listener, [&](ProbeNotification& notification) {
        seen.push_back(notification.mode);
        seenObject = &notification;
    });
    ProbeNotification notification;
    session->Invoke(notification, {});
    EXPECT_EQ(seen, (std::vector<Mode>{Mode::Before, Mode::After}));
    EXPECT_EQ(seenObject, &notification);
    EXPECT_EQ(notification.mode, Mode::Invalid);

    seen.clear();
    session->Invoke(notification, [&] { seen.push_back(Mode::Invalid); });
    EXPECT_EQ(seen, (std::vector<Mode>{Mode::Before, Mode::Invalid, Mode::After}));
}

TEST(DefaultNetworkOperations, CallTheSetCallbacksAndLetAThrowingExceptionCallbackPropagate) {
    DefaultNetworkOperation<int> operation;
    Strings calls;
    operation.OnComplete(1);
    operation.OnCancel();
    EXPECT_TRUE(calls.empty());
    operation.completeAction += [&](int status) { calls.push_back("complete:" + std::to_string(status)); };
    operation.incompleteAction += [&](int status) { calls.push_back("incomplete:" + std::to_string(status)); };
    operation.timeoutAction += [&] { calls.push_back("timeout"); };
    operation.failedAction += [&](std::shared_ptr<Kestrune::IError> error) { calls.push_back(error ? "failed" : "failed:null"); };
    operation.cancelAction += [&] { calls.push_back("cancel"); };
    operation.OnComplete(200);
    operation.OnIncomplete(404);
    operation.OnTimeout();
    operation.OnFailed(std::make_shared<Kestrune::Error::LogError>("Test", "x"));
    operation.OnCancel();
    EXPECT_EQ(calls, (Strings{"complete:200", "incomplete:404", "timeout", "failed", "cancel"}));

    operation.exceptionAction += [](std::exception_ptr) { throw Engine::InvalidOperationException("handler failed"); };
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { operation.OnException(nullptr); }, "handler failed");

    DefaultNetworkOperation<int, std::string> withData;
    std::string received;
    withData.completeAction += [&](int status, std::string data) { received = std::to_string(status) + ":" + data; };
    withData.OnComplete(201, "made");
    EXPECT_EQ(received, "201:made");
}

} // namespace
