// The one place the game names its sounds: one operation per spoken prompt or effect,
// each playing its fixed file once, plus background music that always ends up playing.
// A missing file is the audio engine's concern and gives silence.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Containers.h"

class SoundManager : public engine::Ref {
public:
    static SoundManager* sharedSoundManager();
    virtual bool init() { return true; }

    // Effects: each plays its file once, not looping, and returns the audio engine's
    // effect id (0 when it could not play). Effects overlap and play whatever the music.
    unsigned playButtonClick();
    unsigned playCameraShutterSound();
    unsigned play_mainTitle();
    unsigned playAllItemClicksSound();
    unsigned playNxtClick();
    unsigned playBackClick();
    unsigned play_grinderCake();
    unsigned play_grinderStraberry();
    unsigned play_waterPouring();
    unsigned play_noodle_gasFire();
    unsigned play_oven_start();
    unsigned play_salt();
    unsigned play_celebration();
    unsigned cake_add_butter();
    unsigned cake_add_eggs();
    unsigned cake_add_flour();
    unsigned cake_add_honey();
    unsigned cake_add_milk();
    unsigned cake_lets_make_cake();
    unsigned juice_add_ice();
    unsigned juice_add_straberry();
    unsigned juice_add_water();
    unsigned juice_lets_make_juice();
    unsigned juice_select_favorite_glass();
    unsigned noodle_add_noodles();
    unsigned noodle_add_pepper();
    unsigned noodle_add_salad();
    unsigned noodle_add_salt();
    unsigned noodle_add_lets_makeNoodles();
    unsigned noodle_select_ball();
    unsigned play_spoonMixture();
    unsigned play_swap();
    unsigned select_cupboard();
    unsigned select_frames();
    unsigned select_kitchens_deco();
    unsigned select_ovens();
    unsigned select_utencils();
    unsigned select_wall();
    unsigned select_windows();
    unsigned select_dish();
    unsigned kitchen_pick_button();
    unsigned cake_put_in_oven();
    unsigned cake_decorate();

    // The answers to a touch: the short sound of a touch a step wanted, and the gentle one
    // of a touch it did not want.
    unsigned playTouch();
    unsigned playSoftNo();
    // A short praise for a finished step, one of a few lines and never the one before;
    // the bigger praise at the end of a dish.
    unsigned playStepPraise();
    unsigned playDishPraise();

    // Plays the effect file at `path` (resource-relative); a null path plays nothing.
    unsigned playRandomeAmazingSounds(engine::String* path);
    // Starts `path` as the looping background music and leaves the music playing, even
    // when it had been paused by the player's sound button.
    void playBackgroundMusic(const std::string& path);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();

protected:
    ~SoundManager() override = default;

private:
    static unsigned playOnce(const char* path);

    // The praise lines are chosen by a generator of their own, so the game's random
    // choices (seeded for replays) come out as they always did.
    std::uint32_t praiseState_ = 1;
    int lastPraise_ = -1;
};
