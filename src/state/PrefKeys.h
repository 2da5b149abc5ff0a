#pragma once

#include "platform/store/PrefKey.h"

/// Every key the game keeps in the preferences store, each spelt exactly as stored (old
/// spellings included: saves in the field use them).
namespace mh::prefkeys {

inline const PrefKey isFirstTime{"isFirstTime"};
inline const PrefKey Sound{"Sound"};
inline const PrefKey OneTimeSoundCheck{"OneTimeSoundCheck"};
inline const PrefKey Selecttheme{"Selecttheme"};
inline const PrefKey CarrerModeCurrentLevel{"CarrerModeCurrentLevel"};
inline const PrefKey TotalLevelsUnlocked{"TotalLevelsUnlocked"};
inline const PrefKey CurrentVehicle{"CurrentVehicle"};
/// Alone: 2 once the second truck is unlocked by video. With the truck's number appended
/// (`BusStatus.withSuffix("1")`): 1 once that truck is owned.
inline const PrefKey BusStatus{"BusStatus"};
inline const PrefKey TotalMycoins{"TotalMycoins"};
inline const PrefKey Levelcoins{"Levelcoins"};
inline const PrefKey MY_REWARD_KEY{"MY_REWARD_KEY"};
inline const PrefKey FailedReason{"FailedReason"};
inline const PrefKey Helpfirsrtime{"Helpfirsrtime"};
/// The reward keys take "_" and the component's instance number when it is not 0.
inline const PrefKey LastRewardTime{"LastRewardTime"};
inline const PrefKey LastReward{"LastReward"};
inline const PrefKey DebugTime{"DebugTime"};
inline const PrefKey TimedRewardsTime{"TimedRewardsTime"};
/// Read but never written: they always read 0.
inline const PrefKey CurrentLevel{"CurrentLevel"};
inline const PrefKey TotalCoins{"TotalCoins"};
/// The settings screen's values, kept as numbers.
inline const PrefKey SettingsFullscreen{"SettingsFullscreen"};
inline const PrefKey SettingsResolution{"SettingsResolution"};
inline const PrefKey SettingsVsync{"SettingsVsync"};
inline const PrefKey SettingsShadows{"SettingsShadows"};
inline const PrefKey SettingsDrawDistance{"SettingsDrawDistance"};
inline const PrefKey SettingsScatter{"SettingsScatter"};
inline const PrefKey SettingsMasterVolume{"SettingsMasterVolume"};
inline const PrefKey SettingsMusicVolume{"SettingsMusicVolume"};
inline const PrefKey SettingsEffectsVolume{"SettingsEffectsVolume"};
inline const PrefKey SettingsCameraDistance{"SettingsCameraDistance"};
inline const PrefKey SettingsCameraHeight{"SettingsCameraHeight"};
inline const PrefKey SettingsShake{"SettingsShake"};
inline const PrefKey SettingsSteering{"SettingsSteering"};

} // namespace mh::prefkeys
