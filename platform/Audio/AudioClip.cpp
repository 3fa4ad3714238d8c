/*
 * Turns encoded audio into interleaved float samples through libsndfile, and lets clips be read
 * and written from a given frame. Load reads a file's bytes and hands them to Decode, which gives
 * the library a view of them through memory callbacks and collects chunks until no more come. A
 * clip keeps its frame count apart from its stored samples, so _data may be shorter than the clip:
 * SetData grows it as needed, and GetData fills the gap with zeros.
 */
#include "platform/Audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>

#include "platform/Log/Debug.h"

namespace engine {
namespace {

// A read-only file in memory for libsndfile's virtual I/O.
struct MemoryFile {
    // A view, not a copy: the bytes must outlive the SNDFILE that reads through it.
    std::span<const std::byte> data;
    sf_count_t position = 0;
};

sf_count_t MemoryLength(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->data.size());
}

// SEEK_SET needs no case, because target starts as the offset itself. The end is a valid position:
// in 100 bytes, -10 from SEEK_END gives 90, while 101 from the start returns -1 and leaves the
// position unchanged.
sf_count_t MemorySeek(sf_count_t offset, int whence, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(file->data.size());
    sf_count_t target = offset;
    if (whence == SEEK_CUR) target += file->position;
    if (whence == SEEK_END) target += size;
    if (target < 0 || target > size) return -1;
    file->position = target;
    return target;
}

sf_count_t MemoryRead(void* destination, sf_count_t count, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(file->data.size());
    // Limits the read to what is left: 50 bytes asked for at position 80 of 100 copy 20, and the
    // next call returns 0, which marks the end.
    const sf_count_t n = std::clamp<sf_count_t>(size - file->position, 0, count);
    if (n == 0) return 0;
    std::memcpy(destination, file->data.data() + file->position, static_cast<std::size_t>(n));
    file->position += n;
    return n;
}

sf_count_t MemoryWrite(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t MemoryTell(void* user) {
    return static_cast<MemoryFile*>(user)->position;
}

struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

}  // namespace

AudioClip::AudioClip(Key, std::string name, int32_t channels, int32_t frequency, std::vector<float> data,
                     int32_t samples)
    : Object(std::move(name)),
      _channels(channels),
      _frequency(frequency),
      _samples(samples),
      _data(std::move(data)) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogErrorFormat("[AudioClip] Could not read \"{}\"", path.string());
        return nullptr;
    }
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Decode(std::as_bytes(std::span(bytes)), path.stem().string());
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const std::byte> data, std::string name) {
    MemoryFile file{data};
    SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
    SF_INFO info{};
    // Declared after file and io so that it is destroyed first: sf_close then runs while the
    // memory view still exists, on every return path.
    std::unique_ptr<SNDFILE, SndFileCloser> sound(sf_open_virtual(&io, SFM_READ, &info, &file));
    if (!sound) {
        Debug::LogErrorFormat("[AudioClip] Could not decode \"{}\": {}", name, sf_strerror(nullptr));
        return nullptr;
    }
    if (info.channels <= 0 || info.samplerate <= 0) {
        Debug::LogErrorFormat("[AudioClip] Could not decode \"{}\": no channels or sample rate", name);
        return nullptr;
    }
    // Read to the end rather than trusting the header's frame count, which compressed streams only estimate.
    constexpr sf_count_t kChunkFrames = 16384;
    const auto channels = static_cast<std::size_t>(info.channels);
    const auto frameLimit = static_cast<std::size_t>(std::numeric_limits<int32_t>::max());
    std::vector<float> samples;
    // A corrupt header can claim any length; no uncompressed format packs a sample in under a byte, so the
    // input's size bounds what is worth reserving up front.
    if (info.frames > 0 && static_cast<std::size_t>(info.frames) <= frameLimit)
        samples.reserve(std::min(static_cast<std::size_t>(info.frames) * channels, data.size()));
    // Sized in samples, while sf_readf_float counts frames: a stereo file needs 16384 * 2 = 32768
    // floats for one full chunk.
    std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames) * channels);
    while (true) {
        const sf_count_t read = sf_readf_float(sound.get(), chunk.data(), kChunkFrames);
        if (read <= 0) break;
        samples.insert(samples.end(), chunk.begin(),
                       chunk.begin() + static_cast<std::ptrdiff_t>(read) * info.channels);
        // The clip stores its frame count as int32_t. Checking after each chunk keeps the cast
        // below in range and stops an overlong stream early.
        if (samples.size() / channels > frameLimit) {
            Debug::LogErrorFormat("[AudioClip] Could not decode \"{}\": too long", name);
            return nullptr;
        }
    }
    // The loop ends the same way at the end of the data and on a read error. The handle's error
    // state tells them apart, so a clip cut short by an error is not returned.
    if (sf_error(sound.get()) != SF_ERR_NO_ERROR) {
        Debug::LogErrorFormat("[AudioClip] Could not decode \"{}\": {}", name, sf_strerror(sound.get()));
        return nullptr;
    }
    const auto frames = static_cast<int32_t>(samples.size() / channels);
    return std::make_shared<AudioClip>(Key{}, std::move(name), info.channels, info.samplerate,
                                       std::move(samples), frames);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int32_t lengthSamples, int32_t channels,
                                             int32_t frequency) {
    if (lengthSamples < 0 || channels <= 0 || frequency <= 0) {
        Debug::LogErrorFormat("[AudioClip] Could not create \"{}\": {} samples, {} channels at {} Hz", name,
                              lengthSamples, channels, frequency);
        return nullptr;
    }
    // Nothing is stored until SetData writes: a silent song of minutes would otherwise zero megabytes.
    return std::make_shared<AudioClip>(Key{}, std::move(name), channels, frequency, std::vector<float>{},
                                       lengthSamples);
}

float AudioClip::length() const {
    // Divides in double, since a float cannot hold large frame counts exactly, and rounds only the
    // result: 66150 frames at 44100 Hz give 1.5.
    return static_cast<float>(static_cast<double>(_samples) / _frequency);
}

bool AudioClip::GetData(std::span<float> interleaved, int32_t offsetSamples) const {
    if (offsetSamples < 0 || offsetSamples >= _samples) return false;
    const auto start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(_channels);
    // The start may lie past what has been stored, where the unsigned subtraction would wrap. With
    // 10 stored samples, two channels and offset 8, start is 16 and stored is 0, so the whole
    // output becomes zeros.
    const std::size_t stored = _data.size() > start ? _data.size() - start : 0;
    const std::size_t count = std::min(interleaved.size(), stored);
    if (count > 0)
        std::copy_n(_data.begin() + static_cast<std::ptrdiff_t>(start), count, interleaved.begin());
    std::fill(interleaved.begin() + static_cast<std::ptrdiff_t>(count), interleaved.end(), 0.0f);
    return true;
}

bool AudioClip::SetData(std::span<const float> interleaved, int32_t offsetSamples) {
    if (offsetSamples < 0 || offsetSamples >= _samples) {
        Debug::LogErrorFormat("[AudioClip] SetData on \"{}\": offset {} is outside its {} samples", name(),
                              offsetSamples, _samples);
        return false;
    }
    const auto start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(_channels);
    const std::size_t total = static_cast<std::size_t>(_samples) * static_cast<std::size_t>(_channels);
    // The offset check above keeps start below total, so the difference cannot wrap. For 100
    // stereo frames and offset 90 it is 200 - 180, so at most 20 samples are taken.
    const std::size_t count = std::min(interleaved.size(), total - start);
    // Samples past what was written so far are silence: store up to the end of this write.
    if (_data.size() < start + count) _data.resize(start + count);
    std::copy_n(interleaved.begin(), count, _data.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

}  // namespace engine
