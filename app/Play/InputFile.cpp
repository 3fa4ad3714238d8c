/*
 * Reads an input file as text through the platform's reader and turns its error into a one-line
 * PlayError naming the input.
 */
#include "app/Play/InputFile.h"

#include "app/Play/PlayError.h"
#include "platform/Storage/FileText.h"

namespace app {

std::string InputFile::Read(const std::filesystem::path& path, std::string_view what, std::size_t maxBytes) {
    try {
        return engine::FileText::Read(path, maxBytes);
    } catch (const engine::FileText::Error& error) {
        throw PlayError("cannot read " + std::string(what) + " " + path.string() + ": it " + error.what());
    }
}

}  // namespace app
