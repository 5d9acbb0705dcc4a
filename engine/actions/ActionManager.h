#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs the actions of every node; a node's actions wait while the node is paused (not running).
// Safe against a node stopping or removing its actions, or itself, from inside an action.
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
    void compact();

    std::vector<Element*> _elements;
    bool _updating = false;
};

} // namespace engine
