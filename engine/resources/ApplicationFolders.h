#pragma once
// The application's folders, as the platform names them. Each has a default that fits a desktop
// Linux install and can be replaced by the game's command line (`--data`) or by tests.
//
// Defaults:
//   persistent data   $XDG_DATA_HOME/airport, else ~/.local/share/airport (created on first read)
//   temporary cache   <system temp folder>/airport-<user id> (created on first read)
//   data              $AIRPORT_ASSETS, else the nearest "assets" folder at or above the executable's
//                     folder, else "assets" under the working folder (never created)
//   streaming assets  <data>/streaming (never created)
// Safe to read from any thread; set them before other threads start reading.

#include <string>

namespace Engine {

/// The persistent data, temporary cache, streaming assets and data folders of the application.
class ApplicationFolders {
public:
    /// Where the application keeps files across runs (the preference store, caches); made when missing.
    static std::string PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    /// Where the application may keep files the system can delete between runs; made when missing.
    static std::string TemporaryCachePath();
    static void SetTemporaryCachePath(std::string path);
    /// The folder of the data the application ships with (scenes, resources).
    static std::string DataPath();
    static void SetDataPath(std::string path);
    /// The folder of data read as plain files; "<data path>/streaming" unless set.
    static std::string StreamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);

    /// Drops every folder that was set, so the defaults apply again (for tests).
    static void ResetToDefaults();

    /// The persistent data folder as the environment gives it, without creating it.
    static std::string DefaultPersistentDataPath();
    /// The temporary cache folder as the environment gives it, without creating it.
    static std::string DefaultTemporaryCachePath();
    /// The data folder as the environment and the executable's place give it.
    static std::string DefaultDataPath();
};

} // namespace Engine
