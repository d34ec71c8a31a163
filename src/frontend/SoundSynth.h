#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace gridhold::frontend {

// Sounds made from nothing, by name: shots, rockets, beams, arcs, frost, explosions, clicks and
// errors, and music loops for the menus and for each campaign. Words in the name choose the
// family ("gun_shot_heavy", "music_empire_2"), so a new clip name needs no code. Every sound
// of a name is the same on every run.
class SoundSynth {
public:
    static constexpr int SampleRate = 44100;

    // Mono samples, or nothing for a name no family claims.
    static std::optional<std::vector<std::int16_t>> Make(std::string_view name);
};

} // namespace gridhold::frontend
