/*
 * Tests the sound manager on a silent audio device that counts plays, with preferences kept in a
 * temporary folder. The fixture opens the preferences, registers empty scenes under the names used
 * for choosing music and creates the manager before any scene is loaded. Tests then load scenes or
 * call the manager, let the platform run simulated time and read volumes, the current track and
 * play counts. Further tests connect slider and toggle controllers to fake widgets and create the
 * manager while the persistent scene is under construction.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/HeadlessPlatform.h"
#include "engine/scene/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "game/progress/TemporaryDataFolder.h"
#include "game/shell/ISlider.h"
#include "game/shell/IToggle.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UICategoryToggleSoundController.h"
#include "game/shell/UISoundSliderController.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace gridhold;

namespace {

class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest()
    {
        // The store is opened first, so it is in place by the time the manager is created at the
        // end of this constructor.
        OpenPreferences(engine);
        for (const char* name : {"LevelsMenu", "Level_01_Alliance", "Level_02_Alliance", "Level_01_Empire", "Gameplay"}) {
            engine.GetScenes().RegisterBuilder(name, [](engine::Scene&) {});
        }
        device.SetClipLength("shot", 0.3f);
        // The boot creates the manager before any scene loads.
        SoundManager::Instance(engine);
    }

    // The store in the data folder, as the window opens it at start-up.
    void OpenPreferences(engine::Engine& run) const
    {
        // Every engine given to this function opens the same file, so a second engine can read
        // what the first one saved.
        run.SetPreferences(std::make_unique<engine::PreferenceStore>(dataFolder.Path() / engine::PreferenceStore::FileName));
    }
    SoundManager& Sounds() { return SoundManager::Instance(engine); }
    float MusicVolume() { return Sounds().GetMusicSource().GetVolume(); }
    const engine::AudioClip* Clip(const char* name) { return device.LoadClip(name); }
    void Load(const char* scene, engine::LoadSceneMode mode = engine::LoadSceneMode::Single)
    {
        engine.GetScenes().LoadScene(scene, mode);
        // One second covers a complete change of track, 0.4 s out and 0.4 s in, so the music has
        // settled when Load returns.
        platform.RunSeconds(engine, 1.0);
    }

    test::TemporaryDataFolder dataFolder;
    engine::Engine engine;
    // The cast relies on a new engine starting with the silent device. The engine must stay
    // declared above this line, because the reference is taken from it during construction.
    engine::SilentAudioDevice& device = static_cast<engine::SilentAudioDevice&>(engine.GetAudio());
    engine::HeadlessPlatform platform {0.02};
};

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

TEST_F(SoundManagerTest, FirstStartReadsDefaultVolumesAndFadesTheMusicInFromSilence)
{
    EXPECT_FLOAT_EQ(Sounds().GetSfxVolume(), 0.8f);
    EXPECT_FLOAT_EQ(Sounds().GetMusicVolume(), 0.8f);
    // The setting is 0.8, but the source itself starts at zero so that the first track can fade
    // in.
    EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
    engine.GetScenes().LoadScene("LevelsMenu");
    ASSERT_NE(Sounds().GetCurrentMusic(), nullptr);
    EXPECT_TRUE(Contains(SoundSettings {}.MenuMusic, Sounds().GetCurrentMusic()->GetName()));
    // At 0.02 s a frame, 19 frames make 0.38 s, just short of the 0.4 s fade. The twentieth frame
    // completes it.
    platform.RunFrames(engine, 19);
    EXPECT_LT(MusicVolume(), 0.8f);
    platform.RunFrames(engine, 1);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.8f) << "0.4 s after the start";
}

TEST_F(SoundManagerTest, VolumesAtBothEndsAreStoredAndOutOfRangeValuesIgnored)
{
    struct Case {
        float Value;
        float Stored;
    };
    for (const SoundType type : {SoundType::Sfx, SoundType::Music}) {
        // The order of the cases counts. Both out-of-range values follow 1.0 and must leave it
        // stored, so -0.1 is ignored and not clamped, which would store 0.
        for (const Case& setting : {Case {0.0f, 0.0f}, Case {1.0f, 1.0f}, Case {-0.1f, 1.0f}, Case {1.1f, 1.0f}, Case {0.5f, 0.5f}}) {
            Sounds().ChangeVolume(type, setting.Value);
            const char* key = type == SoundType::Music ? SoundManager::MusicVolumeKey : SoundManager::SfxVolumeKey;
            // The fallback of -1 lies outside the valid range, so a key that was never written
            // cannot pass for a stored volume.
            EXPECT_FLOAT_EQ(engine.GetPreferences().GetFloat(key, -1.0f), setting.Stored) << setting.Value;
        }
    }
    // Both loops end on 0.5, and the sources must have taken it over as well as the preferences.
    // Effects reach the first two sources, music the third.
    EXPECT_FLOAT_EQ(Sounds().GetGuiSource().GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(Sounds().GetConsistentSource().GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(Sounds().GetMusicSource().GetVolume(), 0.5f);
}

TEST_F(SoundManagerTest, VolumesPersistAcrossRuns)
{
    Sounds().SetMusicVolume(0.25f);
    // The next engine reads the file and shares no memory with this one, so the volume has to be
    // written out first.
    engine.GetPreferences().Save();
    engine::Engine nextRun;
    OpenPreferences(nextRun);
    EXPECT_FLOAT_EQ(SoundManager::Instance(nextRun).GetMusicVolume(), 0.25f);
}

TEST_F(SoundManagerTest, APlayingLevelTrackIsKeptWhenTheNextLevelSharesTheList)
{
    Load("Level_01_Alliance");
    const engine::AudioClip* track = Sounds().GetCurrentMusic();
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(Contains(SoundSettings {}.AllianceLevelsMusic, track->GetName()));
    Load("Level_02_Alliance");
    // Comparing the pointers shows that the same clip is still current. The play count below adds
    // that it was not started a second time.
    EXPECT_EQ(Sounds().GetCurrentMusic(), track);
    EXPECT_EQ(device.CountPlays(track->GetName()), 1) << "not restarted";

    // The Empire level has a list of its own, so here the track does have to change.
    Load("Level_01_Empire");
    EXPECT_TRUE(Contains(SoundSettings {}.EmpireLevelsMusic, Sounds().GetCurrentMusic()->GetName()));
}

TEST_F(SoundManagerTest, TheAdditiveGameplaySceneKeepsTheMusic)
{
    Load("Level_01_Alliance");
    const engine::AudioClip* track = Sounds().GetCurrentMusic();
    Load("Gameplay", engine::LoadSceneMode::Additive);
    EXPECT_EQ(Sounds().GetCurrentMusic(), track);
    // The volume is read after a further second and must be the full setting, so the additive load
    // left no fade unfinished.
    EXPECT_FLOAT_EQ(MusicVolume(), 0.8f);
}

TEST_F(SoundManagerTest, AChangeOfTrackFadesOutAndInAndHoldsWhilePaused)
{
    Sounds().PlayMusic(Clip("first"));
    platform.RunSeconds(engine, 1.0);
    Sounds().PlayMusic(Clip("second"));
    // Halfway through the 0.4 s fade-out the volume is 0.8 * (1 - 0.2 / 0.4) = 0.4, and the old
    // track is still the current one.
    platform.RunSeconds(engine, 0.2);
    EXPECT_EQ(Sounds().GetCurrentMusic()->GetName(), "first") << "still fading out";
    EXPECT_NEAR(MusicVolume(), 0.4f, 1e-4f);
    engine.GetTime().SetTimeScale(0.0f);
    // A second passes at time scale zero and the volume must not move: the fade follows game time.
    platform.RunSeconds(engine, 1.0);
    EXPECT_NEAR(MusicVolume(), 0.4f, 1e-4f);
    engine.GetTime().SetTimeScale(1.0f);
    // The remaining 0.2 s bring the first track to silence, and only then does the second become
    // current. It needs another 0.4 s to reach 0.8.
    platform.RunSeconds(engine, 0.2);
    EXPECT_EQ(Sounds().GetCurrentMusic()->GetName(), "second");
    platform.RunSeconds(engine, 0.4);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.8f);

    // No time runs between this call and the checks, so a null clip has to stop the music at once,
    // without a fade.
    Sounds().PlayMusic(nullptr);
    EXPECT_EQ(Sounds().GetCurrentMusic(), nullptr);
    EXPECT_FALSE(Sounds().GetMusicSource().IsPlaying());
}

TEST_F(SoundManagerTest, OneShotsOverlapButConsistentPlaysAreDroppedWhileOnePlays)
{
    Sounds().PlaySFX(Clip("shot"));
    Sounds().PlaySFX(Clip("shot"));
    EXPECT_EQ(device.CountPlays("shot"), 2);

    Sounds().PlaySFXConsistently(Clip("tesla"));
    // This play is dropped, not queued. If it were kept for later, the count for "laser" would be
    // 2 at the end instead of 1.
    Sounds().PlaySFXConsistently(Clip("laser"));
    EXPECT_EQ(device.CountPlays("tesla"), 1);
    EXPECT_EQ(device.CountPlays("laser"), 0);
    platform.RunSeconds(engine, 1.0);
    Sounds().PlaySFXConsistently(Clip("laser"));
    EXPECT_EQ(device.CountPlays("laser"), 1);

    // A null clip is accepted, and the button click after it must still be heard.
    Sounds().PlaySFX(nullptr);
    Sounds().PlayButtonClick();
    EXPECT_EQ(device.CountPlays(SoundSettings {}.ButtonClickSound), 1);
}

TEST_F(SoundManagerTest, CustomSourcesAreNamedChildrenThatFollowTheEffectsVolume)
{
    engine::AudioSource& source = Sounds().CreateCustomSource("helicopter");
    // Asking again for a known name returns the existing source and creates no second child.
    EXPECT_EQ(&Sounds().CreateCustomSource("helicopter"), &source);
    EXPECT_EQ(source.GetSceneObject().GetName(), "AudioSource_helicopter");
    EXPECT_FLOAT_EQ(source.GetVolume(), 0.8f);
    Sounds().SetSfxVolume(0.3f);
    // Nothing sets this source directly; the manager passes each change of the effects volume on
    // to it.
    EXPECT_FLOAT_EQ(source.GetVolume(), 0.3f);
    const int voices = device.GetSourceCount();
    Sounds().RemoveCustomSource("helicopter");
    // An unknown name is ignored, so the two removals together may take away only one source.
    Sounds().RemoveCustomSource("unknown");
    // The number of sources is read after a tick, so the removed one may stay until the engine has
    // run once.
    engine.Tick(0.02);
    EXPECT_EQ(device.GetSourceCount(), voices - 1);
}

namespace {

struct FakeSlider : ISlider {
    // Starts outside the volume range, so a later 0.6 can only have come from the controller.
    float Value = -1.0f;
    // Tests raise this event to stand for the user moving the slider.
    engine::Event<float> Changed;
    void SetValue(float value) override { Value = value; }
    engine::Event<float>& ValueChanged() override { return Changed; }
};

// Holds no state of its own. Whether the toggle was already on has to be remembered by the
// controller under test.
struct FakeToggle : IToggle {
    engine::Event<bool> Changed;
    engine::Event<bool>& ValueChanged() override { return Changed; }
};

} // namespace

TEST_F(SoundManagerTest, SlidersShowAndSetTheirVolumeAndTogglesClickWhenSwitchedOn)
{
    // Set before the controller exists, so the slider has to pick up the current volume when it
    // starts.
    Sounds().SetMusicVolume(0.6f);
    FakeSlider musicSlider;
    FakeToggle toggle;
    engine::Scene& menu = *engine.GetScenes().LoadScene("LevelsMenu");
    engine::SceneObject& settings = menu.CreateObject("Settings");
    settings.AddComponent<UISoundSliderController>(musicSlider, SoundType::Music);
    settings.AddComponent<UICategoryToggleSoundController>(toggle);
    engine.Tick(0.02);
    EXPECT_FLOAT_EQ(musicSlider.Value, 0.6f);
    // Only the music volume may follow this slider; the effects stay at their default of 0.8.
    musicSlider.Changed.Raise(0.1f);
    EXPECT_FLOAT_EQ(Sounds().GetMusicVolume(), 0.1f);
    EXPECT_FLOAT_EQ(Sounds().GetSfxVolume(), 0.8f);

    const std::string& click = SoundSettings {}.ButtonClickSound;
    // Of the four events, the first and the last switch the toggle on and click. The repeated true
    // changes nothing and false is silent, which leaves 2 clicks.
    toggle.Changed.Raise(true);
    toggle.Changed.Raise(true);
    toggle.Changed.Raise(false);
    toggle.Changed.Raise(true);
    EXPECT_EQ(device.CountPlays(click), 2);
}

TEST(SoundManagerCreation, WorksAtOnceEvenWhileThePersistentSceneIsBeingBuilt)
{
    test::TemporaryDataFolder dataFolder;
    engine::Engine engine;
    {
        // While this scope is open the persistent scene counts as under construction. The manager
        // must be usable straight away, so a volume is set before the scope closes.
        engine::Scene::ConstructionScope building(engine.GetScenes().GetPersistentScene());
        SoundManager& sounds = SoundManager::Instance(engine);
        EXPECT_EQ(&SoundManager::Instance(engine), &sounds);
        sounds.SetSfxVolume(0.5f);
    }
    SoundManager::Instance(engine).PlayButtonClick();
    auto& device = static_cast<engine::SilentAudioDevice&>(engine.GetAudio());
    EXPECT_EQ(device.CountPlays(SoundSettings {}.ButtonClickSound), 1);
    // Leaving the scope must not set the manager up again, as that would create its sources a
    // second time and raise the count above three.
    EXPECT_EQ(device.GetSourceCount(), 3) << "set up once";
}
