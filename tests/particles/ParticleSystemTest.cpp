/*
 * Checks how particle descriptions are read from plist XML and how a system made from one emits.
 * Parsing either fails with a reason or fills the description and collects warnings for values it
 * had to clamp, replace or ignore. Most tests call the parser directly on text built here; the
 * later ones go through a file on disk, the log and a running scene. Director and log are shared
 * by the whole process, so the fixture resets both after each test.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Wrats the body in the one top-level dict that the parser looks for, so callers write only key
// and value pairs.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}

class ParticleSystemTest : public ::testing::Test {
  protected:
    // Clearing the log keeps a warning of one test from satisfying a later test that searches the
    // log or reads its last line.
    void TearDown() override {
        Director::getInstance().reset();
        Log::clear();
    }
};

} // namespace

TEST_F(ParticleSystemTest, ParsesTheUsualKeys) {
    ParticleDescription d;
    std::string error;
    ASSERT_TRUE(ParticleDescription::parse(plist("<key>maxParticles</key><real>40</real>"
                                                 "<key>particleLifespan</key><real>2</real>"
                                                 "<key>duration</key><real>0.5</real>"
                                                 "<key>emitterType</key><real>1</real>"
                                                 "<key>blendFuncDestination</key><integer>1</integer>"
                                                 "<key>textureFileName</key><string>star.png</string>"),
                                           d, error))
        << error;
    EXPECT_EQ(d.maxParticles, 40);
    EXPECT_FLOAT_EQ(d.emissionRate, 20.0f); // max / life when the file gives no rate
    EXPECT_FLOAT_EQ(d.duration, 0.5f);
    // The number 1 under emitterType selects Radius, and 1 as the blend destination selects
    // additive blending.
    EXPECT_EQ(d.mode, ParticleDescription::Mode::Radius);
    EXPECT_EQ(d.blend, BlendMode::Additive);
    EXPECT_EQ(d.textureFileName, "star.png");
}

TEST_F(ParticleSystemTest, RejectsBadDescriptionsWithAReason) {
    // The reason is only a fragment looked for in the error text. In the last case the angle
    // itself is fine: the parse fails because maxParticles is absent, which is reported like a
    // count that is not positive.
    struct Case {
        std::string xml;
        std::string reason;
    } cases[] = {
        {"<plist><dict>", "malformed XML"},
        {"<plist/>", "no <plist><dict>"},
        {plist("<key>maxParticles</key><real>lots</real>"), "\"maxParticles\" is not a number"},
        {plist("<key>angle</key><real>3</real>"), "\"maxParticles\" must be a positive number"},
    };
    for (const Case& c : cases) {
        ParticleDescription d;
        std::string error;
        EXPECT_FALSE(ParticleDescription::parse(c.xml, d, error)) << c.xml;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Absurd numbers are clamped to the documented limits, or fall back to the key's default when not
// finite, each with a warning naming the key; the description stays usable.
TEST_F(ParticleSystemTest, ClampsAbsurdValuesWithAWarningNamingTheKey) {
    // Infinite and nan values give the default, 0 here, while finite ones stop at the limit. So
    // 1e10 becomes kMaxMagnitude, but 1e40 is beyond the largest float (about 3.4e38) and counts
    // as not finite, giving 0.
    struct Case {
        const char* key;
        const char* value;
        float expected;
        // Null stands for gravity.x: a pointer to a float member of ParticleDescription cannot
        // reach into the nested gravity member.
        float ParticleDescription::*field;
    } cases[] = {
        {"angle", "inf", 0.0f, &ParticleDescription::angle},
        {"angle", "-inf", 0.0f, &ParticleDescription::angle},
        {"speed", "nan", 0.0f, &ParticleDescription::speed},
        {"speed", "1e40", 0.0f, &ParticleDescription::speed},
        {"speed", "1e10", ParticleDescription::kMaxMagnitude, &ParticleDescription::speed},
        {"gravityx", "-1e10", -ParticleDescription::kMaxMagnitude, nullptr},
        {"startParticleSize", "1e10", ParticleDescription::kMaxParticleSize, &ParticleDescription::startSize},
        {"finishParticleSizeVariance", "5000", ParticleDescription::kMaxParticleSize,
         &ParticleDescription::endSizeVariance},
        {"duration", "1e10", ParticleDescription::kMaxMagnitude, &ParticleDescription::duration},
    };
    for (const Case& c : cases) {
        ParticleDescription d;
        std::string error;
        std::vector<std::string> warnings;
        // A valid maxParticles goes in front, since without one the parse would fail before the
        // value under test could be judged.
        std::string body = std::string("<key>maxParticles</key><real>5</real><key>") + c.key +
                           "</key><real>" + c.value + "</real>";
        ASSERT_TRUE(ParticleDescription::parse(plist(body), d, error, &warnings)) << error;
        EXPECT_EQ(c.field ? d.*c.field : d.gravity.x, c.expected) << c.key << " = " << c.value;
        // Exactly one: the keys left out of the body must not warn, and neither may the valid
        // maxParticles.
        ASSERT_EQ(warnings.size(), 1u) << c.key << " = " << c.value;
        EXPECT_NE(warnings[0].find(std::string("\"") + c.key + "\""), std::string::npos) << warnings[0];
    }
}

// A count too high is cut to the limit, while an emitter type or blend destination that makes no
// sense falls back to Gravity and Alpha, never to a value outside the enum. Each of the three keys
// adds its own warning.
TEST_F(ParticleSystemTest, ClampsTheParticleCountAndKeepsTheModesWhole) {
    ParticleDescription d;
    std::string error;
    std::vector<std::string> warnings;
    ASSERT_TRUE(ParticleDescription::parse(plist("<key>maxParticles</key><real>1000000000</real>"
                                                 "<key>emitterType</key><real>1e10</real>"
                                                 "<key>blendFuncDestination</key><real>inf</real>"),
                                           d, error, &warnings))
        << error;
    EXPECT_EQ(d.maxParticles, ParticleDescription::kMaxParticles);
    EXPECT_EQ(d.mode, ParticleDescription::Mode::Gravity);
    EXPECT_EQ(d.blend, BlendMode::Alpha);
    EXPECT_EQ(warnings.size(), 3u);
    // The clamped description must also be usable: a system can be made from it and starts with no
    // live particles.
    ParticleSystem* system = ParticleSystem::createWithDescription(d);
    EXPECT_EQ(system->getParticleCount(), 0u);
}

// Descriptions that are well-formed but not what the format holds still load, with one warning each.
struct OddKeys {
    // Becomes part of the test's name, where GoogleTest allows only letters, digits and
    // underscores.
    const char* name;
    std::string body;
    // A fragment of the single warning expected.
    const char* says;
};

// The keys run from extra0 to extra99999. The parser must sum them up in one warning that quotes
// the first, not write a hundred thousand.
std::string manyUnknownKeys() {
    std::string body;
    for (int i = 0; i < 100000; ++i)
        body += "<key>extra" + std::to_string(i) + "</key><real>1</real>";
    return body;
}

class ParticleOddKeys : public ParticleSystemTest, public ::testing::WithParamInterface<OddKeys> {};

// The odd body follows a good maxParticles of 40. When the body gives 5000 for the same key, the
// first value wins and 40 stays.
TEST_P(ParticleOddKeys, LoadWithAWarning) {
    ParticleDescription d;
    std::string error;
    std::vector<std::string> warnings;
    ASSERT_TRUE(ParticleDescription::parse(plist("<key>maxParticles</key><real>40</real>" + GetParam().body),
                                           d, error, &warnings))
        << error;
    EXPECT_EQ(d.maxParticles, 40) << "the first maxParticles, and the one a damaged key cannot touch";
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(GetParam().says), std::string::npos) << warnings[0];
}

// The megabyte key is 1 << 20 = 1,048,576 letters long, far over the 64 bytes named in its
// warning; the warning gives a count instead of repeating the key.
INSTANTIATE_TEST_SUITE_P(
    Table, ParticleOddKeys,
    ::testing::Values(OddKeys{"a_key_of_a_megabyte",
                              "<key>" + std::string(1 << 20, 'k') + "</key><real>1</real>",
                              "1 key(s) longer than 64 bytes: ignored"},
                      OddKeys{"a_hundred_thousand_unknown_keys", manyUnknownKeys(),
                              "100000 key(s) it does not know, such as \"extra0\": ignored"},
                      OddKeys{"max_particles_twice", "<key>maxParticles</key><real>5000</real>",
                              "key \"maxParticles\" is given more than once: the first is used"}),
    [](const ::testing::TestParamInfo<OddKeys>& info) { return std::string(info.param.name); });

// The file's name reaches the log with each warning.
TEST_F(ParticleSystemTest, WarningsOfAFileNameIt) {
    velvira_test::TempFolder folder("particles");
    folder.write("twice.plist",
                 plist("<key>maxParticles</key><real>4</real><key>maxParticles</key><real>9</real>"
                       "<key>particleLifespan</key><real>1</real>"));
    // The asset root belongs to a shared object, so it is put back right after the load and before
    // the first ASSERT, which would leave the test early on failure.
    FileUtils::getInstance().setAssetRoot(folder.path().string());
    ParticleSystem* system = ParticleSystem::create("twice.plist");
    FileUtils::getInstance().setAssetRoot(".");
    ASSERT_NE(system, nullptr);
    ASSERT_FALSE(Log::lines().empty());
    // Looks at the last line only, so the repeated key has to be the final thing the load logs.
    // The text searched for begins with the end of the file's name, which proves that name and
    // warning share a line.
    EXPECT_NE(Log::lines().back().text.find("twice.plist\": key \"maxParticles\" is given more than once"),
              std::string::npos);
}

// A missing file is no crash and no empty system: the caller gets null and has to check for it.
TEST_F(ParticleSystemTest, MissingFileGivesNullAndAWarning) {
    EXPECT_EQ(ParticleSystem::create("nowhere.plist"), nullptr);
    EXPECT_TRUE(Log::contains("particles", "missing particle description \"nowhere.plist\""));
}

// The numbers are chosen so that the live count equals the count emitted: 30 particles stay below
// the maximum of 100, and a life of 10 seconds outlasts the 1.5 seconds played, so none dies on
// the way.
TEST_F(ParticleSystemTest, EmitsAtItsRateAndStopsAfterItsDuration) {
    ParticleDescription d;
    d.maxParticles = 100;
    d.life = 10;
    d.emissionRate = 30;
    d.duration = 1;
    // A fixed seed makes the run repeatable.
    Random::seed(7);
    Director& director = Director::getInstance();
    Scene* scene = Scene::create();
    ParticleSystem* system = ParticleSystem::createWithDescription(d);
    scene->addChild(system);
    // The system gets its time from the director's steps, so it has to sit in the running scene.
    director.runWithScene(scene);
    for (int frame = 0; frame < 30; ++frame)
        director.step();
    // Half a second at 30 a second, give or take the frame the counter crosses on.
    EXPECT_NEAR(static_cast<double>(system->getParticleCount()), 15.0, 1.0);
    EXPECT_TRUE(system->isActive());
    // Sixty more frames bring the time to 1.5 seconds, past the duration of 1 second. Emission
    // ended at about 30 a second x 1 second = 30 particles.
    for (int frame = 0; frame < 60; ++frame)
        director.step();
    EXPECT_FALSE(system->isActive());
    std::size_t emitted = system->getParticleCount();
    EXPECT_NEAR(static_cast<double>(emitted), 30.0, 1.0);
    director.step();
    EXPECT_EQ(system->getParticleCount(), emitted); // stopped: no more, the live ones go on
    // A reset drops the particles still alive and makes the system active again, even after its
    // duration has run out.
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 0u);
}
