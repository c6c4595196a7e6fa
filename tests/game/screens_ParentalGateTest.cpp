// The parental gate over a scene, its keys tapped: the digit rules, the question never
// asking for a negative result or 0 and its line for grown-ups, both orders of the call-backs (done
// then cancel a second later on a right answer; cancel alone otherwise), and presses ignored once
// it closes.
#include <regex>

#include "engine/platform/Arc4Random.h"
#include "engine/scene/Menu.h"
#include "safety/PelkoParentalGateX.h"
#include "screens_Fixture.h"

namespace {

// Records the order in which the gate's call-backs arrive, and when.
class GateListener : public engine::Ref {
public:
    // The listener needs no set-up of its own, so this has nothing that could fail.
    bool init() { return true; }
    void onDone(engine::Ref* sender) { record("done", sender); }
    void onCancel(engine::Ref* sender) { record("cancel", sender); }
    // One listener serves every gate that a test opens through openGate(), so a test that opens a
    // second gate and reads the calls again must clear this list in between.
    std::vector<std::pair<std::string, double>> calls;  // name, director seconds
    // Starts true and is and-ed with each call, so a single sender that is not null turns it false
    // for good. It also stays true when no call arrived at all, so it only means something beside
    // a check of the calls.
    bool senderWasNull = true;

private:
    void record(const char* name, engine::Ref* sender) {
        // The director's clock rather than the wall clock, so the gap between two calls is
        // measured in the time that advance() moves on.
        calls.emplace_back(name, engine::Director::shared().totalSeconds());
        senderWasNull = senderWasNull && sender == nullptr;
    }
};

class ParentalGateTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // A static counter outlives the gate and the test that changed it, so each test sets it
        // back to start from the same state.
        PelkoParentalGateX::wrongAnswersInARow = 0;
        scene_ = engine::Scene::create();
        harness().runScene(scene_);
    }

    // A gate with a fresh question, dropped into place.
    PelkoParentalGateX* openGate() {
        // Replaces the gate held before, so press(), labelledKey() and gateIsShown() work on the
        // latest one.
        gate_ = PelkoParentalGateX::create(listener_.get(), &GateListener::onDone,
                                           &GateListener::onCancel);
        scene_->addChild(gate_.get());
        // The gate needs this time to drop in before its keys are tapped. The tests allow the same
        // 1.6 seconds for it to fly out.
        harness().advance(1.6);
        return gate_.get();
    }
    void press(int digit) {
        // Relies on the keypad's order: the key at index n types the digit n.
        harness().tapNode(dynamic_cast<engine::Node*>(gate_->keypadButtons->objectAtIndex(digit)));
    }
    void type(const std::string& digits) {
        // '7' - '0' gives index 7. Only the characters 0 to 9 may be passed, as anything else
        // would give an index that is no digit key. An empty string taps nothing.
        for (char digit : digits) press(digit - '0');
    }
    // Finds a key by its words: the first label with exactly this text, then the menu item that is
    // its parent. Gives null when no label matches or the parent is no menu item.
    engine::MenuItem* labelledKey(const std::string& text) {
        for (auto* label : harness().findAll<engine::Label>(gate_.get())) {
            if (label->string() == text) return dynamic_cast<engine::MenuItem*>(label->parent());
        }
        return nullptr;
    }
    void pressDone() { harness().tapNode(labelledKey("Done")); }
    void pressCancel() { harness().tapNode(labelledKey("Cancel")); }
    bool gateIsShown() const { return gate_->parent() != nullptr; }
    std::vector<std::string> callNames() const {
        std::vector<std::string> names;
        for (const auto& call : listener_->calls) names.push_back(call.first);
        return names;
    }

    engine::RefPtr<GateListener> listener_ = engine::createAutoreleased<GateListener>();
    engine::Scene* scene_ = nullptr;
    engine::RefPtr<PelkoParentalGateX> gate_;  // kept to look at after it has left
};

TEST_F(ParentalGateTest, AtMostThreeDigitsAndNoLeadingZero) {
    // "007" loses both zeros because nothing stands before them, then counts the 7: shown "7",
    // counted 1. In "100" the zeros follow a digit and count, which makes 3. In "1234" the fourth
    // digit is dropped.
    const struct {
        const char* typed;
        const char* shown;
        int counted;
    } cases[] = {
        {"", "", 0},        {"0", "", 0},      {"007", "7", 1}, {"12", "12", 2},
        {"1234", "123", 3}, {"100", "100", 3}, {"0000", "", 0}, {"9087", "908", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        openGate();
        type(c.typed);
        EXPECT_EQ(gate_->typedAnswer(), c.shown);
        EXPECT_EQ(gate_->digitCount, c.counted);
        // Takes the gate away by hand, as nothing here closes it. Without this the gates of all
        // cases would pile up in the one scene.
        gate_->removeFromParent();
    }
}

TEST_F(ParentalGateTest, QuestionIsASumOrADifferenceThatIsNeverNegative) {
    const std::regex sum(R"((\d+) \+ (\d+) =)");
    const std::regex difference(R"((\d+) - (\d+) =)");
    // A fixed seed draws the same questions on each run, so a failure can be repeated.
    engine::seedArc4random(2024);
    int sums = 0;
    int differences = 0;
    for (int question = 0; question < 2000; ++question) {
        PelkoParentalGateX* gate = PelkoParentalGateX::create();
        std::string text;
        for (auto* label : harness().findAll<engine::Label>(gate)) {
            // The question is the label that ends in '='. The line for grown-ups ends in '?' and
            // so is not taken for it.
            if (!label->string().empty() && label->string().back() == '=') text = label->string();
        }
        // The line above it asks the same, with a true minus sign.
        std::string instruction = text.substr(0, text.size() - 2) + "?";
        // "12 - 5 =" has lost its last two characters and gained a question mark, giving "12 -
        // 5?". Here the plain hyphen with its spaces becomes the three-byte UTF-8 minus sign with
        // its spaces. A sum has no " - " and stays as it is.
        const auto minus = instruction.find(" - ");
        if (minus != std::string::npos) instruction.replace(minus, 3, " \xE2\x88\x92 ");
        EXPECT_EQ(gate->instructionLabel->string(), "For grown-ups: what is " + instruction);
        std::smatch terms;
        if (std::regex_match(text, terms, sum)) {
            ++sums;
            const int a = std::stoi(terms[1]);
            const int b = std::stoi(terms[2]);
            // With these limits a sum is at most 99 + 50 = 149, which fits the three digits that
            // the keypad takes.
            EXPECT_TRUE(a >= 1 && a <= 99 && b >= 1 && b <= 50) << text;
            EXPECT_EQ(gate->answer, a + b) << text;
            EXPECT_EQ(gate->operation, 0);
        } else if (std::regex_match(text, terms, difference)) {
            ++differences;
            const int a = std::stoi(terms[1]);
            const int b = std::stoi(terms[2]);
            // Equal terms pass this check, but the one for an answer above 0 after the branches
            // rules out a question such as 7 - 7.
            EXPECT_GE(a, b) << text;
            EXPECT_EQ(gate->answer, a - b) << text;
            EXPECT_EQ(gate->operation, 1);
        } else {
            ADD_FAILURE() << "no question shown: '" << text << "'";
        }
        EXPECT_GT(gate->answer, 0) << text << ": Done on the first digit typed, 0, must not pass";
    }
    // Had only one kind of question turned up, the checks in the other branch would never have
    // run.
    EXPECT_GT(sums, 0);
    EXPECT_GT(differences, 0);
}

TEST_F(ParentalGateTest, RightAnswerCallsDoneAtOnceAndCancelASecondLaterThenFliesOut) {
    openGate();
    type(std::to_string(gate_->answer));
    pressDone();
    // Time has not been advanced since the press, so "done" must come from the press itself and
    // "cancel" must still be waiting.
    EXPECT_EQ(callNames(), (std::vector<std::string>{"done"}));
    EXPECT_TRUE(harness().findFirst<engine::Label>(gate_.get()));
    bool successShown = false;
    for (auto* label : harness().findAll<engine::Label>(gate_.get())) {
        successShown = successShown || label->string() == "Verification Successful!";
    }
    EXPECT_TRUE(successShown);

    // Just past the one-second wait: long enough for "cancel" to arrive, too short for the gate to
    // have flown out.
    harness().advance(1.05);
    // An assertion that ends the test, because the next line reads calls[1] and needs both
    // entries.
    ASSERT_EQ(callNames(), (std::vector<std::string>{"done", "cancel"}));
    EXPECT_NEAR(listener_->calls[1].second - listener_->calls[0].second, 1.0, 0.05);
    EXPECT_TRUE(gateIsShown());  // flying out
    harness().advance(1.6);
    EXPECT_FALSE(gateIsShown());
    EXPECT_TRUE(listener_->senderWasNull);
}

TEST_F(ParentalGateTest, WrongAnswerAndCancelCallOnlyCancel) {
    {
        SCOPED_TRACE("wrong answer: cancel after the message");
        openGate();
        // One more than the answer is wrong for any question and still typed whole: after 99 comes
        // 100, three digits with no leading zero.
        type(std::to_string(gate_->answer + 1));
        pressDone();
        // A wrong answer calls nothing at the press, unlike a right one.
        EXPECT_TRUE(listener_->calls.empty());
        harness().advance(1.05);
        EXPECT_EQ(callNames(), (std::vector<std::string>{"cancel"}));
        harness().advance(1.6);
        EXPECT_FALSE(gateIsShown());
    }
    listener_->calls.clear();
    {
        SCOPED_TRACE("cancel: at once");
        openGate();
        pressCancel();
        EXPECT_EQ(callNames(), (std::vector<std::string>{"cancel"}));
        harness().advance(1.6);
        EXPECT_FALSE(gateIsShown());
        // Checked again after the gate has left, so that flying out adds no second "cancel".
        EXPECT_EQ(callNames(), (std::vector<std::string>{"cancel"}));
    }
}

TEST_F(ParentalGateTest, OnceClosingBeganFurtherDoneAndCancelPressesAreIgnored) {
    openGate();
    type(std::to_string(gate_->answer));
    pressDone();
    // The first press has already begun the closing, so this one must not add a second "done".
    pressDone();
    pressCancel();
    harness().advance(0.5);
    // Falls in the middle of the one-second wait. If it counted, "cancel" would be recorded twice,
    // once for the press and once for the timer.
    pressCancel();
    // Outlasts the wait and the flight out together, 1 + 1.6 seconds, so any late extra call would
    // be in the list by now.
    harness().advance(3);
    EXPECT_EQ(callNames(), (std::vector<std::string>{"done", "cancel"}));
    EXPECT_FALSE(gateIsShown());

    listener_->calls.clear();
    openGate();
    pressCancel();
    pressCancel();
    pressDone();
    harness().advance(3);
    EXPECT_EQ(callNames(), (std::vector<std::string>{"cancel"}));
}

TEST_F(ParentalGateTest, GateWithoutCallBacksClosesQuietly) {
    // Made here rather than by openGate(), which always passes the listener. The press on Cancel
    // must then close the gate with nobody to call.
    gate_ = PelkoParentalGateX::create();
    scene_->addChild(gate_.get());
    harness().advance(1.6);
    pressCancel();
    harness().advance(1.6);
    EXPECT_FALSE(gateIsShown());
}

// The panel picture draws its border and a frame line 16 px inside its edge (3 px wide); the
// keypad's tray and every key stand inside that line, never on the border.
TEST_F(ParentalGateTest, TheKeypadStandsInsideThePanelsFrame) {
    constexpr float kFrameLineInnerEdge = 17.5f;
    PelkoParentalGateX* gate = openGate();
    const engine::Size panel = gate->gateBackground->contentSize();
    auto* firstKey = dynamic_cast<engine::Node*>(gate->keypadButtons->objectAtIndex(0));
    ASSERT_NE(firstKey, nullptr);
    // Two steps up: from the key to the menu that holds it, then to the tray. The assertion below
    // fails if the nesting changes.
    engine::Node* tray = firstKey->parent()->parent();
    ASSERT_EQ(tray->parent(), gate->gateBackground);
    std::vector<std::pair<std::string, engine::Rect>> boxes = {{"tray", tray->boundingBox()}};
    for (const engine::Node* key : {firstKey, static_cast<engine::Node*>(gate->cancelButton),
                                    static_cast<engine::Node*>(gate->doneButton)}) {
        const engine::Rect box = key->boundingBox();  // in the tray
        // Moves the key's box into the panel's coordinates by adding the tray's origin: a key at x
        // 10 in a tray at x 30 stands at x 40. This holds only while the tray is not scaled and
        // the menu between them lies at the tray's origin.
        boxes.emplace_back("key", engine::Rect(tray->boundingBox().origin.x + box.origin.x,
                                               tray->boundingBox().origin.y + box.origin.y,
                                               box.size.width, box.size.height));
    }
    for (const auto& [name, box] : boxes) {
        SCOPED_TRACE(name);
        EXPECT_GE(box.minX(), kFrameLineInnerEdge);
        EXPECT_GE(box.minY(), kFrameLineInnerEdge);
        EXPECT_LE(box.maxX(), panel.width - kFrameLineInnerEdge);
        EXPECT_LE(box.maxY(), panel.height - kFrameLineInnerEdge);
    }
}

}  // namespace
