#pragma once

// A remote bundle location for tests: sizes by URL, queries and downloads that fail a given number of times,
// downloads that take a given number of frames, and a record of every request.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Engine/Addressables/Addressables.h"

namespace TestSupport {

class RemoteBundleDouble final : public Engine::Addressables::IRemoteBundleLocation {
public:
    using Handle64 = Engine::Addressables::AsyncOperationHandle<std::int64_t>;
    using HandleBool = Engine::Addressables::AsyncOperationHandle<bool>;
    using HandleList = Engine::Addressables::AsyncOperationHandle<std::vector<std::string>>;

    std::map<std::string, std::int64_t> sizes;  // by URL; a URL not here fails its size query
    int failSizeQueries = 0;                    // the next N size queries fail
    int failDownloads = 0;                      // the next N downloads fail (after their frames)
    int downloadFrames = 0;                     // frames a download takes (fraction grows each frame)
    int sizeFrames = 0;                         // frames a size query takes
    bool neverAnswer = false;                   // queries and downloads stay pending
    std::vector<std::string> catalogUpdates;    // what CheckForCatalogUpdates answers
    bool failCatalogCheck = false;

    std::vector<std::string> sizeRequests;
    std::vector<double> sizeRequestTimes;  // game time of each size query
    std::vector<std::string> downloadRequests;
    std::vector<std::vector<std::string>> updatedCatalogs;

    Handle64 GetSize(const std::string& url) override;
    HandleBool Download(const std::string& url) override;
    HandleList CheckForCatalogUpdates() override;
    HandleBool UpdateCatalogs(const std::vector<std::string>& catalogs) override;
};

// Writes text to dir/relative (making folders).
void WriteFile(const std::string& dir, const std::string& relative, const std::string& text);

}  // namespace TestSupport
