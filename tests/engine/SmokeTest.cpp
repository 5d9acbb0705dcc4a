/*
 * Checks that the engine builds and can make a node.
 */
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

TEST(Smoke, NodeCreates) {
    EXPECT_NE(engine::Node::create(), nullptr);
}
