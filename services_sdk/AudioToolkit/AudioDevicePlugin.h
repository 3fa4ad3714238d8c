#pragma once

#include <string>
#include <string_view>

namespace QTX {

// The native audio-device detector that the SDK's platform plug-in provides. On this headless build the host
// (or a test) plays the platform's part: it sets the report of the device in use and sends the detector's
// notifications, which reach the detector component by method name once reporting was asked for.
class AudioDevicePlugin {
public:
    // Native calls of the SDK.
    static void registerEvents();
    // "name;rawType" of the output device in use.
    static std::string getAudioInfo();

    // Platform side.
    static bool eventsRegistered();
    static void SetAudioInfo(std::string report);
    // Calls the detector's handler of that name with the text; false when reporting was not asked for, no
    // detector exists or no handler has the name.
    static bool SendMessage(std::string_view method, const std::string& argument);

    static void Reset();
};

}  // namespace QTX
