// The photo album: the photos this game saved, read from the host's gallery, newest first,
// six to a page. A tap shows one big; a swipe turns to the next or previous page, or photo
// when one is shown big; back (the button or the device key) closes the big photo, then
// returns to the main menu. An empty album shows a friendly picture instead.
#pragma once

#include <string>
#include <vector>

#include "screens/BaseScene.h"

class AlbumScene : public BaseScene {
public:
    static AlbumScene* create();
    static engine::Scene* scene();
    bool init() override;
    void onExit() override;

    void touchesEnded(const engine::TouchSet& touches) override;
    void keyBackClicked() override;
    void prevBtnPressed() override;

    // The photo paths as the host listed them, newest first.
    const std::vector<std::string>& photos() const { return photos_; }
    // The first photo of the page on show (a multiple of the page size).
    std::size_t firstShown() const { return firstShown_; }
    // The photo shown big, or -1 for none.
    int bigPhoto() const { return bigPhoto_; }
    // The page's thumbnails, in photo order; tests tap them.
    const std::vector<engine::Node*>& thumbnails() const { return thumbnails_; }
    // The picture an empty album shows, or null.
    engine::Node* emptyPicture() const { return emptyPicture_; }

    void showPage(std::size_t firstPhoto);
    void showBig(int photo);
    void closeBig();

protected:
    ~AlbumScene() override = default;

private:
    void addThumbnail(std::size_t photo, std::size_t slot);
    // One dot a page, the shown one in plum, when there is more than one page.
    void addPageDots();
    void swipe(int direction);  // +1: on to older photos, -1: back to newer ones
    engine::Node* photoCard(const std::string& path, float boxWidth, float boxHeight,
                            float borderPoints);

    std::vector<std::string> photos_;
    std::size_t firstShown_ = 0;
    int bigPhoto_ = -1;
    engine::Node* page_ = nullptr;          // weak: our background's child
    engine::Node* bigView_ = nullptr;       // weak: our background's child while a photo is big
    engine::Node* emptyPicture_ = nullptr;  // weak: our background's child
    std::vector<engine::Node*> thumbnails_;
};
