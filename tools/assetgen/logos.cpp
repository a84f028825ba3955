#include "logos.h"

#include <algorithm>
#include <cmath>

#include "image.h"
#include "ink.h"
#include "lettering.h"
#include "paint.h"
#include "scenery.h"
#include "shape.h"
#include "sprites.h"

namespace {

constexpr float kPi = 3.14159265f;
const Rgb kBrassLight = rgb(255, 232, 160);
const Rgb kBrassDark = rgb(128, 84, 30);

// Polished brass: light at the top, a dark band under the middle, a warm
// reflection near the bottom, lit edges from the bevel.
Paint brassLetters(const Lettering& soft, float ox, float oy, float top, float bottom) {
  return [=, &soft](float x, float y) {
    float t = clamp01((y - top) / (bottom - top));
    Rgb c = t < 0.55f ? mix(kBrassLight, rgb(206, 152, 64), t / 0.55f)
                      : mix(kBrassDark, rgb(236, 190, 100), (t - 0.55f) / 0.45f);
    float b = bevel(soft, int(x - ox), int(y - oy));
    return b > 0 ? mix(c, rgb(255, 248, 220), b * 0.7f) : scale(c, 1 + b * 0.45f);
  };
}

// Big lettering: shadow, dark contour and brass face, centred at (cx, cy).
void brassTitle(Image& img, const std::string& font, int size, const std::string& text, float cx,
                float cy, float weight, float contour) {
  int margin = int(weight + contour + 8);
  Lettering face = thicken(letter(font, size, text, margin), weight);
  Lettering outline = thicken(face, contour);
  Lettering soft = blur(face, 2);
  float x = cx - face.w / 2.0f, y = cy - face.h / 2.0f;
  stamp(img, outline, x + contour * 0.6f, y + contour * 0.8f, flat(rgb(4, 6, 14)));
  stamp(img, outline, x, y, flat(rgb(16, 20, 36)));
  float top = y + margin, bottom = y + face.h - margin;
  stamp(img, face, x, y, brassLetters(soft, x, y, top, bottom));
}

Image titleLogo() {
  Image img(639, 149, false);
  brassTitle(img, "formal", 124, "Dravunel", 319.5f, 72, 2.5f, 5);
  return img;
}

// The studio's mark: a brass periscope rising from three waves in a ring.
void studioMark(Image& img, float cx, float cy, float r) {
  Shape().ring(cx, cy, r + 6, r - 16).fill(img, kInk);
  Shape().ring(cx, cy, r, r - 10).fill(img, [=](float, float y) {
    return metal(rgb(200, 160, 80), y, cy - r, cy + r);
  });
  Shape scope;
  scope.rect(cx - 9, cy - r * 0.62f, cx + 9, cy + r * 0.2f)
      .rect(cx - 9, cy - r * 0.62f, cx + 46, cy - r * 0.62f + 20);
  scope.rect(cx + 36, cy - r * 0.62f - 4, cx + 50, cy - r * 0.62f + 24);
  Shape inked = scope;
  inked.rect(cx - 13, cy - r * 0.62f - 4, cx + 13, cy + r * 0.2f)
      .rect(cx + 32, cy - r * 0.62f - 8, cx + 54, cy - r * 0.62f + 28);
  inked.fill(img, kInk);
  scope.fill(img, [=](float x, float) { return metal(rgb(210, 170, 90), x, cx - 12, cx + 12); });
  for (int i = 0; i < 3; ++i) {
    float y = cy + r * 0.18f + i * r * 0.2f;
    std::vector<Pt> wave;
    float half = std::sqrt(std::max(0.0f, (r - 22) * (r - 22) - (y - cy) * (y - cy)));
    for (float x = cx - half; x <= cx + half; x += 4)
      wave.push_back({x, y + 7 * std::sin((x - cx) / 18)});
    Shape().path(wave, 9, false).fill(img, rgb(90, 150, 210));
  }
}

Image studioLogo() {
  Image img(1280, 1024, true);
  glow(img, 640, 420, 520, rgb(20, 40, 80), 0.6f);
  studioMark(img, 640, 400, 170);
  Lettering name = letter("copperlate", 96, "TEMBRA", 16);
  stamp(img, thicken(name, 1.5f), 640 - name.w / 2.0f, 610,
        [](float, float y) { return metal(rgb(210, 176, 100), y, 620, 720); });
  Lettering under = letter("copperlate", 34, "S T U D I O", 8);
  stamp(img, under, 640 - under.w / 2.0f, 730, flat(rgb(120, 150, 190)));
  return img;
}

// Dawn after the last patrol: the boat on the surface, heading home.
Image thanks() {
  Image img(1280, 1024, true);
  const float horizon = 640;
  img.shade([=](float x, float y) {
    if (y >= horizon) return Rgb{0, 0, 0};
    float t = y / horizon;
    Rgb sky = t < 0.6f ? mix(rgb(10, 18, 48), rgb(70, 60, 110), t / 0.6f)
                       : mix(rgb(70, 60, 110), rgb(250, 150, 80), (t - 0.6f) / 0.4f);
    float cloud = smoothstep(0.58f, 0.8f, fbm(x / 300, y / 50, 71, 5));
    return mix(sky, scale(rgb(255, 170, 120), 0.4f + 0.6f * t), cloud * 0.5f * t);
  });
  stars(img, horizon * 0.35f, 160, 72);
  glow(img, 900, horizon, 420, rgb(255, 150, 60), 0.6f);
  Shape().circle(900, horizon + 10, 70).fill(img, rgb(255, 214, 140));
  for (int y = int(horizon); y < 1024; ++y)
    for (int x = 0; x < 1280; ++x) {
      float d = (y - horizon) / (1024 - horizon);
      Rgb sea = mix(rgb(80, 60, 90), rgb(10, 16, 36), std::sqrt(d));
      float band = fbm(x / (30 + 260 * d), y / (2 + 12 * d), 73, 4);
      float glitter =
          std::exp(-std::pow((x - 900) / (40 + 200 * d), 2.0f)) * smoothstep(0.5f, 0.7f, band);
      img.set(x, y, add(sea, scale(rgb(255, 190, 110), glitter * (1 - d * 0.6f))));
    }
  drawPlayerSubmarine(img, 180, 560, 5.2f);
  for (int y = 643; y < 1024; ++y)
    for (int x = 180; x < 700; ++x) {
      float under = smoothstep(643, 660, float(y));
      img.set(x, y,
              mix(img.color(x, y), mix(rgb(40, 40, 70), rgb(10, 16, 36), (y - 643) / 381.0f),
                  under * 0.75f));
    }
  brassTitle(img, "formal", 92, "Thank you for playing", 640, 200, 1.5f, 4);
  Lettering line = letter("trebuchet", 36, "Fair winds and calm seas, sailor.", 8);
  stamp(img, line, 640 - line.w / 2.0f, 290, flat(rgb(230, 214, 190)));
  vignette(img, 0.45f);
  grain(img, 0.02f, 74);
  return img;
}

}  // namespace

bool paintLogos() {
  return savePicture(studioLogo(), "media/tembra.tga", false) &&
         savePicture(titleLogo(), "media/logo.tga", true) &&
         savePicture(thanks(), "gfx/thanks.tga", false);
}
