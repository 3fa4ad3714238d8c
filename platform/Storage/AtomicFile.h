#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Writes files that must survive a crash: the contents go to a temporary file next to the target, are
// flushed to the disk, and the temporary file is renamed over the target, so readers see either the old file
// or the whole new one. Temporary names are unique per process and write ("<file>.<pid>-<n>.tmp"), so
// processes sharing a folder never rename each other's half-written files.
class AtomicFile {
public:
    // Throws std::system_error naming the file on failure: the target is then untouched, or, when only the
    // final flush of the folder failed, already replaced but perhaps not yet safe on the disk.
    static void Write(const std::filesystem::path& path, std::string_view contents);

    // Whether a file name is one of the temporary names Write uses.
    static bool IsTemporaryName(std::string_view fileName);
    // Deletes the temporary files in folder whose writing process no longer runs (it was killed mid-write).
    // Returns how many went; failures are skipped.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder);
    // Deletes the "<file>.tmp" files that builds with one fixed temporary name left beside "<file>", for
    // folders whose every file is written here (elsewhere such a name may be a file of its own).
    static int RemoveFixedNameLeftovers(const std::filesystem::path& folder);
};

}  // namespace engine
