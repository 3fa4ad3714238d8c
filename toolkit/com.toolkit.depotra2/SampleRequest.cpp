/*
 * Starts sample loads from public methods or from flags polled in Update. Each public load method
 * forgets the task of a private coroutine, so callers get no result and no completion signal. The
 * coroutines await the loader, or a bare web request in RunGetFile, and then store the result in a
 * field. Loads may overlap, and the one that finishes last decides what its field holds.
 */
#include "toolkit/com.toolkit.depotra2/SampleRequest.h"

#include <exception>

#include "platform/Core/Ref.h"
#include "platform/Log/Debug.h"
#include "platform/Text/Utf16.h"
#include "toolkit/com.toolkit.depotra2/AWebRequestHandleExtension.h"
#include "toolkit/com.toolkit.depotra2/DepotraFileHelper.h"
#include "toolkit/com.toolkit.depotra2/ExtensionMethods.h"
#include "toolkit/com.toolkit.depotra2/RequestTextureModule.h"

namespace Toolkit::Depotra2 {
// The flags are not cleared here, so a flag left on starts another load on every update.
void SampleRequest::Update() {
    if (textLoad) LoadText2(0);
    if (textureLoad) LoadTexture2();
    if (mp3Load) LoadMp3();
}

void SampleRequest::GCC() {
    AWebRequestHandle::CollectDeadEntries();
}

void SampleRequest::GetAllFilesInStreammingAsset() {
    std::string joined;
    for (const std::string& file : DepotraFileHelper::GetAllFilesInStreammingAsset()) {
        // The separator goes in front of every name but the first, so the list has no trailing
        // line break.
        if (!joined.empty()) joined += "\n";
        joined += file;
    }
    AWebRequestHandle::Log(joined);
}

void SampleRequest::LoadTexture2() {
    RunLoadTexture2().Forget();
}

// Starts five loads of the same sheetUrl without waiting in between; i, from 0 to 4, only labels
// the log lines.
void SampleRequest::LoadTextMutilple2() {
    for (int32_t i = 0; i < 5; ++i)
        LoadText2(i);
}

void SampleRequest::LoadText2(int32_t i) {
    RunLoadText(i, true).Forget();
}

void SampleRequest::LoadText3() {
    RunLoadText(0, false).Forget();
}

void SampleRequest::LoadMp3() {
    RunLoadMp3().Forget();
}

void SampleRequest::GetFile() {
    RunGetFile().Forget();
}

// Each routine re-checks the component after its await: the scene may have destroyed it meanwhile.
engine::Task<void> SampleRequest::RunLoadTexture2() {
    // Taken before the await, because the raw this pointer cannot tell afterwards whether the
    // object still exists.
    const engine::Ref<SampleRequest> self(this);
    const auto texture = co_await AWebRequestHandleExtension::ToWebRequestHandle(imageUrl)
                             ->SetFileName("demo")
                             ->SetLocalCache(true, true)
                             ->LoadAsTexture();
    if (!self) co_return;
    // A null result is logged but still stored, so a failed load clears the previous image.
    if (!texture) AWebRequestHandle::Log("Texture is NULL");
    img = texture;
}

engine::Task<void> SampleRequest::RunLoadText(int32_t i, bool logLength) {
    const engine::Ref<SampleRequest> self(this);
    const auto text = co_await AWebRequestHandleExtension::ToWebRequestHandle(sheetUrl)
                          ->SetLocalCache(true, true)
                          ->LoadAsText();
    if (!self) co_return;
    textBox = text;
    // Counts UTF-16 units rather than bytes: for i = 3 and the text "é", two bytes in UTF-8, the
    // line reads "3==>1".
    if (logLength && text)
        AWebRequestHandle::Log(std::to_string(i) + "==>" + std::to_string(engine::Utf16::Length(*text)));
}

engine::Task<void> SampleRequest::RunLoadMp3() {
    const engine::Ref<SampleRequest> self(this);
    const auto loaded = co_await AWebRequestHandleExtension::ToWebRequestHandle(audioUrl)
                            ->SetAudioType(AudioType::MPEG)
                            ->SetLocalCache(true, true)
                            ->SetHeader("accept-encoding", "gzip")
                            ->SetHeader("user-agent", "gzip")
                            ->LoadAsAudioClip();
    if (!self) co_return;
    clip = loaded;
}

// Goes around the request handle and its cache settings: the request is built, sent and decoded
// right here.
engine::Task<void> SampleRequest::RunGetFile() {
    const engine::Ref<SampleRequest> self(this);
    const auto request = engine::WebRequest::Get(imageUrl);
    request->SetRequestHeader("accept-encoding", "gzip");
    request->SetRequestHeader("user-agent", "gzip");
    co_await ExtensionMethods::GetAwaiter(request);
    if (!self) co_return;
    if (request->result() == engine::WebRequest::Result::Success) {
        // DecodeTexture throws on a body that is no image; caught here, the error is logged and
        // img keeps its earlier value.
        try {
            img = RequestTextureModule::DecodeTexture(request->data());
            AWebRequestHandle::Log("Image Loaded");
        } catch (const std::exception& error) {
            engine::Debug::LogError(error.what());
        }
    }
    engine::Debug::LogError(engine::WebRequest::ResultName(request->result()));
    engine::Debug::LogError(std::to_string(request->responseCode()));
}

}  // namespace Toolkit::Depotra2
