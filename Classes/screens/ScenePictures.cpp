// One table: each screen and the pictures of the screens a child goes on to from it, and of
// what shows over it later (pictures taken by no scene are dropped when one comes in). The
// ways forward and the back buttons that leave a dish or the kitchen are listed; home,
// replay, the dishes' back buttons and the more-games pages are not, and still decode in
// the frame that builds them, since every picture decoded ahead is memory held until the
// child chooses. A screen's pictures live in its folder of Images/, so a folder is named
// where the whole of it is shown.
#include "screens/ScenePictures.h"

#include <typeindex>
#include <unordered_map>

#include "cooking/BakingScene.h"
#include "cooking/CakeDecoration.h"
#include "cooking/CakeMaker.h"
#include "cooking/JuiceMaking.h"
#include "cooking/JuicePouringScene.h"
#include "cooking/NoodleMakerScene.h"
#include "cooking/NoodlesBowlScene.h"
#include "kitchen/DecorationScene.h"
#include "promo/PlayGameScene.h"
#include "screens/EndGameScene.h"
#include "screens/GamesSelection.h"
#include "screens/LoadingScene.h"
#include "screens/MainMenuScene.h"

namespace {

// The screens' folders and the pictures of screens that show only part of a folder.
const std::vector<std::string> kPlayGamePictures = {
    "Icon-144.png", "CrossPromoX/cpx_scene_play_button.png",
    "CrossPromoX/cpx_scene_pelko_landscape.png", "CrossPromoX/cpx_scene_kokomalu_landscape.png"};
const std::vector<std::string> kMainMenuPictures = {"0_MainMenu",
                                                    "PelkoParentalControls/ppx_showBtn.png"};
constexpr const char* kDecorationBackground = "1_DecorationScene/bg_decoration.png";
const std::vector<std::string> kDecorationPictures = {kDecorationBackground,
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
// Shown over a screen after it came in: the privacy notice on the main menu, the
// catalogue behind the kitchen's category buttons, the frame round the end scene's photo.
constexpr const char* kPrivacyNoticeFolder = "PelkoParentalControls";
const std::vector<std::string> kCataloguePictures = {"Grid/grid_background.png", "Grid/cross.png",
                                                     "Grid/grid_item_box.png"};
constexpr const char* kPhotoFramePicture = "10_EndGameScene/frame.png";

std::vector<std::string> joined(std::vector<std::string> first,
                                const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The end scene shows the dish in the kitchen the child decorated.
std::vector<std::string> endGamePictures() {
    return joined({kEndGameFolder, kDecorationBackground}, EndGameScene::kitchenPictures());
}

}  // namespace

std::vector<std::string> picturesOfFirstScreens() {
    return joined(LoadingScene::pictures(), kMainMenuPictures);
}

std::vector<std::string> picturesOfNextScreens(const BaseScene& screen) {
    using Pictures = std::vector<std::string> (*)();
    static const std::unordered_map<std::type_index, Pictures> kNext = {
        {typeid(LoadingScene), [] { return kPlayGamePictures; }},
        {typeid(PlayGameScene), [] { return kMainMenuPictures; }},
        {typeid(MainMenuScene), [] { return joined(kDecorationPictures, {kPrivacyNoticeFolder}); }},
        {typeid(DecorationScene),
         [] {
             return joined(joined({kGamesSelectionFolder}, kMainMenuPictures), kCataloguePictures);
         }},
        // Back from the dish choice, the kitchen shows the pieces the child chose.
        {typeid(GamesSelection),
         [] {
             return joined(joined({kCakeMakingFolder, kJuiceMakingFolder, kNoodleMakerFolder},
                                  kDecorationPictures),
                           EndGameScene::kitchenPictures());
         }},
        {typeid(CakeMaker), [] { return std::vector<std::string>{kBakingFolder}; }},
        {typeid(BakingScene), [] { return std::vector<std::string>{kCakeDecorationFolder}; }},
        {typeid(CakeDecoration), endGamePictures},
        {typeid(JuiceMaking), [] { return std::vector<std::string>{kJuicePouringFolder}; }},
        {typeid(JuicePouringScene), endGamePictures},
        {typeid(NoodleMakerScene), [] { return std::vector<std::string>{kNoodlesBowlFolder}; }},
        {typeid(NoodlesBowlScene), endGamePictures},
        {typeid(EndGameScene),
         [] {
             return std::vector<std::string>{kGamesSelectionFolder, kPhotoFramePicture};
         }},
    };
    auto found = kNext.find(typeid(screen));
    return found == kNext.end() ? std::vector<std::string>{} : found->second();
}
