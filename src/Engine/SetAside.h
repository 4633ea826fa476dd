#pragma once

// Keeping what cannot be read: a damaged store or a text is moved out of the way under a name stamped with
// the time of the find, so that play can start afresh and nothing is lost.

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The engine clock's UTC time as "yyyyMMddTHHmmssZ".
std::string UtcStamp();

// Moves the file or folder at path to path + marker + UtcStamp() ("-<n>" appended while that name is
// taken), with the SQLite journal files beside it. The new path; nullopt when it could not be moved.
std::optional<std::string> SetFileAside(const std::string& path, std::string_view marker);

// A text read from damaged data, for a log line or a message: quoted whole when short, else its start and
// its size, so that such data cannot flood the log.
std::string QuotedForLog(std::string_view text);

}  // namespace Engine
