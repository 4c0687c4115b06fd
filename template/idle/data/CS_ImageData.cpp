/*
 * Turns an authored list of pictures into a lookup by type. SetUp fills in the names and types of
 * the list, CreationStep builds the map from it, and GetImage reads only the map, so changes to
 * the list after creation do not show until CreationStep runs again.
 */
#include "template/idle/data/CS_ImageData.h"

#include <array>
#include <utility>

#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"

namespace Template {

namespace {

// The default return after the switch covers a value outside the enum, such as a bad number in
// scene data.
const char* TypeName(CS_ImageData::Type type) {
    switch (type) {
    case CS_ImageData::Type::Random: return "Random";
    case CS_ImageData::Type::Security: return "Security";
    case CS_ImageData::Type::Gate: return "Gate";
    case CS_ImageData::Type::Passport: return "Passport";
    case CS_ImageData::Type::Baggage: return "Baggage";
    case CS_ImageData::Type::Airport: return "Airport";
    case CS_ImageData::Type::Plane: return "Plane";
    case CS_ImageData::Type::Bus: return "Bus";
    }
    return "?";
}

} // namespace

CS_ImageData::CS_ImageData() : SpriteValues(7) {}

void CS_ImageData::CreationStep() {
    Behaviour::CreationStep();
    // Emptied first, so that a repeated run neither keeps old pictures nor reports them as
    // duplicates.
    Sprites.clear();
    for (const Items& item : SpriteValues) {
        // Tested before the insert: untouched entries all have the default type Airport and would
        // otherwise be logged as repeats.
        if (!item.sprite) continue;
        // emplace leaves an existing key alone, which is what keeps the first picture.
        if (!Sprites.emplace(item.type, item.sprite).second)
            Engine::Logger::Default().Log(Engine::LogType::Error, LogCategory,
                                          std::string("The type ") + TypeName(item.type) + " is listed twice; the first picture is kept",
                                          this);
    }
}

Engine::Ref<Engine::UI::Sprite> CS_ImageData::GetImage(Type type) const {
    const auto found = Sprites.find(type);
    return found == Sprites.end() ? Engine::Ref<Engine::UI::Sprite>() : found->second;
}

void CS_ImageData::SetUp() {
    static constexpr std::array<Type, 8> kOrder = {Type::Airport, Type::Baggage, Type::Gate,   Type::Passport,
                                                   Type::Plane,   Type::Security, Type::Random, Type::Bus};
    // A new component has seven entries: the eighth is added rather than written past the end.
    if (SpriteValues.size() < kOrder.size()) SpriteValues.resize(kOrder.size());
    // Only name and type are written, so a sprite already assigned stays at its index and takes on
    // that index's type. Entries past the eighth are left alone.
    for (std::size_t index = 0; index < kOrder.size(); ++index) {
        SpriteValues[index].name = TypeName(kOrder[index]);
        SpriteValues[index].type = kOrder[index];
    }
}

void CS_ImageData::Items::Reflect(Engine::TypeBuilder<Items>& builder) {
    builder.Field("name", &Items::name);
    builder.Field("type", &Items::type);
    builder.Field("sprite", &Items::sprite);
}

void CS_ImageData::Reflect(Engine::TypeBuilder<CS_ImageData>& builder) {
    builder.Field("SpriteValues", &CS_ImageData::SpriteValues);
    // Not stored, since CreationStep derives it from SpriteValues.
    builder.Field("Sprites", &CS_ImageData::Sprites).Stored(false);
}

} // namespace Template
