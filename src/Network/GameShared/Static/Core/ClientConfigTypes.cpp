// The readers of every client configuration record type, instantiated once.

#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"
#include "Network/GameShared/Static/Core/ClientConfigsCommon.h"
#include "Network/GameShared/Static/Core/ClientConfigsShop.h"
#include "Network/GameShared/Static/Core/ClientConfigsWorld.h"
#include "Network/GameShared/Static/Core/JsonConfigReader.h"

namespace GameShared::Static::Core {

// An explicit instantiation compiles the members of LazyJsonConfig for the named record in this
// unit, so the record and its JSON_FIELDS list must both be visible through the includes above.
// Each type may be instantiated this way only once in the whole program; a second such line in
// another source file would break the one-definition rule.
template class LazyJsonConfig<AddressablesConfig>;
template class LazyJsonConfig<ArcadeGamesClientConfig>;
template class LazyJsonConfig<BattleClientConfig>;
template class LazyJsonConfig<CheckpointsClientConfig>;
template class LazyJsonConfig<ContentStatesConfig>;
template class LazyJsonConfig<DailyCheckInClientConfig>;
template class LazyJsonConfig<DialogsConfig>;
template class LazyJsonConfig<DungeonClientConfig>;
template class LazyJsonConfig<EquipmentsClientConfig>;
// This is the record of the "health_restore" key, whose name the type does not repeat in full.
template class LazyJsonConfig<RestoreConfig>;
template class LazyJsonConfig<HealthRestoreNotifyConfig>;
template class LazyJsonConfig<ImpactConfig>;
template class LazyJsonConfig<LairConfig>;
template class LazyJsonConfig<MapConfig>;
template class LazyJsonConfig<MedicKitConfig>;
template class LazyJsonConfig<MovementSpeedClientConfig>;
template class LazyJsonConfig<NotificationsClientConfig>;
template class LazyJsonConfig<OffersClientConfig>;
template class LazyJsonConfig<ProtectionAmuletsConfig>;
template class LazyJsonConfig<InAppShopConfig>;
template class LazyJsonConfig<PveChatConfig>;
template class LazyJsonConfig<PvpChatConfig>;
template class LazyJsonConfig<PvpRewardToDisplayConfig>;
template class LazyJsonConfig<QuestsConfig>;
template class LazyJsonConfig<SkillsConfig>;
template class LazyJsonConfig<UnlockOnlineConfig>;
// The same record is also embedded in others, such as ProtectionAmuletsConfig; this line is for
// reading it as a whole configuration of its own.
template class LazyJsonConfig<UnlockConditionsConfig>;
template class LazyJsonConfig<UrlsConfig>;
template class LazyJsonConfig<RivuruvSenseConfig>;
template class LazyJsonConfig<VIPConfig>;
template class LazyJsonConfig<WalletConfig>;

}  // namespace GameShared::Static::Core
