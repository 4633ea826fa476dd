/*
 * Every request is recorded as it arrives, then answered through a handle that a detached
 * coroutine completes after the configured number of frames. The failure counters are spent when a
 * request is made, not when it completes, so overlapping requests fail in the order they were
 * made. The catalogue calls skip the coroutines and return handles that are already finished.
 */
#include "Support/RemoteBundleDouble.h"

#include <filesystem>
#include <fstream>

#include "Engine/Time.h"
#include "Tasks/Waits.h"

namespace TestSupport {

namespace {
// The URL is taken by value because the coroutine can outlive the string its caller passed by
// reference.
Tasks::Task<void> CompleteSize(RemoteBundleDouble::Handle64 handle, int frames, bool fail, std::int64_t bytes,
                               std::string url) {
    for (int i = 0; i < frames; ++i) co_await Tasks::NextFrame();
    if (fail)
        handle.Fail("size query of " + url + " failed");
    else
        handle.Succeed(bytes);
}

Tasks::Task<void> CompleteDownload(RemoteBundleDouble::HandleBool handle, int frames, bool fail,
                                   std::string url) {
    for (int i = 0; i < frames; ++i) {
        // With 4 frames this reports 0, 0.25, 0.5 and 0.75. With 0 frames the loop is skipped, so
        // nothing is divided by zero.
        handle.SetPercentComplete(static_cast<float>(i) / static_cast<float>(frames));
        co_await Tasks::NextFrame();
    }
    if (fail)
        handle.Fail("download of " + url + " failed");
    else
        handle.Succeed(true);
}
}  // namespace

RemoteBundleDouble::Handle64 RemoteBundleDouble::GetSize(const std::string& url) {
    sizeRequests.push_back(url);
    sizeRequestTimes.push_back(Engine::Time::GameTime());
    auto handle = Handle64::Make();
    // The request is already recorded here, but no planned failure is spent.
    if (neverAnswer) return handle;
    auto known = sizes.find(url);
    const bool fail = failSizeQueries > 0 || known == sizes.end();
    // A URL missing from sizes also uses up one planned failure.
    if (failSizeQueries > 0) --failSizeQueries;
    // A missing URL forces fail, so the end iterator is not dereferenced.
    CompleteSize(handle, sizeFrames, fail, fail ? 0 : known->second, url).Forget();
    return handle;
}

RemoteBundleDouble::HandleBool RemoteBundleDouble::Download(const std::string& url) {
    downloadRequests.push_back(url);
    auto handle = HandleBool::Make();
    if (neverAnswer) return handle;
    const bool fail = failDownloads > 0;
    if (fail) --failDownloads;
    CompleteDownload(handle, downloadFrames, fail, url).Forget();
    return handle;
}

RemoteBundleDouble::HandleList RemoteBundleDouble::CheckForCatalogUpdates() {
    if (failCatalogCheck) return HandleList::Failed("catalogue check failed");
    return HandleList::Succeeded(catalogUpdates);
}

RemoteBundleDouble::HandleBool RemoteBundleDouble::UpdateCatalogs(const std::vector<std::string>& catalogs) {
    updatedCatalogs.push_back(catalogs);
    return HandleBool::Succeeded(true);
}

void WriteFile(const std::string& dir, const std::string& relative, const std::string& text) {
    const auto path = std::filesystem::path(dir) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

}  // namespace TestSupport
