#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {

class Texture2D;

// The settings of a particle-description file (the usual plist keys).
struct ParticleDescription {
    enum class Mode { Gravity = 0, Radius = 1 };

    Mode mode = Mode::Gravity;
    int maxParticles = 0;
    float duration = -1.0f; // -1: emits for ever
    float emissionRate = 0.0f;
    float life = 0.0f, lifeVariance = 0.0f;
    float angle = 0.0f, angleVariance = 0.0f;
    float speed = 0.0f, speedVariance = 0.0f;
    Vec2 gravity;
    float radialAccel = 0.0f, radialAccelVariance = 0.0f;
    float tangentialAccel = 0.0f, tangentialAccelVariance = 0.0f;
    float startRadius = 0.0f, startRadiusVariance = 0.0f;
    float endRadius = 0.0f, endRadiusVariance = 0.0f;
    float rotatePerSecond = 0.0f, rotatePerSecondVariance = 0.0f;
    Vec2 positionVariance;
    float startSize = 0.0f, startSizeVariance = 0.0f;
    float endSize = -1.0f, endSizeVariance = 0.0f; // -1: keeps the start size
    float startSpin = 0.0f, startSpinVariance = 0.0f;
    float endSpin = 0.0f, endSpinVariance = 0.0f;
    float startColor[4] = {1, 1, 1, 1}, startColorVariance[4] = {0, 0, 0, 0};
    float endColor[4] = {1, 1, 1, 0}, endColorVariance[4] = {0, 0, 0, 0};
    BlendMode blend = BlendMode::Alpha;
    std::string textureFileName;

    // Limits of a description; a value past them is clamped with a warning.
    static constexpr int kMaxParticles = 10000;
    static constexpr float kMaxParticleSize = 4096.0f; // start and finish sizes and their variances
    static constexpr float kMaxMagnitude = 1e6f;       // every other number, either sign
    // The longest key read; a longer one is ignored with a warning, as are keys the engine does not know
    // and the later values of a key given twice.
    static constexpr std::size_t kMaxKeyBytes = 64;

    // Parses plist XML; an error names the problem (the caller adds the file name). A number that is
    // not finite falls back to the key's default and one past its limit is clamped, each with a line
    // naming the key added to `warnings` when given.
    static bool parse(const std::string& xml, ParticleDescription& out, std::string& error,
                      std::vector<std::string>* warnings = nullptr);
};

// A particle emitter. Particles are emitted where the system stands in the world and then move on
// their own (they stay behind when the system moves), drawn with the system's scale.
class ParticleSystem : public Node {
  public:
    // Null, with a warning naming the file and the problem, when the file is missing or malformed.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithDescription(const ParticleDescription& description);
    bool initWithDescription(const ParticleDescription& description);
    ~ParticleSystem() override;
    const char* getTypeName() const override { return "ParticleSystem"; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    // Starts emitting again from the beginning; existing particles are cleared.
    void resetSystem();
    // Stops emitting; live particles finish their lives.
    void stopSystem();
    bool isActive() const { return _active; }
    std::size_t getParticleCount() const { return _particles.size(); }
    void setDuration(float duration) { _description.duration = duration; }
    float getDuration() const { return _description.duration; }
    void setAutoRemoveOnFinish(bool remove) { _autoRemoveOnFinish = remove; }
    const ParticleDescription& getDescription() const { return _description; }
    const std::string& getFileName() const { return _fileName; }

  private:
    struct Particle {
        Vec2 origin; // the system's world position at emission
        Vec2 offset; // from the origin, in the system's own units
        Vec2 direction;
        float radialAccel, tangentialAccel;
        float angle, degreesPerSecond, radius, deltaRadius;
        float color[4], deltaColor[4];
        float size, deltaSize;
        float rotation, deltaRotation;
        float timeToLive;
    };
    void emit();

    ParticleDescription _description;
    std::string _fileName;
    Texture2D* _texture = nullptr;
    std::vector<Particle> _particles;
    bool _active = true;
    bool _autoRemoveOnFinish = false;
    double _elapsed = 0.0;
    double _emitCounter = 0.0;
};

} // namespace engine
