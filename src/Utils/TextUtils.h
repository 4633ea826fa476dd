#pragma once

#include <string>
#include <vector>

namespace Utils {

class TextUtils {
public:
    // "A" to "Z", for lettering dialog answers and chat phrase options by index.
    static const std::vector<std::string>& Alphabet();
};

}  // namespace Utils
