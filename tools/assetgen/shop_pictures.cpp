/*
 * Paints the shop's pictures: the dock backdrop, three states of each item icon, and two pointer
 * cursors, each saved through `savePicture`. `dock` builds a 1280 × 1024 scene from the back: sky,
 * sea and moon, a far shore, crane, warehouse and lamp, the quay and its cargo. The submarine is
 * drawn into a separate picture and laid over the scene through haze, and the scene ends with
 * ropes, near water, vignette and grain. `icons` paints a plate, the item and its caption for each
 * state, greys out the unavailable one and saves each result. Noise and `Rng` seeds are fixed, so
 * every run writes the same pictures.
 */
#include "shop_pictures.h"

#include <cmath>

#include "image.h"
#include "ink.h"
#include "lettering.h"
#include "paint.h"
#include "rng.h"
#include "scenery.h"
#include "shape.h"
#include "sprites.h"

namespace {

constexpr float kPi = 3.14159265f;
const Rgb kBrass = rgb(200, 160, 76);
const Rgb kGirder = rgb(52, 60, 74);

// A lattice crane tower on the quay, its jib reaching right.
void crane(Image& img, float x, float top, float bottom) {
  Shape frame;
  // The legs stand 110 apart at the bottom and lean in 20 px each, so they are 70 apart at the
  // top.
  frame.line({x, bottom}, {x + 20, top}, 7).line({x + 110, bottom}, {x + 90, top}, 7);
  for (float y = bottom; y > top + 30; y -= 60) {
    // t0 and t1 are the heights of a storey's bottom and top as fractions of the tower. For x =
    // 40, top = 240, bottom = 800, the first storey has t0 = 0 and t1 ≈ 0.107, so its diagonals
    // follow the leaning legs. Storeys are added every 60 px while y stays more than 30 px below
    // the top.
    float t0 = (bottom - y) / (bottom - top), t1 = (bottom - y + 60) / (bottom - top);
    frame.line({x + 20 * t0, y}, {x + 110 - 20 * t1, y - 60}, 3.5f);
    frame.line({x + 110 - 20 * t0, y}, {x + 20 * t1, y - 60}, 3.5f);
    frame.line({x + 20 * t0, y}, {x + 110 - 20 * t0, y}, 4);
  }
  // The jib is a beam 28 px deep, reaching from just left of the tower to 420 px right of it; the
  // cab sits under it.
  frame.rect(x - 10, top - 40, x + 420, top - 12).rect(x + 10, top - 12, x + 100, top + 30);
  frame.line({x + 55, top - 40}, {x + 55, top - 120}, 8)
      .line({x + 55, top - 115}, {x + 400, top - 42}, 4);
  // The cable hangs 260 px below the jib, 360 px out.
  frame.line({x + 360, top - 12}, {x + 360, top + 260}, 2);
  frame.fill(
      img, [=](float xx, float) { return scale(kGirder, 0.8f + 0.4f * std::sin((xx - x) / 60)); });
  // A red light on top of the mast: a wide glow, then a small bright core.
  glow(img, x + 55, top - 122, 40, rgb(255, 40, 30), 0.9f);
  Shape().circle(x + 55, top - 122, 5).fill(img, rgb(255, 120, 100));
}

void warehouse(Image& img, float x0, float top, float bottom) {
  Shape()
      .polygon({{x0, top + 40}, {x0 + 120, top}, {1280, top + 30}, {1280, bottom}, {x0, bottom}})
      .fill(img, [](float xx, float) {
        return scale(rgb(46, 44, 52), 0.85f + 0.15f * std::sin(xx * 0.6f));
      });
  // The fixed seed makes the same windows light up on every run, each with a 60% chance.
  Rng rng(4);
  for (float y = top + 70; y < bottom - 60; y += 70)
    for (float x = x0 + 30; x < 1260; x += 60)
      if (rng.chance(0.6)) {
        Shape().rect(x, y, x + 30, y + 36).fill(img, rgb(255, 196, 110));
        Shape()
            .rect(x + 14, y, x + 16, y + 36)
            .rect(x, y + 17, x + 30, y + 19)
            .fill(img, rgb(60, 40, 30));
        glow(img, x + 15, y + 18, 46, rgb(255, 170, 80), 0.18f);
      }
}

// The lamp's light broken up on the water between the shore and the quay.
void lampReflection(Image& img, float x, float from, float to) {
  for (int y = int(from); y < int(to); ++y)
    for (int px = int(x - 60); px < int(x + 60); ++px) {
      // Noise squeezed ten to one vertically forms horizontal ripples; only the crests above 0.55
      // catch the light.
      float ripple = smoothstep(0.55f, 0.7f, fbm(px / 30.0f, y / 3.0f, 33, 3));
      // The light fades within about 22 px on either side of the lamp and is at most 0.7 of its
      // colour.
      float k = std::exp(-std::pow((px - x) / 22.0f, 2.0f)) * ripple * 0.7f;
      img.set(px, y, add(img.color(px, y), scale(rgb(255, 190, 110), k)));
    }
}

// Mooring lines sagging from the bollards to the boat's deck.
void mooring(Image& img) {
  const Pt lines[][2] = {{{80, 770}, {330, 896}}, {{1180, 770}, {940, 900}}};
  Shape ropes;
  for (const auto& l : lines) {
    std::vector<Pt> rope;
    for (float t = 0; t <= 1.0f; t += 0.05f)
      rope.push_back(
          {l[0].x + (l[1].x - l[0].x) * t, l[0].y + (l[1].y - l[0].y) * t + 40 * t * (1 - t)});
    ropes.path(rope, 3, false);
  }
  ropes.fill(img, rgb(120, 104, 80));
}

void lampPost(Image& img, float x, float top, float bottom) {
  Shape()
      .rect(x - 4, top, x + 4, bottom)
      .line({x, top}, {x + 26, top - 10}, 5)
      .fill(img, rgb(30, 32, 38));
  Shape().ellipse(x + 28, top - 4, 12, 8).fill(img, rgb(255, 232, 170));
  // The wide glow (radius 180) lights the quay and the nearby water around the lamp.
  glow(img, x + 28, top, 180, rgb(255, 180, 90), 0.45f);
}

void quay(Image& img, float top, float front, float water) {
  Shape().rect(0, top, 1280, front).fill(img, [](float x, float y) {
    return scale(rgb(96, 96, 100), 0.7f + 0.3f * fbm(x / 30, y / 8, 12, 4));
  });
  Shape().rect(0, front, 1280, water).fill(img, [=](float x, float y) {
    // Stone blocks 80 px wide in 30-px rows, every other row shifted by half a block. Alternate
    // blocks are 5% brighter: in row 0, x = 100 gives block 1 and +0.05, while x = 140 in row 1
    // gives block 2 and no change.
    float block = (int(x / 80 + (int((y - front) / 30) % 2) * 0.5f) % 2) * 0.05f;
    float n = fbm(x / 12, y / 12, 13, 4);
    // The last 40 px above the water darken by up to 35%, for wet stone.
    float wet = smoothstep(water - 40, water, y) * 0.35f;
    return scale(rgb(70, 72, 80), (0.55f + 0.35f * n + block) * (1 - wet));
  });
  Shape joints;
  for (float y = front + 30; y < water; y += 30) joints.rect(0, y, 1280, y + 2);
  joints.fill(img, rgb(20, 20, 24), 0.6f);
  Shape bollards;
  // Bollards at x 80 and 1180, where the mooring ropes start.
  for (float x : {80.0f, 1180.0f})
    bollards.rect(x - 16, top - 34, x + 16, top + 4).ellipse(x, top - 34, 22, 9);
  bollards.fill(img, rgb(40, 42, 48));
}

void cargo(Image& img, float ground) {
  struct Crate {
    float x, y, size;
  };
  const Crate crates[] = {
      {10, ground, 70}, {85, ground, 60}, {30, ground - 70, 55}, {1190, ground, 70}};
  for (int i = 0; i < 4; ++i) {
    const Crate& c = crates[i];
    // Odd and even crates alternate brown and green wood.
    Rgb wood = i % 2 ? rgb(110, 80, 50) : rgb(80, 92, 70);
    inkedPolygon(
        img, {{c.x, c.y - c.size}, {c.x + c.size, c.y - c.size}, {c.x + c.size, c.y}, {c.x, c.y}},
        2,
        [=](float, float yy) { return scale(wood, 0.6f + 0.4f * (yy - c.y + c.size) / c.size); });
    Shape()
        .line({c.x + 4, c.y - c.size + 4}, {c.x + c.size - 4, c.y - 4}, 4)
        .line({c.x + c.size - 4, c.y - c.size + 4}, {c.x + 4, c.y - 4}, 4)
        .fill(img, scale(wood, 0.5f));
  }
}

// Water in front of the boat, see-through near the surface.
void foreground(Image& img, float waterline) {
  for (int y = int(waterline); y < img.h(); ++y)
    for (int x = 0; x < img.w(); ++x) {
      float d = (y - waterline) / (img.h() - waterline);
      float ripple = smoothstep(0.55f, 0.75f, fbm(x / 50.0f, y / 5.0f, 31, 4));
      Rgb sea = add(ramp3(rgb(16, 34, 58), rgb(8, 22, 42), rgb(4, 12, 26), d),
                    scale(rgb(80, 100, 140), ripple * 0.3f));
      // At the waterline the scene is mixed 55% toward the water; by half the depth it is fully
      // water.
      img.set(x, y, mix(img.color(x, y), sea, 0.55f + 0.45f * smoothstep(0.0f, 0.5f, d)));
    }
  // A faint pale line marks the surface itself.
  Shape().rect(0, waterline - 1.5f, 1280, waterline + 1.5f).fill(img, rgb(150, 170, 200), 0.35f);
}

Image dock() {
  Image img(1280, 1024, true);
  nightSky(img, 640, 21);
  nightSea(img, 640, 1150, 22);
  moon(img, 1150, 160, 44);
  // The far shore: a dark silhouette between y 585 and the horizon at 640.
  Shape()
      .polygon({{0, 640},
                {0, 600},
                {120, 585},
                {260, 605},
                {420, 590},
                {640, 612},
                {900, 596},
                {1280, 616},
                {1280, 640}})
      .fill(img, rgb(10, 14, 26));
  crane(img, 40, 240, 800);
  warehouse(img, 1140, 520, 800);
  lampPost(img, 1096, 600, 800);
  lampReflection(img, 1124, 645, 800);
  quay(img, 800, 826, 900);
  cargo(img, 800);
  // The boat is drawn into its own picture so that `overlay` can haze it as a whole.
  Image boat(img.w(), img.h(), false);
  drawPlayerSubmarine(boat, 260, 806, 7.6f);
  overlay(img, boat, rgb(14, 22, 44), 0.3f);
  // Six glows at px = 30, 40 … 80, placed with the same origin (260, 806) and 7.6 factor as the
  // submarine call.
  for (float px = 30; px <= 80; px += 10)
    glow(img, 260 + px * 7.6f, 806 + 18.8f * 7.6f, 36, rgb(255, 200, 110), 0.3f);
  mooring(img);
  // The near water is drawn after the boat and ropes, so their lower parts show dimmed through it.
  foreground(img, 930);
  vignette(img, 0.5f);
  grain(img, 0.025f, 23);
  return img;
}

}  // namespace

namespace {

enum class Look { Plain, Selected, Greyed };

// A dark riveted plate in a frame: steel when plain, glowing brass when
// the pointer is on it.
void plate(Image& img, Look look) {
  bool lit = look == Look::Selected;
  img.shade([=](float x, float y) {
    // d is the distance from the plate's centre divided by 280, darkening the colour toward the
    // corners.
    float d = std::hypot(x - 200, y - 200) / 280;
    Rgb base =
        lit ? mix(rgb(40, 74, 100), rgb(10, 22, 36), d) : mix(rgb(26, 36, 52), rgb(8, 12, 20), d);
    // Noise stretched along x (x / 120 against y / 2.5) makes horizontal brushed streaks, at most
    // ±2.5%.
    float brushed = (fbm(x / 120, y / 2.5f, 41, 3) - 0.5f) * 0.05f;
    return add(base, Rgb{brushed, brushed, brushed});
  });
  Rgb frame = lit ? rgb(236, 196, 96) : rgb(104, 116, 130);
  Shape border;
  // A cut inner rectangle leaves a 16-pixel frame.
  border.rect(0, 0, 400, 400).rect(16, 16, 384, 384, true);
  border.fill(img, [=](float x, float y) {
    // edge runs from 0 at the outer or inner border to 0.5 in the frame's middle. The sine puts
    // the frame at 0.7 of its colour along both borders and 1.2 midway, so it looks rounded.
    float edge = std::min(std::min(x, 400 - x), std::min(y, 400 - y)) / 16;
    return scale(frame, 0.7f + 0.5f * std::sin(edge * kPi));
  });
  for (float x : {30.0f, 370.0f})
    for (float y : {30.0f, 370.0f}) {
      Shape().circle(x, y, 7).fill(img, kInk);
      // A rivet: ink disc, then a slightly smaller metal disc set half a pixel up and left,
      // leaving a dark rim.
      Shape().circle(x - 0.5f, y - 0.5f, 5.5f).fill(img, [=](float, float yy) {
        return metal(frame, yy, y - 6, y + 6);
      });
    }
  if (lit) glow(img, 200, 200, 190, rgb(120, 190, 230), 0.35f);
}

// Grey and dim: out of reach at the current money.
void greyOut(Image& img) {
  for (int y = 0; y < img.h(); ++y)
    for (int x = 0; x < img.w(); ++x) {
      // The luminance, cut to 45%, with a slight blue tint; alpha is kept.
      float l = luminance(img.color(x, y)) * 0.45f;
      img.set(x, y, {l, l, l * 1.05f}, img.alpha(x, y));
    }
}

void torpedoItem(Image& img) {
  glow(img, 200, 210, 150, rgb(60, 100, 140), 0.25f);
  drawTorpedo(img, 30, 110, 17);
}

void decoyItem(Image& img) {
  InView view(img, 0, -18, 1);  // room for the caption below
  for (int i = 0; i < 3; ++i) {
    // Three rings of radius 90, 135 and 180, with the part below y 150 cut away. Their opacity
    // falls from 0.5 through 0.37 to 0.24.
    float r = 90 + i * 45;
    Shape()
        .ring(200, 150, r + 3, r - 3)
        .rect(0, 150, 400, 400, true)
        .fill(img, rgb(110, 180, 255), 0.5f - i * 0.13f);
  }
  glow(img, 200, 132, 110, rgb(110, 170, 255), 0.6f);
  // The metal shading runs across the canister from x 150 to 250.
  inkedPolygon(img, {{150, 170}, {250, 170}, {250, 330}, {150, 330}}, 4,
               [](float x, float) { return metal(rgb(196, 156, 72), x, 150, 250); });
  Shape stripes;
  for (float y = 190; y < 320; y += 40)
    stripes.polygon({{150, y}, {250, y - 12}, {250, y + 8}, {150, y + 20}});
  stripes.fill(img, rgb(30, 30, 36), 0.85f);
  inkedEllipse(img, 200, 330, 50, 12, 4, flat(rgb(120, 96, 50)));
  inkedPolygon(img, {{175, 170}, {225, 170}, {215, 135}, {185, 135}}, 4, flat(rgb(90, 98, 108)));
  inkedEllipse(img, 200, 128, 20, 14, 4, flat(rgb(170, 220, 255)));
  Shape().ellipse(194, 123, 7, 5).fill(img, rgb(255, 255, 255), 0.9f);
  // A fixed seed, so the 14 bubbles land in the same places on every run.
  Rng rng(8);
  for (int i = 0; i < 14; ++i) {
    float x = float(rng.range(110, 290)), y = float(rng.range(200, 360)),
          r = float(rng.range(3, 9));
    Shape().ring(x, y, r, r - 1.8f).fill(img, rgb(180, 220, 255), 0.6f);
  }
}

// The item's name engraved at the foot of the plate.
void caption(Image& img, const char* name, Look look) {
  Lettering text = letter("copperlate", 30, name, 6);
  // The text is centred on x 200, the plate's middle.
  float x = 200 - text.w / 2.0f, y = 346;
  // A thick dark copy first, at 80%, then the thin metal copy on top at the same spot, so the
  // letters get a dark rim.
  stamp(img, thicken(text, 2.5f), x, y, flat(rgb(4, 6, 12)), 0.8f);
  Rgb c = look == Look::Selected ? rgb(250, 220, 140) : rgb(200, 170, 100);
  stamp(img, thicken(text, 0.6f), x, y,
        [=](float, float yy) { return metal(c, yy, y + 6, y + 36); });
}

bool icons(const char* item, const char* name, void (*draw)(Image&)) {
  const struct {
    Look look;
    const char* state;
  } kStates[] = {
      {Look::Plain, "unselected"}, {Look::Selected, "selected"}, {Look::Greyed, "unactive"}};
  for (const auto& s : kStates) {
    Image img(400, 400, true);
    plate(img, s.look);
    draw(img);
    caption(img, name, s.look);
    // Greying comes after the caption, so the whole picture, lettering included, turns grey.
    if (s.look == Look::Greyed) greyOut(img);
    // Files are named gfx/shop/<item>_<state>.tga. The first failed save stops the loop and
    // returns false, leaving any later states unwritten.
    if (!savePicture(img, std::string("gfx/shop/") + item + "_" + s.state + ".tga", false))
      return false;
  }
  return true;
}

// An arrow whose tip is the top-left pixel, the pointer's hot spot.
Image pointer(Rgb body) {
  Image img(20, 28, false);
  std::vector<Pt> arrow = {{0.4f, 0.4f},   {0.4f, 21},    {5.2f, 16.6f}, {9, 25.4f},
                           {12.6f, 23.8f}, {8.8f, 15.2f}, {15.2f, 15.2f}};
  Shape contour;
  // The filled arrow plus a 2.2-wide stroke around its closed outline, in ink, grows the shape by
  // a rim.
  contour.polygon(arrow).path(arrow, 2.2f, true);
  contour.fill(img, kInk);
  // The arrow is filled again over the rim, its metal shading running diagonally along x + y from
  // 0 to 30.
  Shape().polygon(arrow).fill(img, [=](float x, float y) { return metal(body, x + y, 0, 30); });
  return img;
}

}  // namespace

bool paintShop() {
  // && stops at the first failure, so later pictures are not written.
  return savePicture(dock(), "gfx/shop/dock.tga", false) &&
         icons("torpedo", "TORPEDO", torpedoItem) && icons("navnada", "DECOY", decoyItem);
}

bool paintPointers() {
  return savePicture(pointer(rgb(176, 186, 198)), "gfx/shop/cursor.bmp", true) &&
         savePicture(pointer(rgb(214, 172, 80)), "gfx/menu/cursor.bmp", true);
}
