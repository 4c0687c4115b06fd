#pragma once
// At most one session object per session class. A session derives from CommandSession, sends
// messages through its sender (the transport, supplied by the caller) and processes a message that
// is a command locally before sending it. Sessions are persistent managed objects of the manager,
// so scene changes do not end them; UnregisterSession only forgets one in the map.
//
// Every acquisition form stores every view the object implements (the session object, its
// application view and its game view), so a session is found whichever form acquired it; and a
// session of a class already stored is refused before a second object is made.

#include <concepts>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/lang/Delegate.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Reflected.h"
#include "engine/lang/TypeOf.h"
#include "framework/core/managers/ManagedObject.h"
#include "framework/core/managers/Manager.h"
#include "framework/core/notifications/BaseNotification.h"
#include "framework/services/networking/ISessionMessage.h"
#include "framework/services/networking/ISessionMessageResponse.h"
#include "framework/services/networking/ISessionSender.h"
#include "framework/services/networking/RestManager.h"
#include "framework/services/networking/SessionResponseOperation.h"

namespace Kestrune::Networking {

/// Typed sessions with remote services (see the top of this header).
class CommandSessionManager : public Manager {
    ENGINE_COMPONENT(CommandSessionManager, Manager)

public:
    class CommandSession;

    /// The game-side view of a session.
    class ISessionAccessor {
    public:
        virtual ~ISessionAccessor() = default;
    };

    /// The application-side view of a session.
    class IApplicationCommandSession {
    public:
        virtual ~IApplicationCommandSession() = default;
        /// A new command of this session.
        template <typename TCommand>
        std::shared_ptr<TCommand> CreateCommand();
    };

    /// A stored session: the object, or its two views, or all three.
    class StoredSession {
    public:
        StoredSession() = default;
        explicit StoredSession(std::shared_ptr<CommandSession> sessionObject) : commandSession(std::move(sessionObject)) {}
        StoredSession(std::shared_ptr<IApplicationCommandSession> applicationView, std::shared_ptr<ISessionAccessor> gameView)
            : session(std::move(applicationView)), gameSession(std::move(gameView)) {}

        std::shared_ptr<IApplicationCommandSession> session;
        std::shared_ptr<ISessionAccessor> gameSession;
        std::shared_ptr<CommandSession> commandSession;
    };

    /// A session class that has both views.
    template <typename TSession>
    static constexpr bool kHasViews = std::derived_from<TSession, IApplicationCommandSession> && std::derived_from<TSession, ISessionAccessor>;

    CommandSessionManager();
    ~CommandSessionManager() override;

    /// The stored session of the class (its sender unchanged), else a new one with this sender.
    template <typename TSession>
        requires std::derived_from<TSession, CommandSession> && std::default_initializable<TSession>
    std::shared_ptr<TSession> AcquireSession(std::shared_ptr<ISessionSender> sessionSender);
    /// The two views of the stored session of the class, else of a new one with this sender.
    /// NullReferenceException for a null sender.
    template <typename TSession>
    std::shared_ptr<TSession> AcquireSession(std::shared_ptr<ISessionSender> sessionSender,
                                             std::shared_ptr<IApplicationCommandSession>& sessionInterface,
                                             std::shared_ptr<ISessionAccessor>& gameSessionInterface);
    /// A new session of the class, stored and persistent. InvalidOperationException
    /// "Session of type <name> already exists" when one is stored (nothing is made then).
    template <typename TSession>
    std::shared_ptr<TSession> CreateSession();
    /// The two views of the stored session of the class; false (and both cleared) without one.
    template <typename TSession>
    bool GetSession(std::shared_ptr<IApplicationCommandSession>& sessionInterface, std::shared_ptr<ISessionAccessor>& gameSessionInterface) const;
    /// The stored session of the class; false (and cleared) without one.
    template <typename TSession>
    bool TryGetSession(StoredSession& storedSession) const;

    /// Forgets the session of the object's class (the object stays with the manager).
    void UnregisterSession(const ISessionAccessor& session);
    void UnregisterSession(const IApplicationCommandSession& session);
    /// InvalidOperationException "Cannot unregister session - not registered" without one.
    void UnregisterSession(std::type_index type);

protected:
    /// Creates the session map.
    void CreationStep() override;

private:
    /// Every view the object implements.
    template <typename TSession>
    static StoredSession Store(const std::shared_ptr<TSession>& session);
    bool Contains(std::type_index type) const { return sessionMap && sessionMap->contains(type); }
    /// A class's name without its namespaces and owners.
    static std::string ShortName(const std::type_info& type);

    std::unique_ptr<std::map<std::type_index, StoredSession>> sessionMap;
};

/// The base of every session.
class CommandSessionManager::CommandSession : public ManagedObject<CommandSessionManager> {
    ENGINE_REFLECTED(CommandSession, ManagedObject<CommandSessionManager>)

public:
    class Command;
    class RestCommand;
    class ActionNotification;

    CommandSession();
    ~CommandSession() override;

    std::shared_ptr<ISessionSender> Sender() const { return sender; }
    void SetSender(std::shared_ptr<ISessionSender> value) { sender = std::move(value); }

    /// Processes the message locally, then the sender sends it.
    virtual void SendMessage(std::shared_ptr<ISessionMessage> message);
    /// Begins the operation, processes the message locally, then the sender sends it.
    virtual void SendMessage(std::shared_ptr<ISessionMessage> message, std::shared_ptr<SessionResponseOperation<>> operation);
    /// As above, for a message whose answer is a TResponse.
    template <SessionMessageResponse TResponse>
    void SendMessageReceiveResponse(std::shared_ptr<ISessionMessage> message, std::shared_ptr<SessionResponseOperation<>> operation) {
        SendMessageReceiveResponse(std::move(message), std::move(operation), SessionResponseType::Of<TResponse>());
    }
    /// The type-erased SendMessageReceiveResponse.
    virtual void SendMessageReceiveResponse(std::shared_ptr<ISessionMessage> message, std::shared_ptr<SessionResponseOperation<>> operation,
                                            const SessionResponseType& responseType);

protected:
    friend class IApplicationCommandSession;

    /// A new TCommand of this session.
    template <typename TCommand>
        requires std::default_initializable<TCommand>
    std::shared_ptr<TCommand> CreateCommand();
    /// Triggers the notification with mode Before, runs the action, triggers it with mode After,
    /// and leaves it at Invalid.
    template <typename TActionNotification>
    void InvokeAction(TActionNotification& notification, const Engine::Action<>& action);

private:
    /// A command's Process(); other messages and null are not processed.
    static void ProcessLocally(const std::shared_ptr<ISessionMessage>& message);
    /// The sender; NullReferenceException without one.
    ISessionSender& RequireSender() const;

    std::shared_ptr<ISessionSender> sender;
};

/// A command: a message that the session processes locally before sending it.
class CommandSessionManager::CommandSession::Command : public Engine::Reflected {
    ENGINE_REFLECTED(Command, Engine::Reflected)

public:
    ~Command() override = default;
    virtual void Process() = 0;

    /// The session that created it (not written to JSON: Reflect does not list it).
    CommandSession* session = nullptr;
};

/// A command that a REST-backed sender turns into a request.
class CommandSessionManager::CommandSession::RestCommand : public Command {
    ENGINE_REFLECTED(RestCommand, Command)

public:
    virtual std::string Resource() const = 0;
    virtual std::map<std::string, std::string> Headers() const = 0;
    /// In order; names may repeat.
    virtual std::vector<std::pair<std::string, std::string>> QueryParameters() const = 0;
    virtual RestManager::RequestMethod Method() const = 0;
};

/// A notification raised before and after a session's action.
class CommandSessionManager::CommandSession::ActionNotification : public NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(ActionNotification, NotificationManagement::BaseNotification)

public:
    enum class Mode : std::int32_t { Invalid = 0, Before = 1, After = 2 };

    Mode mode = Mode::Invalid;
};

template <typename TCommand>
std::shared_ptr<TCommand> CommandSessionManager::IApplicationCommandSession::CreateCommand() {
    auto* owner = dynamic_cast<CommandSession*>(this);
    if (owner == nullptr) throw Engine::InvalidCastException();
    return owner->template CreateCommand<TCommand>();
}

template <typename TCommand>
    requires std::default_initializable<TCommand>
std::shared_ptr<TCommand> CommandSessionManager::CommandSession::CreateCommand() {
    static_assert(std::derived_from<TCommand, Command>, "CreateCommand makes commands");
    auto command = std::make_shared<TCommand>();
    command->session = this;
    return command;
}

template <typename TActionNotification>
void CommandSessionManager::CommandSession::InvokeAction(TActionNotification& notification, const Engine::Action<>& action) {
    static_assert(std::derived_from<TActionNotification, ActionNotification>, "InvokeAction takes action notifications");
    notification.mode = ActionNotification::Mode::Before;
    this->Trigger(notification);
    if (action) action();
    notification.mode = ActionNotification::Mode::After;
    this->Trigger(notification);
    notification.mode = ActionNotification::Mode::Invalid;
}

template <typename TSession>
CommandSessionManager::StoredSession CommandSessionManager::Store(const std::shared_ptr<TSession>& session) {
    StoredSession stored(std::static_pointer_cast<CommandSession>(session));
    stored.session = std::dynamic_pointer_cast<IApplicationCommandSession>(session);
    stored.gameSession = std::dynamic_pointer_cast<ISessionAccessor>(session);
    return stored;
}

template <typename TSession>
    requires std::derived_from<TSession, CommandSessionManager::CommandSession> && std::default_initializable<TSession>
std::shared_ptr<TSession> CommandSessionManager::AcquireSession(std::shared_ptr<ISessionSender> sessionSender) {
    StoredSession stored;
    if (TryGetSession<TSession>(stored) && stored.commandSession) return std::dynamic_pointer_cast<TSession>(stored.commandSession);
    std::shared_ptr<TSession> session = CreateManagedObject<CommandSessionManager, TSession>();
    (*sessionMap)[typeid(TSession)] = Store(session);
    PersistManagedObject(session.get());
    session->SetSender(std::move(sessionSender));
    return session;
}

template <typename TSession>
std::shared_ptr<TSession> CommandSessionManager::AcquireSession(std::shared_ptr<ISessionSender> sessionSender,
                                                                std::shared_ptr<IApplicationCommandSession>& sessionInterface,
                                                                std::shared_ptr<ISessionAccessor>& gameSessionInterface) {
    static_assert(std::derived_from<TSession, CommandSession> && kHasViews<TSession> && std::default_initializable<TSession>,
                  "a session class with both views and a parameterless constructor");
    if (!sessionSender)
        throw Engine::NullReferenceException("Session sender cannot be null, otherwise the session will not be able to talk to the outside world.");
    StoredSession stored;
    if (TryGetSession<TSession>(stored)) {
        sessionInterface = stored.session;
        gameSessionInterface = stored.gameSession;
        return std::dynamic_pointer_cast<TSession>(stored.commandSession);
    }
    std::shared_ptr<TSession> session = CreateSession<TSession>();
    session->SetSender(std::move(sessionSender));
    sessionInterface = session;
    gameSessionInterface = session;
    return session;
}

template <typename TSession>
std::shared_ptr<TSession> CommandSessionManager::CreateSession() {
    static_assert(std::derived_from<TSession, CommandSession> && kHasViews<TSession> && std::default_initializable<TSession>,
                  "a session class with both views and a parameterless constructor");
    if (Contains(typeid(TSession))) throw Engine::InvalidOperationException("Session of type " + ShortName(typeid(TSession)) + " already exists");
    std::shared_ptr<TSession> session = CreateManagedObject<CommandSessionManager, TSession>();
    (*sessionMap)[typeid(TSession)] = Store(session);
    PersistManagedObject(session.get());
    return session;
}

template <typename TSession>
bool CommandSessionManager::GetSession(std::shared_ptr<IApplicationCommandSession>& sessionInterface,
                                       std::shared_ptr<ISessionAccessor>& gameSessionInterface) const {
    StoredSession stored;
    const bool found = TryGetSession<TSession>(stored);
    sessionInterface = stored.session;
    gameSessionInterface = stored.gameSession;
    return found;
}

template <typename TSession>
bool CommandSessionManager::TryGetSession(StoredSession& storedSession) const {
    if (sessionMap) {
        const auto found = sessionMap->find(typeid(TSession));
        if (found != sessionMap->end()) {
            storedSession = found->second;
            return true;
        }
    }
    storedSession = StoredSession();
    return false;
}

} // namespace Kestrune::Networking
