/*
 * Implements a debug manager that holds a title and a watermark but has no menu behind it,
 * together with the attributes that describe menu options. The attributes only store their
 * constructor arguments and expose them as read-only properties. The operations accept their
 * arguments and do nothing, while two private lookups lead from the manager's initialiser to the
 * save game manager.
 */
#include "framework/services/debug/DebugManager.h"

#include <utility>

#include "engine/lang/Registry.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "framework/services/initialisation/SceneInitialiser.h"

namespace Kestrune {

DebugManager::OptionAttribute::OptionAttribute(std::string optionName, OptionFlag optionFlags, std::string optionToggleName,
                                               std::string displayFormat, int order)
    : name_(std::move(optionName)),
      flags_(optionFlags),
      toggleName_(std::move(optionToggleName)),
      displayFormat_(std::move(displayFormat)),
      order_(order) {}

void DebugManager::OptionAttribute::Reflect(Engine::TypeBuilder<OptionAttribute>& builder) {
    // The types must match the constructor's parameters in order. All five are listed, including
    // the four that have default values in C++.
    builder.Constructor<std::string, OptionFlag, std::string, std::string, int>();
    builder.Property("Name", &OptionAttribute::Name);
    builder.Property("Flags", &OptionAttribute::Flags);
    builder.Property("ToggleName", &OptionAttribute::ToggleName);
    builder.Property("DisplayFormat", &OptionAttribute::DisplayFormat);
    builder.Property("Order", &OptionAttribute::Order);
}

DebugManager::RangeAttribute::RangeAttribute(float rangeMinimum, float rangeMaximum) : minimum_(rangeMinimum), maximum_(rangeMaximum) {}

void DebugManager::RangeAttribute::Reflect(Engine::TypeBuilder<RangeAttribute>& builder) {
    builder.Constructor<float, float>();
    builder.Property("Minimum", &RangeAttribute::Minimum);
    builder.Property("Maximum", &RangeAttribute::Maximum);
}

DebugManager::EditFieldAttribute::EditFieldAttribute(std::string fieldTitle, int fieldMaximumCharacters)
    : title_(std::move(fieldTitle)), maximumCharacters_(fieldMaximumCharacters) {}

void DebugManager::EditFieldAttribute::Reflect(Engine::TypeBuilder<EditFieldAttribute>& builder) {
    builder.Constructor<std::string, int>();
    builder.Property("Title", &EditFieldAttribute::Title);
    builder.Property("MaximumCharacters", &EditFieldAttribute::MaximumCharacters);
}

DebugManager::DebugManager() = default;
DebugManager::~DebugManager() = default;

void DebugManager::Reflect(Engine::TypeBuilder<DebugManager>& builder) {
    builder.Property("Title", &DebugManager::Title, &DebugManager::SetTitle);
    // Private applies to the property, then SetterVisibility opens the setter again, so the
    // watermark can be set from outside but read only by the class, as in the C++ declarations.
    builder.Property("CustomWatermark", &DebugManager::CustomWatermark, &DebugManager::SetCustomWatermark)
        .Private()
        .SetterVisibility(Engine::Visibility::Public);
    builder.Property("SceneInitialiser", &DebugManager::SceneInitialiser).Private();
    builder.Property("SaveGameManager", &DebugManager::SaveGameManager).Private();
}

void DebugManager::RegisterObject(const Engine::Value& debugObject, const std::string& debugObjectName) {
    // The casts mark the parameters as deliberately unused, which keeps the compiler from warning
    // about them.
    static_cast<void>(debugObject);
    static_cast<void>(debugObjectName);
}

void DebugManager::UnregisterObject(const Engine::Value& debugObject) { static_cast<void>(debugObject); }

void DebugManager::CompleteReset(bool clearPreferences) { static_cast<void>(clearPreferences); }

void DebugManager::Quit() {}

Engine::Ref<Kestrune::SceneInitialiser> DebugManager::SceneInitialiser() const {
    // Inside this class the bare name SceneInitialiser means this method, so the type has to be
    // written with its namespace.
    return Initialiser().As<Kestrune::SceneInitialiser>();
}

Engine::Ref<Kestrune::SaveGameManager> DebugManager::SaveGameManager() const {
    const Engine::Ref<Kestrune::SceneInitialiser> initialiser = SceneInitialiser();
    // The initialiser is empty when the manager runs under another kind of initialiser, so it is
    // tested before use and the caller gets an empty reference instead. Callers must therefore
    // check the result.
    return initialiser ? initialiser->SaveGameManager() : Engine::Ref<Kestrune::SaveGameManager>();
}

} // namespace Kestrune
