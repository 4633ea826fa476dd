#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Utils {

class TextUtils {
public:
    // "A" to "Z", for lettering dialog answers and chat phrase options by index.
    static const std::vector<std::string>& Alphabet();
    // Text that players typed, made safe to place inside the client's rich-text markup: the angle
    // brackets that open and close tags become their full-width look-alikes, so no tag (size, colour,
    // sprite, a closing tag of the client's own) can start or end inside it.
    static std::string NeutralizeMarkup(std::string_view text);
};

}  // namespace Utils
