#pragma once

#include <string>

namespace Utils {

class NativeUtils {
public:
    // Opens the system share sheet with a plain text, header being the chooser's title. A platform failure
    // is logged ("NativeUtils share catch exception: " and its message) and goes no further.
    static void Share(const std::string& header, const std::string& text);
};

}  // namespace Utils
