/*
 * Walks a node tree depth first and gives the first node that passes a test; the searches by name
 * and by picture are predicates handed to that one walk.
 */
#include "NodeFinder.h"

#include "engine/scene/Sprite.h"

using namespace engine;

Node* findInDrawingOrder(Node* root, const std::function<bool(const Node&)>& matches) {
    if (!root)
        return nullptr;
    const auto& children = root->getChildren();
    std::size_t i = 0;
    // The split into two loops relies on children sorted by z, and `i` carries over so no child is
    // searched twice: with z of -1, 0 and 2, one child comes before the node and two after.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        if (Node* found = findInDrawingOrder(children[i], matches))
            return found;
    if (matches(*root))
        return root;
    for (; i < children.size(); ++i)
        if (Node* found = findInDrawingOrder(children[i], matches))
            return found;
    return nullptr;
}

Node* findNodeNamed(Node* root, const std::string& name) {
    return findInDrawingOrder(root, [&](const Node& node) { return node.getName() == name; });
}

Node* findSpriteShowing(Node* root, const std::string& file) {
    return findInDrawingOrder(root, [&](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        return sprite && sprite->getPictureName() == file;
    });
}

Vec2 boxCentreInWorld(const Node& node) {
    const Size& size = node.getContentSize();
    return node.convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
}
