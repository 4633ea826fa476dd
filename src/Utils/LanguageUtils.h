#pragma once

#include <string>

namespace Utils {

class LanguageUtils {
public:
    // The lower-case two-letter code of the device language ("ru", "en"); a language outside the table
    // (simplified or traditional Chinese, Hindi, unknown) gives "en". Four codes are the older ones:
    // Belarusian "by", Hebrew "iw", Indonesian "in", Serbo-Croatian "sh".
    static std::string Get2LetterISOCodeFromSystemLanguage();
};

}  // namespace Utils
