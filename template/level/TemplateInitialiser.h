#pragma once
// The level-based flavour's initialiser (built, not used by this game). It differs from the idle one
// in: the level experiment manager first, the game and store managers last (AcquireGameManagers: a
// game's initialiser acquires its own; none here); controls flagged Control, entries with their own
// operation mode, percentage and deprecated flag; the list keeps entries whose mode is valid and
// applicable (the system runs on Android) and that are not withdrawn; the current experiment is
// forced, stored or drawn by percentage (and stored); the economy data is copied only when there is
// some; analytics hears the experiment at start-up only.
//
// Percentages come partly from the remote configuration: a negative percentage, or a draw whose
// percentages sum to zero or less, falls back to the default experiment.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/scene/ISerialisationCallbackReceiver.h"
#include "framework/core/enginewrapper/EngineDataObject.h"
#include "framework/services/datastorage/DataStorageAsset.h"
#include "template/idle/BaseTemplateInitialiser.h"

namespace Template {

class TemplateExperimentManager;
class TemplateInitialiserData;

/// The level-based flavour's initialiser (see the top of this header).
class TemplateInitialiser : public BaseTemplateInitialiser {
    ENGINE_COMPONENT(TemplateInitialiser, BaseTemplateInitialiser)
    static void Reflect(Engine::TypeBuilder<TemplateInitialiser>& builder);

public:
    enum class OperationMode { AndroidOnly = 0, IosOnly = 1, Both = 2 };
    static inline const std::string DebugExperimentKey = "TemplateInitialiser_DebugExperiment";
    static inline const std::string ExperimentKey = "TemplateInitialiser_Experiment";
    static inline const std::string ForcedExperimentKey = "TemplateInitialiser_ForcedExperiment";
    static inline const std::string Control1Name = "Control 1";
    static inline const std::string Control2Name = "Control 2";

    /// One entry of the experiment list: a mode, its hash and its own share of players.
    class Experiment : public Engine::Reflected, public Engine::ISerialisationCallbackReceiver {
        ENGINE_REFLECTED(Experiment, Engine::Reflected)
        static void Reflect(Engine::TypeBuilder<Experiment>& builder);

    public:
        /// The mode's name as stored in the asset.
        std::string modeString;
        /// Six upper-case hexadecimal digits derived from the mode, or empty.
        std::string hash;
        /// The platforms the entry runs on.
        OperationMode operationMode = OperationMode::Both;
        /// The entry's share of players in percent, used when the data sets customPercentages.
        std::int32_t customPercentage = 0;
        /// A withdrawn entry: its percentage is 0.
        bool deprecated = false;
        /// The experiment's economy data; may be empty.
        Engine::Ref<Kestrune::DataStorageAsset> metaDataStorage;

        /// One of the two control entries, which have no mode.
        bool Control = false;
        /// The entry's name ("Control 1", "Control 2" for the control entries).
        std::string Name;
        /// The mode's value once `modeString` has been read against the game's modes.
        std::int64_t mode = 0;
        /// Whether `modeString` names a mode of the game.
        bool EnumValid = false;

        /// None for a control entry or a mode name that is not valid, else `mode`.
        std::optional<std::int64_t> Mode() const {
            if (Control || !EnumValid) return std::nullopt;
            return mode;
        }
        /// Name for a control entry, modeString for a valid mode, else none.
        std::optional<std::string> ModeName() const;
        const std::string& Hash() const { return hash; }

        void OnBeforeSerialise() override;
        /// modeString parsed against the game's modes (the level game declares none).
        void OnAfterDeserialise() override;
    };

    /// The settings asset with the experiment list.
    Engine::Ref<TemplateInitialiserData> embeddedData;

    /// The controls, then the applicable, valid, not withdrawn entries; built on first use and kept.
    const std::vector<std::shared_ptr<Experiment>>& ExperimentList();
    std::shared_ptr<Experiment> DefaultExperiment();
    /// Forced, stored or drawn (see the top of this header); the choice is saved.
    std::shared_ptr<Experiment> CurrentExperiment();
    std::shared_ptr<Experiment> ForcedExperiment();
    /// Each entry's percentage, in list order.
    std::vector<std::int32_t> ExperimentPercentages();
    /// The draw by percentage; the default experiment unless the language is "en", and for
    /// percentages that are negative or sum to zero or less. `draw(total)` gives 0 to total - 1.
    std::shared_ptr<Experiment> SelectExperiment(const std::function<std::int32_t(std::int32_t)>& draw = {});
    /// Whether a mode runs on this platform (Android).
    static bool Applicable(OperationMode mode) { return mode == OperationMode::AndroidOnly || mode == OperationMode::Both; }
    /// Whether an entry runs here, given the data's operation mode.
    bool Applicable(const Experiment& experiment) const;

    /// The saved debug mode, -1 when none is saved or it is not a mode (the level game has none).
    std::int64_t DebugExperiment();
    /// The framework's debug reset keeping the preferences, save and flush, then the debug quit.
    void SetDebugExperiment(std::int64_t mode);
    /// The framework's debug reset keeping the preferences, then the debug quit; the key stays.
    void ClearDebugExperiment();

    Engine::Ref<Kestrune::DataStorageAsset> MetaDataStorage() const { return metaDataStorage_; }
    Engine::Ref<TemplateExperimentManager> ExperimentManager() const { return experimentManager_; }
    Engine::Ref<BaseTemplateGameManager> BaseGameManager() const override { return gameManager_; }
    Engine::Ref<BaseTemplateExperimentManager> BaseExperimentManager() const override;

protected:
    void OnInitialise() override;
    /// The level game manager's start-up (its main menu) first, then the template's prepare step.
    void PrepareLoadAssets(Engine::Action<bool> completion) override;
    /// The level game's game and store managers, acquired last; none here. Answers the game manager.
    virtual Engine::Ref<BaseTemplateGameManager> AcquireGameManagers() { return {}; }

private:
    std::vector<std::shared_ptr<Experiment>> experimentList;
    bool experimentListBuilt = false;
    bool experimentsReady = false;
    Engine::Ref<BaseTemplateGameManager> gameManager_;
    Engine::Ref<TemplateExperimentManager> experimentManager_;
    Engine::Ref<Kestrune::DataStorageAsset> metaDataStorage_;
};

/// The level-based initialiser's settings asset.
class TemplateInitialiserData : public Kestrune::EngineWrapper::EngineDataObject {
    ENGINE_REFLECTED(TemplateInitialiserData, Kestrune::EngineWrapper::EngineDataObject)
    static void Reflect(Engine::TypeBuilder<TemplateInitialiserData>& builder);

public:
    TemplateInitialiser::OperationMode operationMode = TemplateInitialiser::OperationMode::Both;
    Engine::Ref<Kestrune::DataStorageAsset> defaultMetaData;
    bool forceExperimentOnNewPlayers = false;
    std::int64_t modeToForce = 0;
    /// The experiments, in asset order.
    std::vector<std::shared_ptr<TemplateInitialiser::Experiment>> experimentList;
    /// Whether each experiment takes its own customPercentage instead of individualPercentage.
    bool customPercentages = false;
    /// The share of players, in percent, given to each experiment.
    std::int32_t individualPercentage = 5;
    bool useDebugExperiment = false;
    std::int64_t debugExperimentMode = 0;
};

} // namespace Template
