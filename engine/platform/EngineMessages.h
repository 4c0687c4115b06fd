#pragma once
// Engine messages: how native code (plug-ins, SDK callbacks, other threads) reaches the game. A
// message names a scene object, a method and one text argument. It is queued from any thread and
// delivered on the main thread at the start of the next frame (see Application), in the order sent:
//   - the target is the first active scene object of that exact name, searching the loaded scenes in
//     order and then the kept-across-loads scene, each hierarchy depth first;
//   - every component of the target, in order, whose class or a base class has a registered instance
//     method of that name taking one string gets the call, with the nearest such method (registering
//     the method is what makes it reachable, whatever its visibility, private ones of bases included);
//   - an unknown target or a message nobody takes is written to the engine log as an error; an
//     exception thrown by a receiver is reported like one of a step (Application::Errors()).
// A message sent while messages are delivered waits for the next frame.

#include <cstddef>
#include <string>

namespace Engine {

/// The engine-message queue (see the top of this header).
class EngineMessages {
public:
    /// Queues a message for the next frame. Safe from any thread.
    static void SendMessageToObject(std::string objectName, std::string methodName, std::string argument);
    /// The number of messages waiting. Safe from any thread.
    static std::size_t PendingCount();

private:
    friend class Application;
    /// Delivers the messages queued before this call (main thread, in the frame).
    static void Deliver();
    /// Drops every waiting message (engine reset).
    static void Reset();
};

} // namespace Engine
