#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Values as in the engine's language enumeration.
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
    Hindi = 43,
};

std::string_view ToString(SystemLanguage language);
// From a locale name such as "ru_RU.UTF-8", "pt-BR" or "zh_TW"; Unknown when not recognised.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

// Facts about the device, each settable for tests. Thread-safe.
class SystemInfo {
public:
    // 32 lowercase hex digits, made once per persistent data path and kept in the file "device_id" there.
    static std::string DeviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string id);

    static std::string DeviceName();  // the host name
    static void SetDeviceName(std::string name);
    static std::string DeviceModel();  // the board's product name, else "<system> <machine>"
    static void SetDeviceModel(std::string model);
    static int SystemMemorySize();  // MB, from /proc/meminfo; 0 when unknown
    static void SetSystemMemorySize(int megabytes);
    // From LC_ALL, LC_MESSAGES or LANG (the first set); "C"/"POSIX" read as English.
    static SystemLanguage Language();
    static void SetLanguage(SystemLanguage language);

    // Forgets everything set or read, so the next calls read the device again (tests, data path change).
    static void Reset();
};

}  // namespace Engine
