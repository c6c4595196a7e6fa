// The sound catalogue through the audio engine's recorder: every named operation plays
// its own file once, the random kitchen sounds play the catalogue's paths, and starting
// a track ends with a resume, so the music plays even after the player paused it.
#include <gtest/gtest.h>

#include <set>

#include <string>
#include <vector>

#include "catalogue/DataProvider.h"
#include "catalogue/Sound.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileSystem.h"
#include "sound/SoundManager.h"

namespace {

using engine::AudioEvent;

// Calls the sound manager's operations and checks the events that the audio engine's recording
// backend keeps. Manager, engine and file system are shared objects, so setup empties the event
// log, and the tests empty it again before each step whose events they count. One table pairs the
// named operations with their paths and serves two tests: what is played, and whether the file is
// shipped. The other tests cover the praise lines, the catalogue's sounds, and how music and
// effects behave around a pause.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio().useRecordingBackend();
        audio().clearRecordedEvents();
    }
    void TearDown() override { engine::AutoreleasePool::current().drain(); }

    static engine::AudioEngine& audio() { return engine::AudioEngine::shared(); }
    static SoundManager& sounds() { return *SoundManager::sharedSoundManager(); }
};

// Ties an operation to the one path it must play. The name is repeated as text because a pointer
// to member does not print as a readable name in a failure message.
struct EffectCase {
    const char* operation;
    // Fits just the operations without arguments; those that take a path, such as
    // playBackgroundMusic, need tests of their own. The returned number is not checked.
    unsigned (SoundManager::*play)();
    const char* path;
};

// A new operation with a fixed file needs a row here to be covered by both table tests. Paths are
// spelled as the files are, which can differ from the operation: noodle_add_salad plays
// add_sallet.wav and cake_decorate plays decorate_cake.wav.
const EffectCase kEffects[] = {
    {"playButtonClick", &SoundManager::playButtonClick, "Sounds/btn_click.wav"},
    {"playCameraShutterSound", &SoundManager::playCameraShutterSound, "Sounds/camera_shutter.wav"},
    {"play_mainTitle", &SoundManager::play_mainTitle, "Sounds/main_title.wav"},
    {"playAllItemClicksSound", &SoundManager::playAllItemClicksSound, "Sounds/all_item_click.wav"},
    {"playNxtClick", &SoundManager::playNxtClick, "Sounds/next_click.wav"},
    {"playBackClick", &SoundManager::playBackClick, "Sounds/back_click.wav"},
    {"play_grinderCake", &SoundManager::play_grinderCake, "Sounds/cake_grinder.wav"},
    {"play_grinderStraberry", &SoundManager::play_grinderStraberry, "Sounds/grinder_straberry.wav"},
    {"play_waterPouring", &SoundManager::play_waterPouring, "Sounds/water_pouring.wav"},
    {"play_noodle_gasFire", &SoundManager::play_noodle_gasFire, "Sounds/gas_fire.wav"},
    {"play_oven_start", &SoundManager::play_oven_start, "Sounds/oven_start.wav"},
    {"play_salt", &SoundManager::play_salt, "Sounds/salt.wav"},
    {"play_celebration", &SoundManager::play_celebration, "Sounds/celebration.wav"},
    {"cake_add_butter", &SoundManager::cake_add_butter, "Sounds/cake/add_butter.wav"},
    {"cake_add_eggs", &SoundManager::cake_add_eggs, "Sounds/cake/add_eggs.wav"},
    {"cake_add_flour", &SoundManager::cake_add_flour, "Sounds/cake/add_flour.wav"},
    {"cake_add_honey", &SoundManager::cake_add_honey, "Sounds/cake/add_honey.wav"},
    {"cake_add_milk", &SoundManager::cake_add_milk, "Sounds/cake/add_milk.wav"},
    {"cake_lets_make_cake", &SoundManager::cake_lets_make_cake, "Sounds/cake/lets_make_cake.wav"},
    {"juice_add_ice", &SoundManager::juice_add_ice, "Sounds/juice/add_ice.wav"},
    {"juice_add_straberry", &SoundManager::juice_add_straberry, "Sounds/juice/add_straberry.wav"},
    {"juice_add_water", &SoundManager::juice_add_water, "Sounds/juice/add_water.wav"},
    {"juice_lets_make_juice", &SoundManager::juice_lets_make_juice,
     "Sounds/juice/lets_make_juice.wav"},
    {"juice_select_favorite_glass", &SoundManager::juice_select_favorite_glass,
     "Sounds/juice/select_ur_fav_Glass.wav"},
    {"noodle_add_noodles", &SoundManager::noodle_add_noodles, "Sounds/noodles/add_noodles.wav"},
    {"noodle_add_pepper", &SoundManager::noodle_add_pepper, "Sounds/noodles/add_pepper.wav"},
    {"noodle_add_salad", &SoundManager::noodle_add_salad, "Sounds/noodles/add_sallet.wav"},
    {"noodle_add_salt", &SoundManager::noodle_add_salt, "Sounds/noodles/add_salt.wav"},
    {"noodle_add_lets_makeNoodles", &SoundManager::noodle_add_lets_makeNoodles,
     "Sounds/noodles/lets_make_noodles.wav"},
    {"noodle_select_ball", &SoundManager::noodle_select_ball,
     "Sounds/noodles/select_ur_fav_ball.wav"},
    {"play_spoonMixture", &SoundManager::play_spoonMixture, "Sounds/spoon_mixture.wav"},
    {"play_swap", &SoundManager::play_swap, "Sounds/swap.wav"},
    {"select_cupboard", &SoundManager::select_cupboard, "Sounds/select_ur_cabnet.wav"},
    {"select_frames", &SoundManager::select_frames, "Sounds/select_ur_frame.wav"},
    {"select_kitchens_deco", &SoundManager::select_kitchens_deco,
     "Sounds/select_decorate_ur_kitchen.wav"},
    {"select_ovens", &SoundManager::select_ovens, "Sounds/select_ur_oven.wav"},
    {"select_utencils", &SoundManager::select_utencils, "Sounds/select_any_untencils.wav"},
    {"select_wall", &SoundManager::select_wall, "Sounds/select_a_wall.wav"},
    {"select_windows", &SoundManager::select_windows, "Sounds/select_ur_window.wav"},
    {"select_dish", &SoundManager::select_dish, "Sounds/select_dish.wav"},
    {"kitchen_pick_button", &SoundManager::kitchen_pick_button, "Sounds/kitchen_pick_button.wav"},
    {"cake_put_in_oven", &SoundManager::cake_put_in_oven, "Sounds/cake/put_in_oven.wav"},
    {"cake_decorate", &SoundManager::cake_decorate, "Sounds/cake/decorate_cake.wav"},
    {"playTouch", &SoundManager::playTouch, "Sounds/touch.wav"},
    {"playSoftNo", &SoundManager::playSoftNo, "Sounds/soft_no.wav"},
    {"playDishPraise", &SoundManager::playDishPraise, "Sounds/praise/dish_done.wav"},
};

TEST_F(SoundManagerTest, EveryNamedOperationPlaysItsOwnFileOnceWithoutLooping) {
    for (const EffectCase& effect : kEffects) {
        SCOPED_TRACE(effect.operation);
        // Cleared for each row, so a count of 1 means this operation alone made one event, not
        // that the log has grown by one.
        audio().clearRecordedEvents();
        (sounds().*effect.play)();
        const std::vector<AudioEvent>& events = audio().recordedEvents();
        // An assert, since the lines below index the first event, which does not exist if nothing
        // was played.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].kind, AudioEvent::Kind::PlayEffect);
        EXPECT_EQ(events[0].path, effect.path);
        EXPECT_FALSE(events[0].loop);
    }
}

TEST_F(SoundManagerTest, EveryNamedSoundIsShippedWithTheGame) {
    engine::FileSystem& files = engine::FileSystem::shared();
    files.setResourceRoot(PLUMCREST_RESOURCE_DIR);
    for (const EffectCase& effect : kEffects) {
        // An empty full path means the lookup found no file. The check does not stop the loop, so
        // one run lists every missing sound.
        EXPECT_FALSE(files.fullPathForFilename(effect.path).empty())
            << effect.operation << " plays " << effect.path << ", which is not in Resources/";
    }
}

TEST_F(SoundManagerTest, StepPraiseVariesAndNeverRepeatsTheLineBefore) {
    // Set here as well, so the file lookup below does not depend on the test above having run
    // first.
    engine::FileSystem::shared().setResourceRoot(PLUMCREST_RESOURCE_DIR);
    // Duplicates collapse in the set, so its final size is the number of different lines heard.
    std::set<std::string> lines;
    // Starts empty, which no praise path equals, so the first round passes the repeat check.
    std::string previous;
    // Forty calls give 39 neighbouring pairs to compare and ample chances for at least four
    // different lines to turn up.
    for (int i = 0; i < 40; ++i) {
        audio().clearRecordedEvents();
        sounds().playStepPraise();
        ASSERT_EQ(audio().recordedEvents().size(), 1u);
        // Copied out of the event, because the next round clears the log while the path is still
        // needed for the comparison.
        const std::string path = audio().recordedEvents()[0].path;
        // Searching backwards from position 0 can match at the very start only, so a result of 0
        // means the path begins with the praise folder.
        EXPECT_EQ(path.rfind("Sounds/praise/", 0), 0u) << path;
        EXPECT_FALSE(engine::FileSystem::shared().fullPathForFilename(path).empty()) << path;
        EXPECT_NE(path, previous) << "praise " << i << " repeats the one before";
        previous = path;
        lines.insert(path);
    }
    // Two lines taking turns would pass every repeat check above, so variety needs this separate
    // count.
    EXPECT_GE(lines.size(), 4u) << "a few varied lines, not two taking turns";
}

TEST_F(SoundManagerTest, RandomKitchenSoundsPlayTheCataloguesPaths) {
    engine::Array* catalogue = DataProvider::getSoundsData();
    for (std::size_t index = 0; index < catalogue->count(); ++index) {
        audio().clearRecordedEvents();
        // Despite its name, getInGameImageName() supplies the text that decides which sound is
        // played.
        sounds().playRandomeAmazingSounds(catalogue->at<Sound>(index)->getInGameImageName());
        ASSERT_EQ(audio().recordedEvents().size(), 1u);
        // The catalogue counts from 0 and the files from 1, so index 0 must play
        // Sounds/sound_1.wav. Reordering the catalogue fails here even when all the files exist.
        EXPECT_EQ(audio().recordedEvents()[0].path,
                  "Sounds/sound_" + std::to_string(index + 1) + ".wav");
    }
    // The last catalogue sound is still in the log and would hide whether the null call played
    // anything.
    audio().clearRecordedEvents();
    // A null name must be ignored quietly: no event and no crash.
    sounds().playRandomeAmazingSounds(nullptr);
    EXPECT_TRUE(audio().recordedEvents().empty());
}

TEST_F(SoundManagerTest, ANewTrackPlaysLoopingEvenAfterThePlayerPausedTheMusic) {
    sounds().playBackgroundMusic("Sounds/bgm_main_menu.wav");
    sounds().pauseBackgroundMusic();  // the sound button
    // Drops the events of the first track and of the player's pause, leaving those of the switch
    // to be counted.
    audio().clearRecordedEvents();

    sounds().playBackgroundMusic("Sounds/bgm_glayplay.wav");

    // The resume comes last, so the new track is audible whatever the music was doing.
    const std::vector<AudioEvent>& events = audio().recordedEvents();
    ASSERT_EQ(events.size(), 3u);
    // This pause belongs to the switch itself; the one from the sound button was cleared above.
    EXPECT_EQ(events[0].kind, AudioEvent::Kind::PauseMusic);
    EXPECT_EQ(events[1].kind, AudioEvent::Kind::PlayMusic);
    EXPECT_EQ(events[1].path, "Sounds/bgm_glayplay.wav");
    // Music must loop, unlike the named effects, which are checked for the opposite.
    EXPECT_TRUE(events[1].loop);
    EXPECT_EQ(events[2].kind, AudioEvent::Kind::ResumeMusic);
}

TEST_F(SoundManagerTest, EffectsPlayAndOverlapWhileTheMusicIsPaused) {
    sounds().playBackgroundMusic("Sounds/bgm_main_menu.wav");
    sounds().pauseBackgroundMusic();
    // From here on the log holds just what the two effects cause, while the music stays paused.
    audio().clearRecordedEvents();

    sounds().playButtonClick();
    sounds().play_waterPouring();

    const std::vector<AudioEvent>& events = audio().recordedEvents();
    // Overlap shows in what is absent: stopping the first effect to start the second, or resuming
    // the music, would add a third event.
    ASSERT_EQ(events.size(), 2u) << "no effect may stop, pause or resume anything";
    EXPECT_EQ(events[0].path, "Sounds/btn_click.wav");
    EXPECT_EQ(events[1].path, "Sounds/water_pouring.wav");
}

}  // namespace
