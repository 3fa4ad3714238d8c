#pragma once

#include <memory>
#include <string>

#include "platform/Async/Task.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Core/Behaviour.h"
#include "platform/Rendering/Texture2D.h"

namespace Toolkit::Depotra2 {

// Exercises the loader in a test scene: repeated and simultaneous loads, the spreadsheet cache name, audio
// with headers, a texture with an explicit cache name, a plain request, and a sweep of the memory cache.
// Loads are started and not awaited; results land in the fields on the main thread.
class SampleRequest final : public engine::Behaviour {
public:
    void Update() override;

    // Drops memory-cache entries whose results nobody holds, so the next load goes to disk or the server.
    void GCC();
    void GetAllFilesInStreammingAsset();
    void LoadTexture2();
    void LoadTextMutilple2();
    void LoadText2(int32_t i);
    void LoadText3();
    void LoadMp3();
    void GetFile();

    // Holds the loaded object itself, so the memory cache keeps serving it while it is shown.
    std::shared_ptr<std::string> textBox;
    // The texture the scene's raw image shows.
    std::shared_ptr<engine::Texture2D> img;
    std::shared_ptr<engine::AudioClip> clip;
    bool textLoad = false;
    bool textureLoad = false;
    bool mp3Load = false;

    std::string imageUrl =
        "https://upload.wikimedia.org/wikipedia/commons/4/47/PNG_transparency_demonstration_1.png";
    std::string sheetUrl = "https://docs.google.com/spreadsheets/d/1sample/export?format=tsv";
    std::string audioUrl = "https://www.soundhelix.com/examples/mp3/SoundHelix-Song-1.mp3";

private:
    engine::Task<void> RunLoadTexture2();
    engine::Task<void> RunLoadText(int32_t i, bool logLength);
    engine::Task<void> RunLoadMp3();
    engine::Task<void> RunGetFile();
};

}  // namespace Toolkit::Depotra2
