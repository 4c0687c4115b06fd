#pragma once
// The idle flavour's initialiser. So far it holds its settings asset with the experiment list that
// the idle experiment manager reads; choosing the experiment, the economy data and the game manager
// come with the template's start-up.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/enginewrapper/EngineDataObject.h"
#include "template/idle/BaseTemplateInitialiser.h"

namespace Template {

class IdleTemplateInitialiserData;

/// The idle flavour's initialiser (see the top of this header).
class IdleTemplateInitialiser : public BaseTemplateInitialiser {
    ENGINE_COMPONENT(IdleTemplateInitialiser, BaseTemplateInitialiser)
    static void Reflect(Engine::TypeBuilder<IdleTemplateInitialiser>& builder);

public:
    /// One entry of the experiment list: a mode of the game, named in the asset, and its hash.
    class Experiment : public Engine::Reflected {
        ENGINE_REFLECTED(Experiment, Engine::Reflected)
        static void Reflect(Engine::TypeBuilder<Experiment>& builder);

    public:
        /// The mode's name as stored in the asset.
        std::string modeString;
        /// Six upper-case hexadecimal digits derived from the mode, or empty.
        std::string hash;

        /// A built-in control entry, which has no mode.
        bool Default = false;
        /// The mode's value once `modeString` has been read against the game's modes.
        std::int64_t mode = 0;
        /// Whether `modeString` names a mode of the game.
        bool EnumValid = false;

        /// None for a control entry or a mode name that is not valid, else `mode`.
        std::optional<std::int64_t> Mode() const {
            if (Default || !EnumValid) return std::nullopt;
            return mode;
        }
        const std::string& Hash() const { return hash; }
    };

    /// The settings asset with the experiment list.
    Engine::Ref<IdleTemplateInitialiserData> embeddedData;
};

/// The idle initialiser's settings asset (so far its percentage and experiment list).
class IdleTemplateInitialiserData : public Kestrune::EngineWrapper::EngineDataObject {
    ENGINE_REFLECTED(IdleTemplateInitialiserData, Kestrune::EngineWrapper::EngineDataObject)
    static void Reflect(Engine::TypeBuilder<IdleTemplateInitialiserData>& builder);

public:
    /// The share of players, in percent, given to each experiment.
    std::int32_t individualPercentage = 5;
    /// The experiments, in asset order.
    std::vector<std::shared_ptr<IdleTemplateInitialiser::Experiment>> experimentList;
};

} // namespace Template
