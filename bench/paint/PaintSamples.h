#pragma once

#include "engine/image/Image.h"
#include "paint/DrawTypes.h"

#include <random>
#include <vector>

// Random pictures and brush circles for comparing the painting walks.
class PaintSamples {
  public:
    // Every byte random; with `holes`, about half the pixels fully transparent, as a mask has them.
    static void fillNoise(engine::Image& image, int width, int height, std::mt19937& random, bool holes);
    // Circles of `radius` around whole-pixel centres in [low, high] on both axes, as a brush queues them.
    static std::vector<DrawRect> brushCircles(std::mt19937& random, int count, int radius, int low, int high);
};
