#include "Utils/TextUtils.h"

namespace Utils {

const std::vector<std::string>& TextUtils::Alphabet() {
    static const std::vector<std::string> letters = [] {
        std::vector<std::string> result;
        for (char c = 'A'; c <= 'Z'; ++c) result.emplace_back(1, c);
        return result;
    }();
    return letters;
}

}  // namespace Utils
