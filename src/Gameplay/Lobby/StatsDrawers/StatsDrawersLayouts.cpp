/*
 * Builds the stat widgets in code, with their child objects, texts, images and animators. Every
 * builder follows one path: Begin creates an inactive object carrying the widget, the builder
 * fills in the widget's references and settings, and End activates the object. That order matters,
 * because a widget that woke earlier would run with empty references. Builders that need the same
 * single text or image share a template, and the health counter is composed from whole health
 * bars. Names of parameters in literals and animators must match those the widgets use.
 */
#include "Gameplay/Lobby/StatsDrawers/StatsDrawersLayouts.h"

#include <memory>
#include <utility>

#include "Core/Transition/Elements/TransitionElements.h"
#include "Engine/Animator.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Lobby/StatsDrawers/AmuletProtectionDrawer.h"
#include "Gameplay/Lobby/StatsDrawers/BalanceDrawer.h"
#include "Gameplay/Lobby/StatsDrawers/ClanDrawers.h"
#include "Gameplay/Lobby/StatsDrawers/CountDrawers.h"
#include "Gameplay/Lobby/StatsDrawers/CounterAnimations.h"
#include "Gameplay/Lobby/StatsDrawers/HealthDrawers.h"
#include "Gameplay/Lobby/StatsDrawers/PlayerAvatarDrawer.h"
#include "Gameplay/Lobby/StatsDrawers/PlayerLevelDrawers.h"
#include "Gameplay/Lobby/StatsDrawers/PlayerVIPDrawer.h"
#include "UI/UIElements/ProgressBar.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::Lobby::StatsDrawers {

namespace {

using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::RectOf;
using ::UI::uGUIManager::LayoutBuilders::Under;

// The widget's object, inactive while its parts are laid out.
template <class T>
T* Begin(Engine::Transform* parent, const std::string& name) {
    // The object is switched off before the component is added; on an active object the widget
    // could wake inside AddComponent, before the caller has set any of its parts.
    auto* object = Child(parent, name);
    object->SetActive(false);
    return object->AddComponent<T>();
}

// Must be the last step of a builder. It sets only the object's own active flag, so under an
// inactive parent the widget still waits for that parent.
template <class T>
T* End(T* widget) {
    widget->GetGameObject()->SetActive(true);
    return widget;
}

// A text with a localized literal of parameters, on the widget's own object.
Engine::Localize* OwnLocalizedText(Engine::Component& widget, const std::string& literal) {
    auto* object = widget.GetGameObject();
    // The text comes first, then the Localize that fills it; the returned Localize is what the
    // widget passes its parameter to.
    object->AddComponent<Engine::Text>();
    auto* localize = object->AddComponent<Engine::Localize>();
    localize->SetLiteral(literal);
    return localize;
}

Engine::Localize* LocalizedValue(Engine::Transform* parent, const std::string& name) {
    auto* object = Child(parent, name);
    object->AddComponent<Engine::Text>();
    auto* localize = object->AddComponent<Engine::Localize>();
    // Each value has its own Localize, so several texts of one widget can use the same parameter
    // name without mixing their values.
    localize->SetLiteral("{[value]}");
    return localize;
}

// T needs a member named text that accepts an Engine::Text. The object's type depends on T, so
// AddComponent has to be called with the template keyword.
template <class T>
T* PlainText(Engine::Transform* parent, const std::string& name) {
    auto* widget = Begin<T>(parent, name);
    widget->text = widget->GetGameObject()->template AddComponent<Engine::Text>();
    return End(widget);
}

// Works like PlainText for widgets whose member is named image.
template <class T>
T* ClanImage(Engine::Transform* parent, const std::string& name) {
    auto* widget = Begin<T>(parent, name);
    widget->image = widget->GetGameObject()->template AddComponent<Engine::Image>();
    return End(widget);
}

// The VIP widget switches lists of objects; here each list holds a single new child.
std::vector<Engine::Ref<Engine::GameObject>> Group(Engine::Transform* parent, const std::string& name) {
    return {Child(parent, name)};
}

}  // namespace

PlayerLevelDrawer* StatsDrawersLayouts::PlayerLevel(Engine::Transform* parent, const std::string& name) {
    auto* widget = Begin<PlayerLevelDrawer>(parent, name);
    // The name in the brackets must equal PlayerLevelDrawer::LevelParameter, or the level would
    // never reach the text. Level 14 in Arabic format then reads "14".
    widget->textParams = OwnLocalizedText(*widget, "{[lvl]}");
    return End(widget);
}

PlayerPowerDrawer* StatsDrawersLayouts::PlayerPower(Engine::Transform* parent, const std::string& name) {
    auto* widget = Begin<PlayerPowerDrawer>(parent, name);
    // Has to match PlayerPowerDrawer::PowerParameter in the same way.
    widget->textParams = OwnLocalizedText(*widget, "{[power]}");
    return End(widget);
}

PlayerNameDrawer* StatsDrawersLayouts::PlayerName(Engine::Transform* parent, const std::string& name) {
    auto* widget = Begin<PlayerNameDrawer>(parent, name);
    // Only the plain text is set. textParams stays empty, so DrawValue writes the name straight
    // into the label and skips the parameter.
    widget->text = widget->GetGameObject()->AddComponent<Engine::Text>();
    return End(widget);
}

PlayerTitleDrawer* StatsDrawersLayouts::PlayerTitle(Engine::Transform* parent, const std::string& name) {
    auto* widget = Begin<PlayerTitleDrawer>(parent, name);
    widget->text = widget->GetGameObject()->AddComponent<Engine::Text>();
    // Text and localizer sit on the same object: the title widget turns the localizer off when it
    // writes English or an empty title itself, and on again for a localized term.
    widget->textLocalize = widget->GetGameObject()->AddComponent<Engine::Localize>();
    return End(widget);
}

PowerLevelDrawer* StatsDrawersLayouts::PowerLevel(Engine::Transform* parent, const std::string& name) {
    return PlainText<PowerLevelDrawer>(parent, name);
}

ActivityEntryDrawer* StatsDrawersLayouts::ActivityEntry(Engine::Transform* parent, const std::string& name) {
    return PlainText<ActivityEntryDrawer>(parent, name);
}

CurrencyDrawer* StatsDrawersLayouts::Currency(Engine::Transform* parent, const std::string& name,
                                              const std::string& currencyId) {
    auto* widget = Begin<CurrencyDrawer>(parent, name);
    // Set before End, so the currency is already known when the widget wakes.
    widget->currencyId = currencyId;
    widget->text = ChildWith<Engine::Text>(Under(*widget), "Text");
    widget->icon = ChildWith<Engine::Image>(Under(*widget), "Icon");
    return End(widget);
}

ProgressionStatDrawer* StatsDrawersLayouts::ProgressionStat(Engine::Transform* parent,
                                                            const std::string& name) {
    return PlainText<ProgressionStatDrawer>(parent, name);
}

ClanCircleDrawer* StatsDrawersLayouts::ClanCircle(Engine::Transform* parent, const std::string& name) {
    return ClanImage<ClanCircleDrawer>(parent, name);
}

ClanIconDrawer* StatsDrawersLayouts::ClanIcon(Engine::Transform* parent, const std::string& name) {
    return ClanImage<ClanIconDrawer>(parent, name);
}

ClanNameDrawer* StatsDrawersLayouts::ClanName(Engine::Transform* parent, const std::string& name) {
    auto* widget = Begin<ClanNameDrawer>(parent, name);
    widget->text = widget->GetGameObject()->AddComponent<Engine::Text>();
    widget->textLocalize = widget->GetGameObject()->AddComponent<Engine::Localize>();
    return End(widget);
}

PlayerVIPDrawer* StatsDrawersLayouts::PlayerVIP(Engine::Transform* parent, const std::string& name) {
    auto* widget = Begin<PlayerVIPDrawer>(parent, name);
    // The groups are siblings under the widget, so switching one leaves the others and the widget
    // itself active.
    widget->hasStatus = Group(Under(*widget), "HasStatus");
    widget->statusNone = Group(Under(*widget), "StatusNone");
    widget->statusOnyx = Group(Under(*widget), "StatusOnyx");
    widget->statusEmerald = Group(Under(*widget), "StatusEmerald");
    widget->statusRuby = Group(Under(*widget), "StatusRuby");
    return End(widget);
}

BalanceDrawer* StatsDrawersLayouts::Balance(Engine::Transform* parent, const std::string& name) {
    auto* widget = Begin<BalanceDrawer>(parent, name);
    // The three texts differ only in their object names; all use the literal from LocalizedValue.
    widget->balanceText = LocalizedValue(Under(*widget), "Balance");
    widget->rateText = LocalizedValue(Under(*widget), "Rate");
    widget->totalText = LocalizedValue(Under(*widget), "Total");
    return End(widget);
}

PlayerAvatarDrawer* StatsDrawersLayouts::PlayerAvatar(Engine::Transform* parent, const std::string& name,
                                                      bool big) {
    auto* widget = Begin<PlayerAvatarDrawer>(parent, name);
    // Chosen before the widget wakes, since enabling it starts a photo update: true selects the
    // 400 px photo, false the 176 px one.
    widget->drawBigSize = big;
    widget->defaultPhoto = Child(Under(*widget), "DefaultPhoto");
    widget->playerPhoto = ChildWith<Engine::Image>(Under(*widget), "Photo");
    return End(widget);
}

DebugAvatarDrawer* StatsDrawersLayouts::DebugAvatar(Engine::Transform* parent, const std::string& name) {
    auto* widget = Begin<DebugAvatarDrawer>(parent, name);
    // Only the image is needed, as a capture starts from the widget's own ForceSetPhoto or
    // ForceSetCard and there is no default picture to switch to.
    widget->playerPhoto = ChildWith<Engine::Image>(Under(*widget), "Photo");
    return End(widget);
}

HpBarDrawer* StatsDrawersLayouts::HpBar(Engine::Transform* parent, const std::string& name) {
    auto* widget = Begin<HpBarDrawer>(parent, name);
    widget->hpText = ChildWith<Engine::Text>(Under(*widget), "Text");
    widget->hpFill = ChildWith<Engine::Image>(Under(*widget), "Fill");
    auto* frame = RectOf(Child(Under(*widget), "Frame"));
    // Gives the frame a fixed size of 200 by 100 units. The marker made below is its child, so it
    // is positioned relative to this frame.
    frame->SetSizeDelta({200.0f, 100.0f});
    widget->hpImageContainer = frame;
    widget->hpTopImage = RectOf(Child(frame, "Top"));
    return End(widget);
}

HpCounter* StatsDrawersLayouts::HpCounterWidget(Engine::Transform* parent, const std::string& name,
                                                bool withMax) {
    auto* widget = Begin<HpCounter>(parent, name);
    // HpBar finishes with its own End, but the counter above it is still inactive, so the bars
    // cannot wake before the counter is activated.
    widget->hpDrawer = HpBar(Under(*widget), "Current");
    // Without withMax the reference stays empty and no "Max" object exists.
    if (withMax) widget->maxHpDrawer = HpBar(Under(*widget), "Max");
    return End(widget);
}

HpProgressBar* StatsDrawersLayouts::HpProgress(Engine::Transform* parent, const std::string& name) {
    auto* widget = Begin<HpProgressBar>(parent, name);
    auto* animator = widget->GetGameObject()->AddComponent<Engine::Animator>();
    // The state is an int that keeps its value, while healing is a trigger, which the animator
    // clears once a transition has used it.
    animator->AddParameter(HpProgressBar::StateParameter, Engine::AnimatorControllerParameterType::Int);
    animator->AddParameter(HpProgressBar::HealingTrigger, Engine::AnimatorControllerParameterType::Trigger);
    widget->healthAnimator = animator;
    auto* barObject = Child(Under(*widget), "Bar");
    auto* bar = barObject->AddComponent<::UI::UIElements::ProgressBar>();
    // The fill image hangs under the bar's object, not under the widget, and is the only image
    // this bar drives.
    bar->images.push_back(ChildWith<Engine::Image>(Under(barObject), "Fill"));
    widget->healthBar = bar;
    auto* transition = ChildWith<Core::Transition::TransitionsGroup>(Under(*widget), "Transition");
    auto element = std::make_shared<Core::Transition::ProgressBarTransition>();
    // The transition gets the same bar that healthBar refers to, so both act on one fill.
    element->progressBar = bar;
    transition->transitions = {element};
    widget->healthBarTransition = transition;
    widget->healthBarBackground = ChildWith<Engine::Image>(Under(*widget), "Background");
    return End(widget);
}

AmuletProtectionDrawer* StatsDrawersLayouts::AmuletProtection(Engine::Transform* parent,
                                                              const std::string& name) {
    using ::Core::Gameplay::ImpactType;
    // The names become suffixes of the animator parameters: Sun yields the trigger "DamageSun" and
    // the bool "ProtectionSun". A type left out here gets neither a record nor parameters.
    static constexpr std::pair<ImpactType, const char*> Types[] = {{ImpactType::Common, "Common"},
                                                                   {ImpactType::Sun, "Sun"},
                                                                   {ImpactType::Water, "Water"},
                                                                   {ImpactType::Cold, "Cold"}};
    auto* widget = Begin<AmuletProtectionDrawer>(parent, name);
    auto* animator = widget->GetGameObject()->AddComponent<Engine::Animator>();
    for (const auto& [type, typeName] : Types) {
        ImpactAnimations record;
        record.ImpactType = type;
        record.DamageTrigger = std::string("Damage") + typeName;
        record.ProtectionTrigger = std::string("Protection") + typeName;
        // Called after both names are assigned, so the hashes belong to the final strings.
        record.RefreshHashes();
        // The parameters are added while the record still holds its names; the move into
        // impactAnimations below leaves its strings unspecified.
        animator->AddParameter(record.DamageTrigger, Engine::AnimatorControllerParameterType::Trigger);
        animator->AddParameter(record.ProtectionTrigger, Engine::AnimatorControllerParameterType::Bool);
        widget->impactAnimations.push_back(std::move(record));
    }
    widget->animator = animator;
    return End(widget);
}

CounterAnimations* StatsDrawersLayouts::Counter(Engine::Transform* parent, const std::string& name) {
    auto* widget = Begin<CounterAnimations>(parent, name);
    widget->counterText = ChildWith<Engine::Text>(Under(*widget), "Text");
    auto* animator = widget->GetGameObject()->AddComponent<Engine::Animator>();
    // A bool rather than a trigger, so the reward state lasts until it is set back.
    animator->AddParameter(CounterAnimations::ShowingRewardParameter,
                           Engine::AnimatorControllerParameterType::Bool);
    widget->animator = animator;
    return End(widget);
}

}  // namespace Gameplay::Lobby::StatsDrawers
