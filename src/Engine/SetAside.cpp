/*
 * Moves unreadable files out of the way under a time-stamped name and shortens their text for
 * logs.
 */
#include "Engine/SetAside.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "Engine/Clock.h"

namespace Engine {

namespace fs = std::filesystem;

std::string UtcStamp() {
    // The clock's time is first cast to the system clock's own duration, the type to_time_t takes.
    const std::time_t t = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(Clock::UtcNow()));
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::optional<std::string> SetFileAside(const std::string& path, std::string_view marker) {
    const std::string base = path + std::string(marker) + UtcStamp();
    std::string aside = base;
    std::error_code ec;
    // Tries the plain name, then "-1", "-2" and so on until one is free.
    for (int n = 1; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) return std::nullopt;
    // The companions take the same new base name, so they still match the moved file. Their
    // failures do not change the result.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, aside + suffix, ec);
    }
    return aside;
}

std::string QuotedForLog(std::string_view text) {
    constexpr std::size_t Shown = 48;
    // 48 bytes are quoted whole; 60 give the first 48, then "..." and "(60 bytes)".
    if (text.size() <= Shown) return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, Shown)) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace Engine
