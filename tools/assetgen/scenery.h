// The night sea that every large picture shares: sky, moon, water, glows.
#pragma once

#include <cstdint>

#include "image.h"

// Sky from the top down to `horizon`, with stars.
void nightSky(Image& img, float horizon, uint32_t seed);
void moon(Image& img, float cx, float cy, float r);
// Water from `horizon` down, rippled, with the moon's glitter below `moon_x`.
void nightSea(Image& img, float horizon, float moon_x, uint32_t seed);
// A soft round light, added over what is there.
void glow(Image& img, float cx, float cy, float r, Rgb c, float strength);
// Deep water seen from below the surface: light shafts near the top.
void underwater(Image& img, uint32_t seed);
// Lays a picture of the same size over another, its colours pulled toward
// `haze` by `amount`: things seen through water or mist. Rows above `from`
// are left out, to haze again only what lies below a waterline.
void overlay(Image& img, const Image& layer, Rgb haze, float amount, int from = 0);
