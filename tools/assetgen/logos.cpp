/*
 * Paints the intro's studio logo, the title logo and the closing picture, and saves each with
 * savePicture. Title text goes through brassTitle, which builds an outline and a shadow from a
 * thickened lettering and colours the face with a paint that reads a blurred copy for its bevel.
 * Each picture is built in layers on one image, and each layer draws over the ones before it. In
 * the closing picture that means sky and sea, then stars, sun and glows, the boat and gulls, the
 * lettering, and last vignette and grain.
 */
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

const Rgb kBrassLight = rgb(255, 232, 160);
const Rgb kBrassDark = rgb(128, 84, 30);

// Polished brass: light at the top, a dark band under the middle, a warm
// reflection near the bottom, lit edges from the bevel.
Paint brassLetters(const Lettering& soft, float ox, float oy, float top, float bottom) {
  // soft is captured by reference, so the Lettering must outlive every call of this paint;
  // brassTitle keeps it alive across its stamp. ox and oy turn image pixels back into lettering
  // coordinates for bevel.
  return [=, &soft](float x, float y) {
    // t runs from 0 at top to 1 at bottom. Below 0.55 it moves from light brass to mid brass;
    // above that it restarts from dark brass, which makes the band.
    float t = clamp01((y - top) / (bottom - top));
    Rgb c = t < 0.55f ? mix(kBrassLight, rgb(206, 152, 64), t / 0.55f)
                      : mix(kBrassDark, rgb(236, 190, 100), (t - 0.55f) / 0.45f);
    float b = bevel(soft, int(x - ox), int(y - oy));
    // A positive bevel pulls towards a pale highlight by up to 0.7. A negative one scales the
    // colour down, so b = -1 keeps 55% of it.
    return b > 0 ? mix(c, rgb(255, 248, 220), b * 0.7f) : scale(c, 1 + b * 0.45f);
  };
}

// Big lettering: shadow, dark contour and brass face, centred at (cx, cy).
void brassTitle(Image& img, const std::string& font, int size, const std::string& text, float cx,
                float cy, float weight, float contour) {
  // The margin leaves room for both thickenings plus 8 pixels, so the contour is not cut at the
  // box edge. Weight 2.5 and contour 5 give int(15.5) = 15.
  int margin = int(weight + contour + 8);
  Lettering face = thicken(letter(font, size, text, margin), weight);
  // The outline is the face grown again by the contour, so it shows as a dark rim of that width
  // around the face.
  Lettering outline = thicken(face, contour);
  Lettering soft = blur(face, 2);
  float x = cx - face.w / 2.0f, y = cy - face.h / 2.0f;
  // Drawn in order: the shadow, offset down and right by a share of the contour; then the outline
  // in place; then the face on top.
  stamp(img, outline, x + contour * 0.6f, y + contour * 0.8f, flat(rgb(4, 6, 14)));
  stamp(img, outline, x, y, flat(rgb(16, 20, 36)));
  // top and bottom leave out the margin, so the brass gradient spans the text rather than the
  // padded box.
  float top = y + margin, bottom = y + face.h - margin;
  stamp(img, face, x, y, brassLetters(soft, x, y, top, bottom));
}

Image titleLogo() {
  Image img(639, 149, false);
  // The x of 319.5 is the middle of the 639-pixel width.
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
  // inked starts as a copy of scope and gets larger rectangles around the tube and the eyepiece.
  // It is filled with ink before scope, so a dark border shows around the brass.
  Shape inked = scope;
  inked.rect(cx - 13, cy - r * 0.62f - 4, cx + 13, cy + r * 0.2f)
      .rect(cx + 32, cy - r * 0.62f - 8, cx + 54, cy - r * 0.62f + 28);
  inked.fill(img, kInk);
  scope.fill(img, [=](float x, float) { return metal(rgb(210, 170, 90), x, cx - 12, cx + 12); });
  for (int i = 0; i < 3; ++i) {
    float y = cy + r * 0.18f + i * r * 0.2f;
    std::vector<Pt> wave;
    // half is the half-width of a circle of radius r-22 at row y, which keeps each wave inside the
    // ring. The max with 0 keeps the square root off negative values.
    float half = std::sqrt(std::max(0.0f, (r - 22) * (r - 22) - (y - cy) * (y - cy)));
    // One point every 4 pixels, swinging 7 pixels up and down on a sine with an 18-pixel divisor.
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

constexpr float kHorizon = 640;

Rgb dawnSky(float x, float y) {
  float t = y / kHorizon;
  Rgb sky = t < 0.6f ? mix(rgb(10, 18, 48), rgb(70, 60, 110), t / 0.6f)
                     : mix(rgb(70, 60, 110), rgb(250, 150, 80), (t - 0.6f) / 0.4f);
  // The cloud mask is multiplied by t, so clouds strengthen towards the horizon and vanish at the
  // top.
  float cloud = smoothstep(0.58f, 0.8f, fbm(x / 300, y / 50, 71, 5));
  return mix(sky, scale(rgb(255, 170, 120), 0.4f + 0.6f * t), cloud * 0.5f * t);
}

Rgb dawnSea(float x, float y) {
  // d runs from 0 at the horizon to 1 at row 1024. Noise stretch, band width and the glitter
  // column all widen with it, for perspective.
  float d = (y - kHorizon) / (1024 - kHorizon);
  Rgb sea = mix(rgb(80, 60, 90), rgb(10, 16, 36), std::sqrt(d));
  float band = fbm(x / (30 + 260 * d), y / (2 + 12 * d), 73, 4);
  // The glitter is a bell-shaped column centred on x = 900, under the sun, kept only where the
  // band noise is high.
  float glitter =
      std::exp(-std::pow((x - 900) / (40 + 200 * d), 2.0f)) * smoothstep(0.5f, 0.7f, band);
  return add(sea, scale(rgb(255, 190, 110), glitter * (1 - d * 0.6f)));
}

// The boat afloat, warm in the low sun, its hull fading into the water,
// a wake of foam behind it.
void homeward(Image& img) {
  // The submarine is drawn on its own image so that overlay can lay it onto the scene twice: once
  // with a warm tint, then with a dark tint given the row just below the horizon.
  Image boat(img.w(), img.h(), false);
  drawPlayerSubmarine(boat, 180, 560, 5.2f);
  overlay(img, boat, rgb(255, 170, 110), 0.18f);
  overlay(img, boat, rgb(30, 30, 60), 0.75f, int(kHorizon) + 4);
  Shape foam;
  // Five foam strokes, each further left, lower and thinner than the one before; the last, i = 4,
  // is 1.4 wide.
  for (int i = 0; i < 5; ++i)
    foam.line({180.0f - i * 60, kHorizon + 4 + i * 3.0f},
              {120.0f - i * 70, kHorizon + 6 + i * 3.0f}, 3 - i * 0.4f);
  foam.fill(img, rgb(230, 220, 230), 0.6f);
}

void gulls(Image& img) {
  const Pt at[] = {{300, 420}, {360, 390}, {1040, 360}, {420, 450}};
  for (Pt g : at) {
    Shape()
        .path({{g.x - 14, g.y - 4}, {g.x - 6, g.y - 6}, {g.x, g.y}}, 2.5f, false)
        .path({{g.x, g.y}, {g.x + 6, g.y - 6}, {g.x + 14, g.y - 4}}, 2.5f, false)
        .fill(img, rgb(30, 26, 44));
  }
}

// Dawn after the last patrol: the boat on the surface, heading home.
Image thanks() {
  Image img(1280, 1024, true);
  // Rows above kHorizon take the sky and the rest take the sea.
  img.shade([](float x, float y) { return y < kHorizon ? dawnSky(x, y) : dawnSea(x, y); });
  stars(img, kHorizon * 0.35f, 160, 72);
  glow(img, 900, kHorizon, 420, rgb(255, 150, 60), 0.6f);
  // An arc from pi to 2 pi, centred on the horizon, gives the half-disc of the setting sun. It
  // sits between the two glows so the second one softens its edge.
  std::vector<Pt> sun = arc(900, kHorizon, 64, 64, 3.14159f, 6.28318f, 40);
  Shape().polygon(sun).fill(img, rgb(255, 226, 160));
  glow(img, 900, kHorizon, 120, rgb(255, 220, 150), 0.5f);
  homeward(img);
  gulls(img);
  brassTitle(img, "formal", 92, "Thank you for playing", 640, 200, 1.5f, 4);
  Lettering line = letter("trebuchet", 36, "Fair winds and calm seas, sailor.", 8);
  stamp(img, line, 640 - line.w / 2.0f, 290, flat(rgb(230, 214, 190)));
  vignette(img, 0.45f);
  grain(img, 0.02f, 74);
  return img;
}

}  // namespace

// The && stops at the first failed save, so the pictures after it are not written.
bool paintLogos() {
  return savePicture(studioLogo(), "media/tembra.tga", false) &&
         savePicture(titleLogo(), "media/logo.tga", true) &&
         savePicture(thanks(), "gfx/thanks.tga", false);
}
