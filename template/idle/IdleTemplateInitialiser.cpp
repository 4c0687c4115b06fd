/*
 * Builds the list of experiments, finds the current one by name and starts the idle flavour on its
 * economy data. The name lookup, the percentage draw and the forced mode all read the same cached
 * list, which is rebuilt on each call until OnInitialise has run the base set-up. The current
 * experiment is not stored: it is looked up again on each request, whereas the economy copy is
 * made once per OnInitialise. The data asset and the experiment manager may both be absent, and
 * the control entries then still give a usable list.
 */
#include "template/idle/IdleTemplateInitialiser.h"

#include <openssl/evp.h>

#include <algorithm>
#include <random>

#include "engine/lang/Type.h"
#include "engine/object/DataObject.h"
#include "framework/services/datastorage/DataStorageAsset.h"
#include "framework/services/locale/Locale.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "services/experiments/IdleTemplateExperimentManager.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "template/idle/economy/IdleTemplateGameManager.h"

namespace Template {

namespace {

struct ModeNameEntry {
    IdleTemplateInitialiser::ExperimentMode mode;
    const char* name;
};

// The single table behind ModeNameOf and ParseMode. A mode without a row here is written as its
// number and is not recognised when read back, so its entries stay out of the list.
constexpr ModeNameEntry kModeNames[] = {
    {IdleTemplateInitialiser::ExperimentMode::FloatersWithPopup, "FloatersWithPopup"},
    {IdleTemplateInitialiser::ExperimentMode::SlidersWithPopup, "SlidersWithPopup"},
    {IdleTemplateInitialiser::ExperimentMode::NewPrestige, "NewPrestige"},
};

// EnumValid stays false and hash empty, so a control entry is matched by Name alone and adds
// nothing to the version text.
std::shared_ptr<IdleTemplateInitialiser::Experiment> Control(const std::string& name) {
    auto entry = std::make_shared<IdleTemplateInitialiser::Experiment>();
    entry->Default = true;
    entry->Name = name;
    return entry;
}

} // namespace

// ---- Modes and entries ----

std::string IdleTemplateInitialiser::ModeNameOf(ExperimentMode mode) {
    for (const ModeNameEntry& entry : kModeNames)
        if (entry.mode == mode) return entry.name;
    // A value outside the table, say 7, gives "7". ParseMode rejects that text, so an entry
    // repaired from such a value ends up invalid and does not pass for another mode.
    return std::to_string(static_cast<int>(mode));
}

std::optional<IdleTemplateInitialiser::ExperimentMode> IdleTemplateInitialiser::ParseMode(const std::string& name) {
    for (const ModeNameEntry& entry : kModeNames)
        if (name == entry.name) return entry.mode;
    return std::nullopt;
}

std::optional<std::string> IdleTemplateInitialiser::Experiment::ModeName() const {
    if (Default) return Name;
    if (EnumValid) return modeString;
    return std::nullopt;
}

std::string IdleTemplateInitialiser::Experiment::HashOf(const std::optional<std::string>& modeName) {
    if (!modeName) return {};
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // EVP_Digest returns 1 on success. The length check guards the three bytes read below; any
    // failure gives an empty hash.
    if (EVP_Digest(modeName->data(), modeName->size(), digest, &length, EVP_md5(), nullptr) != 1 || length < 3) return {};
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string text;
    // Three bytes make six digits, high half first: a digest that starts with 0x0A, 0xF3, 0x5C
    // gives "0AF35C".
    for (unsigned int i = 0; i < 3; ++i) {
        text.push_back(hex[digest[i] >> 4]);
        text.push_back(hex[digest[i] & 0x0F]);
    }
    return text;
}

void IdleTemplateInitialiser::Experiment::OnBeforeSerialise() {
    // Mode() depends on EnumValid, which OnAfterDeserialise sets, so a name that was not
    // recognised is stored with an empty hash.
    hash = Mode() ? HashOf(modeString) : std::string();
}

void IdleTemplateInitialiser::Experiment::OnAfterDeserialise() {
    // The repair must come before the parse, which reads only modeString. Once repaired is set, a
    // name that is empty stays empty and legacyMode is ignored.
    if (!repaired && modeString.empty()) modeString = ModeNameOf(legacyMode);
    repaired = true;
    const std::optional<ExperimentMode> parsed = ParseMode(modeString);
    EnumValid = parsed.has_value();
    // An unknown name also leaves 0 here, the value of FloatersWithPopup, so callers go through
    // Mode() or EnumValid to tell the two apart.
    mode = parsed ? static_cast<std::int64_t>(*parsed) : 0;
}

// ---- The list and the choice ----

const std::vector<std::shared_ptr<IdleTemplateInitialiser::Experiment>>& IdleTemplateInitialiser::ExperimentList() const {
    // Until the list is kept, each call refills this same vector with new control objects.
    // References and iterators from an earlier call do not survive the next one, and entries are
    // better compared by name than by pointer.
    if (experimentListBuilt) return experimentList;
    // Kept only once the experiment variables exist: a manager that asks for the version text while
    // the managers are set up must not fix a list that misses the remote withdrawals.
    experimentListBuilt = experimentsReady;
    // The controls go in first and unconditionally: the list is never empty, front() is "Control
    // 1", and SelectExperiment can subtract one from the size.
    experimentList = {Control(Control1Name), Control(Control2Name)};
    if (embeddedData) {
        for (const std::shared_ptr<Experiment>& entry : embeddedData->experimentList) {
            if (!entry || !entry->EnumValid) continue;
            // Before the manager is acquired nothing is filtered out. Two entries with the same
            // mode are both kept, and lookups return the earlier one.
            if (experimentManager_ && experimentManager_->ExperimentDisabled(entry)) continue;
            experimentList.push_back(entry);
        }
    }
    return experimentList;
}

std::shared_ptr<IdleTemplateInitialiser::Experiment> IdleTemplateInitialiser::DefaultExperiment() const { return ExperimentList().front(); }

std::string IdleTemplateInitialiser::DebugExperimentName() const {
    // The presence of the key decides, not its content: a saved text that names no entry still
    // hides the data's debug mode, and CurrentExperiment then falls back to the default.
    if (const Engine::Ref<Template::TemplateSaveGameManager> save = TemplateSaveGameManager(); save && save->HasKey(DebugExperimentKey))
        return save->GetString(DebugExperimentKey);
    if (const std::optional<ExperimentMode> mode = DebugExperimentMode()) return ModeNameOf(*mode);
    return DefaultExperiment()->ModeName().value_or(Control1Name);
}

std::shared_ptr<IdleTemplateInitialiser::Experiment> IdleTemplateInitialiser::CurrentExperiment() const {
    // The name is fetched before the loop starts because DebugExperimentName may itself call
    // ExperimentList, and a refill during the loop would invalidate its iterators.
    const std::string name = DebugExperimentName();
    for (const std::shared_ptr<Experiment>& entry : ExperimentList())
        if (entry->ModeName() == name) return entry;
    return DefaultExperiment();
}

// Without data the share is 5, the same as the asset field's initial value.
std::int32_t IdleTemplateInitialiser::ExperimentPercentage() const { return embeddedData ? embeddedData->individualPercentage : 5; }

std::optional<IdleTemplateInitialiser::ExperimentMode> IdleTemplateInitialiser::ForcedExperimentMode() const {
    return embeddedData ? embeddedData->ForcedExperimentMode() : std::nullopt;
}

std::optional<IdleTemplateInitialiser::ExperimentMode> IdleTemplateInitialiser::DebugExperimentMode() const {
    return embeddedData ? embeddedData->DebugExperimentMode() : std::nullopt;
}

std::shared_ptr<IdleTemplateInitialiser::Experiment> IdleTemplateInitialiser::ForcedExperiment() const {
    const std::optional<ExperimentMode> forced = ForcedExperimentMode();
    if (!forced) return nullptr;
    for (const std::shared_ptr<Experiment>& entry : ExperimentList())
        if (entry->Mode() == static_cast<std::int64_t>(*forced)) return entry;
    return nullptr;
}

std::shared_ptr<IdleTemplateInitialiser::Experiment> IdleTemplateInitialiser::SelectExperiment(
    const std::function<std::int32_t(std::int32_t)>& draw) const {
    // With five entries and a share of 5, others is 20 and bound 100, so the thresholds are 80, 5,
    // 5, 5, 5. A draw of 83 leaves 3 after the first entry and picks the second. With a share of
    // 30, others and bound are both 120: the first entry gets 0 and the other four 30 each.
    const std::vector<std::shared_ptr<Experiment>>& list = ExperimentList();
    if (Kestrune::Locale::Language() != "en") return DefaultExperiment();
    const std::int64_t individual = ExperimentPercentage();
    // A negative share would make later thresholds negative: everyone runs the default.
    if (individual < 0) return DefaultExperiment();
    // Multiplied in 64 bits and capped, so that bound fits the 32-bit integer that draw takes.
    const std::int64_t others = std::min<std::int64_t>(individual * static_cast<std::int64_t>(list.size() - 1), 1'000'000'000);
    const auto bound = static_cast<std::int32_t>(std::max<std::int64_t>(100, others));
    std::int64_t r = 0;
    if (draw) {
        r = draw(bound);
    } else {
        std::random_device device;
        std::mt19937 generator(device());
        r = std::uniform_int_distribution<std::int32_t>(0, bound - 1)(generator);
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::int64_t threshold = i == 0 ? bound - others : individual;
        if (r < threshold) return list[i];
        r -= threshold;
    }
    // Reached when draw returns a value of bound or more.
    return DefaultExperiment();
}

// ---- Debug switches ----

IdleTemplateInitialiser::ExperimentMode IdleTemplateInitialiser::DebugExperiment() const {
    const Engine::Ref<Template::TemplateSaveGameManager> save = TemplateSaveGameManager();
    if (!save || !save->HasKey(DebugExperimentKey)) return ExperimentMode::FloatersWithPopup;
    return ParseMode(save->GetString(DebugExperimentKey)).value_or(ExperimentMode::FloatersWithPopup);
}

void IdleTemplateInitialiser::SetDebugExperiment(ExperimentMode mode) {
    const Engine::Ref<Template::TemplateSaveGameManager> save = TemplateSaveGameManager();
    if (!save) return;
    save->SetString(DebugExperimentKey, ModeNameOf(mode));
    save->Save();
}

void IdleTemplateInitialiser::ClearDebugExperiment() {
    if (const Engine::Ref<Template::TemplateSaveGameManager> save = TemplateSaveGameManager()) save->DeleteKey(DebugExperimentKey);
}

// ---- Start-up ----

Engine::Ref<BaseTemplateExperimentManager> IdleTemplateInitialiser::BaseExperimentManager() const { return experimentManager_; }

Engine::Ref<BaseTemplateGameManager> IdleTemplateInitialiser::BaseGameManager() const { return gameManager_; }

Engine::Ref<IdleTemplateGameManager> IdleTemplateInitialiser::GameManager() const { return gameManager_.As<IdleTemplateGameManager>(); }

void IdleTemplateInitialiser::OnInitialise() {
    experimentManager_ = AcquireManager<IdleTemplateExperimentManager>();
    BaseTemplateInitialiser::OnInitialise();
    experimentsReady = true;
    experimentListBuilt = false;
    const std::shared_ptr<Experiment> experiment = CurrentExperiment();
    metaDataStorage_ = CopyDataStorageAsset(experiment->metaDataStorage ? experiment->metaDataStorage
                                            : embeddedData                ? embeddedData->defaultMetaData
                                                                          : Engine::Ref<Kestrune::DataStorageAsset>());
    if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager()) {
        analytics->SetExperiment(experiment->ModeName().value_or(std::string()));
        analytics->SetSegment(Segment());
    }
    gameManager_ = AcquireGameManager();
}

void IdleTemplateInitialiser::OnPause(bool paused) {
    BaseTemplateInitialiser::OnPause(paused);
    if (paused) return;
    const std::string segment = Segment();
    if (segment != previousSegment)
        if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager()) analytics->SetSegment(segment);
    previousSegment = segment;
}

std::string IdleTemplateInitialiser::VersionText() const {
    std::string text = BaseTemplateInitialiser::VersionText();
    const std::shared_ptr<Experiment> experiment = CurrentExperiment();
    if (experiment->Mode()) text += "." + experiment->hash;
    return text;
}

// ---- The economy copy ----

Engine::Ref<Kestrune::DataStorageAsset> CopyDataStorageAsset(const Engine::Ref<Kestrune::DataStorageAsset>& asset) {
    if (!asset) return {};
    const Engine::Type& type = asset->GetType();
    const Engine::Ref<Engine::DataObject> made = Engine::DataObject::CreateInstance(type);
    const Engine::Ref<Kestrune::DataStorageAsset> copy = made.As<Kestrune::DataStorageAsset>();
    if (!copy) return {};
    // Every member the asset holds, its node map included, so that the copy answers the same queries
    // without rebuilding the map (which would point the shared nodes at the copy). The nodes are
    // shared and read as data; the asset itself is not changed.
    const auto* source = static_cast<const Engine::Reflected*>(asset.TryGet());
    auto* target = static_cast<Engine::Reflected*>(copy.TryGet());
    for (const Engine::Type* level = &type; level != nullptr; level = level->BaseType())
        for (const std::unique_ptr<Engine::Member>& member : level->DeclaredMembers())
            if (member->IsField() && !member->IsStatic() && member->CanRead() && member->CanWrite())
                member->Set(target, member->Get(source));
    copy->SetName(asset->name());
    return copy;
}

} // namespace Template
