// The cake decoration scene: the child pours chocolate over the baked cake from a bottle and
// drags fruits and candies from a tray onto it; the ones dropped on the cake and their places
// go into the player record for the end-of-game scene, and one dropped beside the cake goes
// back to its tray place. Next appears after the chocolate.
#pragma once

#include "engine/base/Containers.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "screens/BaseScene.h"

class CakeDecoration : public BaseScene {
public:
    static CakeDecoration* create();
    // Also takes the device keys.
    static engine::Scene* scene();
    bool init() override;

    void setContents();
    void addIngredients();
    // One second after set-up: touch on (it already is), nothing else.
    void StartupCallBack();
    // On screen on its own: the prompt is spoken.
    void onEnterTransitionDidFinish() override;

    // The bottle tap and the fruit and candy drags.
    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    // The chocolate step: the pour starts, the topping spreads, the bottle goes home.
    void startChocolateCliping();
    void clippingChocolated();
    void onChocolateActionEnd();

    void nextBtnPressed() override;
    void prevBtnPressed() override;
    // The bottle until the chocolate is poured, then the next button; nothing while it pours.
    TouchTarget waitingFor() const override;

    // Weak: the scene graph owns the nodes; the two arrays are the scene's own.
    engine::Sprite* chocolateBottle = nullptr;
    engine::Sprite* cake = nullptr;                     // a child of the table
    engine::Sprite* decorTray = nullptr;                // parent of the fruit and candy sprites
    engine::RefPtr<engine::Array> fruitSprites;         // one per fruitsData record, same order
    engine::RefPtr<engine::Array> candySprites;         // one per candiesData record, same order
    engine::ProgressTimer* chocolateTopping = nullptr;  // filled by the pour
    bool isChocolatePoured = false;
    bool isDraggingFruit = false;
    bool isDraggingCandy = false;
    int draggedFruitIndex = -1;  // -1: none
    int draggedCandyIndex = -1;  // -1: none

protected:
    ~CakeDecoration() override = default;

private:
    // The topmost sprite of `sprites` whose rectangle holds q, or -1.
    int topmostAt(engine::Array* sprites, engine::Point q) const;
    // The point in the tray's space at these fractions of its size.
    engine::Point onTray(engine::Point fractions) const;
    // Whether the topping's place is on the cake: over its picture, or resting on its top.
    bool isOnCake(const engine::Sprite* topping) const;
    // A dropped topping stays on the cake; off it, it leaves `placed` and glides back to its
    // tray place. True when it had to glide (not when it was only tapped on the tray).
    template <class Item>
    bool settleDrop(engine::Sprite* topping, Item* record, engine::Array* placed);
};
