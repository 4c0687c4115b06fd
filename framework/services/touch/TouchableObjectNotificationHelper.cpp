/*
 * Builds a notification whose class depends on a behaviour class known only at run time. C++
 * cannot instantiate a template from a run-time type, so registration stores a function per pair
 * of definition and class, and creation looks that function up and calls it with the behaviour.
 * Registration must therefore come before creation. The class is either given directly or found by
 * climbing the behaviour's base classes.
 */
#include "framework/services/touch/TouchableObjectNotificationHelper.h"

#include <map>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Type.h"
#include "engine/object/SceneObject.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"

namespace Kestrune {

namespace {
using Key = std::pair<std::string, std::type_index>;

// Filled by the registration lists only, before any touch; the same factory may be entered again
// by another registry of the same process (tests), which changes nothing.
std::map<Key, TouchableObjectNotificationHelper::Factory>& Factories() {
    // A local static is constructed on the first call, so the map is ready whichever registration
    // runs first. It is shared by the whole process, unlike the current registry used by
    // GenericDefinition.
    static std::map<Key, TouchableObjectNotificationHelper::Factory> factories;
    return factories;
}
} // namespace

void TouchableObjectNotificationHelper::AddFactory(const std::string& definitionFullName, std::type_index behaviourClass, Factory factory) {
    Factories().insert_or_assign(Key(definitionFullName, behaviourClass), factory);
}

const Engine::Type& TouchableObjectNotificationHelper::GenericDefinition(const std::string& fullName) {
    const Engine::Type* definition = Engine::Registry::Current().FindByName(fullName);
    if (definition == nullptr) throw Engine::KeyNotFoundException("The type " + fullName + " is not registered.");
    return *definition;
}

std::shared_ptr<NotificationManagement::INotification> TouchableObjectNotificationHelper::CreateNotificationFromType(
    const Engine::Type& notificationType, const Engine::Type& type, EngineWrapper::EngineBehaviour& linkedBehaviour) {
    // The match is on the exact class, with no fallback to a base. If only EngineBehaviour is
    // registered, asking for a class derived from it throws, though the behaviour passed may be of
    // a derived class.
    const auto found = Factories().find(Key(notificationType.FullName(), type.CppType()));
    if (found == Factories().end())
        throw Engine::InvalidOperationException("No " + notificationType.FullName() + " is registered for the class '" + type.FullName() +
                                                "'");
    return found->second(linkedBehaviour);
}

// Uses the same key as CreateNotificationFromType, so a caller can test here first and avoid its
// exception.
bool TouchableObjectNotificationHelper::IsRegistered(const Engine::Type& notificationType, const Engine::Type& type) {
    return Factories().contains(Key(notificationType.FullName(), type.CppType()));
}

const Engine::Type& TouchableObjectNotificationHelper::ParentClass(EngineWrapper::EngineBehaviour& linkedBehaviour,
                                                                   const std::string& parentClassName) {
    // The search starts at the base, so the behaviour's own class is never the answer. For C
    // deriving from B, and B from EngineBehaviour, an empty name gives B, "EngineBehaviour" gives
    // EngineBehaviour, and "C" runs off the top and throws.
    const Engine::Type* parent = linkedBehaviour.GetType().BaseType();
    if (!parentClassName.empty()) {
        while (parent != nullptr && parent->Name() != parentClassName) parent = parent->BaseType();
        if (parent == nullptr)
            throw Engine::Exception("Class: '" + linkedBehaviour.name() + "' does not have a parent: '" + parentClassName +
                                    "' within its hierarchy");
    }
    // Every behaviour derives from EngineBehaviour, so a base class is always there.
    return *parent;
}

std::shared_ptr<NotificationManagement::INotification> TouchableObjectNotificationHelper::CreateNotificationFromParentName(
    const Engine::Type& notificationType, EngineWrapper::EngineBehaviour& linkedBehaviour, const std::string& parentClassName) {
    // Can fail in two ways: no ancestor has that name, or the ancestor found has no factory for
    // this definition.
    return CreateNotificationFromType(notificationType, ParentClass(linkedBehaviour, parentClassName), linkedBehaviour);
}

} // namespace Kestrune
