// Particle descriptions parsed from property-list files (editor key set, embedded
// pictures, malformed files) and emitters stepped in simulated time: emission rate and
// cap, duration and auto-remove, gravity and radius motion, free movement, repeatable
// randomness, and a headless frame of the particles.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/ImageCodec.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "support/HeadlessFrame.h"

using namespace engine;

namespace {

using Keys = std::map<std::string, std::string>;  // key → "<real>1</real>" etc.

// std::to_string prints six fixed decimals, so 0.2 is written as "0.200000"; a value below half a
// millionth would arrive in the file as zero.
std::string real(double value) {
    return "<real>" + std::to_string(value) + "</real>";
}
std::string integer(int value) {
    return "<integer>" + std::to_string(value) + "</integer>";
}
// The value goes in unescaped, so it must not hold "<" or "&". The file names, words and base64
// text passed here hold neither.
std::string string(const std::string& value) {
    return "<string>" + value + "</string>";
}

// Keys come out in alphabetical order, because the map sorts them, and each key appears once. The
// values must already carry their element, which lets a test put in a broken one such as
// "<real>1.5x</real>".
std::string plist(const Keys& keys) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : keys) xml += "  <key>" + key + "</key>" + value + "\n";
    return xml + "</dict>\n</plist>\n";
}

// A still, long-lived white emitter: tests change only what they look at.
Keys stillEmitter() {
    // There is no speed, gravity or variance key, so particles rest where they were born. A life
    // of 100 s is longer than any test steps, so the particle count equals the number emitted so
    // far. At 10 per second the cap of 100 would take 10 s to reach.
    return {{"maxParticles", integer(100)},    {"emissionRate", real(10)},
            {"particleLifespan", real(100)},   {"duration", real(-1)},
            {"startParticleSize", real(8)},    {"finishParticleSize", real(-1)},
            {"emitterType", integer(0)},       {"textureFileName", string("dot.png")},
            {"startColorRed", real(1)},        {"startColorGreen", real(1)},
            {"startColorBlue", real(1)},       {"startColorAlpha", real(1)},
            {"finishColorRed", real(1)},       {"finishColorGreen", real(1)},
            {"finishColorBlue", real(1)},      {"finishColorAlpha", real(1)},
            {"blendFuncSource", integer(770)}, {"blendFuncDestination", integer(1)}};
}

// The base set is taken by value, so the caller's copy stays as it was. A change replaces an
// existing key or adds a new one but cannot remove one, which is why the test of the implicit rate
// erases its key by hand.
Keys with(Keys keys, const Keys& changes) {
    for (const auto& [key, value] : changes) keys[key] = value;
    return keys;
}

// Turns three bytes at a time into four characters of six bits each. Empty input gives an empty
// string.
std::string base64(const std::vector<std::uint8_t>& bytes) {
    static const char* alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The first byte fills bits 16 to 23 of a 24-bit group. Bytes missing from the last group
        // leave zero bits, so the two checks below keep the reads inside the vector.
        unsigned chunk = bytes[i] << 16;
        if (i + 1 < bytes.size()) chunk |= bytes[i + 1] << 8;
        if (i + 2 < bytes.size()) chunk |= bytes[i + 2];
        for (int k = 0; k < 4; ++k) {
            // i * 8 + k * 6 is the position of the first bit of this character; at or past the end
            // of the data a "=" pads the group. With 5 bytes (40 bits) the second group starts at
            // bits 24, 30, 36 and 42, which gives three letters and one "=".
            out += i * 8 + k * 6 < bytes.size() * 8 ? alphabet[(chunk >> (18 - 6 * k)) & 63] : '=';
        }
    }
    return out;
}

// Compresses in a single deflate call, which works because the output buffer is made large enough
// beforehand; there is no loop for a buffer that fills up.
std::vector<std::uint8_t> gzip(const std::vector<std::uint8_t>& bytes) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
    // zlib wrapper.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The bound depends on the settings of the stream, so it is asked for after deflateInit2. The
    // 32 bytes on top are spare room.
    std::vector<std::uint8_t> out(deflateBound(&stream, bytes.size()) + 32);
    // The cast is there because zlib declares its input pointer without const by default; deflate
    // only reads from it.
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // Cuts the buffer to the bytes really written. Otherwise the unused zeros at its end would be
    // encoded into the picture data.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Gives each test its own resource folder, a captured log and a parent node. The file system, log
// and texture cache are shared by the whole process, so whatever SetUp changes there has to be put
// back in TearDown.
class Particles : public testing::Test {
protected:
    void SetUp() override {
        root = testing_media::makeTempFolder("particles");
        std::filesystem::create_directories(root / "Images" / "Particles");
        // Both values are read before the setters below overwrite them. Without them TearDown
        // could not restore the paths, and later tests would look for resources in a deleted
        // folder.
        savedRoot = FileSystem::shared().resourceRoot();
        savedDirectory = FileSystem::shared().resourceDirectory();
        FileSystem::shared().setResourceRoot(root.string());
        FileSystem::shared().setResourceDirectory("Images");
        // The picture lies in the same folder as the descriptions that fromFile writes, because
        // stillEmitter names it without a folder. Its 8×8 size is how a test recognises it later.
        ASSERT_TRUE(savePng(testing_media::solidImage(8, 8, {255, 255, 255, 255}),
                            (root / "Images" / "Particles" / "dot.png").string(), true));
        // The sink captures this, so it must be replaced before the fixture object goes away;
        // TearDown does that.
        setLogSink([this](const std::string& line) { logLines.push_back(line); });
        setLogToStandardError(false);
        parent = Node::create();
        // This reference belongs to the fixture and keeps the node alive until TearDown gives it
        // back with release.
        parent->retain();
    }
    // Lets go of the node tree first, then of the cached textures, and then drains the pool, so
    // objects of one test do not reach the next. The folder is deleted last, when the file system
    // no longer points into it.
    void TearDown() override {
        parent->release();
        setLogSink({});
        setLogToStandardError(true);
        TextureCache::shared().removeAllTextures();
        AutoreleasePool::current().drain();
        FileSystem::shared().setResourceRoot(savedRoot);
        FileSystem::shared().setResourceDirectory(savedDirectory);
        std::filesystem::remove_all(root);
    }
    // Writes Images/Particles/NAME and creates the emitter from it, as the game does.
    ParticleSystem* fromFile(const std::string& name, const std::string& contents) {
        // The temporary stream is closed at the end of this statement, so the whole text is on
        // disk before create reads the file in the next one.
        std::ofstream(root / "Images" / "Particles" / name) << contents;
        ParticleSystem* system = ParticleSystem::create("Particles/" + name);
        // The emitter is attached even when its description was refused. Tests of auto-remove
        // compare its parent with this node.
        parent->addChild(system);
        return system;
    }
    // Calls update directly with a fixed frame of 1/60 s, so no director or clock takes part. The
    // frame count is rounded, not cut off, because a product just below a whole number would
    // otherwise lose a frame: 0.9 s is 54 frames and 0.2 s is 12.
    static void step(ParticleSystem* system, double seconds) {
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 60)); ++frame) {
            system->update(1.0f / 60);
        }
    }
    // Collects the draw commands without a renderer. With the identity transform the corner
    // positions include the emitter's own position and are in the space of its parent.
    static DrawList drawn(ParticleSystem* system) {
        DrawList list;
        system->visit(list, AffineTransform::identity());
        return list;
    }
    // Corners 0 and 2 must be diagonal to each other; their mean is then the centre, also for a
    // rotated quad.
    static Point centreOf(const DrawCommand& quad) {
        return (quad.corners[0].position + quad.corners[2].position) * 0.5f;
    }

    std::filesystem::path root;
    std::string savedRoot;
    std::string savedDirectory;
    // Filled by the sink during the whole test, so a test clears it right before the call whose
    // messages it counts.
    std::vector<std::string> logLines;
    Node* parent = nullptr;
};

TEST_F(Particles, ReadsTheEditorKeySet) {
    // Most keys get a number of their own, so two fields read from each other's key would show up
    // in the checks.
    Keys keys = with(stillEmitter(), {{"angle", real(270)},
                                      {"angleVariance", real(15)},
                                      {"speed", real(180)},
                                      {"speedVariance", real(20)},
                                      {"gravityx", real(0)},
                                      {"gravityy", real(-500)},
                                      {"particleLifespanVariance", real(0.2)},
                                      {"startColorVarianceBlue", real(0.25)},
                                      {"finishColorAlpha", real(0.4)},
                                      {"finishParticleSize", real(10)},
                                      {"rotationStart", real(30)},
                                      {"rotationEndVariance", real(90)},
                                      {"sourcePositionVariancex", real(6)},
                                      {"radialAcceleration", real(-3)},
                                      {"tangentialAccelVariance", real(4)},
                                      {"rotationIsDir", "<true/>"},
                                      {"duration", real(3)}});
    ParticleParseResult parsed = parseParticleDescription(plist(keys));
    ASSERT_TRUE(parsed.description) << parsed.error;
    const ParticleDescription& d = *parsed.description;
    EXPECT_EQ(d.mode, ParticleDescription::EmitterMode::Gravity);
    EXPECT_EQ(d.maxParticles, 100);
    EXPECT_FLOAT_EQ(d.emissionRatePerSecond, 10);
    EXPECT_FLOAT_EQ(d.durationSeconds, 3);
    EXPECT_FLOAT_EQ(d.angleDegrees, 270);
    EXPECT_FLOAT_EQ(d.angleVariance, 15);
    EXPECT_FLOAT_EQ(d.speedVariance, 20);
    EXPECT_EQ(d.gravity, Point(0, -500));
    EXPECT_FLOAT_EQ(d.lifeVariance, 0.2f);
    EXPECT_FLOAT_EQ(d.startColorVariance.b, 0.25f);
    EXPECT_FLOAT_EQ(d.endColor.a, 0.4f);
    EXPECT_FLOAT_EQ(d.endSize, 10);
    EXPECT_FLOAT_EQ(d.startSpinDegrees, 30);
    EXPECT_FLOAT_EQ(d.endSpinVariance, 90);
    EXPECT_FLOAT_EQ(d.sourcePositionVariance.x, 6);
    EXPECT_FLOAT_EQ(d.radialAcceleration, -3);
    EXPECT_FLOAT_EQ(d.tangentialAccelerationVariance, 4);
    EXPECT_TRUE(d.rotationIsDirection);
    EXPECT_EQ(d.textureFileName, "dot.png");

    // In radius mode maxRadius is where a particle starts and minRadius where it ends, so here it
    // moves from 50 in to 5.
    Keys radius = with(stillEmitter(), {{"emitterType", integer(1)},
                                        {"maxRadius", real(50)},
                                        {"minRadius", real(5)},
                                        {"rotatePerSecond", real(90)}});
    parsed = parseParticleDescription(plist(radius));
    ASSERT_TRUE(parsed.description) << parsed.error;
    EXPECT_EQ(parsed.description->mode, ParticleDescription::EmitterMode::Radius);
    EXPECT_FLOAT_EQ(parsed.description->startRadius, 50);
    EXPECT_FLOAT_EQ(parsed.description->endRadius, 5);
    EXPECT_FLOAT_EQ(parsed.description->rotatePerSecond, 90);
}

TEST_F(Particles, BlendFunctionsThatAddOntoTheBackgroundGlow) {
    struct Case {
        int source, destination;
        BlendMode expected;
    };
    // In these pairs the destination factor decides: 1 adds onto the background and 771 blends by
    // alpha, whether the source is 770 or 1.
    const Case cases[] = {{770, 1, BlendMode::Additive},
                          {1, 1, BlendMode::Additive},
                          {770, 771, BlendMode::Alpha},
                          {1, 771, BlendMode::Alpha}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.source) + ", " + std::to_string(c.destination));
        auto parsed = parseParticleDescription(
            plist(with(stillEmitter(), {{"blendFuncSource", integer(c.source)},
                                        {"blendFuncDestination", integer(c.destination)}})));
        ASSERT_TRUE(parsed.description);
        EXPECT_EQ(parsed.description->blend, c.expected);
    }
}

TEST_F(Particles, MissingOrMalformedFilesGiveAnEmptyEmitterAndOneLogLine) {
    struct Case {
        const char* name;
        std::string contents;
        const char* reasonWord;  // a word the log line must hold
    };
    // The text cut at 200 characters ends among the keys, so the closing tags are missing. A count
    // of 0 is refused just like one of fifty million, and the picture data holds "!", which is no
    // base64 character. The last column is the key or element at fault, so a message that names
    // something else fails.
    const Case cases[] = {
        {"not_xml.plist", "this is { not xml", "XML"},
        {"cut.plist", plist(stillEmitter()).substr(0, 200), "XML"},
        {"no_dict.plist", "<plist><array/></plist>", "dict"},
        {"lonely_key.plist", "<plist><dict><key>maxParticles</key></dict></plist>", "maxParticles"},
        {"bad_number.plist", plist(with(stillEmitter(), {{"speed", "<real>1.5x</real>"}})),
         "speed"},
        {"words.plist", plist(with(stillEmitter(), {{"angle", string("up")}})), "angle"},
        {"no_count.plist", plist(with(stillEmitter(), {{"maxParticles", integer(0)}})),
         "maxParticles"},
        {"huge.plist", plist(with(stillEmitter(), {{"maxParticles", integer(50000000)}})),
         "maxParticles"},
        {"bad_data.plist",
         plist(with(stillEmitter(),
                    {{"textureFileName", string("")}, {"textureImageData", string("H4sI!!")}})),
         "textureImageData"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the lines of the case before, since exactly one line is expected from this one.
        logLines.clear();
        ParticleSystem* system = fromFile(c.name, c.contents);
        ASSERT_NE(system, nullptr);
        EXPECT_TRUE(system->isEmpty());
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find(c.name), std::string::npos) << logLines[0];
        EXPECT_NE(logLines[0].find(c.reasonWord), std::string::npos) << logLines[0];
        // An empty emitter must still bear being updated and drawn: 60 frames give it no
        // particles, and its visit adds no quads.
        step(system, 1);
        EXPECT_EQ(system->particleCount(), 0u);
        EXPECT_EQ(drawn(system).quadCount(), 0u);
    }
    logLines.clear();
    // Calls create directly, because fromFile would write the file that has to be absent. The
    // result is used without a null check, so a missing file must give an object too.
    ParticleSystem* missing = ParticleSystem::create("Particles/none.plist");
    EXPECT_TRUE(missing->isEmpty());
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("Particles/none.plist"), std::string::npos);
}

TEST_F(Particles, PicturesComeFromBesideTheFileOrEmbeddedData) {
    // Only dot.png is 8 pixels wide here, so this width shows that the name was looked up beside
    // the description.
    ParticleSystem* named = fromFile("named.plist", plist(stillEmitter()));
    EXPECT_EQ(named->texture()->pixelWidth(), 8);

    std::string png;
    {
        // The picture is saved to disk only to get its encoded bytes back. At 5×3 it cannot be
        // mistaken for the 8×8 dot.png.
        auto path = root / "scratch.png";
        savePng(testing_media::solidImage(5, 3, {255, 0, 0, 255}), path.string(), true);
        std::ifstream in(path, std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<std::uint8_t> pngBytes(png.begin(), png.end());
    struct Case {
        const char* name;
        std::string data;
    };
    // The same picture is embedded once compressed and once as plain PNG bytes; the reader has to
    // accept both.
    const Case cases[] = {{"gzipped.plist", base64(gzip(pngBytes))},
                          {"raw.plist", base64(pngBytes)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No gone.png exists, so a picture of 5×3 can only have come from the embedded data.
        ParticleSystem* embedded =
            fromFile(c.name, plist(with(stillEmitter(), {{"textureFileName", string("gone.png")},
                                                         {"textureImageData", string(c.data)}})));
        ASSERT_FALSE(embedded->isEmpty());
        EXPECT_EQ(embedded->texture()->pixelWidth(), 5);
        EXPECT_EQ(embedded->texture()->pixelHeight(), 3);
    }

    logLines.clear();
    // With neither a file nor embedded data the emitter is still a working one: it is not empty,
    // it goes on emitting, and only its texture is empty. That differs from a malformed
    // description, which gives no particles at all.
    ParticleSystem* lost = fromFile(
        "lost.plist", plist(with(stillEmitter(), {{"textureFileName", string("gone.png")}})));
    EXPECT_FALSE(lost->isEmpty());
    EXPECT_TRUE(lost->texture()->isEmpty());
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("gone.png"), std::string::npos);
    step(lost, 1);
    EXPECT_GT(lost->particleCount(), 0u);
    EXPECT_EQ(drawn(lost).quadCount(), 0u) << "particles without a picture are not drawn";
}

TEST_F(Particles, EmitsAtTheRateUpToTheCap) {
    ParticleSystem* steady = fromFile("steady.plist", plist(stillEmitter()));
    step(steady, 1);
    // 60 frames at 10 per second make 10 particles; the tolerance of one allows for a birth that
    // falls on a frame border.
    EXPECT_NEAR(static_cast<double>(steady->particleCount()), 10, 1);

    ParticleSystem* capped =
        fromFile("capped.plist", plist(with(stillEmitter(), {{"maxParticles", integer(4)}})));
    // Two seconds would give 20 particles without the cap. None of the four dies in that time, so
    // no place becomes free and the count must be exact.
    step(capped, 2);
    EXPECT_EQ(capped->particleCount(), 4u);

    // Without a rate the file means "maxParticles over one life".
    Keys implicitRate = stillEmitter();
    // The rate then follows from 100 particles over a life of 2 s, which is 50 per second, so half
    // a second gives 25.
    implicitRate.erase("emissionRate");
    implicitRate["particleLifespan"] = real(2);
    ParticleSystem* implicit = fromFile("implicit.plist", plist(implicitRate));
    step(implicit, 0.5);
    EXPECT_NEAR(static_cast<double>(implicit->particleCount()), 25, 1);
}

TEST_F(Particles, StopsAfterItsDurationAndRemovesItselfWhenAsked) {
    ParticleSystem* burst =
        fromFile("burst.plist", plist(with(stillEmitter(), {{"particleLifespan", real(0.5)}})));
    // Replaces the endless duration of -1 from the file. Emission should end at 1 s, between the
    // checks at 0.9 s and 1.1 s.
    burst->setDuration(1);
    burst->setAutoRemoveOnFinish(true);
    step(burst, 0.9);
    EXPECT_TRUE(burst->isActive());
    step(burst, 0.2);
    EXPECT_FALSE(burst->isActive());
    // Particles born shortly before the end live for another 0.5 s, so at 1.1 s some are left and
    // the emitter must not have removed itself yet.
    EXPECT_GT(burst->particleCount(), 0u);
    EXPECT_EQ(burst->parent(), parent);
    // This brings the time to 1.7 s, while the last particle dies at about 1.5 s. The remaining
    // frames therefore update an emitter that has already left its parent.
    step(burst, 0.6);
    EXPECT_EQ(burst->particleCount(), 0u);
    EXPECT_EQ(burst->parent(), nullptr);

    ParticleSystem* stays =
        fromFile("stays.plist", plist(with(stillEmitter(), {{"particleLifespan", real(0.5)}})));
    stays->setDuration(0.5);
    // Emission ends at 0.5 s and the last particle dies at about 1 s, so 2 s is well past the
    // point where auto-remove would have acted.
    step(stays, 2);
    EXPECT_FALSE(stays->isActive());
    EXPECT_EQ(stays->parent(), parent) << "without auto-remove the emitter stays, inactive";
}

TEST_F(Particles, GravityAndRadiusMoveTheParticles) {
    // A rate of 60 is one particle per frame, so the first frame fills the cap of one and the age
    // of that particle is practically the stepped time.
    ParticleSystem* falling =
        fromFile("falling.plist", plist(with(stillEmitter(), {{"gravityy", real(-100)},
                                                              {"emissionRate", real(60)},
                                                              {"maxParticles", integer(1)}})));
    step(falling, 1);  // one particle, born in the first frame
    DrawList list = drawn(falling);
    ASSERT_EQ(list.quadCount(), 1u);
    // After 1 s under g = 100 the drop is about g·t²/2 ≈ 50 points (in frame steps).
    EXPECT_NEAR(centreOf(list.commands()[0]).y, -50, 3);
    EXPECT_NEAR(centreOf(list.commands()[0]).x, 0, 0.01);

    // Start and end radius are equal, so the distance from the centre must stay 40 for a particle
    // of any age; the rotation changes only the angle.
    ParticleSystem* circling =
        fromFile("circling.plist", plist(with(stillEmitter(), {{"emitterType", integer(1)},
                                                               {"maxRadius", real(40)},
                                                               {"minRadius", real(40)},
                                                               {"rotatePerSecond", real(90)},
                                                               {"angle", real(0)}})));
    step(circling, 1);
    DrawList circles = drawn(circling);
    for (const DrawCommand& quad : circles.commands()) {
        Point centre = centreOf(quad);
        EXPECT_NEAR(std::hypot(centre.x, centre.y), 40, 0.1);
    }
    // Without this check the loop above would also pass on an empty draw list.
    EXPECT_GT(circling->particleCount(), 5u);
}

TEST_F(Particles, EmittedParticlesStayBehindAMovingEmitter) {
    ParticleSystem* trail = fromFile("trail.plist", plist(stillEmitter()));
    trail->setPosition(0, 0);
    step(trail, 0.2);
    std::size_t early = trail->particleCount();
    ASSERT_GT(early, 0u);
    // No step follows the move, so each particle drawn was born while the emitter stood at x = 0.
    // If positions were taken relative to the emitter, the quads would show up at x = 100.
    trail->setPosition(100, 0);
    DrawList list = drawn(trail);
    for (const DrawCommand& quad : list.commands()) {
        EXPECT_NEAR(centreOf(quad).x, 0, 0.01) << "a particle followed the emitter";
    }
}

TEST_F(Particles, TheSameSeedRepeatsTheSameEffect) {
    // Speeds spread from 50 to 150 and directions over the full circle, so another seed gives
    // visibly other centres.
    Keys spread = with(stillEmitter(), {{"speed", real(100)},
                                        {"speedVariance", real(50)},
                                        {"angleVariance", real(180)},
                                        {"startParticleSizeVariance", real(4)}});
    auto run = [&](const char* name, std::uint32_t seed) {
        ParticleSystem* system = fromFile(name, plist(spread));
        // The seed is set before the first update, so the first particle already uses it.
        system->setRandomSeed(seed);
        step(system, 1);
        std::vector<Point> centres;
        DrawList list = drawn(system);
        for (const DrawCommand& quad : list.commands()) centres.push_back(centreOf(quad));
        return centres;
    };
    auto first = run("a.plist", 7);
    // The lists are compared as a whole, so the number and the order of the particles must repeat
    // as well as their positions.
    EXPECT_EQ(first, run("b.plist", 7));
    EXPECT_NE(first, run("c.plist", 8));
}

TEST_F(Particles, DrawsGlowingParticlesInAHeadlessFrame) {
    auto renderer = SdlRenderer::createHeadless({100, 100});
    ASSERT_TRUE(renderer);
    // The start and finish colours are the same, so the age of a particle does not change what it
    // adds to the frame.
    ParticleSystem* glow =
        fromFile("glow.plist", plist(with(stillEmitter(), {{"startParticleSize", real(20)},
                                                           {"startColorRed", real(1)},
                                                           {"startColorGreen", real(0.5)},
                                                           {"startColorBlue", real(0)},
                                                           {"finishColorGreen", real(0.5)},
                                                           {"finishColorBlue", real(0)}})));
    glow->setPosition(30, 60);
    step(glow, 0.5);
    // Each particle adds about half of 255 to green, so two of them are the fewest that reach the
    // 250 checked below.
    ASSERT_GT(glow->particleCount(), 1u);
    Image frame = testing_media::drawTree(*renderer, *parent, {0, 0, 40, 255});
    testing_media::saveFrameForLooking(frame, "particles_glow");
    // Several additive particles on one spot: red saturates, green adds up, blue stays.
    Color4B centre = testing_media::worldPixel(frame, 30, 60);
    EXPECT_EQ(centre.r, 255);
    EXPECT_GE(centre.g, 250);
    // The particles carry no blue, so the 40 of the background must come through unchanged.
    EXPECT_EQ(centre.b, 40);
    // This point is 30 to the right of the emitter and a particle reaches only 10, so the
    // background must show here.
    EXPECT_TRUE(testing_media::pixelNear(frame, 60, 60, {0, 0, 40, 255}));
}

// Found by fuzzing the description reader: numbers that parse but are out of any sensible
// range. A rate so high that one particle's share of a frame vanishes once never ended
// the frame; a colour of "nan", a blend factor or a count beyond an int reached undefined
// conversions.
TEST_F(Particles, OutOfRangeNumbersNeitherHangNorMisdraw) {
    struct FixtureCase {
        const char* file;      // in tests/engine/fixtures
        bool expectEmpty;      // refused as a whole: an empty emitter
        bool expectParticles;  // whether a frame still shows particles
        bool nanRedAndGreen;   // red from the start, green towards the end are "nan"
        BlendMode blend;       // an unknown factor blends by alpha
    };
    // A vanishing life is accepted as a description but leaves nothing to draw, while a count
    // beyond an int is refused whole. For the refused file the blend column is not looked at.
    const FixtureCase cases[] = {
        {"particles_emission_flood.plist", false, true, false, BlendMode::Additive},
        {"particles_vanishing_life.plist", false, false, false, BlendMode::Additive},
        {"particles_nan_colour.plist", false, true, true, BlendMode::Additive},
        {"particles_blend_beyond_int.plist", false, true, false, BlendMode::Alpha},
        {"particles_count_beyond_int.plist", true, false, false, BlendMode::Alpha},
    };
    for (const FixtureCase& c : cases) {
        SCOPED_TRACE(c.file);
        std::ifstream fixture(std::string(PLUMCREST_SOURCE_DIR) + "/tests/engine/fixtures/" +
                              c.file);
        // Stops here when the file cannot be opened; otherwise its empty text would pass for a
        // description that was refused.
        ASSERT_TRUE(fixture) << "fixture missing";
        std::string contents((std::istreambuf_iterator<char>(fixture)),
                             std::istreambuf_iterator<char>());
        // The fixture text is copied into the temporary folder, so a picture it names is looked up
        // there and not in the source tree.
        ParticleSystem* system = fromFile(c.file, contents);
        ASSERT_EQ(system->isEmpty(), c.expectEmpty);
        if (!c.expectEmpty) {
            EXPECT_EQ(system->description().blend, c.blend);
        }
        step(system, 1);
        // The cap has to hold however high the rate in the file is.
        EXPECT_LE(system->particleCount(),
                  static_cast<std::size_t>(system->description().maxParticles));
        DrawList list = drawn(system);
        EXPECT_EQ(list.quadCount() > 0, c.expectParticles);
        if (!c.nanRedAndGreen) continue;
        for (const DrawCommand& quad : list.commands()) {
            for (const DrawVertex& corner : quad.corners) {
                // A "nan" colour counts as 0: one second into a 100 s life red has only
                // begun to rise from 0 and green to fall towards it; blue is as given.
                EXPECT_LE(corner.color.r, 3);
                // One hundredth of 255 is about 2.6, so red may have reached 3 at most and green
                // may have dropped to 252.
                EXPECT_GE(corner.color.g, 252);
                EXPECT_EQ(corner.color.b, 255);
            }
        }
    }
}

}  // namespace
