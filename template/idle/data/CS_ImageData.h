#pragma once
// A picture per reward-opportunity type, authored in the scene as a list of entries and looked up by
// type. The map is built from the list on creation: entries without a picture add nothing, and when a
// type is listed twice with a picture the first one is kept and the repeat is logged as an error of the
// scene data. A type without a picture answers an empty Ref.

#include <map>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/sprites/Sprite.h"
#include "template/idle/economy/MetaDataStorageIdleRewardOpportunity.h"

namespace Template {

/// Pictures of the reward-opportunity types (see the top of this header).
class CS_ImageData : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_ImageData, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_ImageData>& builder);

public:
    using Type = MetaDataStorageIdleRewardOpportunity::Type;

    /// One authored entry.
    class Items {
    public:
        std::string name;
        Type type = Type::Airport;
        Engine::Ref<Engine::UI::Sprite> sprite;

        static void Reflect(Engine::TypeBuilder<Items>& builder);
    };

    static inline const std::string LogCategory = "Template.CS_ImageData";

    CS_ImageData();

    /// The picture of the type; empty when the list has none for it.
    Engine::Ref<Engine::UI::Sprite> GetImage(Type type) const;
    /// Authoring aid: names and types the first eight entries Airport, Baggage, Gate, Passport, Plane,
    /// Security, Random and Bus, in that order, adding entries when the list is shorter.
    void SetUp();

    /// The authored entries (seven empty ones on a new component).
    std::vector<Items> SpriteValues;
    /// Type -> picture, built on creation.
    std::map<Type, Engine::Ref<Engine::UI::Sprite>> Sprites;

protected:
    void CreationStep() override;
};

} // namespace Template
