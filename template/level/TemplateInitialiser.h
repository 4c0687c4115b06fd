#pragma once
// The level-based flavour's initialiser. So far it holds its settings asset with the experiment list
// and percentages that the level-based experiment manager reads; the percentage draw and the game
// and store managers come with the level-based flavour.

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

class TemplateInitialiserData;

/// The level-based flavour's initialiser (see the top of this header).
class TemplateInitialiser : public BaseTemplateInitialiser {
    ENGINE_COMPONENT(TemplateInitialiser, BaseTemplateInitialiser)
    static void Reflect(Engine::TypeBuilder<TemplateInitialiser>& builder);

public:
    /// One entry of the experiment list: a mode, its hash and its own share of players.
    class Experiment : public Engine::Reflected {
        ENGINE_REFLECTED(Experiment, Engine::Reflected)
        static void Reflect(Engine::TypeBuilder<Experiment>& builder);

    public:
        /// The mode's name as stored in the asset.
        std::string modeString;
        /// Six upper-case hexadecimal digits derived from the mode, or empty.
        std::string hash;
        /// The entry's share of players in percent, used when the data sets customPercentages.
        std::int32_t customPercentage = 0;

        /// One of the two control entries, which have no mode.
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
    Engine::Ref<TemplateInitialiserData> embeddedData;
};

/// The level-based initialiser's settings asset (so far its experiments and percentages).
class TemplateInitialiserData : public Kestrune::EngineWrapper::EngineDataObject {
    ENGINE_REFLECTED(TemplateInitialiserData, Kestrune::EngineWrapper::EngineDataObject)
    static void Reflect(Engine::TypeBuilder<TemplateInitialiserData>& builder);

public:
    /// The experiments, in asset order.
    std::vector<std::shared_ptr<TemplateInitialiser::Experiment>> experimentList;
    /// Whether each experiment takes its own customPercentage instead of individualPercentage.
    bool customPercentages = false;
    /// The share of players, in percent, given to each experiment.
    std::int32_t individualPercentage = 5;
};

} // namespace Template
