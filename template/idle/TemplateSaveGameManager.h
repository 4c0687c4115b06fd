#pragma once
// The template's save game, the one every template and game key goes through (the initialiser hands
// it out as the framework's SaveGameManager). Every key lives in one in-memory dictionary, the
// current game, written as one JSON text under "TemplateSaveGameManager_Contents":
//
//   load      the stored text is decoded once at OnInitialise; without it a first session starts
//             empty and an older install migrates its per-key entries once (TemplateSaveGameManagerData)
//   set/get   touch only the dictionary; a key not yet in it reads the older per-key entry
//   Store()   writes the dictionary's text into the preference store (no flush)
//   Save()    Store(), then flushes the store: on every pause (quit and deactivation included), on
//             every write while paused and when a caller must not lose a value
//
// Reliability rules on top of that:
// - A stored text that does not decode is never replaced by an empty game: it is copied under
//   RecoveryKey (next to earlier copies, never over them) before anything else is written, the copy
//   is reported, and the game starts from the per-key fallbacks. The diagnostic export carries it.
// - The text is written only from the whole dictionary, so the store holds one complete state at any
//   moment; the store's own transaction makes each flush all or nothing.
// - Non-finite reals are not stored (their JSON would not read back as numbers); reals always carry
//   a point or an exponent; an integer read for a double key is taken; out-of-range integers clamp.
// - While saving is disabled nothing is written or flushed, Save() included.
//
// The diagnostic export (Export, Compress, Obfuscate) is static and reads the stored text straight
// from the preference store; it is defined in savegame/TemplateSaveGameManagerExport.cpp.

#include <array>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lang/DateTime.h"
#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/lang/Value.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "framework/core/savegame/SaveGameManager.h"

namespace Kestrune {
class DebugManager;
class SceneInitialiser;
namespace Execution {
class ExecutionManager;
}
} // namespace Kestrune

namespace Template {

class BaseTemplateInitialiser;

/// The template's save game (see the top of this header).
class TemplateSaveGameManager : public Kestrune::SaveGameManager {
    ENGINE_COMPONENT(TemplateSaveGameManager, Kestrune::SaveGameManager)

public:
    /// The stored form of the whole dictionary, directly in the preference store.
    static constexpr std::string_view ContentsKey = "TemplateSaveGameManager_Contents";
    /// Set once a platform save service has stored the game, directly in the preference store.
    static constexpr std::string_view PlatformStoredKey = "TemplateSaveGameManager_PlatformStored";
    /// Where a stored text that did not decode is kept (further copies get "_2", "_3", ...).
    static constexpr std::string_view RecoveryKey = "TemplateSaveGameManager_Recovery";
    /// How many damaged texts are kept; with every slot taken the damaged contents are not overwritten.
    static constexpr int RecoverySlots = 8;
    /// The first line of a diagnostic export.
    static constexpr std::string_view ExportHeader = "---DiagnosticStart---";
    /// The last line of a diagnostic export.
    static constexpr std::string_view ExportFooter = "---DiagnosticEnd---";
    /// The export's byte substitution, a permutation of 0..255 (its reader holds the same table).
    static const std::array<std::uint8_t, 256> ObfuscationTable;

    /// The dictionary's keys and dynamically typed values.
    using Dictionary = std::map<std::string, Engine::Value>;

    /// One save game.
    class Game {
    public:
        /// Named after the current local date and time.
        Game();
        /// Named after `date` (local time).
        explicit Game(Engine::DateTime date);
        /// Named after epoch seconds, converted to local time.
        explicit Game(std::int64_t epochSeconds);
        /// A game of the given name with an empty dictionary.
        static std::shared_ptr<Game> Named(std::string name);
        /// A game decoded from `json`; a text that does not decode gives an empty dictionary (logged).
        static std::shared_ptr<Game> FromContents(const std::string& json);
        /// Decodes `json` into a dictionary; false with the decoder's message when it is not one.
        static bool TryDecode(const std::string& json, Dictionary& database, std::string& error);

        /// The long date, one blank and the short time of `date`.
        static std::string DateName(Engine::DateTime date);

        /// The display name.
        std::string Name;
        /// The keys and values.
        Dictionary Database;
        /// Made by a debug switch: completing it does not tell the platform hook.
        bool Debug = false;

        /// The JSON text of the dictionary.
        std::string Contents() const;

        /// Adds or replaces.
        void Set(const std::string& key, Engine::Value value) { Database[key] = std::move(value); }
        void Remove(const std::string& key) { Database.erase(key); }
        bool Contains(const std::string& key) const { return Database.contains(key); }
        void Clear() { Database.clear(); }
        /// The value under the key, or null when absent.
        const Engine::Value* Find(const std::string& key) const;
    };

    /// A platform save service.
    class IPlatform {
    public:
        virtual ~IPlatform() = default;
        virtual void Initialise() = 0;
        virtual void Shutdown() = 0;
        /// The JSON text just written.
        virtual void Store(const std::string& contents) = 0;
        virtual void LoadComplete() = 0;
        virtual void Delete() = 0;
    };

    /// The hook of this system: does nothing.
    class EmptyPlatform : public IPlatform {
    public:
        void Initialise() override {}
        void Shutdown() override {}
        void Store(const std::string&) override {}
        void LoadComplete() override {}
        void Delete() override {}
    };

    /// Helpers for a platform hook (which implements IPlatform itself).
    class Platform {
    public:
        explicit Platform(TemplateSaveGameManager& manager) : Manager(&manager) {}
        virtual ~Platform() = default;

        /// The owning save manager (not owned).
        TemplateSaveGameManager* Manager;

    protected:
        Engine::Ref<Kestrune::Execution::ExecutionManager> ExecutionManager() const;
        /// Whether the platform has stored the game (per-key entry outside the dictionary).
        bool Stored() const;
        /// Always records true, whatever is given.
        void SetStored(bool value);
        Engine::RoutineHandle StartRoutine(Engine::Routine routine);
        void StopRoutine(const Engine::RoutineHandle& handle);
        void LoadedSaveGame(const std::shared_ptr<Game>& game);
    };

    /// What a diagnostic export packs, written in this member order.
    struct ExportContainer {
        std::string Identifier;
        std::string Version;
        std::string Platform;
        std::string Comment;
        /// None is written as null.
        std::optional<TemplateSaveGameManager::Dictionary> Dictionary;

        static void Reflect(Engine::TypeBuilder<ExportContainer>& builder);
    };

    TemplateSaveGameManager();
    ~TemplateSaveGameManager() override;

    // ---- Typed operations over the dictionary ----

    bool HasKey(const std::string& key) override;
    void DeleteAll() override;
    void DeleteKey(const std::string& key) override;
    /// Store(), then flushes the preference store; nothing while saving is disabled.
    void Save() override;
    void SetBoolean(const std::string& key, bool value) override;
    bool GetBoolean(const std::string& key, bool defaultValue = false) override;
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) override;
    void SetInt(const std::string& key, std::int32_t value) override;
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) override;
    /// A NaN or infinity is not stored (logged).
    void SetFloat(const std::string& key, float value) override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) override;
    /// A NaN or infinity is not stored (logged).
    void SetDouble(const std::string& key, double value) override;
    double GetDouble(const std::string& key, double defaultValue = 0.0) override;
    void SetLong(const std::string& key, std::int64_t value) override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0) override;
    void SetDictionary(const std::string& key, const Engine::Value& value) override;
    Engine::Value GetDictionary(const std::string& key, const Engine::Type& dictionaryType, const Engine::Value& defaultValue) override;
    void SetHashSet(const std::string& key, const Engine::Value& value) override;
    Engine::Value GetHashSet(const std::string& key, const Engine::Type& hashSetType, const Engine::Value& defaultValue) override;
    using SaveGameManager::GetDictionary;
    using SaveGameManager::GetHashSet;
    using SaveGameManager::SetDictionary;
    using SaveGameManager::SetHashSet;

    /// Writes the current game's text into the preference store (no flush) and hands it to the hook.
    void Store();
    /// Makes the current game: the stored text, else an empty game (first session) or the migrated
    /// per-key save; stores a created or migrated game.
    void Load(bool firstSession);
    /// The migrated per-key save, or none without a complete registry. The moved entries are deleted
    /// only after the new contents have been flushed.
    std::shared_ptr<Game> RecoverSaveGame();

    /// The live game; none only while running on per-key entries.
    const std::shared_ptr<Game>& CurrentGame() const { return currentGame; }
    /// Whether the manager is between a pause and the next resume.
    bool CurrentlyPaused() const { return currentlyPaused; }

    // ---- Loaded-game protocol ----

    void RegisterGameLoadedAction(const Engine::Action<const std::shared_ptr<Game>&>& action);
    void LoadedSaveGame(const std::shared_ptr<Game>& game);
    /// The game becomes the current one, is saved, and the template restarts.
    void ReplaceGame(const std::shared_ptr<Game>& game);
    void RejectGame(const std::shared_ptr<Game>& game);
    /// The game handed in and neither replaced nor rejected yet.
    const std::shared_ptr<Game>& LoadedGame() const { return loadedGame; }

    // ---- Debug tools ----

    bool AdvancedAvailable() const { return currentGame != nullptr; }
    std::vector<std::string> AdvancedKeys() const;
    /// Deletes every key of the current game that the pattern expands to.
    void AdvancedDelete(const std::string& expandableKey);
    void SetDebugFakeLoad(bool value);
    /// Reads "editorsavegame.json" of the streaming assets and, on the next frame, hands it in as a
    /// debug game named "Editor Load"; a file that cannot be read gives an empty game.
    void SetDebugLoadEditorSave(bool value);
    void SetDebugDeleteSave(bool value);
    bool DebugRejectGame() const { return loadedGame == nullptr; }
    void SetDebugRejectGame(bool value);
    bool DebugReplaceGame() const { return loadedGame == nullptr; }
    void SetDebugReplaceGame(bool value);

    // ---- Diagnostic export ----

    /// The export of an error with the stored save (and any kept damaged text).
    static std::string Export(const std::exception_ptr& exception, const std::string& marker);
    /// The export of a dictionary (null for none) and a comment.
    static std::string Export(const std::shared_ptr<Dictionary>& dictionary, const std::string& comment);
    /// One byte per character (the low byte of each UTF-16 unit), gzip (RFC 1952) at the default level.
    static std::vector<std::uint8_t> Compress(const std::string& content);
    /// Each byte replaced by ObfuscationTable at its value.
    static std::vector<std::uint8_t> Obfuscate(const std::vector<std::uint8_t>& bytes);

    // ---- The owning initialiser ----

    Engine::Ref<Kestrune::SceneInitialiser> SceneInitialiser() const;
    /// The owning initialiser as the template's, or empty when it is of another type.
    Engine::Ref<BaseTemplateInitialiser> TemplateInitialiser() const;
    Engine::Ref<Kestrune::DebugManager> DebugManager() const;
    Engine::Ref<Kestrune::Execution::ExecutionManager> ExecutionManager() const;

protected:
    void OnInitialise() override;
    void OnDeactivate() override;
    void OnShutdown() override;
    void OnPause(bool paused) override;

private:
    /// Puts the value under the key (saving at once while paused), or writes it per key without a game.
    bool PutValue(const std::string& key, Engine::Value value);
    /// The dictionary's value, or null when the key is absent; throws the null-value error for a null.
    const Engine::Value* Lookup(const std::string& key, std::string_view typeName, bool nullIsAbsent) const;
    /// Keeps a stored text that did not decode under a free recovery key; false when every slot is taken.
    bool KeepDamagedContents(const std::string& contents, const std::string& error);
    void CompleteLoadedGame();
    Engine::Routine LoadEditorSave();

    std::shared_ptr<Game> loadedGame;
    std::shared_ptr<Game> currentGame;
    Engine::Event<const std::shared_ptr<Game>&> gameLoadedAction;
    bool currentlyPaused = false;
    std::unique_ptr<IPlatform> platform;
    /// The stored contents did not decode and could not be kept elsewhere: they are not overwritten.
    bool contentsProtected_ = false;
};

} // namespace Template
