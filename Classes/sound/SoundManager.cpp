// Sound operations over the engine's audio engine.
#include "sound/SoundManager.h"

#include <iterator>

#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"

// The function-local static runs the lambda on the first call only, and C++ makes that
// initialisation thread-safe. Later calls return the same manager.
SoundManager* SoundManager::sharedSoundManager() {
    // Kept by this one reference for the life of the process, never autoreleased.
    static SoundManager* const shared = [] {
        auto* manager = new SoundManager();
        manager->init();
        return manager;
    }();
    return shared;
}

// The one way to the audio engine for effects: the named methods below only choose a file. False
// means the sound does not loop. The number returned is the engine's own for this playback, passed
// on unchanged.
unsigned SoundManager::playOnce(const char* path) {
    return engine::AudioEngine::shared().playEffect(path, false);
}

unsigned SoundManager::playButtonClick() {
    return playOnce("Sounds/btn_click.wav");
}

unsigned SoundManager::playCameraShutterSound() {
    return playOnce("Sounds/camera_shutter.wav");
}

unsigned SoundManager::play_mainTitle() {
    return playOnce("Sounds/main_title.wav");
}

unsigned SoundManager::playAllItemClicksSound() {
    return playOnce("Sounds/all_item_click.wav");
}

unsigned SoundManager::playNxtClick() {
    return playOnce("Sounds/next_click.wav");
}

unsigned SoundManager::playBackClick() {
    return playOnce("Sounds/back_click.wav");
}

unsigned SoundManager::play_grinderCake() {
    return playOnce("Sounds/cake_grinder.wav");
}

unsigned SoundManager::play_grinderStraberry() {
    return playOnce("Sounds/grinder_straberry.wav");
}

unsigned SoundManager::play_waterPouring() {
    return playOnce("Sounds/water_pouring.wav");
}

unsigned SoundManager::play_noodle_gasFire() {
    return playOnce("Sounds/gas_fire.wav");
}

unsigned SoundManager::play_oven_start() {
    return playOnce("Sounds/oven_start.wav");
}

unsigned SoundManager::play_salt() {
    return playOnce("Sounds/salt.wav");
}

unsigned SoundManager::play_celebration() {
    return playOnce("Sounds/celebration.wav");
}

// The cake, juice and noodle lines sit in a folder for each dish, while sounds shared between
// screens lie directly in Sounds.
unsigned SoundManager::cake_add_butter() {
    return playOnce("Sounds/cake/add_butter.wav");
}

unsigned SoundManager::cake_add_eggs() {
    return playOnce("Sounds/cake/add_eggs.wav");
}

unsigned SoundManager::cake_add_flour() {
    return playOnce("Sounds/cake/add_flour.wav");
}

unsigned SoundManager::cake_add_honey() {
    return playOnce("Sounds/cake/add_honey.wav");
}

unsigned SoundManager::cake_add_milk() {
    return playOnce("Sounds/cake/add_milk.wav");
}

unsigned SoundManager::cake_lets_make_cake() {
    return playOnce("Sounds/cake/lets_make_cake.wav");
}

unsigned SoundManager::juice_add_ice() {
    return playOnce("Sounds/juice/add_ice.wav");
}

unsigned SoundManager::juice_add_straberry() {
    return playOnce("Sounds/juice/add_straberry.wav");
}

unsigned SoundManager::juice_add_water() {
    return playOnce("Sounds/juice/add_water.wav");
}

unsigned SoundManager::juice_lets_make_juice() {
    return playOnce("Sounds/juice/lets_make_juice.wav");
}

unsigned SoundManager::juice_select_favorite_glass() {
    return playOnce("Sounds/juice/select_ur_fav_Glass.wav");
}

unsigned SoundManager::noodle_add_noodles() {
    return playOnce("Sounds/noodles/add_noodles.wav");
}

unsigned SoundManager::noodle_add_pepper() {
    return playOnce("Sounds/noodles/add_pepper.wav");
}

// The file name is spelled differently from the method. The path has to match the file as it
// stands, here and in the other lines with unusual spellings.
unsigned SoundManager::noodle_add_salad() {
    return playOnce("Sounds/noodles/add_sallet.wav");
}

unsigned SoundManager::noodle_add_salt() {
    return playOnce("Sounds/noodles/add_salt.wav");
}

unsigned SoundManager::noodle_add_lets_makeNoodles() {
    return playOnce("Sounds/noodles/lets_make_noodles.wav");
}

unsigned SoundManager::noodle_select_ball() {
    return playOnce("Sounds/noodles/select_ur_fav_ball.wav");
}

unsigned SoundManager::play_spoonMixture() {
    return playOnce("Sounds/spoon_mixture.wav");
}

unsigned SoundManager::play_swap() {
    return playOnce("Sounds/swap.wav");
}

unsigned SoundManager::select_cupboard() {
    return playOnce("Sounds/select_ur_cabnet.wav");
}

unsigned SoundManager::select_frames() {
    return playOnce("Sounds/select_ur_frame.wav");
}

unsigned SoundManager::select_kitchens_deco() {
    return playOnce("Sounds/select_decorate_ur_kitchen.wav");
}

unsigned SoundManager::select_ovens() {
    return playOnce("Sounds/select_ur_oven.wav");
}

unsigned SoundManager::select_utencils() {
    return playOnce("Sounds/select_any_untencils.wav");
}

unsigned SoundManager::select_wall() {
    return playOnce("Sounds/select_a_wall.wav");
}

unsigned SoundManager::select_windows() {
    return playOnce("Sounds/select_ur_window.wav");
}

unsigned SoundManager::select_dish() {
    return playOnce("Sounds/select_dish.wav");
}

unsigned SoundManager::kitchen_pick_button() {
    return playOnce("Sounds/kitchen_pick_button.wav");
}

unsigned SoundManager::cake_put_in_oven() {
    return playOnce("Sounds/cake/put_in_oven.wav");
}

unsigned SoundManager::cake_decorate() {
    return playOnce("Sounds/cake/decorate_cake.wav");
}

unsigned SoundManager::playTouch() {
    return playOnce("Sounds/touch.wav");
}

unsigned SoundManager::playSoftNo() {
    return playOnce("Sounds/soft_no.wav");
}

// Picks one of the praise lines, each time a different one from the last. A negative lastPraise_
// means that none has been played, so the first pick is among all five and later ones among the
// other four.
unsigned SoundManager::playStepPraise() {
    static constexpr const char* kPraiseLines[] = {
        "Sounds/praise/well_done.wav", "Sounds/praise/great.wav", "Sounds/praise/yummy.wav",
        "Sounds/praise/good_job.wav", "Sounds/praise/nice.wav"};
    // A signed count keeps the comparison with lastPraise_ signed. The table needs at least two
    // lines: with one, the second call would take a remainder by zero.
    constexpr int kLineCount = static_cast<int>(std::size(kPraiseLines));
    // A small linear congruential step (Numerical Recipes' constants): varied enough for
    // five lines. One of the others than the last: never the same twice in a row.
    praiseState_ = praiseState_ * 1664525u + 1013904223u;
    // The shift drops the low 16 bits, which in a generator of this kind repeat after short cycles
    // and would make the order of the lines easy to notice.
    int line =
        static_cast<int>((praiseState_ >> 16) % (lastPraise_ < 0 ? kLineCount : kLineCount - 1));
    // Steps over the last line. With lastPraise_ 2 and a shifted state of 11, 11 % 4 gives 3,
    // which becomes 4 and plays nice.wav; picks 0 and 1 stay, 2 becomes 3. So the four picks map
    // to 0, 1, 3 and 4.
    if (lastPraise_ >= 0 && line >= lastPraise_) ++line;
    // Stores the table index after the step, not the raw pick, because the next call compares
    // against table positions.
    lastPraise_ = line;
    return playOnce(kPraiseLines[line]);
}

unsigned SoundManager::playDishPraise() {
    return playOnce("Sounds/praise/dish_done.wav");
}

// Nothing is picked at random here: the caller names the file. A null path is logged and gives 0
// without reaching the audio engine.
unsigned SoundManager::playRandomeAmazingSounds(engine::String* path) {
    if (!path) {
        engine::log("SoundManager: no sound path given");
        return 0;
    }
    return playOnce(path->c_str());
}

// Starts the track from the path as a loop, unlike the effects, which play once. The resume has to
// come last, since it acts on the track just started.
void SoundManager::playBackgroundMusic(const std::string& path) {
    // Pause, start, resume: the resume is what makes a new track audible even after the
    // player muted the music.
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    audio.pauseBackgroundMusic();
    audio.playBackgroundMusic(path, true);
    audio.resumeBackgroundMusic();
}

// Touches the music only; effects started through playOnce are not paused by this call.
void SoundManager::pauseBackgroundMusic() {
    engine::AudioEngine::shared().pauseBackgroundMusic();
}

// Also undone or repeated by playBackgroundMusic, which ends with the same resume, so a pause does
// not outlast the start of another track.
void SoundManager::resumeBackgroundMusic() {
    engine::AudioEngine::shared().resumeBackgroundMusic();
}
