// The base layer of every screen: a centred background whose size is the coordinate frame,
// the chrome (camera and a menu button that slides out home, sound and replay), the next and
// back buttons, the device back-key rule and the photo flow that saves a screenshot.
#pragma once

#include <string>

#include "engine/action/Action.h"
#include "engine/base/Containers.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "screens/IdleHint.h"
#include "screens/TouchTarget.h"

class SoundManager;

class BaseScene : public engine::Layer {
public:
    static BaseScene* create();
    // A new layer of this type wrapped in an engine scene.
    static engine::Scene* scene();

    // Shows the icon banner on screens built after this one and takes the device keys.
    bool init() override;
    // On screen on its own: starts decoding the pictures of the screens that may follow.
    void onEnterTransitionDidFinish() override;

    // The full-screen background, centred; its size becomes backgroundSize.
    void setBackground(engine::String* imagePath);
    void setBackground(const std::string& imagePath);
    // Camera button and the slide-out menu of home, sound and replay.
    void addBaseButtons();
    // Next (visible only when showNext) and back buttons.
    void setNavButtons(bool showNext);

    // End-of-move call-backs of the closing slide-out.
    void hideHomeButton();
    void hideSoundButton();
    void hideRefreshButton();

    // Runs when the white flash has faded: the analytics event and the gallery save.
    virtual void onPhotoTaken();

    // Back on a screen with a back button acts as that button; elsewhere it quits.
    void keyBackClicked() override;
    void keyMenuClicked() override;
    virtual void nextBtnPressed();
    virtual void prevBtnPressed();
    virtual void onMenuButtonClicked();
    virtual void onHomeButtonClicked();
    virtual void onRefreshButtonClicked();
    virtual void onCameraButtonClicked();
    virtual void onSoundButtonClicked();
    // A tap on a part that takes no tap now (a picker still dropping in): the soft answer,
    // within its once-a-second limit, choosing nothing.
    void answerStrayTap();

    // A step's praise lasts this long; the next step's prompt waits it out.
    static constexpr double kPraiseSeconds = 0.9;
    // Every touch of the screen that no button took is answered: a correct one by the
    // touch sound (noteCorrectTouch, takeStep), any other tap by the soft answer.
    static constexpr double kSoftAnswerGapSeconds = 1.0;  // at most one soft answer a second
    static constexpr double kCueAfterSoftSeconds = 0.35;  // the wanted item's cue follows it
    // A cue keeps quiet about a prompt spoken less than this ago (or held to be spoken).
    static constexpr double kPromptRepeatGapSeconds = 1.0;

    // What this screen waits for a child to touch. By default the next button when it is
    // shown and enabled, otherwise nothing; screens with their own steps override it.
    virtual TouchTarget waitingFor() const;

    // The sprite's content rectangle around its position, in its parent's space: scale,
    // rotation and anchor ignored, so a pulse never changes a drop or grab area.
    engine::Rect getRectForSprite(const engine::Sprite* sprite) const;

    // Nodes are weak: their parents own them.
    engine::Size backgroundSize;                // points; every position is a fraction of it
    engine::MenuItem* nextButton = nullptr;     // null until setNavButtons
    engine::MenuItem* backButton = nullptr;     // null until setNavButtons; decides the back key
    engine::Sprite* background = nullptr;       // parent of the chrome, navigation and frame
    engine::Sprite* photoFrame = nullptr;       // the latest photo frame on the end scene
    bool isMenuOpen = false;                    // home, sound and replay are slid out
    engine::MenuItem* homeButton = nullptr;     // slide-out
    engine::MenuItem* cameraButton = nullptr;   // takes a photo
    engine::MenuItem* refreshButton = nullptr;  // slide-out: back to the dish choice
    engine::MenuItem* soundButton = nullptr;    // slide-out; shows soundSprite
    engine::MenuItem* menuButton = nullptr;     // opens and closes the slide-out
    engine::Sprite* soundSprite = nullptr;      // its picture shows whether music plays
    engine::Sprite* pointingArrow = nullptr;    // the bobbing hint; null until showArrow

protected:
    ~BaseScene() override = default;
    // A new engine scene holding `layer` with the device keys enabled on it: how every
    // scene with a back button is wrapped. A layer that failed to build gives an empty scene.
    static engine::Scene* sceneWithKeypad(BaseScene* layer);
    // The point at these fractions of the background's size; the products are taken in
    // double precision, as the layouts were tuned.
    engine::Point onBackground(double xFraction, double yFraction) const;

    // --- The steps of the activity scenes ----------------------------------------------
    // An activity arms an item (it pulses, the arrow points at it, touch is on); a tap or
    // drag on it takes the step, whose script ends by arming the next one.
    static constexpr int kArrowZ = 200;                 // on the background, above every ingredient
    static constexpr float kArrowBobPoints = 20;        // how far the arrow bobs up from its place
    static constexpr float kPulseSeconds = 0.7f;        // each half of an armed item's pulse
    static constexpr double kMoveOnSeconds = 0.5;       // the slide to the next or earlier scene
    static constexpr float kHintPulseLowScale = 0.95f;  // of the rest scale: a hint's pulse on
                                                        // an item that does not pulse itself

    // Layer::init, the screen's analytics view and the device keys: how an activity starts.
    bool initActivity(const char* screenName);
    // From now on every tap no button takes gets the soft answer (activities, the kitchen,
    // the dish selection, the end scene).
    void answerEveryTouch();
    // Shows the bobbing arrow at these fractions of the background; made on first use.
    void showArrow(double xFraction, double yFraction);
    // Stops and hides the arrow (nothing before the first showArrow).
    void hideArrow();
    // Once the child drags freely the arrow has done its work: it turns transparent for the
    // rest of the visit, so a later showArrow places it unseen.
    void hideArrowForTheVisit();
    // Arms the item a step waits for: it pulses between lowScale and restScale (or
    // `pulsing` does, the dish it lies in) and it becomes activeItem.
    void armItem(engine::Node* item, float lowScale, float restScale = 1.0f,
                 engine::Node* pulsing = nullptr);
    // Takes the armed step: the touch sound plays, `pulsing` stops, the arrow hides, touch
    // goes off and `moving` runs the step's script, whose last call-back turns touch on and
    // arms the next step. The praise comes when the script is done (before the next
    // step's prompt, which waits for it).
    void takeStep(engine::Node* pulsing, engine::Node* moving, engine::FiniteTimeAction* script);
    // The armed step is done now, without a script of takeStep's kind (a drop, the last
    // stroke, a button): no item is armed and the step is praised.
    void endStep();
    // Particles of `description` on the background at `at`, sized in points, emitting for
    // `seconds`; null (and nothing shown) when the description does not load.
    engine::ParticleSystem* pourParticles(const char* description, engine::Point at, double seconds,
                                          int zOrder = 0);
    // The slide to the next scene (from the right) or back (from the left), with a click.
    void moveOnTo(engine::Scene* next);
    void moveBackTo(engine::Scene* earlier);

    // Weak: the item the armed step waits for (a child of the background), null between
    // steps; what an idle hint or waitingFor can point at.
    engine::Node* activeItem = nullptr;

    // Waits for `item` without pulsing it now: it becomes activeItem, and an idle hint
    // pulses it (or `pulsing`) between lowScale and restScale.
    void awaitItem(engine::Node* item, float lowScale, float restScale = 1.0f,
                   engine::Node* pulsing = nullptr);
    // Only the next button is left: an idle hint points at it and pulses it.
    void awaitNextButton();
    // A spoken prompt of the sound catalogue.
    using Prompt = unsigned (SoundManager::*)();
    // Plays the armed step's prompt and keeps it for the idle hints; rememberPrompt only
    // keeps it (for a prompt spoken before its step is armed).
    void speakPrompt(Prompt prompt);
    void rememberPrompt(Prompt prompt);
    // The child is doing the armed step (a grab, a stroke): its idle wait starts again and
    // the touch is answered (answerTouch).
    void noteCorrectTouch();
    // A touch the screen welcomes (a step's item, a topping picked up): the touch sound,
    // once a touch, and no soft answer when it lifts.
    void answerTouch();
    // A drop the screen does not keep (a topping beside the cake): the soft answer's sound,
    // within its once-a-second limit, without a wobble or the armed step's cue, which
    // would point away from what the child is doing.
    void answerMissedDrop();
    // A button that was the armed step (a glass, a bowl, the machine) was pressed: the
    // touch sound. Buttons take their touches before the answers hear them.
    void answerButtonStep();
    // A button pressed out of turn (before its step, or while a step's animation plays):
    // the soft answer, with a wobble of the button, as a tap elsewhere would get.
    void answerButtonSoftly(engine::Node* button);
    // What the armed step waits for: a tap in activeItem's box, or the next button; None
    // between steps and while the scene is not the one shown (a transition runs).
    TouchTarget armedTarget() const;

private:
    // What an idle hint repeats for the armed step.
    struct StepCue {
        engine::Node* pulsing = nullptr;  // weak; pulses as a hint
        float lowScale = 1.0f;
        float restScale = 1.0f;
        Prompt prompt = nullptr;       // spoken again, if the step has one
        bool hasArrowPlace = false;    // the step showed the arrow at arrowPlace
        engine::Point arrowPlace;      // in the background's space
        bool hintPulsed = false;       // a hint started the pulse, so the step's end stops it
        bool hintPlacedArrow = false;  // a hint put the arrow above the item
    };
    // Every frame of an activity: counts the armed step's wait and repeats its cue.
    void tickIdleHint(float deltaSeconds);
    void repeatCue();
    // Ends what the hints added to the cue of the step that was armed before.
    void endCue();
    void showArrowAt(engine::Point at);
    // Whether this layer's scene is the one the director shows (no transition running).
    bool isShownScene() const;

    // --- Touch answers and praise (TouchAnswerLayer reports each finger) ---
    void onTouchLanded();
    void onTouchLifted(engine::Point windowPoint, bool wasTap);
    // Whether a soft answer may come now (the scene is shown, the last was a second ago);
    // true takes the turn.
    bool takeSoftAnswerTurn();
    // The gentle sound, a wobble of `item` (if any), then the cue of the armed step.
    void answerSoftly(engine::Node* item);
    void cueAfterSoftAnswer(float);
    // The topmost picture on the background under the point, or null (the empty scene).
    engine::Node* touchedItem(engine::Point windowPoint) const;
    void wobble(engine::Node* item);
    // Stops waiting for the armed step; takeStep and endStep differ in when they praise.
    void closeStep();
    void praiseStep();
    void praiseIfDue();
    void speakHeldPrompt(float);
    // Speaks a prompt and notes when, so a cue never says it again straight after.
    void say(Prompt prompt);

    StepCue cue_;
    IdleHint idleHint_;
    bool touchAnswered_ = false;           // the touch down now was one a step wanted
    bool touchSounded_ = false;            // and its touch sound has played
    double lastSoftAnswerSeconds_ = -1e9;  // director time of the last soft answer
    bool praiseDue_ = false;               // a step was taken and not praised yet
    unsigned long long praiseFrame_ = 0;   // the frame the last praise started in
    Prompt heldPrompt_ = nullptr;          // a prompt waiting for the praise to end
    double lastPromptSeconds_ = -1e9;      // director time of the last prompt spoken

    // The stand-in for a navigation operation a scene forgot to override.
    static void reportMissingOverride(const char* operation, int line);
};
