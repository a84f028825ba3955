/*
 * Paints the commander's portrait as one picture, layer by layer from the back: jacket, medals,
 * epaulettes, neck and ears, face, hair, features and finally the cap, each layer covering what
 * lies under it. Most parts are inked polygons or ellipses whose fill comes from `lit`, a
 * top-left-to-bottom-right shading over a box around the part, or from `metal` for brass.
 * Left-right pairs are built either by `symmetric`, which mirrors a half outline about `kCx`, or
 * by loops over a `dir` of -1 and 1. `paintPortrait` renders the picture and hands it to
 * `savePicture`.
 */
#include "portrait.h"

#include <cmath>

#include "image.h"
#include "ink.h"
#include "paint.h"
#include "shape.h"

namespace {

// Half the 443-pixel width, so mirroring a point x gives 443 - x: 150 becomes 293, 185 becomes
// 258.
constexpr float kCx = 221.5f;  // the figure's centre line
constexpr float kPi = 3.14159265f;
const Rgb kNavy = rgb(30, 42, 78);
const Rgb kSkin = rgb(226, 176, 140);
const Rgb kGold = rgb(214, 170, 74);
const Rgb kGreyHair = rgb(206, 206, 212);

// Light falls from the upper left.
Paint lit(Rgb base, float x0, float y0, float x1, float y1) {
  // The gradient runs 60% across and 40% down the box, so t is 0 at the top-left corner and 1 at
  // the bottom-right.
  return [=](float x, float y) {
    float t = clamp01(((x - x0) / (x1 - x0) * 0.6f + (y - y0) / (y1 - y0) * 0.4f));
    // Brightness falls from 1.18 at t = 0 to 0.76 at t = 1; at the box's centre, t = 0.5 gives
    // 0.97.
    return scale(base, 1.18f - 0.42f * t);
  };
}

// Points mirrored about the centre line, in reverse order, to close a shape.
std::vector<Pt> symmetric(const std::vector<Pt>& half) {
  std::vector<Pt> all = half;
  // Walking the half backwards makes the outline go down one side and come back up the other,
  // without crossing itself. A point on the centre line appears twice, once at each end.
  for (auto it = half.rbegin(); it != half.rend(); ++it) all.push_back({2 * kCx - it->x, it->y});
  return all;
}

void jacket(Image& img) {
  // Five half points become ten: (14, 522) is followed by its mirror (429, 522), so the bottom
  // edge spans the picture.
  std::vector<Pt> body = symmetric({{kCx, 392}, {150, 398}, {70, 420}, {30, 452}, {14, 522}});
  inkedPolygon(img, body, 3, lit(kNavy, 14, 390, 430, 522));
  // Shirt and tie in the opening of the collar.
  std::vector<Pt> shirt = symmetric({{kCx, 470}, {185, 392}});
  // Two half points give a V of four points, dipping from the collar corners at y 392 to the
  // centre line at y 470.
  inkedPolygon(img, shirt, 2.5f, flat(rgb(236, 236, 240)));
  inkedPolygon(img,
               {{kCx - 12, 402}, {kCx + 12, 402}, {kCx + 16, 470}, {kCx, 490}, {kCx - 16, 470}},
               2.5f, flat(rgb(22, 22, 30)));
  // The left lapel runs from the collar corner to the V's tip and down to the bottom edge. The
  // right lapel on the next line uses the mirrored x values (258, 247, 283, 293), each with its
  // own lighting box.
  inkedPolygon(img, {{185, 392}, {kCx, 470}, {196, 522}, {160, 522}, {150, 430}}, 2.5f,
               lit(scale(kNavy, 1.15f), 140, 390, 230, 522));
  inkedPolygon(img, {{258, 392}, {kCx, 470}, {247, 522}, {283, 522}, {293, 430}}, 2.5f,
               lit(scale(kNavy, 1.15f), 210, 390, 300, 522));
}

void buttonsAndMedals(Image& img) {
  // Four buttons, two rows at kCx ± 46. The metal band matches each button's 8-pixel radius, so
  // the shine sits near its top.
  for (float y : {480.0f, 510.0f})
    for (float x : {kCx - 46, kCx + 46}) {
      inkedEllipse(img, x, y, 8, 8, 2,
                   [=](float, float yy) { return metal(kGold, yy, y - 8, y + 8); });
      // A small highlight set up and to the left of the centre, at 80% opacity, to match the light
      // from the upper left.
      Shape().circle(x - 2.5f, y - 2.5f, 2.2f).fill(img, rgb(255, 246, 210), 0.8f);
    }
  const Rgb ribbons[] = {rgb(170, 30, 36), rgb(40, 90, 170),   rgb(220, 180, 60),
                         rgb(30, 120, 70), rgb(230, 230, 230), rgb(150, 30, 110)};
  for (int i = 0; i < 6; ++i) {
    // Three columns and two rows: i % 3 picks x = 70, 96 or 122 and i / 3 picks y = 452 or 465.
    // The bars are 24 by 11, which leaves 2-pixel gaps between them.
    float x = 70 + (i % 3) * 26, y = 452 + (i / 3) * 13;
    inkedPolygon(img, {{x, y}, {x + 24, y}, {x + 24, y + 11}, {x, y + 11}}, 1.5f, flat(ribbons[i]));
    Shape().rect(x + 10, y, x + 14, y + 11).fill(img, rgb(240, 240, 240), 0.7f);
  }
  // The shading band 489..511 is the medal's own top and bottom (500 ± 11).
  inkedEllipse(img, 108, 500, 11, 11, 2, [](float, float y) { return metal(kGold, y, 489, 511); });
  Shape().circle(108, 500, 5).fill(img, rgb(170, 30, 36));
}

// Seven strands, 13 px apart, span cx - 39 to cx + 39. The lower end moves by -dir * 2, which for
// both calls (84 with -1, 359 with 1) leans it toward the centre line.
void epaulette(Image& img, float cx, float dir) {
  Shape fringe, cords;
  for (int i = 0; i < 7; ++i) {
    float x = cx - 39 + i * 13;
    // The inked strand is 8 wide and reaches y 454. The gold cord over it is 5 wide and ends 2 px
    // higher, so ink shows on every side.
    fringe.line({x, 428}, {x - dir * 2, 454}, 8);
    cords.line({x, 428}, {x - dir * 2, 452}, 5);
  }
  fringe.fill(img, kInk);
  // The sine of x alternates bright and dark across the cords, from 0.5 to 1.1 of the gold.
  cords.fill(img, [](float x, float) { return scale(kGold, 0.8f + 0.3f * std::sin(x * 1.2f)); });
  // The pad is drawn after the strands so it covers their tops at y 428.
  inkedEllipse(img, cx, 420, 52, 16, 3, [=](float, float y) { return metal(kGold, y, 404, 436); });
  for (int i = 0; i < 3; ++i)
    Shape().circle(cx - 18 + i * 18, 419, 4).fill(img, rgb(250, 236, 190));
}

// A broad head with a square jaw.
std::vector<Pt> faceOutline() {
  // From angle π to 2π the arc runs from the left side at (115.5, 250) over the crown at y 138 to
  // the right side at (327.5, 250). The jaw points then carry it down the right cheek, under the
  // chin and back up to x 115, and the polygon closes onto the arc's first point.
  std::vector<Pt> face = arc(kCx, 250, 106, 112, kPi, 2 * kPi, 24);
  append(face, {{328, 300},
                {318, 342},
                {292, 372},
                {252, 390},
                {191, 390},
                {151, 372},
                {125, 342},
                {115, 300}});
  return face;
}

void neckAndEars(Image& img) {
  // Drawn before the face and darker (0.82), so the face covers the neck's top edge and the neck
  // reads as lying in shadow.
  inkedPolygon(img, {{178, 330}, {265, 330}, {272, 400}, {kCx, 412}, {171, 400}}, 3,
               lit(scale(kSkin, 0.82f), 170, 330, 272, 412));
  for (float dir : {-1.0f, 1.0f}) {
    // At kCx ± 106 the ears sit on the arc's side points, at the head's widest.
    float x = kCx + dir * 106;
    inkedEllipse(img, x, 270, 17, 30, 3, lit(kSkin, x - 17, 240, x + 17, 300));
    // The inner hollow is pushed 2 px outward by dir.
    Shape().ellipse(x + dir * 2, 272, 7, 16).fill(img, scale(kSkin, 0.7f));
  }
}

void face(Image& img) {
  // The lighting box is the outline's own bounds, from the crown's top at 138 to the chin at 390.
  inkedPolygon(img, faceOutline(), 3, lit(kSkin, 115, 140, 328, 390));
  // Cheeks, a weathered jaw and the folds beside the nose.
  Shape().ellipse(160, 310, 24, 16).ellipse(283, 310, 24, 16).fill(img, rgb(226, 120, 110), 0.25f);
  Shape()
      .polygon({{135, 330},
                {190, 388},
                {252, 388},
                {308, 330},
                {300, 360},
                {252, 392},
                {191, 392},
                {143, 360}})
      .fill(img, rgb(120, 110, 120), 0.18f);
  // Each fold is an open path of three points, angled outward as it goes down.
  Shape folds;
  folds.path({{190, 290}, {180, 318}, {176, 340}}, 3, false)
      .path({{253, 290}, {263, 318}, {267, 340}}, 3, false);
  folds.fill(img, scale(kSkin, 0.55f));
  // A small inverted V just above the chin, at 60% of the skin tone.
  Shape()
      .path({{kCx - 6, 382}, {kCx, 374}, {kCx + 6, 382}}, 2.5f, false)
      .fill(img, scale(kSkin, 0.6f));
  // An old scar across the left cheek, with its stitch marks.
  Shape().line({142, 280}, {166, 314}, 3.5f).fill(img, rgb(196, 130, 118));
  Shape stitches;
  for (float t : {0.25f, 0.5f, 0.75f}) {
    // Points at a quarter, half and three quarters along the scar (24 across, 34 down). For t =
    // 0.5 this gives (154, 297), crossed by a stroke from (149, 300.5) to (159, 293.5).
    float x = 142 + 24 * t, y = 280 + 34 * t;
    stitches.line({x - 5, y + 3.5f}, {x + 5, y - 3.5f}, 1.6f);
  }
  stitches.fill(img, rgb(150, 90, 84));
}

// Called with cx = kCx - 44 and dir = 1, and with kCx + 44 and dir = -1. The iris moves 3 px by
// dir, so both eyes look toward the nose.
void eye(Image& img, float cx, float dir) {
  Shape().ellipse(cx, 262, 26, 14).fill(img, scale(kSkin, 0.72f));  // the socket's shadow
  inkedEllipse(img, cx, 264, 19, 8, 2, flat(rgb(246, 244, 238)));
  Shape().circle(cx + dir * 3, 264, 7).fill(img, rgb(60, 96, 130));
  Shape().circle(cx + dir * 3, 264, 3.5f).fill(img, kInk);
  // The catch-light sits 2 px left and up from the pupil's centre, whichever way dir points.
  Shape().circle(cx + dir * 3 - 2, 262, 1.8f).fill(img, rgb(255, 255, 255));
  // A heavy lid makes the look hard and narrow.
  Shape()
      .polygon({{cx - 22, 250}, {cx + 22, 250}, {cx + 21, 262}, {cx - 21, 262}})
      .fill(img, scale(kSkin, 0.86f));
  // The lid strip covers the eye white from 250 down to 262, leaving only 262..272 visible. This
  // stroke draws the lid's lower edge and tilts it 1 px across its width.
  Shape().line({cx - 20, 262}, {cx + 20, 261}, 3.5f).fill(img, kInk);
}

void brows(Image& img) {
  for (float dir : {-1.0f, 1.0f}) {
    // The outer end is 80 px and the inner end 14 px from the centre line, on the side chosen by
    // dir.
    float outer = kCx + dir * 80, inner = kCx + dir * 14;
    std::vector<Pt> brow = {
        {outer, 232}, {inner, 250}, {inner - dir * 2, 240}, {outer + dir * 4, 220}};
    inkedPolygon(img, brow, 2.5f, flat(kGreyHair));
    Shape hairs;
    for (int i = 1; i < 6; ++i) {
      // t goes from 1/6 to 5/6, so the five hair strokes avoid both tips of the brow, each
      // slanting outward by 9 px.
      float t = i / 6.0f;
      float x = outer + (inner - outer) * t;
      hairs.line({x, 225 + 20 * t}, {x + dir * 9, 232 + 18 * t}, 1.4f);
    }
    hairs.fill(img, rgb(140, 140, 150));
  }
}

void noseAndMoustache(Image& img) {
  inkedPolygon(img,
               {{kCx - 9, 258},
                {kCx + 9, 258},
                {kCx + 16, 296},
                {kCx + 24, 312},
                {kCx, 322},
                {kCx - 24, 312},
                {kCx - 16, 296}},
               2.5f, lit(kSkin, 196, 258, 246, 322));
  Shape().ellipse(kCx - 11, 312, 5, 3).ellipse(kCx + 11, 312, 5, 3).fill(img, rgb(110, 60, 50));
  Shape().ellipse(kCx - 6, 292, 4, 12).fill(img, rgb(255, 230, 210), 0.45f);
  // The mouth is inked before the moustache, so the moustache covers most of it. Its right end
  // drops to y 366.
  Shape()
      .path({{kCx - 18, 360}, {kCx, 357}, {kCx + 18, 360}, {kCx + 24, 366}}, 3.5f, false)
      .fill(img, kInk);
  // Eight half points mirror into a sixteen-point outline, from the upper edge at 320 down to the
  // drooping tips near y 362.
  std::vector<Pt> tache = symmetric({{kCx, 322},
                                     {196, 320},
                                     {168, 330},
                                     {146, 352},
                                     {150, 362},
                                     {172, 348},
                                     {196, 346},
                                     {kCx, 342}});
  inkedPolygon(img, tache, 3, [](float x, float y) {
    // The sine streak varies the hair between 0.8 and 1.0 of the grey, in slanted bands.
    float streak = 0.9f + 0.1f * std::sin(x * 0.9f + y * 0.3f);
    // The vertical factor goes from 1.05 at y 320 down to 0.7 at the tips (y 362), so the ends
    // sink into shadow.
    return scale(kGreyHair, streak * (1.05f - (y - 320) / 120.0f));
  });
}

void sideburns(Image& img) {
  for (float dir : {-1.0f, 1.0f}) {
    // At kCx ± 100 they start at y 180, under the cap's band (146..188), which is painted later
    // and hides their tops.
    float x = kCx + dir * 100;
    inkedPolygon(img,
                 {{x - 10, 180}, {x + 10, 180}, {x + dir * 2 + 8, 250}, {x + dir * 4 - 6, 262}}, 2,
                 flat(kGreyHair));
  }
}

// The wreath's leaves as ellipses of the given size around the badge.
Shape wreath(float cx, float cy, float rx, float ry) {
  Shape leaves;
  for (float dir : {-1.0f, 1.0f})
    for (int i = 0; i < 6; ++i) {
      // π/2 points straight down on the screen. The offsets 0.5 to 2.4 rad fan the leaves up both
      // sides, from below the badge to above it, on a 24 by 20 oval.
      float a = kPi / 2 + dir * (0.5f + i * 0.38f);
      leaves.ellipse(cx + std::cos(a) * 24, cy + std::sin(a) * 20, rx, ry);
    }
  return leaves;
}

// An anchor inside a wreath, in brass.
void capBadge(Image& img, float cx, float cy) {
  // The larger ink leaves, then the smaller gold ones at the same centres, leave a dark outline
  // around every leaf.
  wreath(cx, cy, 5, 3.2f).fill(img, kInk);
  wreath(cx, cy, 3.8f, 2.2f).fill(img, kGold);
  Shape anchor;
  anchor.ring(cx, cy - 15, 4.5f, 2.2f);
  anchor.line({cx, cy - 11}, {cx, cy + 14}, 3.5f).line({cx - 9, cy - 6}, {cx + 9, cy - 6}, 3);
  // An arc from 0.2 to π - 0.2 is the lower half of an ellipse, forming the anchor's curved arms.
  anchor.path(arc(cx, cy + 4, 12, 10, 0.2f, kPi - 0.2f, 10), 3, false);
  Shape inked;
  // The ink copy repeats each anchor part wider and is filled first, so the gold drawn next has a
  // dark edge. Its ring reaches radius 6.5 against the gold's 4.5, and its hole shrinks to 1.0
  // against 2.2, so ink shows inside the ring too.
  inked.ring(cx, cy - 15, 6.5f, 1.0f)
      .line({cx, cy - 11}, {cx, cy + 14}, 6)
      .line({cx - 9, cy - 6}, {cx + 9, cy - 6}, 5.5f);
  inked.path(arc(cx, cy + 4, 12, 10, 0.2f, kPi - 0.2f, 10), 5.5f, false);
  inked.fill(img, kInk);
  // The metal band spans the whole anchor from the ring's top to below the arms.
  anchor.fill(img, [=](float, float y) { return metal(kGold, y, cy - 20, cy + 16); });
}

void cap(Image& img) {
  // Going from 0.98π to 2.02π makes the arc end slightly below y 112 on each side, near x 54 and
  // 389. The two points added next close it down to the band at y 186.
  std::vector<Pt> crown = arc(kCx, 112, 168, 52, kPi * 0.98f, kPi * 2.02f, 30);
  append(crown, {{330, 186}, {113, 186}});
  inkedPolygon(img, crown, 3.5f, [](float x, float y) {
    Rgb c = lit(kNavy, 53, 60, 390, 186)(x, y);
    // A band of extra light peaks at y 82 and fades within about 14 px, at most 0.6 of the added
    // colour, as a sheen across the crown.
    return add(c, scale(rgb(60, 70, 100), std::exp(-std::pow((y - 82) / 14, 2.0f)) * 0.6f));
  });
  // The dark band overlaps the crown's bottom edge (186) by 2 px, so no gap shows between them.
  inkedPolygon(img, {{113, 146}, {330, 146}, {330, 188}, {113, 188}}, 3, flat(rgb(18, 18, 26)));
  Shape().rect(113, 150, 330, 156).fill(img, kGold);
  // The inked line is 7 wide and the gold cord over it is 4 wide, leaving a 1.5-pixel dark edge on
  // each side.
  Shape().line({118, 178}, {325, 178}, 7).fill(img, kInk);
  Shape().line({118, 178}, {325, 178}, 4).fill(img, [](float, float y) {
    return metal(kGold, y, 175, 181);
  });
  for (float dir : {-1.0f, 1.0f}) {
    // Buttons at kCx ± 104 hold the cord's ends.
    Shape().circle(kCx + dir * 104, 178, 7).fill(img, kInk);
    Shape().circle(kCx + dir * 104, 178, 5).fill(img, kGold);
  }
  std::vector<Pt> visor = {{108, 186}, {335, 186}};
  // The arc runs from near angle 0 (right) through the bottom at y 216 to the left. After the two
  // corner points, the polygon goes across the top, round the curve, and closes back to (108,
  // 186).
  append(visor, arc(kCx, 186, 124, 30, 0.05f, kPi - 0.05f, 20));
  inkedPolygon(img, visor, 3, [](float, float y) {
    // A narrow shine, peaking at y 194 and fading within about 4 px, at most 0.5, gives the visor
    // its glossy edge.
    float shine = std::exp(-std::pow((y - 194) / 4, 2.0f)) * 0.5f;
    return add(rgb(16, 18, 24), Rgb{shine, shine, shine * 1.1f});
  });
  // The badge centre at y 122 puts it on the crown, above the band.
  capBadge(img, kCx, 122);
}

// The order matters: each call paints over the ones before it. The eyes come after the face, the
// brows after the eyes, and the cap last over the forehead and hair.
Image portrait() {
  Image img(443, 522, false);
  jacket(img);
  buttonsAndMedals(img);
  epaulette(img, 84, -1);
  epaulette(img, 359, 1);
  neckAndEars(img);
  face(img);
  sideburns(img);
  eye(img, kCx - 44, 1);
  eye(img, kCx + 44, -1);
  brows(img);
  noseAndMoustache(img);
  cap(img);
  return img;
}

}  // namespace

// Returns false when `savePicture` fails.
bool paintPortrait() {
  return savePicture(portrait(), "gfx/briefing/velmor.tga", true);
}
