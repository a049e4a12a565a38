/*
 * Runs the course of a level: it builds the days from the configured table, loads the level the
 * player has reached, and on completion reports it, moves the counters, banks the crystals and
 * opens the restaurant when that is due. The current level is worked out on each call from the
 * saved counter, unless a detached level is set, so the answer changes as soon as the counter
 * moves. Completion therefore depends on the order of its steps.
 */
#include "game/core/level/Runtime.h"

#include <charconv>

#include "engine/platform/Device.h"
#include "game/core/data/RemoteTable.h"
#include "game/core/level/JSONLevels.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/LevelFinish.h"
#include "game/core/order/GameCycle.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Environment.h"
#include "game/customers/legacy/LevelOrder.h"
#include "game/idle/room/ScreenRoom.h"
#include "game/progression/roadmap/LevelCrystal.h"
#include "game/screens/start/ScreenStartGame.h"

namespace {

/// Ordinary levels from which the restaurant opens by itself: each new day, and until its crystals are explained.
constexpr int FirstLevelOfDailyRoom = 6;
constexpr int CrystalsTutorialLevel = 13;

/// Beyond this the game is unplayable, and its clocks would step in lumps too large for a float.
constexpr float FastestTimeScale = 100;

/// A decimal number above zero and no more than the fastest scale, with any white space round it.
std::optional<float> ParseTimeScale(std::string_view text) {
    constexpr std::string_view Space = " \t\r\n\v\f";
    // For a text of nothing but white space the search gives npos, and npos + 1 wraps to 0, which
    // leaves an empty text that fails to parse.
    text = text.substr(0, text.find_last_not_of(Space) + 1);
    text.remove_prefix(std::min(text.find_first_not_of(Space), text.size()));
    // from_chars accepts a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    float scale = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
    const bool isNumber = error == std::errc() && end == text.data() + text.size();
    // from_chars also reads "inf" and "nan", hence the test for a finite number; "2x" falls at the
    // first test, as it is not used up.
    if (!isNumber || !std::isfinite(scale) || scale <= 0 || scale > FastestTimeScale) return std::nullopt;
    return scale;
}

std::string AnalyticsTag(const LevelData& level) {
    std::string tag = level.character->name;
    std::ranges::transform(tag, tag.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return tag;
}

void BankCrystals() {
    auto& crystals = PlayerData::Instance().crystals;
    // Takes the count and zeroes it in one step, so the same crystals are not banked twice.
    const int collected = std::exchange(LevelCrystal::crystalsCollectedOnLevel, 0);
    // Reported before the sum is added, so analytics gets the balance from before the income.
    MoxKit::trackHardIncome(collected, crystals, "hard_money_place_level");
    crystals.SetValue(crystals + collected);
    crystals.Save();
}

}  // namespace

void Runtime::Setup() {
    defaultTimeScale = ParseTimeScale(MoxKit::gameConfig().time_scale).value_or(defaultTimeScale);
    Time::SetScale(defaultTimeScale);
    BuildLocations();
}

void Runtime::BuildLocations() {
    const auto table = ReadRemoteTable<JSONLevels>(&MoxKitGameConfig::json_levels, "json_levels");
    if (!table) throw std::runtime_error("The configuration has no usable json_levels");
    for (const JSONLevels::JSONDay& day : table->days) {
        Location location;
        for (const auto& level : day.levels) location.levelContainers.push_back(LevelAt(level.path));
        locations.push_back(location);
    }
}

/// The first level of the catalogue stands in for an unknown key.
LevelData* Runtime::LevelAt(const std::string& path) const {
    auto container = std::ranges::find(resourcesLocations, path, &Container::path);
    // The pointer member serves as the test, so containers without a level are passed over.
    if (container == resourcesLocations.end()) container = std::ranges::find_if(resourcesLocations, &Container::data);
    if (container == resourcesLocations.end()) throw std::runtime_error("The catalogue holds no level");
    return container->data;
}

void Runtime::OnStart() {
    GameCycle::Instance().LoadFirst();
    LoadLevel();
    UIScreens::Instance().GoToScreen(TypeScreen::START_GAME, true);
}

void Runtime::OnUpdate() {
    if (MoxKit::gameConfig().disableAutoBanner != 1 || Device::IsNetworkReachable() == internetStatus) return;
    internetStatus = Device::IsNetworkReachable();
    if (internetStatus) {
        MoxKit::showBanner();
    } else {
        MoxKit::hideBanner();
    }
}

LevelData* Runtime::CurrentLevelData() const {
    return DetachedLevelData ? DetachedLevelData : Location::FindLevelContainer(PlayerData::Instance().level);
}

LevelData* Runtime::NextLevelData() const {
    // Goes by the saved counter even while a detached level is being played.
    return Location::FindLevelContainer(PlayerData::Instance().level + 1);
}

const Location* Runtime::CurrentLocationData() const {
    return Location::FindLocation(PlayerData::Instance().level);
}

int Runtime::LevelCircle() const {
    int day = 0, levelInDay = 0;
    Location::TranslateCurrentLevelNumber(PlayerData::Instance().level, day, levelInDay, true);
    return day;
}

LevelData* Runtime::GetLevelDataByPersonName(std::string_view personName) const {
    for (const Location& location : locations) {
        for (LevelData* level : location.levelContainers) {
            if (level->character->name == personName) return level;
        }
    }
    return nullptr;
}

LevelFinish* Runtime::LevelFinishModule() const {
    return Self().GetInChildren<LevelFinish>();
}

LevelOrder* Runtime::LevelOrder() const {
    // The leading colons are needed because inside this class the plain name means the method.
    return Self().GetInChildren<::LevelOrder>();
}

void Runtime::LoadLevel() {
    Environment::Instance().Clear();
    GameCycle::Instance().Prepare(CurrentLevelData());
    Environment::Instance().Prepare();
    DebugLevelData = CurrentLevelData();
}

void Runtime::LoadDetachedLevel(LevelData* levelData) {
    // Must be set before loading, which asks for the current level; null goes back to the saved
    // one.
    DetachedLevelData = levelData;
    LoadLevel();
}

void Runtime::StartLevel() {
    const LevelData& level = *CurrentLevelData();
    const std::string tag = AnalyticsTag(level);
    if (level.rewardLevel) {
        Log::Info("Track bonus level start {}", tag);
        MoxKit::trackLevelExtraStarted(tag);
    } else {
        const int usualLevel = PlayerData::Instance().usualLevel;
        Log::Info("Track usual level start {}", usualLevel);
        MoxKit::trackLevelStarted(tag, usualLevel);
    }
    GameCycle::Instance().StartCycle();
}

void Runtime::CompleteLevel() {
    // Goes first: it reports the stars that the next line clears, and moves the counters by which
    // the room is judged due.
    CountCompletedLevel();
    RewardStars = 0;
    BankCrystals();
    OpenRoomIfDue();
    if (MoxKit::gameConfig().endless_reward_vip_guest == 1) PlayerData::Instance().savedRewardLevels.SetValue({});
    StartTask(UnloadResources());
    // Raised while a detached level is still set, so handlers get that as the current level; after
    // an ordinary level they already get the next one.
    OnCompleteLevel.Raise();
    DetachedLevelData = nullptr;
}

void Runtime::CountCompletedLevel() {
    PlayerData& player = PlayerData::Instance();
    // Bound before the counter moves, so the lines below still speak of the finished level.
    const LevelData& level = *CurrentLevelData();
    const std::string tag = AnalyticsTag(level);
    if (level.rewardLevel) {
        Log::Info("Track bonus level complete {}", tag);
        MoxKit::trackLevelExtraCompleted(tag, RewardStars);
    } else {
        Log::Info("Track usual level complete {}", player.usualLevel.Value());
        MoxKit::trackLevelCompleted(tag, player.usualLevel, RewardStars);
    }
    // A detached level is reported but leaves the level counters alone.
    if (DetachedLevelData) return;
    auto& counter = level.rewardLevel ? player.extraLevel : player.usualLevel;
    counter.SetValue(counter + 1);
    player.level.SetValue(player.level + 1);
}

void Runtime::OpenRoomIfDue() {
    const MoxKitGameConfig& config = MoxKit::gameConfig();
    const int usualLevel = PlayerData::Instance().usualLevel;
    const PlayerData::Tutorals& tutorials = PlayerData::Instance().tutorials;
    const bool crystalsAreDue = usualLevel >= CrystalsTutorialLevel && !tutorials.isShowedCrystalsIdleRoom;
    // Fits one exact count, while the crystals stay due from their level on until they have been
    // shown; when both fit, the crystals win.
    const bool cityIsDue = !crystalsAreDue && usualLevel == config.level_to_start_world_tutorial &&
                           !tutorials.isShowedTapWorld && config.active_leaderboard == 1;
    // The counter has already moved, so this looks at the level to come: with days of 4 levels,
    // going from 8 to 9 makes the first level of the third day current.
    const bool dayBegins =
        usualLevel >= FirstLevelOfDailyRoom && CurrentLevelData() == CurrentLocationData()->levelContainers.front();
    if (!crystalsAreDue && !cityIsDue && !dayBegins) return;

    UIScreens& screens = UIScreens::Instance();
    screens.GetElement<ScreenStartGame>()->OnUpgradeRoom();
    if (cityIsDue) StartTask(screens.GetElement<ScreenRoom>()->Chek());
}

Task Runtime::UnloadResources() {
    // Completion does not wait for this task to end; unused resources are unloaded only after the
    // pause.
    SoftLink::UnloadAll();
    co_await Wait(1);
    Resources::UnloadUnused();
}

void Runtime::Fail() {
    const std::string place = "ad_interstitial_level_failed";
    // The fail screen opens whether or not an advert can be shown, and no counter moves here, so
    // the same level stays current.
    if (Device::IsNetworkReachable() && MoxKit::isInterstitialAvailable(place)) MoxKit::showInterstitial(place);
    UIScreens::Instance().GoToScreen(TypeScreen::FAIL_GAME, false);
}
