#pragma once

#include <string>

namespace GameShared::Global::Data {

// A server redirect for one build, read from JSON: the full address ("https://" and host) to use and
// who set the redirect up.
struct HostOverride {
    std::string Host;
    std::string Author;
};

}  // namespace GameShared::Global::Data
