/*
 * Checks how audio clips are loaded from files, decoded from bytes in memory and created empty,
 * then read and written by frame offset. Most inputs are made on the spot: a known sine tone is
 * encoded through libsndfile into the test's temporary folder, then loaded back by path or read as
 * raw bytes and decoded. Broken inputs are made by writing garbage, cutting a file short or
 * patching header bytes, and the captured log shows how the failure was reported. Offsets and
 * lengths count frames, while buffers hold interleaved samples, so a stereo buffer has two floats
 * per frame.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "platform/Audio/AudioClip.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"

using engine::AudioClip;
using engine::LogType;

namespace {

class AudioClipTest : public engine::testing::EngineTest {};

std::vector<float> Tone(int frames, int channels, int rate) {
    std::vector<float> samples(static_cast<std::size_t>(frames * channels));
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c)
            samples[static_cast<std::size_t>(i * channels + c)] =
                0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440.0 * (c + 1) * i / rate));
    }
    return samples;
}

// Returns void because the fatal ASSERT_NE needs a void function; it leaves this helper, not the
// calling test.
void WriteSound(const std::filesystem::path& path, int format, int frames, int channels, int rate) {
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    const auto samples = Tone(frames, channels, rate);
    // sf_writef_float counts frames rather than single samples, so its result is compared with
    // frames and not with samples.size().
    EXPECT_EQ(sf_writef_float(file, samples.data(), frames), frames);
    // Closing finishes the file, so it has to happen before anything reads the path back.
    sf_close(file);
}

// Gives an empty vector when the file can't be opened. The bytes are copied out because the span
// views a local buffer that ends with the function.
std::vector<std::byte> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> chars{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto bytes = std::as_bytes(std::span(chars));
    return {bytes.begin(), bytes.end()};
}

struct FormatCase {
    const char* file;
    int format;
    int channels;
    int rate;
    // Lossy codecs may pad or trim a little at the ends.
    int lengthTolerance;
    // Largest allowed difference per sample, or negative to skip the comparison for the lossy
    // codecs. One 16-bit step is 1/32768, about 3e-5, so 1e-4 allows roughly three steps.
    float sampleTolerance;
};

TEST_F(AudioClipTest, DecodesEachFormatWithItsLengthChannelsAndFrequency) {
    constexpr int kFrames = 22050;
    const FormatCase cases[] = {
        {"tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, 0, 1e-4f},
        {"tone.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, 48000, 0, 1e-4f},
        {"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 44100, 0, -1},
        {"tone.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 1, 44100, 2304, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The four files differ in extension but share a stem, which is why the loaded clip is
        // expected to be called "tone" each time.
        const auto path = tempFolder() / c.file;
        WriteSound(path, c.format, kFrames, c.channels, c.rate);

        const auto clip = AudioClip::Load(path);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), "tone");
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.rate);
        // For the MP3 case this accepts 22050 frames give or take 2304; the length check below
        // allows the same slack in seconds, 2304 / 44100 or about 0.052.
        EXPECT_NEAR(clip->samples(), kFrames, c.lengthTolerance);
        EXPECT_NEAR(clip->length(), static_cast<float>(kFrames) / c.rate,
                    c.lengthTolerance / float(c.rate) + 1e-6f);

        // The same bytes go through the in-memory route, where the name comes from the caller. Its
        // frame count has to match that of the file route, even for a lossy codec.
        const auto bytes = ReadBytes(path);
        const auto decoded = AudioClip::Decode(bytes, "song");
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(decoded->name(), "song");
        EXPECT_EQ(decoded->samples(), clip->samples());

        if (c.sampleTolerance < 0) continue;
        const auto expected = Tone(kFrames, c.channels, c.rate);
        // Room for 64 whole frames. With two channels that is 128 floats, and the read from frame
        // 1000 lines up with expected[2000], hence the multiplication by the channel count below.
        std::vector<float> window(static_cast<std::size_t>(64 * c.channels));
        ASSERT_TRUE(clip->GetData(window, 1000));
        for (std::size_t i = 0; i < window.size(); ++i)
            EXPECT_NEAR(window[i], expected[1000 * c.channels + i], c.sampleTolerance);
    }
}

// Covers three ways a file can fail: a plausible signature followed by garbage, a header cut off
// early, and no file at all.
TEST_F(AudioClipTest, UndecodableInputGivesNullAndOneErrorNamingTheClip) {
    const auto corrupt = tempFolder() / "broken.ogg";
    std::ofstream(corrupt, std::ios::binary) << "OggS but not really an ogg stream at all";
    const auto truncated = tempFolder() / "short.wav";
    WriteSound(truncated, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1000, 1, 44100);
    // Twenty bytes is less than the 44-byte header of a plain PCM WAV, so the format fields are
    // incomplete.
    std::filesystem::resize_file(truncated, 20);

    for (const auto& [path, name] : {std::pair{corrupt, "broken"}, std::pair{truncated, "short"},
                                     std::pair{tempFolder() / "missing.wav", "missing"}}) {
        SCOPED_TRACE(name);
        // Made anew for each file so that the expected count of one belongs to that file alone.
        engine::testing::LogCapture log;
        EXPECT_EQ(AudioClip::Load(path), nullptr);
        EXPECT_EQ(log.Count(LogType::Error), 1);
        EXPECT_TRUE(log.Contains(LogType::Error, name));
    }

    engine::testing::LogCapture log;
    // Empty input has no path to take a name from, so the error must quote the name passed in.
    EXPECT_EQ(AudioClip::Decode({}, "empty"), nullptr);
    ASSERT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "\"empty\""));
}

// The header is patched to claim 0x7FFFFFFF frames while the stream holds 1000. At eight float
// channels that claim would need about 64 GiB, so the length can't simply be taken as the size to
// allocate.
TEST_F(AudioClipTest, AHeaderClaimingHugeLengthDecodesWhatIsThere) {
    const auto path = tempFolder() / "liar.flac";
    WriteSound(path, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1000, 8, 44100);
    auto bytes = ReadBytes(path);
    // The stream info's 36-bit sample count, after "fLaC", the block header and 14 bytes of fields.
    ASSERT_GT(bytes.size(), 26u);
    // The low four bits are the top of the sample count and are cleared; the high four belong to
    // the bits-per-sample field and must survive for the stream to decode.
    bytes[21] &= std::byte{0xF0};
    for (const std::size_t i : {22u, 23u, 24u, 25u})
        bytes[i] = std::byte{0xFF};
    bytes[22] = std::byte{0x7F};

    engine::testing::LogCapture log;
    const auto clip = AudioClip::Decode(bytes, "liar");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), 1000);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(AudioClipTest, GeneratedClipIsSilentUntilFilled) {
    const auto clip = AudioClip::Create("beep", 4, 2, 8000);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), 4);
    EXPECT_FLOAT_EQ(clip->length(), 0.0005f);
    // Filled with -1 so that zeros in the result prove GetData wrote them.
    std::vector<float> unwritten(4, -1.0f);
    ASSERT_TRUE(clip->GetData(unwritten, 1));
    EXPECT_EQ(unwritten, (std::vector<float>(4, 0.0f)));

    // Six floats are three stereo frames. Written at frame 2 of a four-frame clip, two of them
    // fit, and the call still succeeds.
    const std::vector<float> data{1, 2, 3, 4, 5, 6};
    EXPECT_TRUE(clip->SetData(data, 2));  // the last frame does not fit and is dropped
    // Ten floats ask for five frames from a clip of four. The last two samples must come back as
    // zero instead of keeping their -1.
    std::vector<float> out(10, -1.0f);
    ASSERT_TRUE(clip->GetData(out, 0));
    EXPECT_EQ(out, (std::vector<float>{0, 0, 0, 0, 1, 2, 3, 4, 0, 0}));
    // A write at the start leaves the frames after it silent.
    const auto head = AudioClip::Create("head", 4, 1, 8000);
    ASSERT_TRUE(head->SetData(std::vector<float>{7}, 0));
    std::vector<float> tail(2, -1.0f);
    ASSERT_TRUE(head->GetData(tail, 2));
    EXPECT_EQ(tail, (std::vector<float>{0, 0}));

    engine::testing::LogCapture log;
    // An offset equal to the frame count is already out of range. Four calls are refused here but
    // three errors are expected, so at least one refusal logs no error.
    EXPECT_FALSE(clip->SetData(data, 4));
    EXPECT_FALSE(clip->GetData(out, -1));
    EXPECT_EQ(AudioClip::Create("bad", 10, 0, 44100), nullptr);
    EXPECT_EQ(AudioClip::Create("bad", -1, 1, 44100), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 3);
}

}  // namespace
