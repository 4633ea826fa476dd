/*
 * Turns a CSV text into the number of distinct players per actor. The file is read whole into one
 * string and cut into line views, and the first two fields of each line give a player and an
 * actor. One set per actor absorbs repeated players before the sets are reduced to their sizes.
 * The views point into that string, so it has to outlive the loop.
 */
#include "Utils/HitmapTool/ActorInteractionLoader.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Utils::HitmapTool {

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const std::size_t begin = text.find_first_not_of(blanks);
    if (begin == std::string_view::npos) return {};
    const std::size_t end = text.find_last_not_of(blanks);
    return text.substr(begin, end - begin + 1);
}

// Lines ended by "\n", "\r\n" or "\r".
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        // Takes "\r\n" as one ending: "a\r\nb" gives "a" and "b", where two separate endings would
        // put an empty line between them.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Keeps a last line that has no ending; a text that does end in a line break adds no empty
    // line here.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

std::map<std::string, int> ActorInteractionLoader::LoadInteractions(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("ActorInteractionLoader LoadInteractions cannot open '" + path + "'");
    std::ostringstream buffer;
    buffer << file.rdbuf();
    if (file.bad())
        throw std::runtime_error("ActorInteractionLoader LoadInteractions cannot read '" + path + "'");
    const std::string text = buffer.str();

    std::map<std::string, std::set<std::string>> players;
    for (const std::string_view line : SplitLines(text)) {
        if (line.empty() || line.starts_with("player_id")) continue;
        const std::size_t firstComma = line.find(',');
        if (firstComma == std::string_view::npos) continue;
        const std::size_t secondComma = line.find(',', firstComma + 1);
        const std::string_view player = Trim(line.substr(0, firstComma));
        // The second comma is optional. In "p1,a7,x" the commas are at 2 and 5, so 5 - 2 - 1 = 2
        // characters are taken, "a7"; in "p1,a7" the field runs to the end of the line.
        const std::string_view actor = Trim(line.substr(firstComma + 1, secondComma == std::string_view::npos
                                                                            ? std::string_view::npos
                                                                            : secondComma - firstComma - 1));
        players[std::string(actor)].insert(std::string(player));
    }
    std::map<std::string, int> counts;
    for (const auto& [actor, ids] : players) counts[actor] = static_cast<int>(ids.size());
    return counts;
}

}  // namespace Utils::HitmapTool
