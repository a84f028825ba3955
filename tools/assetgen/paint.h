// Building blocks of the painters: deterministic noise, ramps and finishing
// touches shared by every picture.
#pragma once

#include <cstdint>

#include "image.h"

float clamp01(float v);
float smoothstep(float e0, float e1, float v);

// A hash of integer coordinates and a seed, in [0, 1).
float hash2(int x, int y, uint32_t seed);
// Smooth value noise in [0, 1) with features about one unit apart.
float valueNoise(float x, float y, uint32_t seed);
// Sum of `octaves` noise layers, each twice as fine and half as strong.
float fbm(float x, float y, uint32_t seed, int octaves);

// Multiplies every pixel by a soft darkening toward the corners.
void vignette(Image& img, float strength);
// Adds a fine grain of the given strength, the same at every run.
void grain(Image& img, float strength, uint32_t seed);
// Scattered stars in the rows above `horizon`, brighter and rarer at random.
void stars(Image& img, float horizon, int count, uint32_t seed);

// a at t = 0, b at 0.5, c at 1.
Rgb ramp3(Rgb a, Rgb b, Rgb c, float t);
// Cylindrical shading across a band from y0 to y1: light from above, a thin
// highlight near the top, the underside in shadow.
Rgb metal(Rgb base, float y, float y0, float y1);
