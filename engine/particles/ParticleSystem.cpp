/*
 * Emits, moves and draws particles kept by value in one vector. create() loads and parses a
 * description, onEnter() schedules update(), and update() spawns through emit(), advances the
 * living particles and erases the expired ones before draw() renders what is left. The random
 * choices are made in emit(), which fixes the start values and rates of change of a particle;
 * update() just integrates them.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/image/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

// Spreads evenly to both sides of the base: 10 with a variance of 3 lies between 7 and 13.
float vary(float base, float variance) {
    return base + variance * Random::randomMinus1To1();
}
float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    FileUtils& files = FileUtils::getInstance();
    std::string path = files.fullPathForFilename(plistFile);
    if (path.empty()) {
        Log::warning("particles", "missing particle description \"" + plistFile + "\"");
        return nullptr;
    }
    ParticleDescription description;
    std::string error;
    std::vector<std::string> warnings;
    const bool parsed =
        ParticleDescription::parse(files.getStringFromFile(path), description, error, &warnings);
    // Logged before the result is tested, so the warnings also appear for a file that is then
    // refused.
    for (const std::string& warning : warnings)
        Log::warning("particles", "particle description \"" + path + "\": " + warning);
    if (!parsed) {
        Log::warning("particles", "bad particle description \"" + path + "\": " + error);
        return nullptr;
    }
    ParticleSystem* system = createWithDescription(description);
    system->_fileName = plistFile;
    return system;
}

ParticleSystem* ParticleSystem::createWithDescription(const ParticleDescription& description) {
    auto* system = new ParticleSystem();
    system->initWithDescription(description);
    system->autorelease();
    return system;
}

bool ParticleSystem::initWithDescription(const ParticleDescription& description) {
    _description = description;
    // Reserving the full count lets emit() append without reallocating. max() keeps a negative
    // count from turning into a huge unsigned size.
    _particles.reserve(static_cast<std::size_t>(std::max(0, description.maxParticles)));
    if (!description.textureFileName.empty()) {
        _texture = Director::getInstance().getTextureCache().addImage(description.textureFileName);
        if (_texture)
            _texture->retain();
    }
    _active = true;
    return true;
}

// Balances the retain() in initWithDescription(). The pointer is null when the description names
// no texture or the cache returned none.
ParticleSystem::~ParticleSystem() {
    if (_texture)
        _texture->release();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::resetSystem() {
    _active = true;
    _elapsed = 0;
    _emitCounter = 0;
    _particles.clear();
}

// Clearing the flag is what ends emission; update() goes on moving the particles that are left.
// resetSystem() sets the flag again and zeroes both counters.
void ParticleSystem::stopSystem() {
    _active = false;
    _elapsed = _description.duration;
    _emitCounter = 0;
}

void ParticleSystem::emit() {
    const ParticleDescription& d = _description;
    Particle p{};
    p.timeToLive = std::max(0.0f, vary(d.life, d.lifeVariance));
    // Keeps the rates below from dividing by zero. A particle with no life is dropped by the same
    // update() call that emitted it.
    float life = std::max(p.timeToLive, 1e-6f);
    p.origin = convertToWorldSpace({0, 0});
    p.offset = {d.positionVariance.x * Random::randomMinus1To1(),
                d.positionVariance.y * Random::randomMinus1To1()};
    for (int i = 0; i < 4; ++i) {
        float start = clamp01(vary(d.startColor[i], d.startColorVariance[i]));
        float end = clamp01(vary(d.endColor[i], d.endColorVariance[i]));
        p.color[i] = start;
        // A constant rate per second: from 1 to 0 over 2 seconds is -0.5.
        p.deltaColor[i] = (end - start) / life;
    }
    p.size = std::max(0.0f, vary(d.startSize, d.startSizeVariance));
    // The sign is tested on the base value, before any variance. A negative one makes the end size
    // equal the start size, so deltaSize is 0.
    float endSize = d.endSize < 0 ? p.size : std::max(0.0f, vary(d.endSize, d.endSizeVariance));
    p.deltaSize = (endSize - p.size) / life;
    p.rotation = vary(d.startSpin, d.startSpinVariance);
    p.deltaRotation = (vary(d.endSpin, d.endSpinVariance) - p.rotation) / life;
    float angle = vary(d.angle, d.angleVariance) * kRadians;
    if (d.mode == ParticleDescription::Mode::Gravity) {
        float speed = vary(d.speed, d.speedVariance);
        p.direction = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = vary(d.radialAccel, d.radialAccelVariance);
        p.tangentialAccel = vary(d.tangentialAccel, d.tangentialAccelVariance);
    } else {
        p.radius = vary(d.startRadius, d.startRadiusVariance);
        p.deltaRadius = (vary(d.endRadius, d.endRadiusVariance) - p.radius) / life;
        p.angle = angle;
        // Stored in radians per second, which update() adds straight to the angle.
        p.degreesPerSecond = vary(d.rotatePerSecond, d.rotatePerSecondVariance) * kRadians;
    }
    _particles.push_back(p);
}

// Emission comes first, so new particles are also advanced by the full dt in the call that creates
// them.
void ParticleSystem::update(float dt) {
    const ParticleDescription& d = _description;
    auto capacity = static_cast<std::size_t>(d.maxParticles);
    if (_active && d.emissionRate > 0) {
        double interval = 1.0 / d.emissionRate;
        // Time that passes while the system is full is not saved up; otherwise a burst would
        // follow as soon as places became free.
        if (_particles.size() < capacity)
            _emitCounter += dt;
        // The counter holds time not yet spent on particles. At 50 per second the interval is
        // 0.02, so a dt of 0.05 emits two and carries 0.01 over to the next frame.
        while (_particles.size() < capacity && _emitCounter > interval) {
            emit();
            _emitCounter -= interval;
        }
        _elapsed += dt;
        // A negative duration fails the first test, so such a system runs until stopSystem() is
        // called from elsewhere.
        if (d.duration >= 0 && _elapsed > d.duration)
            stopSystem();
    }
    for (Particle& p : _particles) {
        p.timeToLive -= dt;
        if (p.timeToLive <= 0)
            continue;
        if (d.mode == ParticleDescription::Mode::Gravity) {
            Vec2 radial;
            float length = p.offset.length();
            // A particle right on its origin has no outward direction, and the test avoids
            // dividing by a zero length.
            if (length > 0)
                radial = p.offset / length;
            // The outward direction turned by a quarter: (1, 0) becomes (0, 1), scaled by the
            // tangential acceleration.
            Vec2 tangential(-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel);
            Vec2 acceleration = radial * p.radialAccel + tangential + d.gravity;
            // The velocity changes before the offset, so the move already uses the new velocity.
            p.direction += acceleration * dt;
            p.offset += p.direction * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // Rebuilt from angle and radius each step, replacing the offset set by emit(). At
            // angle 0 a radius of 10 gives (-10, 0).
            p.offset = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
        }
        for (int i = 0; i < 4; ++i)
            p.color[i] += p.deltaColor[i] * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
    }
    // Expired particles are skipped in the loop and erased together here, so the vector does not
    // change while it is being walked.
    std::erase_if(_particles, [](const Particle& p) { return p.timeToLive <= 0; });
    // Has to stay the last step: leaving the parent may drop the last reference to this node.
    if (!_active && _particles.empty() && _autoRemoveOnFinish)
        removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!_texture)
        return;
    Size picture = _texture->getContentSize();
    if (picture.width <= 0 || picture.height <= 0)
        return;
    // Without its translation the node's transform just turns and scales the offset; the position
    // comes from the origin stored at emission.
    AffineTransform linear = nodeToWorld;
    linear.tx = linear.ty = 0;
    for (const Particle& p : _particles) {
        Vec2 at = p.origin + linear.apply(p.offset);
        float radians = p.rotation * kRadians;
        float c = std::cos(radians), s = std::sin(radians);
        // The size is a width: 32 on a picture 64 wide gives 0.5, and the height keeps the
        // picture's proportions.
        float k = p.size / picture.width;
        // translate(at) · linear · rotate(-rotation) · scale(k) · translate(-picture / 2)
        AffineTransform local{k * c, -k * s, k * s, k * c, 0, 0};
        AffineTransform t = linear.concat(local);
        // At this point `t` has no translation, so this is where the picture's middle would land.
        // Subtracting it from `at` puts the middle on the particle.
        Vec2 centre = t.apply({picture.width * 0.5f, picture.height * 0.5f});
        t.tx = at.x - centre.x;
        t.ty = at.y - centre.y;
        // update() does not clamp colours, so the clamp here keeps the conversion to a byte in
        // range; 0.5 becomes 127.
        auto byte = [](float v) { return static_cast<std::uint8_t>(clamp01(v) * 255.0f); };
        // The node's opacity affects alpha alone: 200 at an opacity of 128 becomes 100.
        Color4B tint{byte(p.color[0]), byte(p.color[1]), byte(p.color[2]),
                     static_cast<std::uint8_t>(byte(p.color[3]) * _opacity / 255)};
        renderer.drawTexture(*_texture, t, picture, tint, false, false, _description.blend);
    }
}

} // namespace engine
