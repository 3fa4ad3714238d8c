#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The key-value preferences store: one map of key to an int, float or string, kept in
// Application::persistentDataPath() / "prefs.json". Loaded on first use and again when the persistent folder
// changes; saved atomically. Changes mark the store dirty; Install() saves it at the end of every frame that
// left it dirty and when the application quits. Reading a key holding another type gives the default.
// Main thread only.
class Prefs {
public:
    static constexpr std::string_view kFileName = "prefs.json";
    static constexpr std::string_view kFlushStep = "engine.PrefsFlush";

    static void SetInt(std::string_view key, int32_t value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes pending changes now. False when the file could not be written; the error is logged and the
    // changes stay pending.
    static bool Save();

    // Adds the end-of-frame save step and the save on quit; installing twice changes nothing.
    static void Install();

    static bool isDirty();
    // The file the store reads and writes now.
    static std::filesystem::path filePath();
    // Forgets the loaded state without saving, so the next use reads the file again.
    static void Unload();

private:
    static void FlushIfDirty();
    static void SaveOnQuit();
};

}  // namespace engine
