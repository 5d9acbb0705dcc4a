#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs the actions of every node; a node's actions wait while the node is paused (not running).
// Safe against a node stopping or removing its actions, or itself, from inside an action.
// Nodes are stepped in the order their current run of actions began (a node whose actions all
// ended starts a new run at the back), never in an order that follows memory addresses: a node
// made where a freed one lay gets an entry of its own.
class ActionManager {
  public:
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

  private:
    struct Element {
        Node* target = nullptr;
        std::vector<Action*> actions; // null slots: removed during update
        bool paused = false;
    };
    Element* find(const Node* target);
    const Element* find(const Node* target) const;
    void removeAt(Element& element, std::size_t index);
    void tidy(Element& element);
    void compact();

    std::vector<Element*> _elements; // in stepping order; a null target: ended, waiting for compact()
    std::unordered_map<const Node*, Element*> _byTarget;
    std::size_t _endedElements = 0; // emptied between frames, not yet compacted
    bool _updating = false;
};

} // namespace engine
