#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Core/Object.h"

namespace engine {

// Decoded audio held in memory as interleaved float samples (one sample frame per channel set).
class AudioClip : public Object {
    struct Key {};

public:
    // Decodes a file (wav, ogg, mp3, flac, or any other container libsndfile reads); the clip is named after
    // the file's stem. Null, with one logged error, when the file cannot be read or decoded.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path);
    // Decodes a file held in memory. Null, with one logged error naming the clip and the decoder's reason,
    // when the bytes are no audio it reads. A valid file without sample frames gives an empty clip (length
    // 0).
    static std::shared_ptr<AudioClip> Decode(std::span<const std::byte> data, std::string name);
    // A silent clip for generated sound; SetData fills it. Null, with a logged error, for a negative length
    // or a channel count or frequency that is not positive.
    static std::shared_ptr<AudioClip> Create(std::string name, int32_t lengthSamples, int32_t channels,
                                             int32_t frequency);

    // `data` holds the first sample frames of the `samples`; the rest are silence.
    AudioClip(Key, std::string name, int32_t channels, int32_t frequency, std::vector<float> data,
              int32_t samples);

    // Seconds.
    float length() const;
    // Sample frames (one per channel set).
    int32_t samples() const { return _samples; }
    int32_t channels() const { return _channels; }
    int32_t frequency() const { return _frequency; }

    // Copies interleaved samples starting at frame offsetSamples; whatever lies past the clip's end reads as
    // silence. False (nothing copied) for an offset outside the clip.
    bool GetData(std::span<float> interleaved, int32_t offsetSamples) const;
    // Writes interleaved samples starting at frame offsetSamples; samples past the clip's end are dropped.
    // False, with a logged error and nothing written, for an offset outside the clip.
    bool SetData(std::span<const float> interleaved, int32_t offsetSamples);

private:
    int32_t _channels;
    int32_t _frequency;
    int32_t _samples;
    // Written frames from the start; a created clip stores nothing until SetData.
    std::vector<float> _data;
};

}  // namespace engine
