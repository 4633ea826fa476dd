// The sect music provider plays the music of the sect the look has chosen, as the catalogue gives it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Gameplay/Customization/BloodlineCatalogue.h"
#include "Gameplay/Customization/SectMusicProvider.h"
#include "Gameplay/Player/ICustomizationInfo.h"

namespace {

using Core::Media::MusicId;

// A look whose sect is one of the catalogue's (or none).
class SectLook final : public Gameplay::Player::ICustomizationInfo {
public:
    Utils::ObservableVars::Observable<std::string>& Name() override { return name; }
    const Gameplay::Customization::ClanEntityConfig* SelectedEntity() const override { return nullptr; }
    Utils::ObservableVars::Observable<OptionalVipCategory>& VipCategory() override { return vip; }
    // Hands out a plain pointer while the sect member keeps ownership, so the pointer is good only
    // until that member is replaced. An empty member gives null, which stands for no choice.
    const Gameplay::Customization::SectConfig* SelectedSect() const override { return sect.get(); }

    std::shared_ptr<Gameplay::Customization::SectConfig> sect;
    Utils::ObservableVars::Observable<std::string> name{"Name", ""};
    Utils::ObservableVars::Observable<OptionalVipCategory> vip{"VipCategory", std::nullopt};
};

// One provider serves all the cases, so a sect remembered from construction or from an earlier ask
// would give the wrong music.
TEST(SectMusicProviderTest, TheChosenSectsMusicIsReadAtEachAsk) {
    const Gameplay::Customization::BloodlineCatalogue catalogue({}, {1, 2, 3});
    const struct {
        int sectId;
        MusicId music;
    } cases[] = {{1, MusicId::Pluto}, {2, MusicId::Lyssa}, {3, MusicId::Melinoe}};
    auto look = std::make_shared<SectLook>();
    const Gameplay::Customization::SectMusicProvider provider(look);
    EXPECT_EQ(provider.MusicId(), MusicId::None) << "no sect chosen";
    for (const auto& c : cases) {
        // The sect is swapped without raising any notice; the provider can learn of it only by
        // asking the look again.
        look->sect = catalogue.SectById(c.sectId);
        // Stops here if the catalogue lacks the id, since the music check below would then say
        // nothing about that sect.
        ASSERT_NE(look->sect, nullptr);
        EXPECT_EQ(provider.MusicId(), c.music) << "sect " << c.sectId;
    }
    // A provider without a look answers None too.
    EXPECT_EQ(Gameplay::Customization::SectMusicProvider(nullptr).MusicId(), MusicId::None);
}

}  // namespace
