/*
 * Describes the inspector attributes to the engine's registry. Each Reflect function gives the
 * constructors and data of one attribute class to its builder, and RegisterInspectorTypes enters
 * the classes themselves. The attributes without data of their own have no Reflect here and appear
 * just in the registration list.
 */
#include "engine/lang/Registry.h"
#include "framework/core/CoreTypeLists.h"
#include "framework/core/inspector/DisabledInInspectorAttribute.h"
#include "framework/core/inspector/EmbeddedDataObjectAttribute.h"
#include "framework/core/inspector/EnumerationFlagsAttribute.h"
#include "framework/core/inspector/EnumerationStringAttribute.h"
#include "framework/core/inspector/IdentifierStringAttribute.h"
#include "framework/core/inspector/LabelAttribute.h"
#include "framework/core/inspector/LayerAttribute.h"
#include "framework/core/inspector/PropertyAttribute.h"
#include "framework/core/inspector/ReadOnlyInInspectorAttribute.h"
#include "framework/core/inspector/SingleFieldClassAttribute.h"

namespace Kestrune {

void LabelAttribute::Reflect(Engine::TypeBuilder<LabelAttribute>& builder) {
    builder.Constructor<std::string>();
    builder.Field("label", &LabelAttribute::label);
}

// Neither a constructor nor IndexMap is described, so the reflected data shows the names and the
// case flag but not the lookup table.
void EnumerationStringAttribute::Reflect(Engine::TypeBuilder<EnumerationStringAttribute>& builder) {
    builder.Field("Names", &EnumerationStringAttribute::Names);
    // Reflect is a member of the class, which is what lets it take the address of a private field.
    builder.Field("CaseInsensitive", &EnumerationStringAttribute::CaseInsensitive).Private();
}

void IdentifierStringAttribute::Reflect(Engine::TypeBuilder<IdentifierStringAttribute>& builder) {
    builder.Constructor<std::string, std::string>();
    // Default arguments are not part of a type list, so all six flags and the label are spelled
    // out.
    builder.Constructor<bool, bool, bool, bool, bool, bool, std::string>();
    // The property named "Regex" reads the pattern's text through Pattern, not the compiled
    // expression held in the member of that name.
    builder.Property("Regex", &IdentifierStringAttribute::Pattern);
}

void DisabledInInspectorAttribute::Reflect(Engine::TypeBuilder<DisabledInInspectorAttribute>& builder) {
    // Both constructor forms fill the same four fields. This one stores its bool in the
    // Engine::Value field and leaves Inverted false.
    builder.Constructor<std::string, bool, bool>();
    builder.Constructor<std::string, Engine::Value, bool, bool>();
    builder.Field("Property", &DisabledInInspectorAttribute::Property);
    builder.Field("Value", &DisabledInInspectorAttribute::Value);
    builder.Field("Inverted", &DisabledInInspectorAttribute::Inverted);
    builder.Field("Absolute", &DisabledInInspectorAttribute::Absolute);
}

void ReadOnlyInInspectorAttribute::Reflect(Engine::TypeBuilder<ReadOnlyInInspectorAttribute>& builder) {
    builder.Constructor<bool>();
    builder.Field("allowPlayingScene", &ReadOnlyInInspectorAttribute::allowPlayingScene);
}

void SingleFieldClassAttribute::Reflect(Engine::TypeBuilder<SingleFieldClassAttribute>& builder) {
    builder.Constructor<std::string>();
    builder.Field("fieldName", &SingleFieldClassAttribute::fieldName);
}

// Base classes stand ahead of the classes derived from them: PropertyAttribute comes first, and
// LabelAttribute precedes its two subclasses. PropertyAttribute is marked abstract, in line with
// its protected constructor.
void RegisterInspectorTypes(Engine::Registry& registry) {
    registry.Class<PropertyAttribute>().Abstract();
    registry.Class<LabelAttribute>();
    registry.Class<EnumerationStringAttribute>();
    registry.Class<IdentifierStringAttribute>();
    registry.Class<DisabledInInspectorAttribute>();
    registry.Class<ReadOnlyInInspectorAttribute>();
    registry.Class<LayerAttribute>();
    registry.Class<EnumerationFlagsAttribute>();
    registry.Class<SingleFieldClassAttribute>();
    registry.Class<EmbeddedDataObjectAttribute>();
}

} // namespace Kestrune
