// The "offers" client configuration of the checked-in configuration root is made from the designers' form
// (assets/config/offers_config.json). RV_WRITE_CONFIG_ROOT=1 writes it into assets/config/config_root.json,
// after which the root itself is regenerated (docs/loopback-server.md); a form with a bad entry stops here
// with the entry's problems and writes nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Gameplay/ShopEditor/OffersConfigSO.h"
#include "Support/ConfigRootJson.h"

namespace {

using Gameplay::ShopEditor::OffersConfigSO;

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The root source's line of the "offers" entry: what comes before its JSON, the JSON, what comes after.
const std::regex& OffersEntry() {
    static const std::regex entry(R"re((\{"0 StaticId": "offers", "1 JsonData": \{"\$json": )(.*)(\}\}))re");
    return entry;
}

TEST(CheckedInOffersTest, TheRootsOffersAreWhatTheDesignersFormMakes) {
    const auto form = OffersConfigSO::FromJson(
        ReadText(ConfigRootJson::FindInCheckout("assets/config/offers_config.json")));
    const auto problems = form.Validate();
    std::string said;
    for (const auto& problem : problems) said += problem + "\n";
    ASSERT_TRUE(problems.empty()) << said;
    const auto generated = OffersConfigSO::ClientConfigJson(form.ToClientConfig());

    const auto rootPath = ConfigRootJson::FindInCheckout("assets/config/config_root.json");
    std::string source = ReadText(rootPath);
    std::smatch found;
    ASSERT_TRUE(std::regex_search(source, found, OffersEntry())) << "the root source has no \"offers\" entry";
    if (std::getenv("RV_WRITE_CONFIG_ROOT")) {
        source = found.prefix().str() + found[1].str() + generated + found[3].str() + found.suffix().str();
        std::ofstream(rootPath, std::ios::binary) << source;
        ASSERT_TRUE(std::regex_search(source, found, OffersEntry()));
    }
    EXPECT_EQ(nlohmann::json::parse(found[2].str()), nlohmann::json::parse(generated))
        << "regenerate with RV_WRITE_CONFIG_ROOT=1 (see docs/loopback-server.md)";
}

}  // namespace
