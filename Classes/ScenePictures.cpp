// One table: each screen and the pictures of the screens a child goes on to from it. Only
// the ways forward are listed (and the kitchen's back to the main menu): back, home,
// replay and the more-games pages still decode in the frame that builds them, since
// every picture decoded ahead is memory held until the child chooses. A screen's
// pictures live in its folder of Images/, so a folder is named where the whole of it
// is shown.
#include "ScenePictures.h"

#include <typeindex>
#include <unordered_map>

#include "BakingScene.h"
#include "CakeDecoration.h"
#include "CakeMaker.h"
#include "DecorationScene.h"
#include "EndGameScene.h"
#include "GamesSelection.h"
#include "JuiceMaking.h"
#include "JuicePouringScene.h"
#include "LoadingScene.h"
#include "MainMenuScene.h"
#include "NoodleMakerScene.h"
#include "NoodlesBowlScene.h"
#include "PlayGameScene.h"

namespace {

// The screens' folders and the pictures of screens that show only part of a folder.
const std::vector<std::string> kPlayGamePictures = {
    "Icon-144.png", "CrossPromoX/cpx_scene_play_button.png",
    "CrossPromoX/cpx_scene_pelko_landscape.png", "CrossPromoX/cpx_scene_kokomalu_landscape.png"};
const std::vector<std::string> kMainMenuPictures = {"0_MainMenu",
                                                    "PelkoParentalControls/ppx_showBtn.png"};
const std::vector<std::string> kDecorationPictures = {"1_DecorationScene",
                                                      "Grid/Buttons",
                                                      "Grid/Cupboards/cupboard_default.png",
                                                      "Grid/Frame/frame_default.png",
                                                      "Grid/Oven/oven_default.png",
                                                      "Grid/Wallpapers/wallpaper_default.png",
                                                      "Grid/Windows/window_default.png"};
constexpr const char* kGamesSelectionFolder = "2_GameSelection";
constexpr const char* kCakeMakingFolder = "3_CakeMakingScene";
constexpr const char* kBakingFolder = "4_BakingScene";
constexpr const char* kCakeDecorationFolder = "5_CakeDecoration";
constexpr const char* kJuiceMakingFolder = "6_JuiceMaking";
constexpr const char* kJuicePouringFolder = "7_JuicePouringScene";
constexpr const char* kNoodleMakerFolder = "8_NoodelMakerScene";
constexpr const char* kNoodlesBowlFolder = "9_NoodlesBowlScene";
constexpr const char* kEndGameFolder = "10_EndGameScene";

std::vector<std::string> joined(std::vector<std::string> first,
                                const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The end scene shows the dish in the kitchen the child decorated.
std::vector<std::string> endGamePictures() {
    return joined({kEndGameFolder}, EndGameScene::kitchenPictures());
}

}  // namespace

std::vector<std::string> picturesOfNextScreens(const BaseScene& screen) {
    using Pictures = std::vector<std::string> (*)();
    static const std::unordered_map<std::type_index, Pictures> kNext = {
        {typeid(LoadingScene), [] { return kPlayGamePictures; }},
        {typeid(PlayGameScene), [] { return kMainMenuPictures; }},
        {typeid(MainMenuScene), [] { return kDecorationPictures; }},
        {typeid(DecorationScene),
         [] { return joined({kGamesSelectionFolder}, kMainMenuPictures); }},
        {typeid(GamesSelection),
         [] {
             return std::vector<std::string>{kCakeMakingFolder, kJuiceMakingFolder,
                                             kNoodleMakerFolder};
         }},
        {typeid(CakeMaker), [] { return std::vector<std::string>{kBakingFolder}; }},
        {typeid(BakingScene), [] { return std::vector<std::string>{kCakeDecorationFolder}; }},
        {typeid(CakeDecoration), endGamePictures},
        {typeid(JuiceMaking), [] { return std::vector<std::string>{kJuicePouringFolder}; }},
        {typeid(JuicePouringScene), endGamePictures},
        {typeid(NoodleMakerScene), [] { return std::vector<std::string>{kNoodlesBowlFolder}; }},
        {typeid(NoodlesBowlScene), endGamePictures},
        {typeid(EndGameScene), [] { return std::vector<std::string>{kGamesSelectionFolder}; }},
    };
    auto found = kNext.find(typeid(screen));
    return found == kNext.end() ? std::vector<std::string>{} : found->second();
}
