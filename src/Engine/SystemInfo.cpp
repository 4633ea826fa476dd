/*
 * Describes the host machine and user: a persistent device id, host name, model, memory and
 * language. Values are found on first request and then kept in one state under one mutex. For
 * name, model, memory and language, a setter writes the same slot the lookup would fill, so a set
 * value stops the lookup. The device id keeps its set value apart from the one read from or
 * written to the data folder. Reset empties all slots, so the next request asks the system again.
 */
#include "Engine/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <utility>

#include "Engine/Application.h"
#include "Engine/Debug.h"

namespace Engine {

namespace {

// ToString uses the enum's numeric value as the index, so the order here must match
// SystemLanguage: value 10 gives "English". A name inserted in the middle would shift the ones
// after it.
constexpr std::array<std::string_view, 44> LanguageNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
    "Hindi",
};

// ISO 639 language codes (and the older ones some systems still report) to the engine's languages.
constexpr std::pair<std::string_view, SystemLanguage> LanguageCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
    {"hi", SystemLanguage::Hindi},
};

constexpr std::string_view DeviceIdFile = "device_id";

// An empty optional means neither set nor looked up yet. The mutex guards every other field.
struct InfoState {
    std::mutex mutex;
    std::optional<std::string> deviceId;  // set by a test
    std::string storedId;                 // read or made for storedIdPath
    std::string storedIdPath;
    std::optional<std::string> deviceName;
    std::optional<std::string> deviceModel;
    std::optional<int> memory;
    std::optional<SystemLanguage> language;
};

InfoState& State() {
    static InfoState state;
    return state;
}

std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of nothing but white space ends here; otherwise a last character exists for the line
    // below. For " ab\n" first is 1 and last is 2, so two characters are kept.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives the same empty text as an empty file, which lets
    // ReadDeviceModel fall back in both cases.
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An id and its line end take a few dozen bytes: more than this is no id, and is not read.
constexpr std::size_t MaxDeviceIdFileBytes = 256;

// At most MaxDeviceIdFileBytes + 1 bytes of the file, enough to tell a longer one; `present` when it exists.
std::string ReadDeviceIdFile(const std::filesystem::path& path, bool& present) {
    std::ifstream in(path, std::ios::binary);
    present = static_cast<bool>(in);
    if (!in) return {};
    std::string text(MaxDeviceIdFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A short file ends the read early and sets the stream's fail bit, but gcount still tells how
    // much arrived: a file of 33 bytes leaves 33 characters.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

bool IsDeviceId(std::string_view id) {
    // Matches just what NewDeviceId makes, 4 words of 8 lowercase hex digits; uppercase digits or
    // dashes are refused.
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string NewDeviceId() {
    std::random_device device;
    static constexpr char Hex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 4; ++i) {
        auto word = static_cast<std::uint32_t>(device());
        // Takes the lowest four bits first, so the digits come out reversed: 0x1234abcd becomes
        // "dcba4321".
        for (int j = 0; j < 8; ++j, word >>= 4) id += Hex[word & 0xF];
    }
    return id;
}

// Writes through a temporary file and a rename, so a crash never leaves half an id behind.
bool StoreDeviceId(const std::filesystem::path& dir, const std::string& id, std::string& error) {
    std::error_code ec;
    // The result is not checked here: if the folder could not be made, opening the temporary file
    // fails and reports it.
    std::filesystem::create_directories(dir, ec);
    const auto target = dir / DeviceIdFile;
    // It lies in the target's folder so that the rename stays on one file system, and carries the
    // process id so that two processes do not write the same temporary file.
    const auto temporary = dir / (std::string(DeviceIdFile) + ".tmp-" + std::to_string(getpid()));
    {
        // The inner scope closes the stream before the rename. The flush forces the buffered bytes
        // out first, so the check after it also catches a failed write.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << id << '\n';
        out.flush();
        if (!out) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    // On POSIX systems this replaces an existing target in one step: a reader sees the old content
    // or the new, never a mix.
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        error = "cannot rename to " + target.string() + ": " + ec.message();
        // The removal overwrites ec, so the message has to be built before it.
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

std::string ReadDeviceModel() {
    // Where the firmware's product name is missing or blank, uname gives a system and machine pair
    // such as "Linux x86_64".
    auto product = Trimmed(ReadFile("/sys/class/dmi/id/product_name"));
    if (!product.empty()) return product;
    utsname name{};
    if (uname(&name) == 0) return std::string(name.sysname) + " " + name.machine;
    return "Unknown";
}

int ReadMemoryMegabytes() {
    std::ifstream in("/proc/meminfo");
    std::string key;
    long long kilobytes = 0;
    std::string unit;
    // Reads triples of key, number and unit, so "MemTotal: 16384000 kB" returns 16000. A line that
    // does not fit the pattern stops the loop or shifts the triples, which does no harm once
    // MemTotal has been found.
    while (in >> key >> kilobytes >> unit) {
        if (key == "MemTotal:") return static_cast<int>(kilobytes / 1024);
    }
    return 0;
}

SystemLanguage ReadLanguage() {
    // This is the POSIX order of precedence. An empty variable counts as unset, and the first one
    // with a value decides, even if its language turns out to be Unknown.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return SystemLanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

}  // namespace

std::string_view ToString(SystemLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    // A negative value turns into a huge unsigned index, so this one comparison catches both ends.
    return index < LanguageNames.size() ? LanguageNames[index] : "Unknown";
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // Drops the encoding and the modifier: "pt_BR.UTF-8" becomes "pt_BR", then "pt_br" below, and
    // its code "pt" gives Portuguese. Without either mark the whole text is kept.
    std::string text(locale.substr(0, locale.find_first_of(".@")));
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::replace(text.begin(), text.end(), '-', '_');
    // These name the default POSIX locale, not a language, so they are handled before the code
    // lookup.
    if (text == "c" || text == "posix") return SystemLanguage::English;
    const auto split = text.find('_');
    const std::string code = text.substr(0, split);
    if (code == "zh") {
        // Without a separator, split + 1 would wrap to 0 and make the whole text the region, hence
        // the separate case.
        const std::string region = split == std::string::npos ? std::string() : text.substr(split + 1);
        // The script may be followed by a region, so only its start is compared: "zh-Hant-HK"
        // leaves "hant_hk" and is Traditional. "zh_TW" gets there by region, and a bare "zh" falls
        // through to Chinese.
        if (region.starts_with("hant") || region == "tw" || region == "hk" || region == "mo") {
            return SystemLanguage::ChineseTraditional;
        }
        if (region.starts_with("hans") || region == "cn" || region == "sg")
            return SystemLanguage::ChineseSimplified;
        return SystemLanguage::Chinese;
    }
    for (const auto& [known, language] : LanguageCodes) {
        if (code == known) return language;
    }
    return SystemLanguage::Unknown;
}

// Tries the set id, then the one kept in memory, then the file, and makes a new one last. The lock
// is held across the file work, so two threads asking at once cannot make two different ids.
std::string SystemInfo::DeviceUniqueIdentifier() {
    auto& s = State();
    std::string warning;
    std::string id;
    {
        std::lock_guard lock(s.mutex);
        if (s.deviceId) return *s.deviceId;
        const auto path = Application::PersistentDataPath();
        // The kept id counts only for the folder it came from; if the data path changes, that
        // folder's own file is read.
        if (!s.storedId.empty() && s.storedIdPath == path) return s.storedId;
        const auto file = std::filesystem::path(path) / DeviceIdFile;
        bool present = false;
        id = Trimmed(ReadDeviceIdFile(file, present));
        if (!IsDeviceId(id)) {
            if (present)
                warning = "SystemInfo " + file.string() + " holds no device id; a new one replaces it";
            id = NewDeviceId();
            std::string error;
            if (!StoreDeviceId(path, id, error))
                warning = (warning.empty() ? std::string() : warning + "; ") +
                          "SystemInfo DeviceUniqueIdentifier not stored: " + error;
        }
        // Kept even when storing failed, so the id stays the same for later calls on this path
        // until Reset.
        s.storedId = id;
        s.storedIdPath = path;
    }
    // Logged after the lock is released: the mutex is not recursive, so anything the log call sets
    // off can still query SystemInfo.
    if (!warning.empty()) Debug::LogWarning(warning);
    return id;
}

void SystemInfo::SetDeviceUniqueIdentifier(std::string id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Neither the file nor the stored id is touched, so the stored id applies again after Reset.
    s.deviceId = std::move(id);
}

std::string SystemInfo::DeviceName() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.deviceName) {
        // The buffer is zeroed and its last byte is withheld from gethostname, so even a cut name
        // ends in a null.
        char host[256] = {};
        s.deviceName = gethostname(host, sizeof host - 1) == 0 ? std::string(host) : std::string("localhost");
    }
    return *s.deviceName;
}

void SystemInfo::SetDeviceName(std::string name) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.deviceName = std::move(name);
}

std::string SystemInfo::DeviceModel() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.deviceModel) s.deviceModel = ReadDeviceModel();
    return *s.deviceModel;
}

void SystemInfo::SetDeviceModel(std::string model) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.deviceModel = std::move(model);
}

int SystemInfo::SystemMemorySize() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // A failed lookup is kept as 0 and not tried again until Reset.
    if (!s.memory) s.memory = ReadMemoryMegabytes();
    return *s.memory;
}

void SystemInfo::SetSystemMemorySize(int megabytes) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.memory = megabytes;
}

SystemLanguage SystemInfo::Language() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Read from the environment once: later changes to the variables show only after Reset.
    if (!s.language) s.language = ReadLanguage();
    return *s.language;
}

void SystemInfo::SetLanguage(SystemLanguage language) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.language = language;
}

// The file in the data folder stays, so the next request reads a successfully stored id back
// instead of making a new one.
void SystemInfo::Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.deviceId.reset();
    s.storedId.clear();
    s.storedIdPath.clear();
    s.deviceName.reset();
    s.deviceModel.reset();
    s.memory.reset();
    s.language.reset();
}

}  // namespace Engine
