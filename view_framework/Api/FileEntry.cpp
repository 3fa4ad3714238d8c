/*
 * Ties a file to a live object through a reader and a writer function, and keeps a table of
 * entries by name. Bind loads the text once, MarkDirty queues a save for the next frame, and Save
 * asks the writer for fresh text and writes it. The blocked flag, set when existing text could be
 * neither read nor moved aside, stops Save until ClearAndReset.
 */
#include "view_framework/Api/FileEntry.h"

#include <atomic>
#include <filesystem>
#include <system_error>

#include "view_framework/Api/FileUtils.h"
#include "view_framework/Api/FrameUpdater.h"
#include "view_framework/Extensions/DictionaryExtension.h"

namespace Keltonar::Vantrel {
namespace {

// The table shares ownership, so an entry lives at least until it is removed, replaced or cleared.
// Being a local static, it is built on first use.
std::unordered_map<std::string, std::shared_ptr<FileEntry>>& entryMap() {
    static std::unordered_map<std::string, std::shared_ptr<FileEntry>> map;
    return map;
}

// Joins the identity of an entry's queued save, so that an entry made later at the same address never
// mistakes a dead entry's queued save for its own.
int64_t NextSaveTag() {
    static std::atomic<int64_t> next{1};
    return next++;
}

}  // namespace

std::shared_ptr<FileEntry> FileEntry::Make(std::string fileName) {
    auto entry = std::make_shared<FileEntry>(Token{}, fileName);
    entryMap()[std::move(fileName)] = entry;
    return entry;
}

FileEntry::FileEntry(Token, std::string fileName)
    : _fileName(std::move(fileName)), _filePath(FileUtils::GetPath(_fileName)), _saveTag(NextSaveTag()) {}

std::shared_ptr<FileEntry> FileEntry::Get(const std::string& fileName) {
    return DictionaryExtension::GetValueOrDefault(entryMap(), fileName, nullptr);
}

void FileEntry::Clear() {
    entryMap().clear();
}

bool FileEntry::Remove(const std::string& fileName) {
    return entryMap().erase(fileName) > 0;
}

void FileEntry::Bind(Writer writer, Reader reader) {
    _dirty = false;
    // Set before the file is touched, so a failed read also uses up the one allowed read.
    _read = true;
    _writer = std::move(writer);
    // A missing file is no failure here: it gives empty text, which still goes to the reader.
    if (!FileUtils::TryReadAllText(_filePath, _content)) {
        _blocked = true;
        engine::Debug::LogError("[FileEntry] " + _filePath + " cannot be read; it will not be overwritten");
        return;
    }
    try {
        reader(_content);
    } catch (const std::exception& e) {
        // Keep the broken text for recovery; the object goes on from what it holds.
        const std::string problem =
            "[FileEntry] " + _filePath + " is not a valid " + _fileName + " (" + e.what() + "); ";
        std::string aside = _filePath + ".corrupt";
        std::error_code error;
        // Looks for a free name: if ".corrupt" and ".corrupt1" exist, the text goes to
        // ".corrupt2".
        for (int copy = 1; std::filesystem::exists(aside, error); ++copy)
            aside = _filePath + ".corrupt" + std::to_string(copy);
        std::filesystem::rename(_filePath, aside, error);
        // The broken text is still at the original path, so saving has to be blocked to preserve
        // it.
        if (error) {
            _blocked = true;
            engine::Debug::LogError(problem + "it will not be overwritten");
            return;
        }
        engine::Debug::LogError(problem + "kept as " + aside);
        _content.clear();
    }
}

void FileEntry::MarkDirty() {
    // While the flag is set a save is already queued, or is left to an explicit Save when
    // automatic saving is off.
    if (_dirty) return;
    _dirty = true;
    if (!autoSaveNextFrame) return;
    // The queued job holds the entry weakly, so an entry dropped before the next frame is not kept
    // alive just to be saved.
    std::weak_ptr<FileEntry> weak = weak_from_this();
    FrameUpdater::DoOnNextFrame(FrameUpdater::Action::Owned(
        this,
        [weak] {
            if (const auto entry = weak.lock()) entry->Save();
        },
        _saveTag));
}

void FileEntry::Save() {
    if (!_read)
        engine::Debug::LogWarning(
            "Something wrong? Must read once before Write() to prevent accidentally overwrite!");
    _dirty = false;
    // An explicit Save covers the pending change, so the queued one is withdrawn rather than
    // writing the same state again.
    CancelQueuedSave();
    if (_blocked) {
        engine::Debug::LogError("[FileEntry] Not saving " + _filePath + ": its file could not be read");
        return;
    }
    if (!_writer) return;
    const std::optional<std::string> text = _writer();
    // No text means the mirrored object is gone; the file keeps its last saved state.
    if (!text) return;
    _content = *text;
    FileUtils::WriteAllText(_filePath, _content);
}

// Lifts the block as well, since the file it protected is being deleted. The writer stays bound,
// so a later MarkDirty or Save writes the object's current values to a new file.
void FileEntry::ClearAndReset() {
    _dirty = false;
    _read = true;
    _blocked = false;
    _content.clear();
    CancelQueuedSave();
    FileUtils::Delete(_filePath);
}

void FileEntry::CancelQueuedSave() {
    // Owner and tag match the action queued by MarkDirty; the empty body just fills the parameter.
    FrameUpdater::CancelOnNextFrame(FrameUpdater::Action::Owned(
        this, [] {}, _saveTag));
}

}  // namespace Keltonar::Vantrel
