#pragma once

#include <map>
#include <string>

namespace Utils::HitmapTool {

class ActorInteractionLoader {
public:
    // Reads a CSV export of interactions ("player_id,actor_id,..." with a header line) and counts the
    // distinct players of each actor. Empty lines, the header and lines of fewer than two fields are
    // skipped; fields are trimmed. A file that cannot be read throws std::runtime_error.
    static std::map<std::string, int> LoadInteractions(const std::string& path);
};

}  // namespace Utils::HitmapTool
