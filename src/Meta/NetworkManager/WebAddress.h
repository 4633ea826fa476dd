#pragma once

#include <string>
#include <string_view>

namespace Meta::NetworkManager {

// Percent-encodes everything but the unreserved characters (letters, digits, "-", ".", "_", "~"), so
// that outside text cannot change the path or the query of a request address.
std::string EscapeDataString(std::string_view text);

// The address as it may appear in a log line: the query (which may carry credentials such as the
// device id) and the fragment are replaced by "?***".
std::string RedactedUrl(std::string_view url);

}  // namespace Meta::NetworkManager
