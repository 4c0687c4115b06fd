#pragma once
// The idle flavour's initialiser. OnInitialise acquires the idle experiment manager first, runs the
// template's set-up (which creates the experiment variables), takes the current experiment, makes
// the running copy of its economy data (or of the default data), reports experiment and segment to
// analytics and acquires the game manager last (AcquireGameManager: a game's initialiser acquires
// its own; none here). On every resume the segment is reported again when it changed.
//
// The experiment list: "Control 1" and "Control 2" (built in, no mode), then the data asset's
// entries that name a valid mode and that the remote configuration has not withdrawn. The current
// experiment is the entry named by the debug choice (saved key, else the data's debug mode), else
// "Control 1". SelectExperiment is the percentage draw; the idle flavour offers it and does not use it.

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

class IdleTemplateExperimentManager;
class IdleTemplateGameManager;
class IdleTemplateInitialiserData;

/// The idle flavour's initialiser (see the top of this header).
class IdleTemplateInitialiser : public BaseTemplateInitialiser {
    ENGINE_COMPONENT(IdleTemplateInitialiser, BaseTemplateInitialiser)
    static void Reflect(Engine::TypeBuilder<IdleTemplateInitialiser>& builder);

public:
    /// The game's experiment modes (the game's initialiser names them as its own).
    enum class ExperimentMode { FloatersWithPopup = 0, SlidersWithPopup = 1, NewPrestige = 2 };
    /// The key of the debug choice: a mode name or a control name.
    static inline const std::string DebugExperimentKey = "TemplateInitialiser_DebugExperiment";
    static inline const std::string Control1Name = "Control 1";
    static inline const std::string Control2Name = "Control 2";

    /// One entry of the experiment list: a mode of the game and its economy data.
    class Experiment : public Engine::Reflected, public Engine::ISerialisationCallbackReceiver {
        ENGINE_REFLECTED(Experiment, Engine::Reflected)
        static void Reflect(Engine::TypeBuilder<Experiment>& builder);

    public:
        /// The mode's name as stored in the asset.
        std::string modeString;
        /// The mode as an older asset stored it; read only to fill an empty modeString.
        ExperimentMode legacyMode = ExperimentMode::FloatersWithPopup;
        /// Set once modeString has been filled from legacyMode.
        bool repaired = false;
        /// Six upper-case hexadecimal digits derived from the mode, or empty.
        std::string hash;
        /// The experiment's economy data; may be empty.
        Engine::Ref<Kestrune::DataStorageAsset> metaDataStorage;

        /// A built-in control entry, which has no mode.
        bool Default = false;
        /// The entry's name ("Control 1", "Control 2" for the built-in entries).
        std::string Name;
        /// The mode's value once `modeString` has been read against the game's modes.
        std::int64_t mode = 0;
        /// Whether `modeString` names a mode of the game.
        bool EnumValid = false;

        /// None for a control entry or a mode name that is not valid, else `mode`.
        std::optional<std::int64_t> Mode() const {
            if (Default || !EnumValid) return std::nullopt;
            return mode;
        }
        /// Name for a control entry, modeString for a valid mode, else none.
        std::optional<std::string> ModeName() const;
        const std::string& Hash() const { return hash; }

        /// The hash of the mode (computed whenever the entry is written).
        void OnBeforeSerialise() override;
        /// The legacy repair, then modeString parsed into mode.
        void OnAfterDeserialise() override;

        /// The first six hexadecimal digits (upper case) of the MD5 digest of the mode's name; "" for
        /// an entry without a mode.
        static std::string HashOf(const std::optional<std::string>& modeName);
    };

    /// The settings asset with the experiment list.
    Engine::Ref<IdleTemplateInitialiserData> embeddedData;

    /// The built list (see the top of this header), built on first use and kept.
    const std::vector<std::shared_ptr<Experiment>>& ExperimentList() const;
    /// The first entry of the list ("Control 1").
    std::shared_ptr<Experiment> DefaultExperiment() const;
    /// The entry named by DebugExperimentName, else DefaultExperiment.
    std::shared_ptr<Experiment> CurrentExperiment() const;
    /// The saved debug choice, else the name of the data's debug mode, else "Control 1".
    std::string DebugExperimentName() const;
    /// The data's share of players per experiment, in percent.
    std::int32_t ExperimentPercentage() const;
    /// The data's forced mode, when it forces one.
    std::optional<ExperimentMode> ForcedExperimentMode() const;
    /// The first entry of the forced mode; null when none.
    std::shared_ptr<Experiment> ForcedExperiment() const;
    /// The data's debug mode, when it uses one.
    std::optional<ExperimentMode> DebugExperimentMode() const;
    /// The draw by percentage (see the top of this header); "Control 1" unless the language is "en".
    /// `draw(bound)` gives an integer from 0 to bound - 1 (uniform by default).
    std::shared_ptr<Experiment> SelectExperiment(const std::function<std::int32_t(std::int32_t)>& draw = {}) const;

    /// The saved debug mode; FloatersWithPopup when none is saved or it is not a mode.
    ExperimentMode DebugExperiment() const;
    /// Saves the mode's name as the debug choice and flushes the save game.
    void SetDebugExperiment(ExperimentMode mode);
    /// Forgets the debug choice (any value).
    template <typename T>
    void SetClearDebugExperiment(const T&) { ClearDebugExperiment(); }
    void ClearDebugExperiment();

    /// The running copy of the chosen economy data; empty when there is none to copy.
    Engine::Ref<Kestrune::DataStorageAsset> MetaDataStorage() const { return metaDataStorage_; }
    /// The idle experiment manager, the scene's first manager.
    Engine::Ref<IdleTemplateExperimentManager> ExperimentManager() const { return experimentManager_; }
    /// The game's economy manager, acquired last; empty until a game's initialiser acquires one.
    /// The game manager as the idle economy; empty when the acquired one is not an economy.
    Engine::Ref<IdleTemplateGameManager> GameManager() const;

    Engine::Ref<BaseTemplateGameManager> BaseGameManager() const override;
    Engine::Ref<BaseTemplateExperimentManager> BaseExperimentManager() const override;
    /// The template's version text, then "." and the current experiment's hash when it has a mode.
    std::string VersionText() const override;

    /// The name of a mode ("SlidersWithPopup").
    static std::string ModeNameOf(ExperimentMode mode);
    /// The mode of a name; none for a name that is not one.
    static std::optional<ExperimentMode> ParseMode(const std::string& name);

protected:
    /// See the top of this header.
    void OnInitialise() override;
    /// On resume: the segment, reported to analytics when it changed.
    void OnPause(bool paused) override;
    /// The game manager, acquired last (a game's initialiser acquires its own subclass of the
    /// abstract economy manager); none here.
    virtual Engine::Ref<BaseTemplateGameManager> AcquireGameManager() { return {}; }

private:
    mutable std::vector<std::shared_ptr<Experiment>> experimentList;
    mutable bool experimentListBuilt = false;
    bool experimentsReady = false;
    std::string previousSegment;
    Engine::Ref<BaseTemplateGameManager> gameManager_;
    Engine::Ref<IdleTemplateExperimentManager> experimentManager_;
    Engine::Ref<Kestrune::DataStorageAsset> metaDataStorage_;
};

/// The idle initialiser's settings asset.
class IdleTemplateInitialiserData : public Kestrune::EngineWrapper::EngineDataObject {
    ENGINE_REFLECTED(IdleTemplateInitialiserData, Kestrune::EngineWrapper::EngineDataObject)
    static void Reflect(Engine::TypeBuilder<IdleTemplateInitialiserData>& builder);

public:
    enum class OperationMode { AndroidOnly = 0, IosOnly = 1, Both = 2 };
    using ExperimentMode = IdleTemplateInitialiser::ExperimentMode;

    OperationMode operationMode = OperationMode::AndroidOnly;
    /// The economy data of an experiment without its own.
    Engine::Ref<Kestrune::DataStorageAsset> defaultMetaData;
    bool forceExperimentOnNewPlayers = false;
    ExperimentMode modeToForce = ExperimentMode::FloatersWithPopup;
    /// The share of players, in percent, given to each experiment.
    std::int32_t individualPercentage = 5;
    /// The experiments, in asset order.
    std::vector<std::shared_ptr<IdleTemplateInitialiser::Experiment>> experimentList;
    bool useDebugExperiment = false;
    ExperimentMode debugExperimentMode = ExperimentMode::FloatersWithPopup;

    std::optional<ExperimentMode> ForcedExperimentMode() const {
        return forceExperimentOnNewPlayers ? std::optional<ExperimentMode>(modeToForce) : std::nullopt;
    }
    std::optional<ExperimentMode> DebugExperimentMode() const {
        return useDebugExperiment ? std::optional<ExperimentMode>(debugExperimentMode) : std::nullopt;
    }
};

/// A new instance of the asset's class with the asset's members (the copy that a flavour runs on, so
/// that the asset itself is never changed); its nodes are the asset's, shared and read as data. Empty
/// for an empty asset.
Engine::Ref<Kestrune::DataStorageAsset> CopyDataStorageAsset(const Engine::Ref<Kestrune::DataStorageAsset>& asset);

} // namespace Template
