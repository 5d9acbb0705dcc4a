#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class ParticleSystem;
class Sprite;
} // namespace engine

// Small pieces the tool handlers share.
namespace SkincareEffects {

// A square of `side` around the point overlaps the shown node.
bool hit(engine::Node* node, const engine::Vec2& point, int side);
// Feeds the point, in world space, to the stroke on `sprite`.
void paint(engine::Sprite* sprite, const engine::Vec2& point);
// A restarted particle system from the platform's description of `name`, on `parent`.
engine::ParticleSystem* particle(engine::Node* parent, const char* name);
// Stars at the node's position on the girl, with their sound.
void starBurst(engine::Node* girl, engine::Node* node);
// Lowers the opacity by `step`, stopping at 0.
void lowerOpacity(engine::Node* node, int step);

} // namespace SkincareEffects
