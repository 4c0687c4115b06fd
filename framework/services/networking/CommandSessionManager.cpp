/*
 * Keeps sessions by their class and carries their outgoing messages. A send begins the response
 * operation if there is one, then runs the message's Process when it is a command, then hands the
 * message to the sender. The session map is made in CreationStep, so sessions can be stored only
 * after that step.
 */
#include "framework/services/networking/CommandSessionManager.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Networking {

// Prefers the reflected name of the message's class and falls back to its C++ name with dots for
// "::", so A::B becomes A.B.
std::string Detail::MessageClassName(const ISessionMessage* message) {
    if (message == nullptr) return "null";
    if (const auto* reflected = dynamic_cast<const Engine::Reflected*>(message)) {
        const Engine::Type& type = reflected->GetType();
        // A type that reports Reflected itself says nothing about the actual class, so the C++
        // name is used instead.
        if (&type != &Engine::TypeOf<Engine::Reflected>()) return type.FullName();
    }
    const std::string name = Engine::CppTypeName(typeid(*message));
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t at = 0; at < name.size();) {
        // compare stops at the end of the string, so a single last character is simply copied.
        if (name.compare(at, 2, "::") == 0) {
            dotted += '.';
            at += 2;
        } else {
            dotted += name[at++];
        }
    }
    return dotted;
}

CommandSessionManager::CommandSessionManager() = default;
CommandSessionManager::~CommandSessionManager() = default;

void CommandSessionManager::CreationStep() {
    Manager::CreationStep();
    sessionMap = std::make_unique<std::map<std::type_index, StoredSession>>();
}

std::string CommandSessionManager::ShortName(const std::type_info& type) {
    const std::string name = Engine::CppTypeName(type);
    const std::size_t last = name.rfind("::");
    return last == std::string::npos ? name : name.substr(last + 2);
}

// ISessionAccessor has a virtual destructor, so typeid gives the class of the actual object, which
// is the key it was stored under. Either view therefore leads to the same entry.
void CommandSessionManager::UnregisterSession(const ISessionAccessor& session) { UnregisterSession(std::type_index(typeid(session))); }

void CommandSessionManager::UnregisterSession(const IApplicationCommandSession& session) { UnregisterSession(std::type_index(typeid(session))); }

void CommandSessionManager::UnregisterSession(std::type_index type) {
    // A map that does not exist yet is treated like a missing entry.
    if (!sessionMap || sessionMap->erase(type) == 0) throw Engine::InvalidOperationException("Cannot unregister session - not registered");
}

CommandSessionManager::CommandSession::CommandSession() = default;
CommandSessionManager::CommandSession::~CommandSession() = default;

ISessionSender& CommandSessionManager::CommandSession::RequireSender() const {
    if (!sender) throw Engine::NullReferenceException();
    return *sender;
}

void CommandSessionManager::CommandSession::ProcessLocally(const std::shared_ptr<ISessionMessage>& message) {
    // The cast goes across from the message interface to Command, and yields null both for a null
    // message and for one that is no command.
    if (auto* command = dynamic_cast<Command*>(message.get())) command->Process();
}

void CommandSessionManager::CommandSession::SendMessage(std::shared_ptr<ISessionMessage> message) {
    // Local processing comes first, so a command has already taken effect when RequireSender
    // throws.
    ProcessLocally(message);
    RequireSender().SendMessage(std::move(message));
}

void CommandSessionManager::CommandSession::SendMessage(std::shared_ptr<ISessionMessage> message, std::shared_ptr<SessionResponseOperation<>> operation) {
    // Checked first, so that with a null operation the command is neither processed nor sent.
    if (!operation) throw Engine::ArgumentNullException("operation");
    // The operation is begun before the sender can answer it. The message is moved only in the
    // last call, because the two steps before it still need the pointer.
    operation->Begin(message);
    ProcessLocally(message);
    RequireSender().SendMessage(std::move(message), std::move(operation));
}

void CommandSessionManager::CommandSession::SendMessageReceiveResponse(std::shared_ptr<ISessionMessage> message,
                                                                       std::shared_ptr<SessionResponseOperation<>> operation,
                                                                       const SessionResponseType& responseType) {
    if (!operation) throw Engine::ArgumentNullException("operation");
    operation->Begin(message);
    ProcessLocally(message);
    // The response type plays no part in the local steps and is only passed on to the sender.
    RequireSender().SendMessageReceiveResponse(std::move(message), std::move(operation), responseType);
}

} // namespace Kestrune::Networking
