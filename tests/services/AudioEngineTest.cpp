// The audio engine on the recording backend (what scene tests rely on) and on the
// SDL_mixer device backend over SDL's dummy audio driver.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "ServiceTestSupport.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileSystem.h"

using engine::AudioEvent;
using plumcrest::test::LogCapture;
using plumcrest::test::TemporaryDirectory;

namespace {

// A valid 16-bit mono PCM WAV of silence.
std::string silentWav(std::uint32_t sampleCount) {
    // char(v) keeps the lowest byte, so the bytes come out least significant first on any machine:
    // 22050 is 0x5622 and gives 22 56 00 00.
    auto le32 = [](std::uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    auto le16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    const std::uint32_t rate = 22050;
    // Two bytes for each 16-bit sample. At this rate 22050 samples are 44100 bytes and last one
    // second, and 2205 samples last a tenth of one.
    const std::uint32_t dataBytes = sampleCount * 2;
    // The 36 counts the header bytes after the RIFF size field: 4 for "WAVE", 24 for the format
    // chunk and 8 for the head of the data chunk. A file of 2205 samples thus states 36 + 4410 =
    // 4446.
    return "RIFF" + le32(36 + dataBytes) + "WAVE" + "fmt " + le32(16) + le16(1) + le16(1) +
           le32(rate) + le32(rate * 2) + le16(2) + le16(16) + "data" + le32(dataBytes) +
           std::string(dataBytes, '\0');
}

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        temp_.write("Sounds/bgm_main_menu.wav", silentWav(22050));
        temp_.write("Sounds/btn_click.wav", silentWav(2205));
        temp_.write("Sounds/cake/add_eggs.wav", silentWav(2205));
        // Kept because the file system object is shared with the other tests in this process.
        savedRoot_ = engine::FileSystem::shared().resourceRoot();
        engine::FileSystem::shared().setResourceRoot(temp_.path());
    }
    // Runs before the members are destroyed, so the shared root no longer points into the
    // temporary folder when that goes.
    void TearDown() override { engine::FileSystem::shared().setResourceRoot(savedRoot_); }

    TemporaryDirectory temp_;
    std::string savedRoot_;
};

std::string describe(const AudioEvent& event) {
    // Indexed by the numeric value of the event's kind, so the names must keep the order of that
    // enumeration. A kind added without a name here would shift the names or read past the end.
    static const char* const kNames[] = {"PlayMusic",  "PauseMusic", "ResumeMusic",   "StopMusic",
                                         "PlayEffect", "StopEffect", "StopAllEffects"};
    return std::string(kNames[static_cast<int>(event.kind)]) + "(" + event.path +
           (event.loop ? ", loop" : "") + ")";
}

TEST_F(AudioEngineTest, RecorderKeepsEveryRequestInOrder) {
    engine::AudioEngine audio;
    ASSERT_TRUE(audio.isRecording()) << "the recorder is the backend until one is chosen";
    // The game's track change: pause, play looping, resume.
    audio.pauseBackgroundMusic();
    audio.playBackgroundMusic("Sounds/bgm_main_menu.wav");
    audio.resumeBackgroundMusic();
    unsigned click = audio.playEffect("Sounds/btn_click.wav");
    unsigned eggs = audio.playEffect("Sounds/cake/add_eggs.wav");
    // The same file as the first click, now looping: an id belongs to one playing, not to one
    // path.
    unsigned loopingClick = audio.playEffect("Sounds/btn_click.wav", true);
    audio.stopEffect(eggs);
    audio.stopAllEffects();
    audio.stopBackgroundMusic();

    // Music is recorded as looping although the call does not ask for it. StopEffect carries no
    // path, so which effect was stopped is checked by its id below.
    const std::vector<std::string> expected = {
        "PauseMusic()",
        "PlayMusic(Sounds/bgm_main_menu.wav, loop)",
        "ResumeMusic()",
        "PlayEffect(Sounds/btn_click.wav)",
        "PlayEffect(Sounds/cake/add_eggs.wav)",
        "PlayEffect(Sounds/btn_click.wav, loop)",
        "StopEffect()",
        "StopAllEffects()",
        "StopMusic()",
    };
    std::vector<std::string> actual;
    for (const AudioEvent& event : audio.recordedEvents()) actual.push_back(describe(event));
    EXPECT_EQ(actual, expected);

    // 0 is what playEffect() returns when nothing could be played, so a started effect must have
    // another id.
    EXPECT_NE(click, 0u);
    EXPECT_NE(eggs, 0u);
    EXPECT_NE(click, eggs) << "overlapping effects need their own ids";
    EXPECT_NE(eggs, loopingClick);
    // Counting from 0, event 4 is the start of the eggs sound and event 6 the stop that was given
    // its id.
    EXPECT_EQ(audio.recordedEvents()[4].effectId, eggs);
    EXPECT_EQ(audio.recordedEvents()[6].effectId, eggs);

    audio.clearRecordedEvents();
    EXPECT_TRUE(audio.recordedEvents().empty());
}

TEST_F(AudioEngineTest, RecorderTracksWhetherMusicIsPlaying) {
    engine::AudioEngine audio;
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("Sounds/bgm_main_menu.wav");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    // A new track plays even when the music had been paused by the player.
    audio.pauseBackgroundMusic();
    audio.playBackgroundMusic("Sounds/bgm_main_menu.wav");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    // The music is playing at this point, so a mute that paused or stopped it would show in the
    // checks that follow.
    audio.setMuted(true);
    EXPECT_TRUE(audio.isMuted());
    EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << "muting keeps the music's state";
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Resuming brings back paused music only. After a stop there is no track left to go on with.
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << "nothing to resume after a stop";
}

TEST_F(AudioEngineTest, MissingSoundIsSilenceAndOneLogLine) {
    engine::AudioEngine audio;
    LogCapture log;
    EXPECT_EQ(audio.playEffect("Sounds/no_such_prompt.wav"), 0u);
    EXPECT_EQ(log.countContaining("Sounds/no_such_prompt.wav"), 1u);
    audio.playBackgroundMusic("Sounds/no_such_track.wav");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(log.countContaining("Sounds/no_such_track.wav"), 1u);
    // The total catches any further line that names neither of the two paths.
    EXPECT_EQ(log.lines().size(), 2u);
    // The request is still recorded: a scene test asserts what the scene asked for.
    ASSERT_EQ(audio.recordedEvents().size(), 2u);
    EXPECT_EQ(audio.recordedEvents()[0].path, "Sounds/no_such_prompt.wav");
}

TEST_F(AudioEngineTest, DeviceBackendPlaysOverTheDummyDriver) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // no sound card needed, on any machine
    engine::AudioEngine audio;
    // SDL picks its audio driver when audio is opened, so the environment variable has to be set
    // before this call.
    audio.useDeviceBackend();
    // An assertion that ends the test: without a device the engine would still be recording, and
    // the checks below would test the recorder instead.
    ASSERT_FALSE(audio.isRecording()) << "SDL_AUDIODRIVER=dummy should open a device";

    audio.playBackgroundMusic("Sounds/bgm_main_menu.wav");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("Sounds/bgm_main_menu.wav");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << "a new track plays after a pause";

    // Both effects loop because the sound lasts only a tenth of a second. That way neither ends by
    // itself before it is stopped.
    unsigned first = audio.playEffect("Sounds/btn_click.wav", true);
    unsigned second = audio.playEffect("Sounds/btn_click.wav", true);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    audio.stopEffect(first);
    audio.stopAllEffects();
    audio.setMuted(true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    // The capture starts only here, so that lines logged while the device was opened are not
    // counted.
    LogCapture log;
    // The file exists and begins like a WAV but has no valid header, so it fails at decoding,
    // while the absent one fails at being found. Each gives id 0 and one log line.
    temp_.write("Sounds/broken.wav", "RIFF not really");
    EXPECT_EQ(audio.playEffect("Sounds/broken.wav"), 0u);
    EXPECT_EQ(audio.playEffect("Sounds/absent.wav"), 0u);
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(audio.recordedEvents().empty()) << "the device backend records nothing";

    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

}  // namespace
