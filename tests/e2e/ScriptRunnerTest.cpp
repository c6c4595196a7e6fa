// The script player stepped with fixed 1/60 s frames: when each input happens, in
// frames, is what makes a scripted run repeat exactly.
#include <gtest/gtest.h>

#include <sstream>

#include "InputScript.h"
#include "ScriptRunner.h"

namespace launcher {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// Writes each input as "frame:what x y" so a whole run compares as one list.
class RecordingInput : public ScriptInput {
public:
    // Advanced by play() after each frame that leaves the script running; the input calls made
    // during runFrame are stamped with it.
    int frame = 0;
    std::vector<std::string> events;

    void touchDown(ScriptPoint p) override { add("down", p); }
    void touchMove(ScriptPoint p) override { add("move", p); }
    void touchUp(ScriptPoint p) override { add("up", p); }
    void backKey() override { events.push_back(std::to_string(frame) + ":back"); }
    void requestShot(const std::string& name) override {
        events.push_back(std::to_string(frame) + ":shot " + name);
    }

private:
    // A stream prints floats with six significant digits and no trailing zeros, so a third appears
    // as 0.333333 and one as 1. The expected strings in the tests rely on that form;
    // std::to_string would give 1.000000.
    void add(const char* what, ScriptPoint p) {
        std::ostringstream line;
        line << frame << ":" << what << " " << p.x << " " << p.y;
        events.push_back(line.str());
    }
};

struct ScriptedRun {
    std::vector<std::string> events;
    ScriptRunner::Status endStatus;
    // The number of frames that returned Running before the script ended, which is also the index
    // of the ending frame. A script that ends in its first frame gives 0.
    int framesRun;
};

// Steps the script until it stops running or maxFrames is reached; in the latter case endStatus is
// still Running, so a script that never ends fails its test and does not hang it.
ScriptedRun play(const std::string& text, int maxFrames = 1000) {
    ParsedScript script = parseInputScript(text);
    // An EXPECT, since gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    EXPECT_EQ(script.errorLine, 0) << script.error;
    RecordingInput input;
    ScriptRunner runner(script.commands, input);
    ScriptRunner::Status status = ScriptRunner::Status::Running;
    for (; input.frame < maxFrames; ++input.frame) {
        status = runner.runFrame(kFrameSeconds);
        // Breaking here skips the increment, so input.frame keeps the index of the frame in which
        // the script ended.
        if (status != ScriptRunner::Status::Running) break;
    }
    return {input.events, status, input.frame};
}

TEST(ScriptRunner, WaitsWholeSecondsInExactFrames) {
    // One second is 60 frames, 0 to 59, so the first key falls in frame 60, and 30 more put the
    // second in frame 90. Rounding in the sum of 1/60 steps must not move either by a frame.
    const ScriptedRun run = play("wait 1\nkey back\nwait 0.5\nkey back\n");
    EXPECT_EQ(run.events, (std::vector<std::string>{"60:back", "90:back"}));
    EXPECT_EQ(run.endStatus, ScriptRunner::Status::Finished);
    EXPECT_EQ(run.framesRun, 90);
}

TEST(ScriptRunner, TapLiftsOnTheNextFrame) {
    // The second tap goes down in frame 1, the same frame in which the first one lifts, so a tap
    // costs one frame and not two.
    const ScriptedRun run = play("tap 0.5 0.25\ntap 0.1 0.2\n");
    EXPECT_EQ(run.events, (std::vector<std::string>{"0:down 0.5 0.25", "1:up 0.5 0.25",
                                                    "1:down 0.1 0.2", "2:up 0.1 0.2"}));
}

TEST(ScriptRunner, DragMovesOncePerFrameAndEndsOnTheTarget) {
    // 0.05 s is three frames, so each move covers a third of the way: x gains 0.333333 and y
    // 0.166667. The lift and the shot share frame 3 with the last move.
    const ScriptedRun run = play("drag 0 0 1 0.5 0.05\nshot end\n");
    EXPECT_EQ(run.events, (std::vector<std::string>{"0:down 0 0", "1:move 0.333333 0.166667",
                                                    "2:move 0.666667 0.333333", "3:move 1 0.5",
                                                    "3:up 1 0.5", "3:shot end.png"}));
}

TEST(ScriptRunner, ZeroLengthDragStillMovesOnceThenLifts) {
    const ScriptedRun run = play("drag 0.2 0.2 0.4 0.4 0\n");
    EXPECT_EQ(run.events,
              (std::vector<std::string>{"0:down 0.2 0.2", "1:move 0.4 0.4", "1:up 0.4 0.4"}));
}

TEST(ScriptRunner, InstantCommandsShareAFrameAndQuitStopsTheRest) {
    // All of it happens in frame 0, in script order. The key after quit leaves no event.
    const ScriptedRun run =
        play("down 0.1 0.1\nmove 0.2 0.2\nup 0.3 0.3\nshot a\nquit\nkey back\n");
    EXPECT_EQ(run.events, (std::vector<std::string>{"0:down 0.1 0.1", "0:move 0.2 0.2",
                                                    "0:up 0.3 0.3", "0:shot a.png"}));
    EXPECT_EQ(run.endStatus, ScriptRunner::Status::Quit);
    EXPECT_EQ(run.framesRun, 0);
}

TEST(ScriptRunner, InputAfterAShotWaitsForTheNextFrame) {
    // Shots in a row share a frame, but input after them moves to the next one. In the last case
    // the wait already counts from the shot's frame, so the key comes in frame 3 and not 4.
    const struct {
        const char* script;
        std::vector<std::string> events;
    } cases[] = {
        {"shot menu\nkey back\n", {"0:shot menu.png", "1:back"}},
        {"tap 0.5 0.5\nshot a\nshot b\ndown 0.1 0.1\n",
         {"0:down 0.5 0.5", "1:up 0.5 0.5", "1:shot a.png", "1:shot b.png", "2:down 0.1 0.1"}},
        {"shot a\nwait 0.05\nkey back\n", {"0:shot a.png", "3:back"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(play(c.script).events, c.events);
    }
}

TEST(ScriptRunner, EmptyScriptFinishesAtOnce) {
    const ScriptedRun run = play("# nothing to do\n");
    EXPECT_TRUE(run.events.empty());
    EXPECT_EQ(run.endStatus, ScriptRunner::Status::Finished);
    EXPECT_EQ(run.framesRun, 0);
}

}  // namespace
}  // namespace launcher
