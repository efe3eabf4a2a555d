#pragma once

#include "data/preferences/pref.h"
#include "engine/core/event.h"

// The player's settings, balances and counters:  GameData::Gem += 9;
namespace lumora::GameData {

// Settings
inline constexpr Pref<bool> Vibration{"vibration", true};
inline constexpr Pref<bool> SoundsEnabled{"sounds", true};
inline constexpr Pref<bool> BulbMode{"bulb_mode", true};
inline constexpr Pref<bool> ColorAuto{"colorAutoKey", true};
// 1 is blue, 2 pink.
inline constexpr Pref<int> ColorHightLight{"color_hightlight", 1};

// Balances. What is added to one while the store cannot be read is kept, see Balance.
inline constexpr Balance Gem{"amount_gem", 0};
inline constexpr Balance MagicCount{"Magics", 5};
inline constexpr Balance FillCount{"Fills", 5};
inline constexpr Balance BoosterFindCount{"BoosterFind", 5};
inline constexpr Balance BoosterAutoPaint{"AutoPaint", 3};
inline constexpr Pref<int> BoosterAutoPaintPercent{"AutoPaintPercent", 50};
inline constexpr Pref<int> FreePhotos{"free_photos", 2};
inline constexpr Pref<std::vector<std::string>> UnlockedImages{"unlocked_images"};

// Shop and event
inline constexpr Pref<std::string> CheckToday{"CheckToday"};
inline constexpr Pref<bool> IsClaimGiftToday{"CheckClaimGiftToday", false};
inline constexpr Pref<bool> BuyPackSale{"buyPackSale", false};
inline constexpr Pref<int> CurrentStepEventMap1{"step_event_map_1", 0};
inline constexpr Pref<bool> IsShowPopupEvent_1{"is_showPopup_event_1", false};
inline constexpr Pref<bool> IsClaimEventMap1{"step_claim_event_1", false};

// What the player has seen
inline constexpr Pref<bool> TutorialCompleted{"tutorial", true};
inline constexpr Pref<bool> SpecPageOpened{"spec_page"};
inline constexpr Pref<bool> RateApp{"rate_apps", false};
// The rate prompt of the second picture has been shown.
inline constexpr Pref<bool> RateAsked{"rate_asked", false};
inline constexpr Pref<int> CountPlayPicture{"count_play_picture", 0};
inline constexpr Pref<int> SessionPlay{"session_play", 0};

// Starts of the game
inline constexpr Pref<int> SessionId{"session_id"};
inline constexpr Pref<bool> IsOldUser{"is_old_user"};
inline constexpr Pref<bool> UpdateToNew{"udpate_to_new"};
inline constexpr Pref<DateTime> FirstLaunch{"first_launch"};
inline constexpr Pref<int> SecondsInGame{"seconds_count"};
inline constexpr Pref<DateTime> EndSessionTime{"end_session_time"};
inline constexpr Pref<DateTime> LastDayTracked{"session_tracked"};
inline constexpr Pref<bool> LaunchNextDay{"launch_next_day"};
inline constexpr Pref<bool> LaunchNext2Days{"launch_next2_days"};

// The player's identifier, made by the first read.
std::string Uid();

bool IsUnlocked(const std::string& image_id);
void Unlock(const std::string& image_id);

// Counts this start and writes the first-start value of every key that is absent.
void Init();
// When the stored values, unread at the start, have taken the place of those shown so far.
Event<>& OnReadAtLast();
void CheckSessionEvents();

}  // namespace lumora::GameData
