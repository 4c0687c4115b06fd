/*
 * Builds the labels and placement names of timed opportunities and registers their timing fields.
 * The base formats the multiplier and duration, and the boost and multiplier kinds put their own
 * prefix before that text. Placement names are built from the boost's type or the multiplier's id,
 * so two nodes of the same kind with the same type or id share one name.
 */
#include "template/idle/economy/MetaDataStorageIdleOpportunity.h"

#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "framework/services/localisation/LocalisationHelper.h"

namespace Template {

std::string MetaDataStorageIdleOpportunity::GetDisplayName(int, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>&) const {
    return "x" + Engine::Text::ToString(multiplier) + " " + Engine::Text::ToString(duration) + "s";
}

std::string MetaDataStorageIdleBoostOpportunity::GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const {
    // The base is named explicitly because an unqualified call would come back to this override
    // and recurse without end.
    return Template::ToString(type) + " boost " + MetaDataStorageIdleOpportunity::GetDisplayName(index, nodeList);
}

// Income gives "income_boost". The name depends on ToString below, so rewording a type there also
// changes the name the opportunity is saved under.
std::string MetaDataStorageIdleBoostOpportunity::Placement() const { return Kestrune::LocalisationHelper::ToLower(Template::ToString(type)) + "_boost"; }

std::string MetaDataStorageIdleMultiplierOpportunity::GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const {
    return "Multiplier " + MetaDataStorageIdleOpportunity::GetDisplayName(index, nodeList);
}

// An id of 3 gives "timed_income_boost_3", so renumbering the chain changes these names too.
std::string MetaDataStorageIdleMultiplierOpportunity::Placement() const { return "timed_income_boost_" + Engine::Text::ToString(id); }

std::string ToString(MetaDataStorageIdleBoostOpportunity::Type value) {
    switch (value) {
    case MetaDataStorageIdleBoostOpportunity::Type::XP: return "XP";
    case MetaDataStorageIdleBoostOpportunity::Type::Income: return "Income";
    case MetaDataStorageIdleBoostOpportunity::Type::Speed: return "Speed";
    }
    // A type outside the enumeration becomes its number, so 7 would give the placement "7_boost".
    return Engine::Text::ToString(static_cast<std::int32_t>(value));
}

void MetaDataStorageIdleOpportunity::Reflect(Engine::TypeBuilder<MetaDataStorageIdleOpportunity>& builder) {
    builder.Field("offerDuration", &MetaDataStorageIdleOpportunity::offerDuration);
    builder.Field("duration", &MetaDataStorageIdleOpportunity::duration);
    builder.Field("lockout", &MetaDataStorageIdleOpportunity::lockout);
    builder.Field("multiplier", &MetaDataStorageIdleOpportunity::multiplier);
}

void MetaDataStorageIdleBoostOpportunity::Reflect(Engine::TypeBuilder<MetaDataStorageIdleBoostOpportunity>& builder) {
    builder.Field("type", &MetaDataStorageIdleBoostOpportunity::type);
}

void MetaDataStorageIdleMultiplierOpportunity::Reflect(Engine::TypeBuilder<MetaDataStorageIdleMultiplierOpportunity>& builder) {
    builder.Field("id", &MetaDataStorageIdleMultiplierOpportunity::id);
}

} // namespace Template
