// libFuzzer target for the frame reader: every reader over arbitrary bytes must end in a decoding
// error (or a server error for a well-formed error answer), never a crash, hang or huge allocation.
// FUZZ_SEED_DIR=<dir> makes the first run write the valid sample frames there as a seed corpus.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "../tests/Support/SampleFrames.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* dir = std::getenv("FUZZ_SEED_DIR")) {
        int i = 0;
        for (const auto& frame : WireSample::SampleFrames()) {
            std::ofstream out(std::string(dir) + "/seed_" + std::to_string(i++), std::ios::binary);
            out.write(reinterpret_cast<const char*>(frame.data()),
                      static_cast<std::streamsize>(frame.size()));
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WireSample::ReadEveryWay(std::span<const std::uint8_t>(data, size));
    return 0;
}
