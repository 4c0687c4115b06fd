/*
 * Turns a reward type into text and builds the node's label and its fallback placement from that
 * text.
 */
#include "template/idle/economy/MetaDataStorageIdleRewardOpportunity.h"

#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "framework/services/localisation/LocalisationHelper.h"
#include <array>
#include <string_view>

namespace Template {

namespace {

// Indexed by the enum's number, so the order must follow Type: Gate is 2 and sits third. A new
// type needs its name at the matching position.
constexpr std::array<std::string_view, 8> kTypeNames = {"Random", "Security", "Gate", "Passport", "Baggage", "Airport", "Plane", "Bus"};

} // namespace

std::string MetaDataStorageIdleRewardOpportunity::GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const {
    return Template::ToString(type) + " reward " + MetaDataStorageIdleOpportunity::GetDisplayName(index, nodeList);
}

std::string MetaDataStorageIdleRewardOpportunity::Placement() const {
    return id.empty() ? Kestrune::LocalisationHelper::ToLower(Template::ToString(type)) : id;
}

std::string ToString(MetaDataStorageIdleRewardOpportunity::Type value) {
    const auto raw = static_cast<std::int32_t>(value);
    // The sign is tested before the cast to an unsigned size, where -1 would become a huge number.
    // 7 gives "Bus", while 8 or -1 falls through to the number itself as text.
    if (raw >= 0 && static_cast<std::size_t>(raw) < kTypeNames.size()) return std::string(kTypeNames[static_cast<std::size_t>(raw)]);
    return Engine::Text::ToString(raw);
}

void MetaDataStorageIdleRewardOpportunity::Reflect(Engine::TypeBuilder<MetaDataStorageIdleRewardOpportunity>& builder) {
    builder.Field("type", &MetaDataStorageIdleRewardOpportunity::type);
    builder.Field("id", &MetaDataStorageIdleRewardOpportunity::id);
}

} // namespace Template
