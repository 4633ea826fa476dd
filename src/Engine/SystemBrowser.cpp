/*
 * Appends each address to one shared list, repeats included; OpenedUrls returns a reference to it,
 * so Reset also empties what a caller still holds.
 */
#include "Engine/SystemBrowser.h"

namespace Engine {

namespace {

std::vector<std::string>& Opened() {
    static std::vector<std::string> urls;
    return urls;
}

}  // namespace

void SystemBrowser::OpenURL(const std::string& url) {
    Opened().push_back(url);
}

const std::vector<std::string>& SystemBrowser::OpenedUrls() {
    return Opened();
}

void SystemBrowser::Reset() {
    Opened().clear();
}

}  // namespace Engine
