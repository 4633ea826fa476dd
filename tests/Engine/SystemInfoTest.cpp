#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "Engine/Application.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/SystemInfo.h"
#include "Support/ScopedEnv.h"
#include "Support/TempDir.h"

namespace {

using Engine::SystemInfo;
using Engine::SystemLanguage;
using TestSupport::ScopedEnv;

class SystemInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::SetPersistentDataPath(_dir.String());
        SystemInfo::Reset();
    }
    void TearDown() override {
        SystemInfo::Reset();
        Engine::Application::Reset();
    }

    std::string StoredId() const {
        std::ifstream in(_dir.Path() / "device_id");
        std::string id;
        in >> id;
        return id;
    }

    TestSupport::TempDir _dir;
};

TEST_F(SystemInfoTest, DeviceIdIsMadeOnceAndKeptBesideThePreferences) {
    const std::string id = SystemInfo::DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(StoredId(), id);
    SystemInfo::Reset();
    EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), id);

    TestSupport::TempDir other;
    Engine::Application::SetPersistentDataPath(other.String());
    EXPECT_NE(SystemInfo::DeviceUniqueIdentifier(), id);
    Engine::Application::SetPersistentDataPath(_dir.String());
    EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), id);
}

// A file that holds no id is replaced with one warning line; a huge one is not read whole (a sparse GiB
// would take seconds and gigabytes), and an id followed by a long tail is no id either.
TEST_F(SystemInfoTest, DamagedIdFileIsReplacedWithAWarningAndSetIdWins) {
    const auto file = _dir.Path() / "device_id";
    const std::string good = "0123456789abcdef0123456789abcdef";
    const struct {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"not an id", [&] { std::ofstream(file) << "not-an-id"; }},
        {"a sparse GiB",
         [&] {
             std::ofstream(file) << good << "\n";
             std::filesystem::resize_file(file, std::uintmax_t{1} << 30);
         }},
        {"an id and a long tail", [&] { std::ofstream(file) << good << std::string(300, 'f'); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SystemInfo::Reset();
        c.make();
        Engine::CapturingLogSink sink;
        const auto start = std::chrono::steady_clock::now();
        const std::string id = SystemInfo::DeviceUniqueIdentifier();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_EQ(id.size(), 32u);
        EXPECT_NE(id, good);
        EXPECT_EQ(StoredId(), id);
        EXPECT_EQ(std::filesystem::file_size(file), 33u);
        EXPECT_EQ(sink.Count(Engine::LogType::Warning), 1u);
        EXPECT_TRUE(sink.Contains(Engine::LogType::Warning, "holds no device id"));
    }
    SystemInfo::Reset();
    Engine::CapturingLogSink sink;
    EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), StoredId());
    EXPECT_EQ(sink.Count(Engine::LogType::Warning), 0u) << "a sound id is read quietly";
    SystemInfo::SetDeviceUniqueIdentifier("test-device");
    EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), "test-device");
}

TEST_F(SystemInfoTest, ReadsTheDeviceAndAcceptsOverrides) {
    EXPECT_FALSE(SystemInfo::DeviceName().empty());
    EXPECT_FALSE(SystemInfo::DeviceModel().empty());
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    long long kilobytes = 0;
    meminfo >> key >> kilobytes;
    ASSERT_EQ(key, "MemTotal:");
    EXPECT_EQ(SystemInfo::SystemMemorySize(), kilobytes / 1024);

    SystemInfo::SetDeviceName("pixel");
    SystemInfo::SetDeviceModel("Pixel 7");
    SystemInfo::SetSystemMemorySize(4096);
    SystemInfo::SetLanguage(SystemLanguage::Ukrainian);
    EXPECT_EQ(SystemInfo::DeviceName(), "pixel");
    EXPECT_EQ(SystemInfo::DeviceModel(), "Pixel 7");
    EXPECT_EQ(SystemInfo::SystemMemorySize(), 4096);
    EXPECT_EQ(SystemInfo::Language(), SystemLanguage::Ukrainian);
}

TEST_F(SystemInfoTest, LanguageComesFromTheFirstSetLocaleVariable) {
    ScopedEnv all("LC_ALL", std::nullopt);
    ScopedEnv messages("LC_MESSAGES", "de_DE.UTF-8");
    ScopedEnv lang("LANG", "ru_RU.UTF-8");
    EXPECT_EQ(SystemInfo::Language(), SystemLanguage::German);
    {
        ScopedEnv noMessages("LC_MESSAGES", std::nullopt);
        SystemInfo::Reset();
        EXPECT_EQ(SystemInfo::Language(), SystemLanguage::Russian);
        ScopedEnv noLang("LANG", std::nullopt);
        SystemInfo::Reset();
        EXPECT_EQ(SystemInfo::Language(), SystemLanguage::Unknown);
    }
}

TEST(SystemLanguageTest, LocaleNamesMapToTheEngineLanguages) {
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"en_US.UTF-8", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"ru_RU.UTF-8", SystemLanguage::Russian},
        {"uk_UA", SystemLanguage::Ukrainian},
        {"pt-BR", SystemLanguage::Portuguese},
        {"tr_TR.UTF-8@x", SystemLanguage::Turkish},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh-Hant-HK", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"nb_NO", SystemLanguage::Norwegian},
        {"he_IL", SystemLanguage::Hebrew},
        {"sr_RS", SystemLanguage::SerboCroatian},
        {"hi_IN", SystemLanguage::Hindi},
        {"xx_YY", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(Engine::SystemLanguageFromLocale(locale), language) << locale;
    }
    EXPECT_EQ(Engine::ToString(SystemLanguage::SerboCroatian), "SerboCroatian");
    EXPECT_EQ(Engine::ToString(SystemLanguage::Hindi), "Hindi");
    EXPECT_EQ(static_cast<int>(SystemLanguage::Vietnamese), 39);
}

}  // namespace
