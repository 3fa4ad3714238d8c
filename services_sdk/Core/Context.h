#pragma once

#include <string>
#include <string_view>

namespace QTX {

// What the game says about the ad it is about to ask for; the ad tracking reads it. A blank value is
// refused with a warning and the old one kept.
class Context {
public:
    const std::string& Location() const { return _location; }
    void SetLocation(std::string_view value) { Assign(_location, value, "Location"); }
    const std::string& SongCXRid() const { return _songCXRid; }
    void SetSongCXRid(std::string_view value) { Assign(_songCXRid, value, "SongCXRid"); }
    const std::string& SongName() const { return _songName; }
    void SetSongName(std::string_view value) { Assign(_songName, value, "SongName"); }
    const std::string& SongUnlockType() const { return _songUnlockType; }
    void SetSongUnlockType(std::string_view value) { Assign(_songUnlockType, value, "SongUnlockType"); }
    const std::string& Reward() const { return _reward; }
    void SetReward(std::string_view value) { Assign(_reward, value, "Reward"); }
    // Blanks what describes one show, its reward and song, so that it cannot reach the events of a later
    // show; meant, so not warned about. The location stays: every show sets its own.
    void ClearShowDetails();

private:
    static void Assign(std::string& field, std::string_view value, std::string_view name);

    std::string _location;
    std::string _songCXRid;
    std::string _songName;
    std::string _songUnlockType;
    std::string _reward;
};

}  // namespace QTX
