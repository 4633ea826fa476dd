/*
 * Turns either of two player records into one profile object. Both constructors first create the
 * customization from clan and gender in the initializer list and then fill in the whole look in
 * the body, so the object is complete once constructed. Sect numbers come from one shared helper,
 * which keeps the customization and SectNumber in agreement.
 */
#include "Gameplay/Lobby/Profile/Data/RivuruvProfileData.h"

#include <utility>

namespace Gameplay::Lobby::Profile::Data {

namespace {

// Shifts the enum value up by one to keep 0 free for "no sect": an enum value of 0 gives 1, 2
// gives 3, and an empty optional gives 0.
int SectNumberOf(const std::optional<GameShared::User::Data::RivuruvSect>& sect) {
    return sect ? static_cast<int>(*sect) + 1 : 0;
}

}  // namespace

RivuruvProfileData::RivuruvProfileData(const GameShared::User::Data::OtherRivuruvDto& record,
                                       const Customization::CustomizationInfo::RegistrySource& looks)
    : RivuruvId(record.RivuruvId),
      Name(record.Name),
      AvatarId(record.AvatarId),
      Sect(record.Sect),
      Customization(Customization::CustomizationInfo::ForOtherPlayer(looks, static_cast<int>(record.Clan),
                                                                     static_cast<int>(record.Gender))),
      VipCategory(record.VipCategory),
      PlayerProfileStatus(record.PlayerProfileStatus),
      Blood(record.Blood),
      GloryFragments(record.GloryFragments),
      PowerLevel(record.PowerLevel),
      PerkDrafts(record.PerkDrafts),
      PveStatistics(record.PveStatistics),
      PvpWins(record.PvpWins),
      PvpLoses(record.PvpLoses),
      ActiveUnions(record.ActiveUnions),
      Referrals(record.Referrals) {
    // Needs the Customization made in the initializer list. Clan and gender are converted as they
    // were there, so both calls get the same pair. The level passed here is the record's Level,
    // not its PowerLevel.
    Customization->SetCustomizationData(record.Name, static_cast<int>(record.Clan),
                                        static_cast<int>(record.Gender), SectNumberOf(record.Sect),
                                        record.Level, record.Customization, record.VipCategory,
                                        record.Equipment, true);
}

// The id and the avatar come as arguments beside the short record; the other fields are read from
// the record itself.
RivuruvProfileData::RivuruvProfileData(std::int64_t rivuruvId, std::string avatarId,
                                       const GameShared::User::Data::OtherShortRivuruvDto& record,
                                       const Customization::CustomizationInfo::RegistrySource& looks)
    : RivuruvId(rivuruvId),
      Name(record.Name),
      AvatarId(std::move(avatarId)),
      Sect(record.Sect),
      Customization(Customization::CustomizationInfo::ForOtherPlayer(
          looks, record.Clan ? static_cast<int>(*record.Clan) : 0,
          record.Gender ? static_cast<int>(*record.Gender) : 0)),
      VipCategory(record.VipCategory),
      PlayerProfileStatus(record.PlayerProfileStatus),
      Blood(record.Blood),
      GloryFragments(record.GloryFragments),
      PowerLevel(record.PowerLevel),
      PerkDrafts(record.PerkDrafts),
      PveStatistics(record.PveStatistics),
      PvpWins(record.PvpWins),
      PvpLoses(record.PvpLoses),
      ActiveUnions(record.ActiveUnions),
      Referrals(record.Referrals) {
    // An absent clan or gender is passed as 0, just as in the initializer list. A present one
    // keeps its plain enum value, so 2 stays 2, unlike the sect, which is shifted by one.
    Customization->SetCustomizationData(record.Name, record.Clan ? static_cast<int>(*record.Clan) : 0,
                                        record.Gender ? static_cast<int>(*record.Gender) : 0,
                                        SectNumberOf(record.Sect), record.Level, record.Customization,
                                        record.VipCategory, record.Equipment, true);
}

// Worked out from Sect at each call, so there is no second stored value to keep in step.
int RivuruvProfileData::SectNumber() const {
    return SectNumberOf(Sect);
}

}  // namespace Gameplay::Lobby::Profile::Data
