#pragma once

#include <string>
#include <utility>

// Where a currency change came from or went to ("song_end", "shop", ...) and the id there (a song, an
// offer). Empty texts stand for "none" and leave the analytics keys out.
class SourceSinkInfo final {
public:
    SourceSinkInfo() = default;
    SourceSinkInfo(std::string location, std::string id) : Location(std::move(location)), Id(std::move(id)) {}

    std::string Location;
    std::string Id;
};
