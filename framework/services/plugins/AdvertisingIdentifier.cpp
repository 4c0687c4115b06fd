/*
 * Asks the platform plug-in for the advertising identifier and passes its answer to the caller's
 * handler. Request sets up an object with the component, the first frame step calls the plug-in,
 * and the answer comes back through one of the message handlers. The three that carry an answer
 * end in Complete, which raises the event and destroys the object.
 */
#include "framework/services/plugins/AdvertisingIdentifier.h"

#include <exception>
#include <utility>

#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/AdvertisingIdentifierPlugin.h"

namespace Kestrune {

bool AdvertisingIdentifier::Request(Engine::Action<std::string, bool, std::string> onComplete) {
    // The object carries the plug-in's own target name, which is how its messages find this
    // component.
    Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create(Engine::AdvertisingIdentifierPlugin::TargetObject);
    Engine::Object::DontDestroyOnLoad(object);
    Engine::Ref<AdvertisingIdentifier> identifier = object->AddComponent<AdvertisingIdentifier>();
    // The handler is attached before the component's first frame step makes the request, so it is
    // in place when the answer comes.
    if (onComplete) identifier->HasCompleted += std::move(onComplete);
    return true;
}

Engine::Routine AdvertisingIdentifier::FirstFrameStep() {
    try {
        Engine::AdvertisingIdentifierPlugin::Request();
    } catch (...) {
        Engine::Logger::Default().LogException(std::current_exception());
    }
    return Engine::Routine();
}

void AdvertisingIdentifier::OnAvailable(std::string id) { Complete(id, true, ""); }

void AdvertisingIdentifier::OnLimited(std::string id) { Complete(id, false, ""); }

void AdvertisingIdentifier::OnUnavailable(std::string error) { Complete("", false, error); }

void AdvertisingIdentifier::Log(std::string) {}

void AdvertisingIdentifier::Complete(const std::string& id, bool trackingEnabled, const std::string& error) {
    // Works on a copy and clears the event before raising it, so a second answer, even one
    // arriving during a handler, finds nothing to call.
    const Engine::Event<std::string, bool, std::string> callbacks = HasCompleted;
    HasCompleted.Clear();
    try {
        if (callbacks) callbacks.Raise(id, trackingEnabled, error);
    } catch (...) {
        Engine::Logger::Default().LogException(std::current_exception());
    }
    // Outside the try block, so the object goes away even when a handler throws.
    Engine::Object::Destroy(sceneObject());
}

void AdvertisingIdentifier::Reflect(Engine::TypeBuilder<AdvertisingIdentifier>& builder) {
    // The handlers are registered under the names the plug-in's messages use; renaming one means
    // changing both sides.
    builder.Method("OnAvailable", &AdvertisingIdentifier::OnAvailable, Engine::Visibility::Private);
    builder.Method("OnLimited", &AdvertisingIdentifier::OnLimited, Engine::Visibility::Private);
    builder.Method("OnUnavailable", &AdvertisingIdentifier::OnUnavailable, Engine::Visibility::Private);
    builder.Method("Log", &AdvertisingIdentifier::Log, Engine::Visibility::Private);
}

} // namespace Kestrune
