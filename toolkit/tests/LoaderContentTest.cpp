/*
 * Downloads audio, images and JSON from the fixture's local server and checks what the loader
 * turns them into. Content that cannot be converted must give a null result and, apart from an
 * empty model body, a log line is expected, not an exception. The last test works without the
 * server and drives a result record and its continuations by hand.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/Serialization/JsonReader.h"
#include "toolkit/com.toolkit.depotra2/AWebRequestResult.h"
#include "toolkit/tests/LoaderTest.h"

namespace Toolkit::Depotra2::testing {
namespace {
using engine::LogType;
using Handle = AWebRequestHandleExtension;

// 16-bit mono PCM at 8 kHz.
std::string Wav(uint32_t samples) {
    // Builds a RIFF header with little-endian numbers. The RIFF size counts what follows it: 36
    // header bytes plus two bytes per sample. For 8000 samples that is 16036, with 16000 bytes of
    // data; at 16000 bytes per second the clip lasts one second, which the audio test relies on.
    std::string wav = "RIFF";
    PutLe(wav, 36 + samples * 2, 4);
    wav += "WAVEfmt ";
    PutLe(wav, 16, 4);
    PutLe(wav, 1, 2);
    PutLe(wav, 1, 2);
    PutLe(wav, 8000, 4);
    PutLe(wav, 16000, 4);
    PutLe(wav, 2, 2);
    PutLe(wav, 16, 2);
    wav += "data";
    PutLe(wav, samples * 2, 4);
    // The mask keeps values within 0 to 32767, the non-negative half of a signed 16-bit sample.
    for (uint32_t i = 0; i < samples; ++i)
        PutLe(wav, (i * 97) & 0x7FFF, 2);
    return wav;
}

struct SongModel {
    std::string title;
    int32_t bpm = 0;
    void FromJson(const engine::JsonReader& reader) {
        reader.Read("title", title);
        reader.Read("bpm", bpm);
    }
};

using LoaderContentTest = LoaderTest;

TEST_F(LoaderContentTest, AudioDecodesOnlyFromTheExpectedContainer) {
    Serve("/clip.wav", Wav(8000));
    Serve("/silent.wav", Wav(0));
    // The same valid WAV fails when another container is announced, so the type is not guessed
    // from the bytes. The silent file has a correct header but no samples, and that counts as
    // undecodable too.
    const struct {
        const char* path;
        AudioType type;
        bool decoded;
    } cases[] = {
        {"/clip.wav", AudioType::WAV, true},
        {"/clip.wav", AudioType::OGGVORBIS, false},
        {"/clip.wav", AudioType::MPEG, false},
        {"/silent.wav", AudioType::WAV, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(static_cast<int>(c.type)));
        // Disk and memory are both emptied, since the cases share addresses and a leftover from
        // one would spare the next its download.
        std::filesystem::remove_all(DepotraFileHelper::DataPath());
        AWebRequestHandle::ClearAllCache();
        engine::testing::LogCapture log;
        const auto clip = Await(Handle::ToWebRequestHandle(server->url(c.path))
                                    ->SetAudioType(c.type)
                                    ->SetLocalCache(true, false)
                                    ->SetTimeout(60)
                                    ->LoadAsAudioClip());
        EXPECT_EQ(clip != nullptr, c.decoded);
        if (clip) EXPECT_FLOAT_EQ(clip->length(), 1.0f);
        EXPECT_EQ(log.Contains(LogType::Error, "FMOD Cant Parse Clip"), !c.decoded);
        // Undecodable downloads are kept on disk all the same.
        const std::string name = DepotraFileHelper::FileNameFromURL(c.path) + "_" + kJan2024Ticks;
        EXPECT_EQ(CacheFiles(), std::vector<std::string>{name});
    }
}

TEST_F(LoaderContentTest, ImagesBecomeTexturesAndSprites) {
    Serve("/image.bmp", Bmp(256, 128));
    Serve("/junk.bmp", "not an image");
    const auto texture = Await(Handle::ToWebRequestHandle(server->url("/image.bmp"))->LoadAsTexture());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 256);
    EXPECT_EQ(texture->height(), 128);

    const auto sprite = Await(Handle::ToWebRequestHandle(server->url("/image.bmp"))->LoadAsSprite());
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect().width, 256.0f);
    EXPECT_EQ(sprite->rect().height, 128.0f);
    EXPECT_EQ(sprite->normalizedPivot(), engine::Vector2(0.5f, 0.5f));
    // 256 pixels become 2.56 units and 128 become 1.28, that is 100 pixels to a unit.
    EXPECT_FLOAT_EQ(sprite->size().x, 2.56f);
    EXPECT_FLOAT_EQ(sprite->size().y, 1.28f);

    // A destroyed texture is dropped from memory even while it is still held.
    engine::Object::Destroy(texture.get());
    engine::PlayerLoop::Step();
    engine::testing::LogCapture log;
    const auto again = Await(Handle::ToWebRequestHandle(server->url("/image.bmp"))->LoadAsTexture());
    ASSERT_TRUE(again);
    // The old pointer is still held here, so its address cannot have been reused and a difference
    // proves that a new object was made.
    EXPECT_NE(again, texture);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Object was destroyed. Remove Cache from WeakReference"));

    const std::string junk = server->url("/junk.bmp");
    EXPECT_FALSE(Await(Handle::ToWebRequestHandle(junk)->LoadAsTexture()));
    EXPECT_TRUE(log.Contains(LogType::Error, "Error GetData from " + junk + " : "));
}

TEST_F(LoaderContentTest, ModelsAreReadFromText) {
    Serve("/song.json", R"({"title":"Song A","bpm":128,"extra":1})");
    Serve("/empty.json", "");
    Serve("/broken.json", "{\"title\":");
    const auto model = Await(Handle::ToWebRequestHandle(server->url("/song.json"))->LoadAsModel<SongModel>());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->title, "Song A");
    EXPECT_EQ(model->bpm, 128);
    // An empty body also gives null. The log capture starts after this line, so the error checked
    // below belongs to the broken document.
    EXPECT_FALSE(Await(Handle::ToWebRequestHandle(server->url("/empty.json"))->LoadAsModel<SongModel>()));
    engine::testing::LogCapture log;
    EXPECT_FALSE(Await(Handle::ToWebRequestHandle(server->url("/broken.json"))->LoadAsModel<SongModel>()));
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "[WebRequest] Cannot read SongModel from " + server->url("/broken.json")));
}

// Completing the record and running its continuations are separate steps: SetCompleted marks the
// record, but the registered tasks stay pending until someone calls the stored continuations.
TEST_F(LoaderContentTest, ResultRecordOnlyRecordsContinuations) {
    AWebRequestResult<int32_t> record;
    record.data = 7;
    engine::TaskCompletionSource<int32_t> asInt;
    engine::TaskCompletionSource<std::string> asText;
    record.RegisterOperation(asInt);
    record.RegisterOperation(asText);
    record.SetCompleted(true);
    EXPECT_TRUE(record.IsCompleted());
    EXPECT_EQ(record.GetResultType(), std::type_index(typeid(int32_t)));
    EXPECT_EQ(&record.GetAwaiter(), &record);
    EXPECT_FALSE(asInt.task().IsCompleted());
    ASSERT_EQ(record.continuation.size(), 2u);
    // Both continuations read the same int32_t data. The int32_t task receives 7, while the string
    // task cannot take that type and ends up faulted.
    for (const auto& continuation : record.continuation)
        continuation();
    EXPECT_EQ(asInt.task().Result(), 7);
    EXPECT_TRUE(asText.task().IsFaulted());
    (void)asText.task().Exception();
}

}  // namespace
}  // namespace Toolkit::Depotra2::testing
