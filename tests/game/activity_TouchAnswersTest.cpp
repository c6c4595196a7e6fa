// Every touch of a cooking scene is answered: the touch its step wants by the touch sound in
// the frame the finger lands, any other tap by the soft answer (a gentle sound, then the
// cue of what is wanted) at most once a second, and a tap while a step's animation plays by
// the soft answer too, with nothing taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity_Fixture.h"
#include "cooking/BakingScene.h"
#include "cooking/CakeDecoration.h"
#include "cooking/CakeMaker.h"
#include "cooking/JuiceMaking.h"
#include "cooking/JuicePouringScene.h"
#include "cooking/NoodleMakerScene.h"
#include "cooking/NoodlesBowlScene.h"

namespace {

using Kind = TouchTarget::Kind;
constexpr const char* kTouch = "Sounds/touch.wav";
constexpr const char* kSoftNo = "Sounds/soft_no.wav";

struct AnswerCase {
    const char* name;
    engine::Scene* (*makeScene)();
    engine::Point emptySpot;  // window points where the scene shows only its background
    bool firstStepIsAButton;  // buttons act, and answer, when the finger lifts
};

// The top middle of the wall: no item there in any scene, and no chrome.
const AnswerCase kAnswerCases[] = {
    {"cake batter", &CakeMaker::scene, {300, 700}, false},
    {"baking", &BakingScene::scene, {300, 700}, false},
    {"cake decoration", &CakeDecoration::scene, {300, 700}, false},
    {"juice making", &JuiceMaking::scene, {300, 700}, false},
    {"juice pouring", &JuicePouringScene::scene, {300, 700}, false},
    {"noodle making", &NoodleMakerScene::scene, {300, 700}, false},
    {"noodle bowl", &NoodlesBowlScene::scene, {300, 700}, true},
};

class TouchAnswersTest : public ActivityTest {
protected:
    static int count(const std::string& path) {
        int n = 0;
        for (const std::string& answer : answers()) n += answer == path ? 1 : 0;
        return n;
    }
};

TEST_F(TouchAnswersTest, EveryTouchOfEveryCookingSceneIsAnswered) {
    for (const AnswerCase& c : kAnswerCases) {
        SCOPED_TRACE(c.name);
        BaseScene* scene = run<BaseScene>(c.makeScene);
        ASSERT_TRUE(untilArmed(scene));
        const TouchTarget wanted = scene->waitingFor();
        forgetPlayed();

        // A tap on the empty wall: the soft answer when it lifts, then the wanted item's cue.
        harness().tapAt(c.emptySpot);
        EXPECT_EQ(answers(), std::vector<std::string>{kSoftNo});
        EXPECT_EQ(scene->waitingFor().kind, wanted.kind) << "nothing was taken";
        if (scene->pointingArrow) scene->pointingArrow->setVisible(false);
        harness().advance(BaseScene::kCueAfterSoftSeconds + 0.05);
        ASSERT_TRUE(scene->pointingArrow);
        EXPECT_TRUE(scene->pointingArrow->isVisible()) << "the cue points at what is wanted";
        // Another within the second is not answered again.
        harness().tapAt(c.emptySpot);
        EXPECT_EQ(count(kSoftNo), 1);
        harness().advance(BaseScene::kSoftAnswerGapSeconds);

        // The wanted touch: its sound in the very frame the finger lands (a button's when
        // it lifts, as buttons act).
        forgetPlayed();
        const engine::Point centre(wanted.box.midX(), wanted.box.midY());
        harness().touchDown(harness().toWindow(centre));
        if (wanted.kind == Kind::Drag) {
            EXPECT_EQ(answers(), std::vector<std::string>{kTouch});
            harness().step();
            for (int i = 1; i <= 30; ++i) {
                harness().touchMove(
                    harness().toWindow(centre + (wanted.dropAt - centre) * (i / 30.0f)));
                harness().step();
            }
            harness().touchUp(harness().toWindow(wanted.dropAt));
        } else {
            const bool landedWithItsSound = count(kTouch) == 1;
            harness().step();
            harness().touchUp(harness().toWindow(centre));
            if (!c.firstStepIsAButton) {
                EXPECT_TRUE(landedWithItsSound);
            }
            EXPECT_EQ(count(kTouch), 1);
        }
        harness().step();
        EXPECT_EQ(count(kSoftNo), 0) << "the wanted touch is not answered softly";

        // A tap while the step's animation plays: the soft answer, and nothing taken.
        harness().advance(0.2);
        if (scene->waitingFor().kind != Kind::None) continue;  // a choice: nothing plays
        forgetPlayed();
        harness().tapAt(centre);
        EXPECT_EQ(count(kSoftNo), 1);
        EXPECT_EQ(count(kTouch), 0);
        EXPECT_EQ(scene->waitingFor().kind, Kind::None) << "the tap took nothing";
    }
}

// A finished step is praised with a short line, never the same as the step before; the
// praise comes before the next step's prompt, which waits for it.
TEST_F(TouchAnswersTest, FinishedStepsArePraisedBeforeTheNextPrompt) {
    auto* scene = run<CakeMaker>(&CakeMaker::scene);
    ASSERT_TRUE(untilArmed(scene));
    std::string lastPraise;
    for (int stepIndex = 0; stepIndex < 3; ++stepIndex) {
        forgetPlayed();
        touchWhatItWaitsFor(scene);
        ASSERT_TRUE(untilArmed(scene));
        const std::vector<std::string> heard = played();
        ASSERT_FALSE(heard.empty());
        const std::string praise = heard.back();
        EXPECT_EQ(praise.rfind("Sounds/praise/", 0), 0u) << praise;
        EXPECT_NE(praise, lastPraise);
        lastPraise = praise;
        harness().advance(BaseScene::kPraiseSeconds + 0.05);
        EXPECT_EQ(played().back().rfind("Sounds/cake/", 0), 0u) << "then the prompt";
    }
}

// A tap beside the item while the next step's prompt waits for the praise: the soft
// answer's cue points, but leaves the prompt to be said once, not twice in a breath.
TEST_F(TouchAnswersTest, TheCueAfterASoftAnswerNeverRepeatsAHeldPrompt) {
    auto* scene = run<CakeMaker>(&CakeMaker::scene);
    ASSERT_TRUE(untilArmed(scene));
    touchWhatItWaitsFor(scene);
    ASSERT_TRUE(untilArmed(scene));  // praised; the next prompt is held
    forgetPlayed();
    harness().tapAt(kAnswerCases[0].emptySpot);
    ASSERT_EQ(count(kSoftNo), 1);
    harness().advance(BaseScene::kPraiseSeconds + 0.1);
    int prompts = 0;
    for (const std::string& path : played()) {
        prompts += path.rfind("Sounds/cake/", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(prompts, 1) << "the held prompt, said once";
}

}  // namespace
