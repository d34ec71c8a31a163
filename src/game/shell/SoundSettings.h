#pragma once

#include <string>
#include <vector>

namespace gridhold {

// What the sound manager plays, by clip name (a file under data/audio, or the synthesised sound of
// that name): the click, the scenes that play menu music, and the track lists.
struct SoundSettings {
    // Effects and music volumes at a user setting of 1.
    float SfxVolumeMaxValue = 1.0f;
    float MusicVolumeMaxValue = 1.0f;
    std::string ButtonClickSound = "ui_click";
    std::vector<std::string> MenuScenes {"MainMenu", "LevelsMenu", "SurvivalMenu", "EndCampaign"};
    std::vector<std::string> MenuMusic {"music_menu_1", "music_menu_2"};
    std::vector<std::string> AllianceLevelsMusic {"music_alliance_1", "music_alliance_2", "music_alliance_3"};
    std::vector<std::string> EmpireLevelsMusic {"music_empire_1", "music_empire_2", "music_empire_3"};
};

} // namespace gridhold
