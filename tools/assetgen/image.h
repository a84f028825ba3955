// A floating-point RGBA picture that the painters draw into, and its
// conversion to an Allegro bitmap saved as TGA or BMP.
#pragma once

#include <string>
#include <vector>

struct Rgb {
  float r, g, b;
};

Rgb mix(Rgb a, Rgb b, float t);
Rgb scale(Rgb c, float k);
Rgb add(Rgb a, Rgb b);
// 0-255 components, as written in the art.
Rgb rgb(int r, int g, int b);
float luminance(Rgb c);

class Image {
 public:
  // Opaque pictures start black; masked ones start fully transparent.
  Image(int w, int h, bool opaque);

  int w() const { return sirka; }
  int h() const { return vyska; }
  Rgb color(int x, int y) const { return farby[index(x, y)]; }
  float alpha(int x, int y) const { return alfy[index(x, y)]; }
  void set(int x, int y, Rgb c, float a = 1.0f);
  // Straight-alpha "over": c at coverage a on top of what is there.
  void blend(int x, int y, Rgb c, float a);
  // Fills every pixel from a function of its centre.
  template <class F>
  void shade(F f) {
    for (int y = 0; y < vyska; ++y)
      for (int x = 0; x < sirka; ++x) set(x, y, f(x + 0.5f, y + 0.5f));
  }
  Image mirrored() const;

  // Where shapes land: a drawing made in its own units appears scaled by k
  // with its origin at (x, y); paints still see the drawing's own units.
  struct View {
    float x = 0, y = 0, k = 1;
  };
  void setView(View v) { vid = v; }
  View view() const { return vid; }

 private:
  int index(int x, int y) const { return y * sirka + x; }
  int sirka, vyska;
  std::vector<Rgb> farby;
  std::vector<float> alfy;
  View vid;
};

// Draws in a view for as long as it lives, then restores the previous one.
class InView {
 public:
  InView(Image& img, float x, float y, float k) : obraz(img), predtym(img.view()) {
    img.setView({x, y, k});
  }
  ~InView() { obraz.setView(predtym); }
  InView(const InView&) = delete;
  InView& operator=(const InView&) = delete;

 private:
  Image& obraz;
  Image::View predtym;
};

// Writes the picture at 24 bits (the format from the extension). Pixels less
// than half covered become the mask colour, magenta, when `masked`. False,
// with a line naming the file, when it cannot be written.
bool savePicture(const Image& img, const std::string& path, bool masked);
