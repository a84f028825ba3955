/*
 * Colour and noise helpers shared by the painters. A seeded integer hash feeds value noise, which
 * fbm sums into fractal noise. The image passes darken towards the edges, add grain and scatter
 * stars, each of them repeatable for a given seed.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>

#include "rng.h"

float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

float smoothstep(float e0, float e1, float v) {
  float t = clamp01((v - e0) / (e1 - e0));
  // A cubic ease from 0 at e0 to 1 at e1; halfway gives 0.5.
  return t * t * (3 - 2 * t);
}

float hash2(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^
               seed * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  // Keeping 24 bits and dividing by 2^24 gives a value in [0, 1).
  return (h & 0xFFFFFF) / 16777216.0f;
}

float valueNoise(float x, float y, uint32_t seed) {
  int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  float fx = x - ix, fy = y - iy;
  // The fractions are smoothed so the blend has no creases at cell borders.
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  float a = hash2(ix, iy, seed), b = hash2(ix + 1, iy, seed);
  float c = hash2(ix, iy + 1, seed), d = hash2(ix + 1, iy + 1, seed);
  // A bilinear blend of the four corner hashes: along x first, then between the two rows along y.
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

float fbm(float x, float y, uint32_t seed, int octaves) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    // Each octave uses a shifted seed, 2.03 times the frequency and half the amplitude. Dividing
    // by the summed amplitudes keeps the result in 0..1; three octaves give norm 0.875.
    sum += amp * valueNoise(x, y, seed + i * 101);
    norm += amp;
    x *= 2.03f;
    y *= 2.03f;
    amp *= 0.5f;
  }
  return sum / norm;
}

void vignette(Image& img, float strength) {
  float cx = img.w() / 2.0f, cy = img.h() / 2.0f;
  for (int y = 0; y < img.h(); ++y)
    for (int x = 0; x < img.w(); ++x) {
      float dx = (x - cx) / cx, dy = (y - cy) / cy;
      // Distance is 1 at the middle of each edge and about 1.41 at the corners. Darkening starts
      // at 0.4 and never reaches full strength, since 1.5 is beyond the corners.
      float k = 1.0f - strength * smoothstep(0.4f, 1.5f, std::sqrt(dx * dx + dy * dy));
      img.set(x, y, scale(img.color(x, y), k), img.alpha(x, y));
    }
}

void grain(Image& img, float strength, uint32_t seed) {
  for (int y = 0; y < img.h(); ++y)
    for (int x = 0; x < img.w(); ++x) {
      float n = (hash2(x, y, seed) - 0.5f) * strength;
      Rgb c = img.color(x, y);
      img.set(x, y, {c.r + n, c.g + n, c.b + n}, img.alpha(x, y));
    }
}

void stars(Image& img, float horizon, int count, uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    int x = rng.below(img.w()), y = rng.below(static_cast<int>(horizon));
    // Cubing the uniform draw makes most stars faint, and the factor on y fades them towards the
    // horizon.
    float b = static_cast<float>(std::pow(rng.uniform(), 3.0)) * (1.0f - y / horizon);
    Rgb c = mix(rgb(200, 210, 255), rgb(255, 240, 210), static_cast<float>(rng.uniform()));
    img.blend(x, y, c, 0.25f + 0.75f * b);
    // Only stars brighter than 0.6 get a four-pixel halo, which grows with brightness.
    if (b > 0.6f) {
      float glow = (b - 0.6f) * 0.9f;
      img.blend(x + 1, y, c, glow);
      img.blend(x - 1, y, c, glow);
      img.blend(x, y + 1, c, glow);
      img.blend(x, y - 1, c, glow);
    }
  }
}

Rgb ramp3(Rgb a, Rgb b, Rgb c, float t) {
  t = clamp01(t);
  return t < 0.5f ? mix(a, b, t * 2) : mix(b, c, t * 2 - 1);
}

Rgb metal(Rgb base, float y, float y0, float y1) {
  float t = clamp01((y - y0) / (y1 - y0));
  // Brightness runs from 1.35 at y0 down to 0.4 at y1, with a narrow added shine centred at t =
  // 0.22.
  float light = 1.35f - 0.95f * t;
  float shine = std::exp(-std::pow((t - 0.22f) / 0.08f, 2.0f)) * 0.35f;
  Rgb c = scale(base, light);
  return {c.r + shine, c.g + shine, c.b + shine};
}
