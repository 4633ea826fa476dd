#pragma once

// The system browser. The headless engine opens nothing: it keeps the addresses asked for, in order, for
// whatever front end shows them and for tests. Main thread.

#include <string>
#include <vector>

namespace Engine {

class SystemBrowser {
public:
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();
    static void Reset();
};

}  // namespace Engine
