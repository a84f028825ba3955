// Owning holders for Allegro and AllegroFont resources: released by their
// own destroy function, never when null.
#pragma once

#include <allegro.h>

#include <memory>

#include "alfont.h"

template <auto Znic>
struct Uvolni {
  template <class T>
  void operator()(T *p) const {
    Znic(p);
  }
};

using Bitmapa = std::unique_ptr<BITMAP, Uvolni<destroy_bitmap>>;
using Zvuk = std::unique_ptr<SAMPLE, Uvolni<destroy_sample>>;
using Pismo = std::unique_ptr<ALFONT_FONT, Uvolni<alfont_destroy_font>>;
