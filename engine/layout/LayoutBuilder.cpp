/*
 * Turns a tree of descriptions into a tree of nodes, depth first: makeNode picks the class by
 * type, then buildLayout applies the fields that are present and adds the children in their order.
 * An absent field calls no setter, so the node keeps what its creation gave it. A file that cannot
 * be loaded is logged with the node's path and building goes on.
 */
#include "engine/layout/LayoutBuilder.h"

#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

std::string place(const std::string& path) {
    return path.empty() ? "/" : path;
}

Sprite* makeSprite(const LayoutNodeDescription& d, const std::string& source) {
    if (!d.picture)
        return Sprite::create();
    Sprite* sprite = Sprite::create(*d.picture);
    if (!sprite->getTexture())
        Log::warning("layout", source + ": " + place(d.path) + "/picture: missing picture \"" + *d.picture +
                                   "\", the sprite stays empty");
    if (d.flipX)
        sprite->setFlippedX(*d.flipX);
    if (d.flipY)
        sprite->setFlippedY(*d.flipY);
    return sprite;
}

ParticleSystem* makeParticleSystem(const LayoutNodeDescription& d, const std::string& source) {
    if (d.particles) {
        if (ParticleSystem* system = ParticleSystem::create(*d.particles))
            return system;
        Log::warning("layout", source + ": " + place(d.path) + "/particles: cannot load \"" + *d.particles +
                                   "\", the emitter stays idle");
    }
    // Reached silently when no particle file is named, and after the warning when loading failed;
    // either way the node is still a particle system, made from a default description.
    return ParticleSystem::createWithDescription(ParticleDescription{});
}

Node* makeNode(const LayoutNodeDescription& d, const std::string& source) {
    switch (d.type) {
    case LayoutNodeType::Sprite:
        return makeSprite(d, source);
    case LayoutNodeType::Layer:
        return Layer::create();
    case LayoutNodeType::ColorLayer:
        return LayerColor::create();
    case LayoutNodeType::ParticleSystem:
        return makeParticleSystem(d, source);
    case LayoutNodeType::Node:
        break;
    }
    return Node::create();
}

} // namespace

Node* buildLayout(const LayoutNodeDescription& d, const std::string& source) {
    Node* node = makeNode(d, source);
    if (d.name)
        node->setName(*d.name);
    if (d.tag)
        node->setTag(*d.tag);
    if (d.z)
        node->setLocalZOrder(*d.z);
    if (d.size)
        node->setContentSize(*d.size);
    if (d.anchor)
        node->setAnchorPoint(*d.anchor);
    if (d.position)
        node->setPosition(*d.position);
    if (d.scale)
        node->setScale(d.scale->x, d.scale->y);
    if (d.rotation)
        node->setRotation(*d.rotation);
    if (d.visible)
        node->setVisible(*d.visible);
    if (d.opacity)
        node->setOpacity(*d.opacity);
    if (d.color)
        node->setColor(*d.color);
    // A child comes back with its z order and its own children set before it is added here. The
    // recursion goes as deep as the description does, which parseLayout limits to kMaxLayoutDepth.
    for (const LayoutNodeDescription& child : d.children)
        node->addChild(buildLayout(child, source));
    return node;
}

} // namespace engine
