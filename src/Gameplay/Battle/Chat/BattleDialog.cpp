/*
 * Picks the dialog step that fits the current state of a fight and prepares the conditions of
 * battle phrases. The factory turns each configured condition into an object that answers IsTrue
 * for a BattleContext, and AllConditionsHold joins a list of them with a logical and.
 * GetDialogStep takes the first step whose list holds and remembers those that may play only once.
 * The exact actor condition gathers its fighters when built, so the teams must be filled before
 * the factory runs.
 */
#include "Gameplay/Battle/Chat/BattleDialog.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Battle/Chat/ActionPhraseData.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/BattleCharacter.h"
#include "Gameplay/NewBattle/Data/BattleCharacterData.h"

namespace Gameplay::Battle::Chat {

namespace {

const Actors& TeamOf(const BattleContext& context, bool playerTeam) {
    return playerTeam ? context.PlayerTeam : context.EnemyTeam;
}

// The text form of a configured value, as the server's record would print it.
std::string TextOf(const Wire::Value& arg) {
    if (arg.IsNil()) throw std::invalid_argument("no Arg");
    if (const auto* text = arg.TryAs<std::string>()) return *text;
    // Prints the shortest form that reads back the same: 0.5 gives "0.5", and 2.0 gives "2", which
    // Parse<std::int32_t> accepts, while it refuses "2.5". No double needs more than 32 characters
    // in this form.
    if (arg.TryAs<float>() || arg.TryAs<double>()) {
        const double value = *arg.ToDouble();
        char buffer[32];
        const auto [end, error] = std::to_chars(std::begin(buffer), std::end(buffer), value);
        if (error != std::errc()) throw std::invalid_argument("Arg out of range");
        return std::string(buffer, end);
    }
    if (const auto integer = arg.ToInt64()) return std::to_string(*integer);
    if (const auto* flag = arg.TryAs<bool>()) return *flag ? "True" : "False";
    throw std::invalid_argument("Arg is not a scalar");
}

template <class T>
T Parse(const std::string& text) {
    T value{};
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    while (begin < end && *begin == ' ') ++begin;
    while (end > begin && end[-1] == ' ') --end;
    // from_chars takes a minus but no leading plus, so "+5" would fail without this step.
    if (begin < end && *begin == '+') ++begin;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // The whole trimmed text must be used: "12x" stops early and "0,5" stops at the comma, so both
    // throw, as do empty text and a number outside the range of T.
    if (error != std::errc() || stop != end || begin == end)
        throw std::invalid_argument("Input string '" + text + "' was not in a correct format.");
    return value;
}

}  // namespace

namespace {

// The orderings, alike for both kinds of number; equality is the caller's.
template <class T>
bool IsOrderCorrect(PhraseEqualityType conditionType, T value, T current) {
    // The current state stands on the left: Greater with value 3 holds for a current 5, not for 3.
    // Equals must be handled before the call, since here it would end in the throw.
    switch (conditionType) {
        case PhraseEqualityType::Greater:
            return current > value;
        case PhraseEqualityType::GreaterOrEquals:
            return current >= value;
        case PhraseEqualityType::Less:
            return current < value;
        case PhraseEqualityType::LessOrEquals:
            return current <= value;
        default:
            break;
    }
    throw std::out_of_range("conditionType");
}

}  // namespace

bool EqualityConditionChecker::IsCheckCorrect(PhraseEqualityType conditionType, float value, float current) {
    if (conditionType != PhraseEqualityType::Equals) return IsOrderCorrect(conditionType, value, current);
    // The tolerance is a millionth of the larger magnitude: against 1.0, a current 0.99999 is not
    // equal. The tiny floor keeps it above zero, or the strict comparison would deny that 0 equals
    // 0.
    const float tolerance = std::max(0.000001f * std::max(std::fabs(current), std::fabs(value)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(value - current) < tolerance;
}

bool EqualityConditionChecker::IsCheckCorrect(PhraseEqualityType conditionType, std::int32_t value,
                                              std::int32_t current) {
    if (conditionType != PhraseEqualityType::Equals) return IsOrderCorrect(conditionType, value, current);
    return current == value;
}

// One living fighter that fits is enough. The dead are skipped, or a Less condition could hold for
// a fallen fighter, and a zero MaxHealth is skipped before the division. _healthPercent is
// compared with a fraction: 25 of 100 health is 0.25.
bool BattleDialogActorHealthCondition::IsTrue(const BattleContext& context) const {
    for (const auto& actor : TeamOf(context, _playerTeam)) {
        if (!actor) continue;
        const auto& fighter = actor->BattleCharacter();
        if (fighter.IsDead() || fighter.MaxHealth == 0) continue;
        const float fraction = static_cast<float>(fighter.Health) / static_cast<float>(fighter.MaxHealth);
        if (EqualityConditionChecker::IsCheckCorrect(_equalityConditionType, _healthPercent, fraction))
            return true;
    }
    return false;
}

bool BattleDialogBattleActorsCondition::IsTrue(const BattleContext& context) const {
    const auto& team = TeamOf(context, _playerTeam);
    // Empty places and dead fighters are not counted, so a fallen team gives 0, which a condition
    // can ask for.
    const auto alive = std::count_if(team.begin(), team.end(), [](const auto& actor) {
        return actor && actor->BattleCharacter().IsAlive();
    });
    return EqualityConditionChecker::IsCheckCorrect(_equalityType, _countToCheck,
                                                    static_cast<std::int32_t>(alive));
}

BattleDialogExactActorCondition::BattleDialogExactActorCondition(std::string battleActorId,
                                                                 const BattleContext& context)
    : _battleActorId(std::move(battleActorId)) {
    // The list is not refreshed: a fighter added to the context later is not seen. One whose data
    // is not StaticBattleCharacterData is left out and can never match.
    for (const auto* team : {&context.PlayerTeam, &context.EnemyTeam})
        for (const auto& actor : *team) {
            if (!actor) continue;
            const auto* statics = dynamic_cast<const NewBattle::Data::StaticBattleCharacterData*>(
                &actor->BattleCharacter().Data());
            if (statics) _actorsWithStatics.emplace_back(actor, statics);
        }
}

// Life is read on each call, so the condition stops holding when the last match dies. An id that
// no fighter has gives false, not an error.
bool BattleDialogExactActorCondition::IsTrue(const BattleContext&) const {
    return std::any_of(_actorsWithStatics.begin(), _actorsWithStatics.end(), [this](const auto& entry) {
        return entry.first->BattleCharacter().IsAlive() && entry.second->StaticId() == _battleActorId;
    });
}

// Goes through the float comparison: turns 3 and 4 are 1 apart against a tolerance of about
// 0.000004, so Equals still tells them apart.
bool BattleDialogTurnCondition::IsTrue(const BattleContext& context) const {
    return EqualityConditionChecker::IsCheckCorrect(_conditionType, static_cast<float>(_turnIndex),
                                                    static_cast<float>(context.TurnIndex));
}

// A condition that cannot be built is logged and replaced, not dropped: a shorter list would hold
// more easily, and an empty one always holds. The id only serves the log and may be null.
ConditionPtr BattleDialogStepConditionFactory::CreateBattleDialogStepCondition(
    const PhraseConditionConfig& config, const std::string* id) const {
    try {
        return CreateCondition(config);
    } catch (const std::exception& error) {
        if (id)
            Engine::Debug::LogError(
                Engine::Format("Failed to parse condition: [{0}]. Exception: {1}", *id, error.what()));
        else
            Engine::Debug::LogError(
                Engine::Format("Failed to parse condition. Exception: {0}", error.what()));
        return std::make_shared<BattleDialogImpossibleCondition>();
    }
}

// The text is taken first, so a nil Arg throws whatever the condition type. An unknown comparison
// type is not noticed here; it throws later, when IsTrue compares.
ConditionPtr BattleDialogStepConditionFactory::CreateCondition(const PhraseConditionConfig& config) const {
    const std::string arg = TextOf(config.Arg);
    switch (config.Condition) {
        case PhraseConditionType::PlayerHealth:
            return std::make_shared<BattleDialogActorHealthCondition>(true, config.EqualityType,
                                                                      Parse<float>(arg));
        case PhraseConditionType::EnemyHealth:
            return std::make_shared<BattleDialogActorHealthCondition>(false, config.EqualityType,
                                                                      Parse<float>(arg));
        case PhraseConditionType::TurnIndex:
            return std::make_shared<BattleDialogTurnCondition>(config.EqualityType, Parse<std::int32_t>(arg));
        case PhraseConditionType::PlayerTeamCount:
            return std::make_shared<BattleDialogBattleActorsCondition>(config.EqualityType,
                                                                       Parse<std::int32_t>(arg), true);
        case PhraseConditionType::EnemyTeamCount:
            return std::make_shared<BattleDialogBattleActorsCondition>(config.EqualityType,
                                                                       Parse<std::int32_t>(arg), false);
        // Uses the factory's own context and ignores EqualityType.
        case PhraseConditionType::BattleActor:
            return std::make_shared<BattleDialogExactActorCondition>(arg, _context);
    }
    throw std::invalid_argument(
        Engine::Format("Failed to find condition for type: [{0}]", static_cast<int>(config.Condition)));
}

bool AllConditionsHold(const std::vector<ConditionPtr>& conditions, const BattleContext& context) {
    for (const auto& condition : conditions) {
        try {
            // The first condition that fails ends the check, so later ones are not evaluated.
            if (!condition->IsTrue(context)) return false;
        } catch (const std::out_of_range&) {
            return false;  // an unknown comparison never holds
        }
    }
    return true;
}

BattleDialogStep::BattleDialogStep(const GameShared::Static::Core::BattleDialogStepConfig& config,
                                   const BattleDialogStepConditionFactory& factory)
    : PlayerOptions(config.PlayerDialogOptions),
      EnemyOptions(config.EnemyDialogOptions),
      Repeat(config.Repeat) {
    for (const auto& condition : config.Conditions)
        Conditions.push_back(factory.CreateBattleDialogStepCondition(condition, nullptr));
}

BattleDialog::BattleDialog(const std::vector<GameShared::Static::Core::BattleDialogStepConfig>& steps,
                           const BattleDialogStepConditionFactory& factory) {
    _dialogSteps.reserve(steps.size());
    for (const auto& step : steps) _dialogSteps.emplace_back(step, factory);
}

// Configured order decides between steps that hold together. If the first of them has played and
// does not repeat, the result is null, even when a later step would hold too.
const BattleDialogStep* BattleDialog::GetDialogStep(const BattleContext& context) {
    const auto found = std::find_if(
        _dialogSteps.begin(), _dialogSteps.end(),
        [&](const BattleDialogStep& step) { return AllConditionsHold(step.Conditions, context); });
    if (found == _dialogSteps.end()) return nullptr;
    const BattleDialogStep* step = &*found;
    if (step->Repeat) return step;
    if (std::find(_playedDialogSteps.begin(), _playedDialogSteps.end(), step) != _playedDialogSteps.end())
        return nullptr;
    // The step counts as played as soon as it is returned. The pointer leads into _dialogSteps, so
    // that vector must not grow or be reordered after construction.
    _playedDialogSteps.push_back(step);
    return step;
}

BattleDialogActionPhrase::BattleDialogActionPhrase(
    std::shared_ptr<const Chat::ActionPhraseData> actionPhraseData,
    const BattleDialogStepConditionFactory& factory)
    : ActionPhraseData(std::move(actionPhraseData)) {
    // The parameter has been moved from, so the body reads the member, and this check must come
    // before StaticId is called.
    if (!ActionPhraseData) throw std::invalid_argument("BattleDialogActionPhrase: no phrase");
    const std::string& id = ActionPhraseData->StaticId();
    for (const auto& condition : ActionPhraseData->Conditions())
        Conditions.push_back(factory.CreateBattleDialogStepCondition(condition, &id));
}

}  // namespace Gameplay::Battle::Chat
