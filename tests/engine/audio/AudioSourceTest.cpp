/*
 * Tests playback on the silent audio device, where time moves only when the test runs frames. The
 * fixture puts one source on an object in a loaded scene, and tests compare its state before and
 * after a clip's length has passed, or read the play records the device keeps.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/HeadlessPlatform.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

using namespace gridhold::engine;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest()
    {
        engine.GetScenes().RegisterBuilder("Test", [](Scene&) {});
        scene = engine.GetScenes().LoadScene("Test");
        object = &scene->CreateObject("Speaker");
        source = &object->AddComponent<AudioSource>();
        device.SetClipLength("shot", 0.5f);
        engine.Tick(0.0);
    }

    Engine engine;
    // Must follow engine, whose device it refers to. The cast relies on a default Engine using the
    // silent device.
    SilentAudioDevice& device = static_cast<SilentAudioDevice&>(engine.GetAudio());
    HeadlessPlatform platform {0.1};
    Scene* scene = nullptr;
    SceneObject* object = nullptr;
    AudioSource* source = nullptr;
};

} // namespace

TEST_F(AudioSourceTest, AClipPlaysForItsLengthInRealTimeEvenWhilePaused)
{
    source->SetClip(device.LoadClip("shot"));
    source->Play();
    engine.GetTime().SetTimeScale(0.0f);
    // At 0.1 seconds a frame, four frames reach 0.4 of the clip's 0.5 seconds, and the fifth ends
    // it. The time scale of 0 must not matter.
    platform.RunFrames(engine, 4);
    EXPECT_TRUE(source->IsPlaying());
    platform.RunFrames(engine, 1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, HigherPitchShortensTheClip)
{
    source->SetPitch(2.0f);
    source->SetClip(device.LoadClip("shot"));
    source->Play();
    // At pitch 2 the clip lasts 0.5 / 2 = 0.25 seconds, which three frames pass.
    platform.RunFrames(engine, 3);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsAreRecordedWithTheSourceVolumeAndDoNotOccupyTheSource)
{
    source->SetVolume(0.25f);
    source->PlayOneShot(*device.LoadClip("shot"));
    source->PlayOneShot(*device.LoadClip("shot"));
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_EQ(device.GetPlays().size(), 2u);
    EXPECT_TRUE(device.GetPlays()[1].OneShot);
    EXPECT_FLOAT_EQ(device.GetPlays()[1].Volume, 0.25f);
    EXPECT_EQ(device.CountPlays("shot"), 2);
}

TEST_F(AudioSourceTest, DeactivatingStopsAndDestroyingGivesTheVoiceBack)
{
    source->SetClip(device.LoadClip("music"));
    // A looping clip does not end by itself, so only the deactivation can stop it.
    source->SetLoop(true);
    source->Play();
    const int voices = device.GetSourceCount();
    object->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "an inactive source plays nothing";
    object->Destroy();
    engine.Tick(0.0);
    EXPECT_EQ(device.GetSourceCount(), voices - 1);
}

TEST(SilentAudioDeviceTest, HistoryIsBoundedButCountsAreNot)
{
    Time time;
    SilentAudioDevice device(time);
    const AudioSourceId voice = device.CreateSource();
    const AudioClip& clip = *device.LoadClip("tick");
    // Three times the limit forces old records out, while CountPlays must still report every play.
    const int plays = static_cast<int>(SilentAudioDevice::HistoryLimit) * 3;
    for (int i = 0; i < plays; ++i) {
        device.PlayOneShot(voice, clip);
    }
    EXPECT_LE(device.GetPlays().size(), SilentAudioDevice::HistoryLimit);
    EXPECT_EQ(device.CountPlays("tick"), plays);
    EXPECT_EQ(device.LoadClip(""), nullptr);
}
