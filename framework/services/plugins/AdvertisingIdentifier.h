#pragma once
// The device's advertising identifier, asked of the advertising-identifier plug-in. Request puts
// the component on a new object "AdvertisingIdentifier" that survives scene loads; on its first
// frame it calls the plug-in, whose one answer arrives as an engine message:
//   OnAvailable(id)       HasCompleted(id, true, "")
//   OnLimited(id)         HasCompleted(id, false, "")
//   OnUnavailable(error)  HasCompleted("", false, error)
//   Log(message)          nothing
// After an answer the object is destroyed, so each request answers at most once. No exception
// leaves a message handler (it is logged). Main thread.

#include <string>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/object/Behaviour.h"

namespace Kestrune {

/// The advertising-identifier bridge (see the top of this header).
class AdvertisingIdentifier : public Engine::Behaviour {
    ENGINE_COMPONENT(AdvertisingIdentifier, Engine::Behaviour)

public:
    /// (id, trackingEnabled, error).
    Engine::Event<std::string, bool, std::string> HasCompleted;

    /// Creates the object with the component and adds `onComplete`; true.
    static bool Request(Engine::Action<std::string, bool, std::string> onComplete);

protected:
    /// Calls the plug-in.
    Engine::Routine FirstFrameStep() override;

private:
    void OnAvailable(std::string id);
    void OnLimited(std::string id);
    void OnUnavailable(std::string error);
    void Log(std::string message);

    /// Calls HasCompleted (when it has handlers), then destroys the object.
    void Complete(const std::string& id, bool trackingEnabled, const std::string& error);

    static void Reflect(Engine::TypeBuilder<AdvertisingIdentifier>& builder);
};

} // namespace Kestrune
