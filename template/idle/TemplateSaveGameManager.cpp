/*
 * Holds the player's save as one in-memory key-value Game and stores it as a single JSON text
 * under ContentsKey. At start-up Load decodes that text or, when there is none after the first
 * session, migrates older per-key entries. Setters write into currentGame, and Store turns it back
 * into text; without a current game, values go to the base class's per-key entries, which getters
 * also read as a fallback. A game delivered later waits in loadedGame until ReplaceGame or
 * RejectGame settles it. Both savingEnabled and contentsProtected_ can keep the text from being
 * written.
 */
#include "template/idle/TemplateSaveGameManager.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <utility>

#include "engine/lang/DateTime.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "engine/log/Logger.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/ApplicationFolders.h"
#include "engine/resources/Resources.h"
#include "framework/core/json/JsonLibraryHelper.h"
#include "framework/services/initialisation/SceneInitialiser.h"
#include "template/idle/BaseTemplateInitialiser.h"
#include "template/idle/savegame/TemplateSaveGameManagerData.h"

namespace Template {

namespace {

constexpr std::string_view LogTag = "Template.TemplateSaveGameManager";
constexpr const char* NullValueMessage = "Setting null values to this data type is not supported";

// Loading and migration use the store directly, because this class's own key methods also look at
// or change currentGame.
Engine::PreferenceStore& Prefs() { return Engine::PreferenceStore::Instance(); }

void LogWarning(const std::string& message) { Engine::Logger::Default().Log(Engine::LogType::Warning, LogTag, message, nullptr); }
void LogError(const std::string& message) { Engine::Logger::Default().Log(Engine::LogType::Error, LogTag, message, nullptr); }

// Narrows by clamping, not wrapping: 3000000000 gives 2147483647 and -3000000000 gives
// -2147483648. Unsigned kinds are read as unsigned first and need only the upper bound. The value
// must hold an integer; GetInt checks that before calling.
std::int32_t ClampToInt32(const Engine::Value& value) {
    if (value.GetKind() == Engine::Value::Kind::UInt64 || value.GetKind() == Engine::Value::Kind::UInt32 ||
        value.GetKind() == Engine::Value::Kind::UInt16 || value.GetKind() == Engine::Value::Kind::Byte) {
        const std::uint64_t raw = value.AsUInt64();
        return raw > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) ? std::numeric_limits<std::int32_t>::max()
                                                                                           : static_cast<std::int32_t>(raw);
    }
    const std::int64_t raw = value.AsInt64();
    if (raw > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (raw < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(raw);
}

bool IsReal(const Engine::Value& value) {
    return value.GetKind() == Engine::Value::Kind::Single || value.GetKind() == Engine::Value::Kind::Double;
}

// Slot 1 is RecoveryKey itself and later slots add their number, so slot 2 ends in "_2".
std::string RecoverySlotKey(int slot) {
    std::string key(TemplateSaveGameManager::RecoveryKey);
    if (slot > 1) key += "_" + Engine::Text::ToString(slot);
    return key;
}

/// The text with every byte that starts no valid UTF-8 sequence replaced by U+FFFD; unchanged when valid.
std::string RepairUtf8(const std::string& text, bool& changed) {
    std::string out;
    out.reserve(text.size());
    changed = false;
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = byteAt(i);
        std::size_t length = 0;
        std::uint32_t codePoint = 0, minimum = 0;
        // The lead byte's high bits give the sequence length. For 0xC3 0xA9 the length is 2 and
        // the code point becomes (0x03 << 6) | 0x29 = 0xE9. A lone continuation byte such as 0x80
        // fits no pattern and keeps length 0, which marks it invalid.
        if (lead < 0x80) length = 1, codePoint = lead;
        else if ((lead & 0xE0) == 0xC0) length = 2, codePoint = lead & 0x1F, minimum = 0x80;
        else if ((lead & 0xF0) == 0xE0) length = 3, codePoint = lead & 0x0F, minimum = 0x800;
        else if ((lead & 0xF8) == 0xF0) length = 4, codePoint = lead & 0x07, minimum = 0x10000;
        // A sequence cut off by the end of the text is invalid from the start, which also keeps
        // the loop below from reading past the end.
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            if ((byteAt(i + k) & 0xC0) != 0x80) valid = false;
            else codePoint = (codePoint << 6) | (byteAt(i + k) & 0x3F);
        }
        // Well-formed bits are not enough: this refuses overlong forms, values above U+10FFFF and
        // surrogates. 0xC0 0x80, for example, decodes to 0, below the two-byte minimum of 0x80.
        if (valid && length > 1 && (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)))
            valid = false;
        if (!valid) {
            out += "\xEF\xBF\xBD";
            changed = true;
            // Only one byte is skipped, so what follows a broken lead is still examined: 0xC3
            // followed by "A" gives U+FFFD and then "A".
            ++i;
            continue;
        }
        out.append(text, i, length);
        i += length;
    }
    return out;
}

} // namespace

// ---- Game ----

TemplateSaveGameManager::Game::Game() : Game(Engine::DateTime::Now()) {}

TemplateSaveGameManager::Game::Game(Engine::DateTime date) : Name(DateName(date)) {}

// Seconds outside the range DateTime accepts do not make the constructor throw; the game is then
// named after the current time.
TemplateSaveGameManager::Game::Game(std::int64_t epochSeconds) {
    try {
        Name = DateName(Engine::DateTime::FromUnixTimeSeconds(epochSeconds).ToLocalTime());
    } catch (const Engine::ArgumentOutOfRangeException&) {
        Name = DateName(Engine::DateTime::Now());
    }
}

std::shared_ptr<TemplateSaveGameManager::Game> TemplateSaveGameManager::Game::Named(std::string name) {
    auto game = std::make_shared<Game>();
    game->Name = std::move(name);
    return game;
}

// Returns a game even for unreadable text: the error is logged and the game is empty. A caller
// that must tell the two apart uses TryDecode, as Load does.
std::shared_ptr<TemplateSaveGameManager::Game> TemplateSaveGameManager::Game::FromContents(const std::string& json) {
    auto game = std::make_shared<Game>();
    std::string error;
    if (!TryDecode(json, game->Database, error)) {
        game->Database.clear();
        LogError("The save game's text could not be read: " + error);
    }
    return game;
}

// Reports failure through the result and `error` instead of throwing. `database` is replaced only
// after the whole text has been decoded, so a failed call leaves it as it was.
bool TemplateSaveGameManager::Game::TryDecode(const std::string& json, Dictionary& database, std::string& error) {
    try {
        auto decoded = Kestrune::JsonLibraryHelper::DeserialiseObjectOrThrow<std::shared_ptr<Dictionary>>(json, true,
                                                                                                          Kestrune::JsonTypeHandling::Auto);
        // Decoding can end without an exception and still give no object, and the move below would
        // then dereference null.
        if (!decoded) {
            error = "The text holds no dictionary.";
            return false;
        }
        database = std::move(*decoded);
        return true;
    } catch (const std::exception& exception) {
        error = exception.what();
        return false;
    }
}

// Falls back to the default date format when one of the two format strings is refused, so a name
// is still produced.
std::string TemplateSaveGameManager::Game::DateName(Engine::DateTime date) {
    try {
        return date.ToString("D") + " " + date.ToString("t");
    } catch (const Engine::FormatException&) {
        return date.ToString();
    }
}

// Uses the same type handling as TryDecode; change the two together, or stored values may not come
// back with their types.
std::string TemplateSaveGameManager::Game::Contents() const {
    return Kestrune::JsonLibraryHelper::SerialiseObject(Database, true, Kestrune::JsonTypeHandling::Auto, false);
}

// The pointer refers into Database, so it must not be kept across a change to the game. Null means
// the key is absent; a key stored with a null value gives a non-null pointer.
const Engine::Value* TemplateSaveGameManager::Game::Find(const std::string& key) const {
    const auto found = Database.find(key);
    return found == Database.end() ? nullptr : &found->second;
}

// ---- Platform helpers ----

Engine::Ref<Kestrune::Execution::ExecutionManager> TemplateSaveGameManager::Platform::ExecutionManager() const {
    return Manager->ExecutionManager();
}

// The qualified call goes to the base class, so this flag is kept as a per-key entry outside the
// game. Replacing or clearing currentGame alone does not touch it.
bool TemplateSaveGameManager::Platform::Stored() const {
    return Manager->SaveGameManager::GetBoolean(std::string(PlatformStoredKey), false);
}

void TemplateSaveGameManager::Platform::SetStored(bool) { Manager->SaveGameManager::SetBoolean(std::string(PlatformStoredKey), true); }

Engine::RoutineHandle TemplateSaveGameManager::Platform::StartRoutine(Engine::Routine routine) {
    return Manager->StartRoutine(std::move(routine));
}

void TemplateSaveGameManager::Platform::StopRoutine(const Engine::RoutineHandle& handle) { Manager->StopRoutine(handle); }

void TemplateSaveGameManager::Platform::LoadedSaveGame(const std::shared_ptr<Game>& game) { Manager->LoadedSaveGame(game); }

// ---- Manager ----

TemplateSaveGameManager::TemplateSaveGameManager() = default;
TemplateSaveGameManager::~TemplateSaveGameManager() = default;

// The platform is created before Load because Load can store a new or migrated game, and Store
// passes the text on to the platform. Without a template initialiser the session counts as not the
// first, so Load tries the migration. The platform is initialised only when a game exists.
void TemplateSaveGameManager::OnInitialise() {
    SaveGameManager::OnInitialise();
    platform = std::make_unique<EmptyPlatform>();
    const Engine::Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser();
    Load(initialiser && initialiser->FirstSession());
    if (currentGame) platform->Initialise();
}

// Drops the waiting game and the queued actions without telling the platform. currentGame and the
// platform are kept; OnShutdown is what ends the platform.
void TemplateSaveGameManager::OnDeactivate() {
    loadedGame.reset();
    gameLoadedAction.Clear();
    SaveGameManager::OnDeactivate();
}

// The platform is shut down and released before the base step, while the manager it calls back
// into is still whole.
void TemplateSaveGameManager::OnShutdown() {
    if (currentGame && platform) {
        platform->Shutdown();
        platform.reset();
    }
    SaveGameManager::OnShutdown();
}

// Saves on entering the pause. From then on PutValue and DeleteKey save after each change to the
// game, since a paused application may be ended without another chance to write.
void TemplateSaveGameManager::OnPause(bool paused) {
    SaveGameManager::OnPause(paused);
    if (paused) Save();
    currentlyPaused = paused;
}

// Three outcomes: a readable text becomes the current game, a damaged one is copied aside and read
// as far as possible, and a missing one gives an empty game in the first session or a migration
// later. Only the last case stores at once; after damage the stored text stays until the next
// Store.
void TemplateSaveGameManager::Load(bool firstSession) {
    const std::string contentsKey(ContentsKey);
    if (Prefs().HasKey(contentsKey)) {
        const std::string contents = Prefs().GetString(contentsKey);
        auto game = std::make_shared<Game>();
        std::string error;
        // An empty text counts as an empty game, not as damage, so it takes no recovery slot.
        if (contents.empty() || Game::TryDecode(contents, game->Database, error)) {
            currentGame = std::move(game);
            return;
        }
        // The only copy of the player's save must survive the game that replaces it.
        game->Database.clear();
        // No copy could be made, so Store is blocked and the damaged text stays under ContentsKey.
        // Changes made to the game then live in memory until DeleteAll or ReplaceGame lifts the
        // block.
        if (!KeepDamagedContents(contents, error)) contentsProtected_ = true;
        // Bytes that are no UTF-8 spoil only their strings: read the rest with them replaced.
        bool repaired = false;
        const std::string readable = RepairUtf8(contents, repaired);
        std::string ignored;
        // When nothing was replaced, the text was valid UTF-8 and failed for another reason, so
        // decoding it again would fail too. In that case, or when the repaired text fails as well,
        // the game stays empty.
        if (repaired && !Game::TryDecode(readable, game->Database, ignored)) game->Database.clear();
        currentGame = std::move(game);
        return;
    }
    // The migration may return null. currentGame is then empty, Store does nothing, and values
    // keep going to the per-key entries.
    currentGame = firstSession ? std::make_shared<Game>() : RecoverSaveGame();
    Store();
}

// True when a copy of the text exists under some recovery key, false when every slot holds a
// different text. An occupied slot is never overwritten here.
bool TemplateSaveGameManager::KeepDamagedContents(const std::string& contents, const std::string& error) {
    for (int slot = 1; slot <= RecoverySlots; ++slot) {
        const std::string key = RecoverySlotKey(slot);
        if (Prefs().HasKey(key)) {
            // The damaged text can still be under ContentsKey at the next start; finding its copy
            // here keeps it from using up another slot each time.
            if (Prefs().GetString(key) == contents) return true;
            continue;
        }
        Prefs().SetString(key, contents);
        // Flushed at once: the copy must be on disk before any later save replaces the contents.
        Prefs().Save();
        LogError("The stored save game could not be read (" + error + "); its text is kept under \"" + key +
                 "\" and the game starts from the older per-key entries.");
        return true;
    }
    LogError("The stored save game could not be read (" + error + ") and every recovery key is taken; the stored text is left as it is.");
    return false;
}

// Builds a game from the per-key entries the registry lists. Null means the registry is missing or
// not valid; a valid registry gives a game even if no entry could be recovered.
std::shared_ptr<TemplateSaveGameManager::Game> TemplateSaveGameManager::RecoverSaveGame() {
    Engine::Ref<TemplateSaveGameManagerData> registry;
    try {
        registry = Engine::Resources::Load<TemplateSaveGameManagerData>(TemplateSaveGameManagerData::ResourcePath);
    } catch (const std::exception& exception) {
        LogError(std::string("The save-game registry could not be loaded: ") + exception.what());
        return nullptr;
    }
    if (!registry || !registry->Valid()) {
        // Logged only for a registry marked complete; an incomplete one ends the migration without
        // a message.
        if (registry && registry->complete) LogError("The save-game registry is not usable: " + registry->InvalidReason());
        return nullptr;
    }
    auto game = std::make_shared<Game>();
    std::vector<std::string> moved;
    for (const auto& [key, type] : registry->expandedMap) {
        Engine::Value value;
        // An entry that cannot be recovered is not listed in `moved`, so its older copy is not
        // deleted below.
        if (!registry->Recover(key, value)) continue;
        game->Set(key, std::move(value));
        moved.push_back(key);
    }
    // The older entries go only once the game that holds them is on disk; a crash before that
    // leaves them in place for the next start's migration.
    currentGame = game;
    // Store writes currentGame, which is why the game is assigned before this call and not only by
    // Load afterwards.
    Store();
    if (savingEnabled && !Prefs().Save()) return game; // keep the entries while the new contents are not on disk
    if (!savingEnabled) return game;
    // Deleted straight from the store: this class's DeleteKey would also remove the key from the
    // game that was just filled.
    for (const std::string& key : moved) Prefs().DeleteKey(key);
    return game;
}

// Writes the current game's text to the base class and then to the platform. It does not flush to
// disk; Save does that. Nothing is written without a game, with saving off, or while a damaged
// text is protected.
void TemplateSaveGameManager::Store() {
    if (!currentGame || !savingEnabled || contentsProtected_) return;
    const std::string contents = currentGame->Contents();
    // The qualified call is needed: this class's SetString would put the whole text into
    // currentGame as one more value.
    SaveGameManager::SetString(std::string(ContentsKey), contents);
    if (platform) platform->Store(contents);
}

// Store comes first so that the base class's save includes the game's latest text.
void TemplateSaveGameManager::Save() {
    if (!savingEnabled) return;
    Store();
    SaveGameManager::Save();
}

// ---- Keys ----

bool TemplateSaveGameManager::HasKey(const std::string& key) {
    // A key counts as present in either place, matching the getters, which fall back to the
    // per-key entry when the game has none.
    if (currentGame && currentGame->Contains(key)) return true;
    return SaveGameManager::HasKey(key);
}

// Removes the key from both places; if the per-key entry stayed, the getters would return it as
// their fallback.
void TemplateSaveGameManager::DeleteKey(const std::string& key) {
    if (currentGame) {
        currentGame->Remove(key);
        if (currentlyPaused) Save();
    }
    SaveGameManager::DeleteKey(key);
}

// currentGame is emptied but not dropped, so later setters still write into it. Protection ends
// because the text it guarded was to be deleted too, and Store can write again.
void TemplateSaveGameManager::DeleteAll() {
    if (currentGame) currentGame->Clear();
    SaveGameManager::DeleteAll();
    contentsProtected_ = false;
}

// Returns false without a current game, which tells each setter to write the per-key entry
// instead. During a pause the whole game is saved at once.
bool TemplateSaveGameManager::PutValue(const std::string& key, Engine::Value value) {
    if (!currentGame) return false;
    currentGame->Set(key, std::move(value));
    if (currentlyPaused) Save();
    return true;
}

// Null means the caller should use its fallback. A key that is present but holds null either
// counts as absent or throws, depending on `nullIsAbsent`: GetInt and GetFloat pass true, the
// other getters false. `typeName` serves only the exception's message.
const Engine::Value* TemplateSaveGameManager::Lookup(const std::string& key, std::string_view typeName, bool nullIsAbsent) const {
    if (!currentGame) return nullptr;
    const Engine::Value* value = currentGame->Find(key);
    if (!value || !value->IsNull()) return value;
    if (nullIsAbsent) return nullptr;
    throw Engine::InvalidOperationException("Get: " + key + ": Type: " + std::string(typeName) + ": is assigned to null which is not supported");
}

// ---- Typed values ----

void TemplateSaveGameManager::SetBoolean(const std::string& key, bool value) {
    // With saving off, the value reaches neither the game nor the per-key entry, so later reads
    // return the earlier value. The other setters start with the same check.
    if (!savingEnabled) return;
    if (!PutValue(key, Engine::Value(value))) SaveGameManager::SetBoolean(key, value);
}

bool TemplateSaveGameManager::GetBoolean(const std::string& key, bool defaultValue) {
    // The getters share this pattern: the per-key entry, or the default, is read first and
    // returned when the game lacks the key or holds a value of an unsuitable kind.
    const bool fallback = SaveGameManager::GetBoolean(key, defaultValue);
    const Engine::Value* value = Lookup(key, "Boolean", false);
    if (value && value->GetKind() == Engine::Value::Kind::Boolean) return value->AsBoolean();
    return fallback;
}

void TemplateSaveGameManager::SetString(const std::string& key, const std::string& value) {
    if (!savingEnabled) return;
    if (!PutValue(key, Engine::Value(value))) SaveGameManager::SetString(key, value);
}

std::string TemplateSaveGameManager::GetString(const std::string& key, const std::string& defaultValue) {
    std::string fallback = SaveGameManager::GetString(key, defaultValue);
    const Engine::Value* value = Lookup(key, "String", false);
    if (value && value->GetKind() == Engine::Value::Kind::String) return value->AsString();
    return fallback;
}

void TemplateSaveGameManager::SetInt(const std::string& key, std::int32_t value) {
    if (!savingEnabled) return;
    if (!PutValue(key, Engine::Value(value))) SaveGameManager::SetInt(key, value);
}

// Accepts any integer kind, since a number read back from text need not have the width it was
// written with, and clamps it into range.
std::int32_t TemplateSaveGameManager::GetInt(const std::string& key, std::int32_t defaultValue) {
    const std::int32_t fallback = SaveGameManager::GetInt(key, defaultValue);
    const Engine::Value* value = Lookup(key, "Int32", true);
    if (value && value->IsInteger()) return ClampToInt32(*value);
    return fallback;
}

void TemplateSaveGameManager::SetFloat(const std::string& key, float value) {
    if (!savingEnabled) return;
    // JSON has no notation for NaN or infinity, so such a value is refused with a warning and the
    // earlier one stays.
    if (!std::isfinite(value)) {
        LogWarning("A value that is not a finite number was not saved under \"" + key + "\".");
        return;
    }
    if (!PutValue(key, Engine::Value(value))) SaveGameManager::SetFloat(key, value);
}

// Accepts both real kinds, since a number read back from text may be a Double, and narrows it to
// float.
float TemplateSaveGameManager::GetFloat(const std::string& key, float defaultValue) {
    const float fallback = SaveGameManager::GetFloat(key, defaultValue);
    const Engine::Value* value = Lookup(key, "Single", true);
    if (value && IsReal(*value)) return static_cast<float>(value->AsDouble());
    return fallback;
}

void TemplateSaveGameManager::SetDouble(const std::string& key, double value) {
    if (!savingEnabled) return;
    if (!std::isfinite(value)) {
        LogWarning("A value that is not a finite number was not saved under \"" + key + "\".");
        return;
    }
    if (!PutValue(key, Engine::Value(value))) SaveGameManager::SetDouble(key, value);
}

double TemplateSaveGameManager::GetDouble(const std::string& key, double defaultValue) {
    const double fallback = SaveGameManager::GetDouble(key, defaultValue);
    const Engine::Value* value = Lookup(key, "Double", false);
    if (!value) return fallback;
    if (value->GetKind() == Engine::Value::Kind::Double) return value->As<double>();
    // A whole balance may have been written without its point ("5"): it reads back as a 64-bit integer.
    if (value->GetKind() == Engine::Value::Kind::Int64) return static_cast<double>(value->AsInt64());
    // Whole amounts above 9223372036854775807 do not fit Int64 and are held as unsigned.
    if (value->GetKind() == Engine::Value::Kind::UInt64) return static_cast<double>(value->AsUInt64());
    return fallback;
}

void TemplateSaveGameManager::SetLong(const std::string& key, std::int64_t value) {
    if (!savingEnabled) return;
    if (!PutValue(key, Engine::Value(value))) SaveGameManager::SetLong(key, value);
}

std::int64_t TemplateSaveGameManager::GetLong(const std::string& key, std::int64_t defaultValue) {
    const std::int64_t fallback = SaveGameManager::GetLong(key, defaultValue);
    const Engine::Value* value = Lookup(key, "Int64", false);
    if (!value) return fallback;
    if (value->GetKind() == Engine::Value::Kind::Int64) return value->AsInt64();
    // Beyond the signed range the text read back as unsigned: clamp rather than wrap.
    if (value->GetKind() == Engine::Value::Kind::UInt64) {
        const std::uint64_t raw = value->AsUInt64();
        // 9223372036854775808, one above the signed maximum, becomes 9223372036854775807 here; a
        // plain cast would give a negative number.
        return raw > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) ? std::numeric_limits<std::int64_t>::max()
                                                                                           : static_cast<std::int64_t>(raw);
    }
    return fallback;
}

void TemplateSaveGameManager::SetDictionary(const std::string& key, const Engine::Value& value) {
    if (!savingEnabled) return;
    // Null is refused with an exception, but only while saving is on; with saving off the call has
    // already returned.
    if (value.IsNull()) throw Engine::InvalidOperationException(NullValueMessage);
    if (!PutValue(key, value)) SaveGameManager::SetDictionary(key, value);
}

Engine::Value TemplateSaveGameManager::GetDictionary(const std::string& key, const Engine::Type& dictionaryType,
                                                     const Engine::Value& defaultValue) {
    Engine::Value fallback = SaveGameManager::GetDictionary(key, dictionaryType, defaultValue);
    const Engine::Value* value = Lookup(key, dictionaryType.FullName(), false);
    if (!value) return fallback;
    // Types are compared by address, so only a value of exactly the requested type is returned
    // directly.
    if (value->GetType() == &dictionaryType) return *value;
    // A migrated entry is a general map (its older text named no type): convert it once to the type
    // asked for, so that it is not lost behind the per-key entry it replaced.
    if (value->GetType() == &Engine::Registry::Current().Ensure<Dictionary>()) {
        const std::string text = Kestrune::JsonLibraryHelper::SerialiseObject(*value, false, Kestrune::JsonTypeHandling::Auto, false);
        Engine::Value typed = Kestrune::JsonLibraryHelper::DeserialiseObject(text, dictionaryType, false, Kestrune::JsonTypeHandling::Auto);
        if (!typed.IsNull() && typed.GetType() == &dictionaryType) {
            // Keeps the converted value, so the next read takes the direct path above. currentGame
            // is set, because Lookup found a value in it. Set bypasses PutValue, so this read
            // triggers no save; the new form is written with the next Store. `value` must not be
            // used after this line.
            currentGame->Set(key, typed);
            return typed;
        }
    }
    return fallback;
}

void TemplateSaveGameManager::SetHashSet(const std::string& key, const Engine::Value& value) {
    if (!savingEnabled) return;
    if (value.IsNull()) throw Engine::InvalidOperationException(NullValueMessage);
    if (!PutValue(key, value)) SaveGameManager::SetHashSet(key, value);
}

// Unlike GetDictionary, nothing is converted: a value of another type gives the fallback.
Engine::Value TemplateSaveGameManager::GetHashSet(const std::string& key, const Engine::Type& hashSetType, const Engine::Value& defaultValue) {
    Engine::Value fallback = SaveGameManager::GetHashSet(key, hashSetType, defaultValue);
    const Engine::Value* value = Lookup(key, hashSetType.FullName(), false);
    if (value && value->GetType() == &hashSetType) return *value;
    return fallback;
}

// ---- Loaded-game protocol ----

void TemplateSaveGameManager::RegisterGameLoadedAction(const Engine::Action<const std::shared_ptr<Game>&>& action) {
    if (!action) return;
    // A game is already waiting, so the action is called now and not queued. Otherwise it waits
    // for LoadedSaveGame. Completing a game clears the queue, so a listener that wants a later one
    // must register again.
    if (loadedGame) {
        action(loadedGame);
        return;
    }
    gameLoadedAction.Add(action);
}

// Keeps the game before raising the event, because ReplaceGame and RejectGame do nothing unless
// one is waiting and a listener may call them at once. A second delivery takes the place of a game
// still waiting.
void TemplateSaveGameManager::LoadedSaveGame(const std::shared_ptr<Game>& game) {
    loadedGame = game;
    if (gameLoadedAction.Count() > 0) gameLoadedAction.Raise(game);
}

void TemplateSaveGameManager::ReplaceGame(const std::shared_ptr<Game>& game) {
    if (!loadedGame || !game) return;
    // Copied before CompleteLoadedGame, which resets loadedGame: `game` can be a reference to that
    // very member, as in SetDebugReplaceGame, and would then be null afterwards. Setting it first
    // also makes the Store in that call write the new game.
    currentGame = game;
    contentsProtected_ = false;
    CompleteLoadedGame();
    // The replacement must reach the disk before the restart reloads from the first scene.
    Save();
    if (const Engine::Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser()) initialiser->Restart();
}

// Drops whichever game is waiting, whatever the argument. currentGame stays and is stored again.
void TemplateSaveGameManager::RejectGame(const std::shared_ptr<Game>&) {
    if (!loadedGame) return;
    CompleteLoadedGame();
}

// Shared end of ReplaceGame and RejectGame: clears the waiting game and its listeners, then stores
// the current game.
void TemplateSaveGameManager::CompleteLoadedGame() {
    // Read before the reset below. A game marked Debug came from the debug switches, not from the
    // platform, so the platform is not told that its load is complete.
    const bool debug = loadedGame && loadedGame->Debug;
    loadedGame.reset();
    gameLoadedAction.Clear();
    if (!debug && platform) platform->LoadComplete();
    Store();
}

// ---- Debug tools ----

std::vector<std::string> TemplateSaveGameManager::AdvancedKeys() const {
    std::vector<std::string> keys;
    if (!currentGame) return keys;
    keys.reserve(currentGame->Database.size());
    for (const auto& entry : currentGame->Database) keys.push_back(entry.first);
    return keys;
}

void TemplateSaveGameManager::AdvancedDelete(const std::string& expandableKey) {
    std::map<std::string, TemplateSaveGameManagerData::ValueType> expanded;
    // Only the expanded keys matter here; the Int type just fills the parameter.
    TemplateSaveGameManagerData::ExpandKey(expandableKey, TemplateSaveGameManagerData::ValueType::Int, expanded);
    // AdvancedKeys returns copies, so deleting from the game does not disturb this loop. Expanded
    // keys that the game does not hold are skipped, even if a per-key entry exists.
    for (const std::string& key : AdvancedKeys())
        if (expanded.contains(key)) DeleteKey(key);
}

// Delivers an empty game through the normal protocol, so replacing and rejecting can be tried
// without a platform. The argument is ignored.
void TemplateSaveGameManager::SetDebugFakeLoad(bool) {
    auto game = Game::Named("Fake Load");
    game->Debug = true;
    LoadedSaveGame(game);
}

void TemplateSaveGameManager::SetDebugLoadEditorSave(bool) { StartRoutine(LoadEditorSave()); }

Engine::Routine TemplateSaveGameManager::LoadEditorSave() {
    // A local file: read directly rather than through a web request, whose worker thread is not
    // worth starting for a debug switch. The game arrives on the next frame, as a request's would.
    const std::filesystem::path path = std::filesystem::path(Engine::ApplicationFolders::StreamingAssetsPath()) / "editorsavegame.json";
    std::string text;
    // A file that cannot be opened leaves the text empty, which gives an empty game after the
    // yield.
    if (std::ifstream file{path, std::ios::binary}) text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    co_yield nullptr;
    std::shared_ptr<Game> game = text.empty() ? std::make_shared<Game>() : Game::FromContents(text);
    game->Name = "Editor Load";
    game->Debug = true;
    LoadedSaveGame(game);
}

// Asks the platform alone to delete its save; currentGame and the stored text are not changed
// here.
void TemplateSaveGameManager::SetDebugDeleteSave(bool) {
    if (platform) platform->Delete();
}

void TemplateSaveGameManager::SetDebugRejectGame(bool) {
    if (loadedGame) RejectGame(loadedGame);
}

void TemplateSaveGameManager::SetDebugReplaceGame(bool) {
    if (loadedGame) ReplaceGame(loadedGame);
}

// ---- The owning initialiser ----

Engine::Ref<Kestrune::SceneInitialiser> TemplateSaveGameManager::SceneInitialiser() const {
    return Initialiser().As<Kestrune::SceneInitialiser>();
}

// Empty when the owner is not a BaseTemplateInitialiser, so callers check the result before using
// it.
Engine::Ref<BaseTemplateInitialiser> TemplateSaveGameManager::TemplateInitialiser() const {
    return Initialiser().As<BaseTemplateInitialiser>();
}

Engine::Ref<Kestrune::DebugManager> TemplateSaveGameManager::DebugManager() const {
    const Engine::Ref<Kestrune::SceneInitialiser> initialiser = SceneInitialiser();
    return initialiser ? initialiser->DebugManager() : Engine::Ref<Kestrune::DebugManager>();
}

// Needs only the general Initialiser, so it also works under an owner that is not a scene
// initialiser; without an owner it returns an empty reference.
Engine::Ref<Kestrune::Execution::ExecutionManager> TemplateSaveGameManager::ExecutionManager() const {
    const Engine::Ref<Kestrune::Initialiser> initialiser = Initialiser();
    return initialiser ? initialiser->ExecutionManager() : Engine::Ref<Kestrune::Execution::ExecutionManager>();
}

} // namespace Template
