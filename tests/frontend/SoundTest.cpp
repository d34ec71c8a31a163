/*
 * The first tests check the samples made for a clip name: that they exist, repeat exactly and have
 * a sensible length. The others open the audio device on a silent driver and check how it keeps
 * clips and how sources start, replace and stop them. They ask for the playing state right after
 * each call and use looping clips, so no result depends on how long a sound lasts.
 */
#include "engine/audio/AudioClip.h"
#include "frontend/SdlAudioDevice.h"
#include "frontend/SoundSynth.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace gridhold::frontend {
namespace {

TEST(SoundSynth, EveryClipTheGameNamesHasASound)
{
    for (const char* name : {"ui_click", "music_menu_1", "music_alliance_3", "music_empire_2", "gun_shot", "rocket_launch",
                             "laser_beam", "tesla_arc", "freeze", "enemy_explosion_big", "tutorial_error"}) {
        // A name without a sound gives an empty optional, so the assertion has to come before the
        // samples are read.
        const auto samples = SoundSynth::Make(name);
        ASSERT_TRUE(samples.has_value()) << name;
        EXPECT_GT(samples->size(), 100u) << name;
    }
    EXPECT_FALSE(SoundSynth::Make("no_such_sound").has_value());
}

TEST(SoundSynth, ANameAlwaysMakesTheSameSoundAndNamesDiffer)
{
    EXPECT_EQ(SoundSynth::Make("enemy_explosion_big"), SoundSynth::Make("enemy_explosion_big"));
    EXPECT_NE(SoundSynth::Make("music_empire_1"), SoundSynth::Make("music_alliance_1"));
}

TEST(SoundSynth, MusicLoopsLastSeveralBarsAndEffectsAreShort)
{
    // The number of samples divided by the samples per second gives the length in seconds.
    const double music = static_cast<double>(SoundSynth::Make("music_menu_1")->size()) / SoundSynth::SampleRate;
    const double click = static_cast<double>(SoundSynth::Make("ui_click")->size()) / SoundSynth::SampleRate;
    EXPECT_GT(music, 10.0);
    EXPECT_LT(click, 0.1);
}

// The mixer on SDL's dummy audio driver: nothing is heard, but channels play and stop.
class SdlAudioDeviceTest : public testing::Test {
protected:
    void SetUp() override
    {
        // SDL picks its driver when audio is opened, so the variable must be set before Open. The
        // last argument replaces a value already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        device = SdlAudioDevice::Open({}, error);
        // A fatal failure in SetUp keeps the test body from running with a null device.
        ASSERT_NE(device, nullptr) << error;
    }

    std::unique_ptr<SdlAudioDevice> device;
};

TEST_F(SdlAudioDeviceTest, ClipsAreSynthesisedOnceAndKept)
{
    const engine::AudioClip* click = device->LoadClip("ui_click");
    ASSERT_NE(click, nullptr);
    // The same pointer, not merely an equal clip: a second load must hand back the clip already
    // made.
    EXPECT_EQ(device->LoadClip("ui_click"), click);
    EXPECT_GT(click->GetLength(), 0.0f);
    EXPECT_EQ(device->LoadClip("no_such_sound"), nullptr);
}

TEST_F(SdlAudioDeviceTest, ASourcePlaysItsClipUntilStoppedWhileOneShotsPlayBeside)
{
    const engine::AudioClip* music = device->LoadClip("music_menu_1");
    const engine::AudioClip* shot = device->LoadClip("gun_shot");
    const engine::AudioSourceId source = device->CreateSource();
    device->Play(source, *music, true);
    device->PlayOneShot(source, *shot);
    EXPECT_TRUE(device->IsPlaying(source));
    device->Stop(source);
    // The shot was started through the same source a moment ago, yet after Stop it must not make
    // the source count as playing.
    EXPECT_FALSE(device->IsPlaying(source));
    device->DestroySource(source);
}

TEST_F(SdlAudioDeviceTest, PlayingAgainReplacesTheSourcesClip)
{
    const engine::AudioSourceId source = device->CreateSource();
    // The pitch is set before anything plays, so both clips start on a source whose pitch was
    // changed.
    device->SetPitch(source, 1.5f);
    device->Play(source, *device->LoadClip("music_alliance_1"), true);
    device->Play(source, *device->LoadClip("music_empire_1"), true);
    EXPECT_TRUE(device->IsPlaying(source));
    // A source that was never played stays silent while another one loops, so the playing state
    // belongs to each source.
    const engine::AudioSourceId other = device->CreateSource();
    EXPECT_FALSE(device->IsPlaying(other));
}

} // namespace
} // namespace gridhold::frontend
