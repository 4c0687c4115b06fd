/*
 * Decides at start-up which experiment the player belongs to and remembers the choice in the save
 * game. OnInitialise() acquires the experiment manager, runs the base set-up and then asks
 * CurrentExperiment(), which prefers a forced choice, then a stored one, then a weighted draw by
 * SelectExperiment(). These steps look entries up in ExperimentList(), where the two controls come
 * first, and the default and the percentages rely on that order. The result selects the economy
 * data and goes to analytics before the game managers are acquired.
 */
#include "template/level/TemplateInitialiser.h"

#include <algorithm>
#include <random>

#include "framework/services/datastorage/DataStorageAsset.h"
#include "framework/services/debug/DebugManager.h"
#include "framework/services/locale/Locale.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "services/experiments/TemplateExperimentManager.h"
#include "template/idle/IdleTemplateInitialiser.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "template/level/TemplateGameManager.h"

namespace Template {

namespace {

std::shared_ptr<TemplateInitialiser::Experiment> Control(const std::string& name) {
    auto entry = std::make_shared<TemplateInitialiser::Experiment>();
    entry->Control = true;
    entry->Name = name;
    return entry;
}

} // namespace

std::optional<std::string> TemplateInitialiser::Experiment::ModeName() const {
    if (Control) return Name;
    if (EnumValid) return modeString;
    return std::nullopt;
}

void TemplateInitialiser::Experiment::OnBeforeSerialise() {
    // Mode() is tested for presence, not for its value, so a valid mode numbered 0 still gets a
    // hash; controls and invalid names get an empty one.
    hash = Mode() ? IdleTemplateInitialiser::Experiment::HashOf(modeString) : std::string();
}

void TemplateInitialiser::Experiment::OnAfterDeserialise() {
    // The level game declares no modes, so no name parses.
    EnumValid = false;
    mode = 0;
}

bool TemplateInitialiser::Applicable(const Experiment& experiment) const {
    // The data's operation mode overrides the entry's own unless it is Both, which is also assumed
    // without data: with AndroidOnly in the data, even an IosOnly entry passes.
    const OperationMode dataMode = embeddedData ? embeddedData->operationMode : OperationMode::Both;
    if (dataMode == OperationMode::Both) return Applicable(experiment.operationMode);
    return Applicable(dataMode);
}

const std::vector<std::shared_ptr<TemplateInitialiser::Experiment>>& TemplateInitialiser::ExperimentList() {
    if (experimentListBuilt) return experimentList;
    // Kept only once the experiment variables exist: a manager that asks for the version text while
    // the managers are set up must not fix a list that misses the remote withdrawals.
    experimentListBuilt = experimentsReady;
    // The controls must stay at positions 0 and 1: DefaultExperiment() takes the front and
    // ExperimentPercentages() fills both slots by index.
    experimentList = {Control(Control1Name), Control(Control2Name)};
    if (embeddedData) {
        for (const std::shared_ptr<Experiment>& entry : embeddedData->experimentList) {
            if (!entry || !entry->EnumValid || !Applicable(*entry)) continue;
            if (experimentManager_ && experimentManager_->ExperimentDisabled(entry)) continue;
            experimentList.push_back(entry);
        }
    }
    return experimentList;
}

std::shared_ptr<TemplateInitialiser::Experiment> TemplateInitialiser::DefaultExperiment() { return ExperimentList().front(); }

std::shared_ptr<TemplateInitialiser::Experiment> TemplateInitialiser::ForcedExperiment() {
    if (!embeddedData || !embeddedData->forceExperimentOnNewPlayers) return nullptr;
    // Controls have no mode, and an empty optional never equals a number, so a control cannot be
    // forced.
    for (const std::shared_ptr<Experiment>& entry : ExperimentList())
        if (entry->Mode() == embeddedData->modeToForce) return entry;
    return nullptr;
}

std::shared_ptr<TemplateInitialiser::Experiment> TemplateInitialiser::CurrentExperiment() {
    const Engine::Ref<Template::TemplateSaveGameManager> save = TemplateSaveGameManager();
    if (!save) return DefaultExperiment();
    const auto named = [this](const std::string& name, bool applicableOnly) -> std::shared_ptr<Experiment> {
        for (const std::shared_ptr<Experiment>& entry : ExperimentList())
            if (entry->ModeName() == name && (!applicableOnly || Applicable(*entry))) return entry;
        return nullptr;
    };
    if (FirstSession())
        if (const std::shared_ptr<Experiment> forced = ForcedExperiment()) save->SetString(ForcedExperimentKey, forced->ModeName().value_or(""));
    // A forced name outranks everything below, and stays in force in later sessions even when
    // forcing has since been switched off in the data. A name no longer in the list gives the
    // default.
    if (save->HasKey(ForcedExperimentKey)) {
        const std::shared_ptr<Experiment> forced = named(save->GetString(ForcedExperimentKey), false);
        return forced ? forced : DefaultExperiment();
    }
    const OperationMode dataMode = embeddedData ? embeddedData->operationMode : OperationMode::Both;
    if (!Applicable(dataMode)) {
        // Storing the default here means that this player is not drawn later if the data's mode
        // becomes applicable; a choice stored earlier is left as it is.
        if (!save->HasKey(ExperimentKey)) save->SetString(ExperimentKey, DefaultExperiment()->ModeName().value_or(Control1Name));
        return DefaultExperiment();
    }
    if (!save->HasKey(ExperimentKey)) {
        const std::shared_ptr<Experiment> selected = SelectExperiment();
        // The result is stored even when it is only a fallback, for example for a language other
        // than "en", so a later language change brings no new draw.
        save->SetString(ExperimentKey, selected->ModeName().value_or(Control1Name));
        return selected;
    }
    const std::shared_ptr<Experiment> stored = named(save->GetString(ExperimentKey), true);
    // A stored entry that has been withdrawn yields the default, but the key is kept, so the
    // player returns to the entry if it comes back.
    return stored ? stored : DefaultExperiment();
}

std::vector<std::int32_t> TemplateInitialiser::ExperimentPercentages() {
    const std::vector<std::shared_ptr<Experiment>>& list = ExperimentList();
    const std::int64_t individual = embeddedData ? embeddedData->individualPercentage : 5;
    std::vector<std::int32_t> percentages(list.size(), 0);
    std::int64_t others = 0;
    for (std::size_t i = 2; i < list.size(); ++i) {
        const std::int32_t value = list[i]->deprecated || !experimentManager_ ? 0 : experimentManager_->ExperimentPercentage(list[i]);
        percentages[i] = value;
        others += value;
    }
    percentages[1] = static_cast<std::int32_t>(individual);
    // Control 1 takes what is left of 100: with 5 for Control 2 and two entries at 10 each, the
    // list is 75, 5, 10, 10. If the others exceed 100 it gets 0, and the sum may then be above
    // 100.
    percentages[0] = static_cast<std::int32_t>(std::clamp<std::int64_t>(100 - individual - others, 0, 100));
    return percentages;
}

std::shared_ptr<TemplateInitialiser::Experiment> TemplateInitialiser::SelectExperiment(const std::function<std::int32_t(std::int32_t)>& draw) {
    if (Kestrune::Locale::Language() != "en") return DefaultExperiment();
    const std::vector<std::shared_ptr<Experiment>>& list = ExperimentList();
    const std::vector<std::int32_t> percentages = ExperimentPercentages();
    std::int64_t total = 0;
    for (const std::int32_t value : percentages) {
        // A negative share (remote configuration) would make the walk skip or pick entries at random.
        if (value < 0) return DefaultExperiment();
        total += value;
    }
    if (total <= 0 || total > std::numeric_limits<std::int32_t>::max()) return DefaultExperiment();
    std::int64_t r = 0;
    if (draw) {
        r = draw(static_cast<std::int32_t>(total));
    } else {
        std::random_device device;
        std::mt19937 generator(device());
        r = std::uniform_int_distribution<std::int64_t>(0, total - 1)(generator);
    }
    // Each share is subtracted until r falls inside one: for 75, 5, 10, 10 and r = 82, r becomes
    // 7, then 2, and 10 > 2 picks entry 2. A share of 0 is never picked, as r is not negative.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (percentages[i] > r) return list[i];
        r -= percentages[i];
    }
    return DefaultExperiment();
}

std::int64_t TemplateInitialiser::DebugExperiment() {
    // The level game declares no mode, so no saved text is one.
    return -1;
}

void TemplateInitialiser::SetDebugExperiment(std::int64_t mode) {
    if (DebugManager()) DebugManager()->CompleteReset(false);
    if (const Engine::Ref<Template::TemplateSaveGameManager> save = TemplateSaveGameManager()) {
        save->SetString(DebugExperimentKey, std::to_string(mode));
        save->Save();
    }
    if (DebugManager()) DebugManager()->Quit();
}

void TemplateInitialiser::ClearDebugExperiment() {
    if (DebugManager()) {
        DebugManager()->CompleteReset(false);
        DebugManager()->Quit();
    }
}

Engine::Ref<BaseTemplateExperimentManager> TemplateInitialiser::BaseExperimentManager() const { return experimentManager_; }

void TemplateInitialiser::OnInitialise() {
    experimentManager_ = AcquireManager<TemplateExperimentManager>();
    BaseTemplateInitialiser::OnInitialise();
    experimentsReady = true;
    experimentListBuilt = false;
    const std::shared_ptr<Experiment> experiment = CurrentExperiment();
    const Engine::Ref<Kestrune::DataStorageAsset> data =
        experiment->metaDataStorage ? experiment->metaDataStorage : embeddedData ? embeddedData->defaultMetaData : Engine::Ref<Kestrune::DataStorageAsset>();
    if (data) metaDataStorage_ = CopyDataStorageAsset(data);
    if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager())
        analytics->SetExperiment(experiment->ModeName().value_or(std::string()));
    gameManager_ = AcquireGameManagers();
}

void TemplateInitialiser::PrepareLoadAssets(Engine::Action<bool> completion) {
    // Without a game manager of this type, as with the default AcquireGameManagers(), only the
    // base step runs.
    auto* game = dynamic_cast<TemplateGameManager*>(gameManager_.TryGet());
    if (!game) {
        BaseTemplateInitialiser::PrepareLoadAssets(std::move(completion));
        return;
    }
    // The main menu is on screen before the scene's assets load.
    const Engine::Ref<TemplateInitialiser> self(this);
    // The callback may come after the initialiser is gone, so it resolves the reference first; in
    // that case completion is not called.
    game->Startup(Engine::Action<>([self, completion] {
        if (TemplateInitialiser* initialiser = self.TryGet()) initialiser->BaseTemplateInitialiser::PrepareLoadAssets(completion);
    }));
}

} // namespace Template
