#include "behy.h"

#include <algorithm>
#include <vector>

namespace {

// A file read front to back from where its pixels begin. A byte past the
// file's end is a fault of the file: Allegro would take the end-of-file
// marker for data, 0xff, which makes every later packet a run of 128 (TGA)
// or 255 (BMP) pixels.
class Citac {
 public:
  Citac(std::FILE *subor, std::int64_t od, std::int64_t dlzka)
      : subor_(subor),
        zostava_(od <= dlzka && std::fseek(subor, od, SEEK_SET) == 0 ? dlzka - od : 0) {}

  bool bajt(int &hodnota) {
    const unsigned char *b = nullptr;
    if (!vezmi(1, &b)) return false;
    hodnota = *b;
    return true;
  }

  bool preskoc(std::int64_t kolko) { return vezmi(kolko, nullptr); }

 private:
  bool vezmi(std::int64_t kolko, const unsigned char **prvy) {
    if (kolko > zostava_) return false;
    zostava_ -= kolko;
    while (kolko > 0) {
      if (kde_ == mam_ && !dopln()) return false;
      if (prvy) *prvy = &buffer_[kde_];
      const std::int64_t naraz = std::min<std::int64_t>(kolko, mam_ - kde_);
      kde_ += naraz;
      kolko -= naraz;
    }
    return true;
  }

  bool dopln() {
    if (buffer_.empty()) buffer_.resize(1 << 16);
    kde_ = 0;
    mam_ = static_cast<std::int64_t>(std::fread(buffer_.data(), 1, buffer_.size(), subor_));
    return mam_ > 0;
  }

  std::FILE *subor_;
  std::int64_t zostava_;
  std::vector<unsigned char> buffer_;
  std::int64_t kde_ = 0, mam_ = 0;
};

}  // namespace

// Allegro decodes a run-length TGA a row at a time, each row from a fresh
// packet until its packets cover the width, and never checks a packet
// against the row's end: one that crosses it writes up to 127 pixels past
// the row, on the last row past the picture's memory. A packet that spans
// two rows is decoded wrong even where nothing breaks, so it is refused too.
bool tgaBehySedia(std::FILE *subor, std::int64_t od, std::int64_t dlzka, std::int64_t sirka,
                  std::int64_t vyska, int bajtovPixela) {
  Citac citac(subor, od, dlzka);
  for (std::int64_t y = 0; y < vyska; ++y) {
    for (std::int64_t x = 0; x < sirka;) {
      int hlava = 0;
      if (!citac.bajt(hlava)) return false;
      const bool beh = hlava & 0x80;
      const int pixelov = (hlava & 0x7f) + 1;
      if (x + pixelov > sirka) return false;
      if (!citac.preskoc(beh ? bajtovPixela : pixelov * bajtovPixela)) return false;
      x += pixelov;
    }
  }
  return true;
}

namespace {

// A BMP's run-length escape codes (a count of 0 and then one of these).
enum Kod { KONIEC_RIADKA = 0, KONIEC_OBRAZKA = 1, POSUN = 2 };

// The bytes of an absolute run of `pixelov` pixels as Allegro reads them:
// RLE8 a byte a pixel padded to a whole word, RLE4 a word for every four.
int bajtyAbsolutne(int pixelov, bool rle4) {
  return rle4 ? (pixelov + 3) / 4 * 2 : pixelov + pixelov % 2;
}

}  // namespace

// Allegro's RLE8 and RLE4 decoders start at the bottom row and write each
// run, absolute run and delta where it points, with no bound: a run past the
// row's end writes past it (past the picture's memory on the bottom row,
// which comes last in memory), and a delta moves the row and the column
// anywhere, before the picture or past its end. They stop at an end of
// picture, or at the end of a line once no row is left; what follows is not
// read.
bool bmpBehySedia(std::FILE *subor, std::int64_t od, std::int64_t dlzka, std::int64_t sirka,
                  std::int64_t vyska, bool rle4) {
  Citac citac(subor, od, dlzka);
  for (std::int64_t riadok = vyska - 1; riadok >= 0; --riadok) {
    std::int64_t x = 0;
    for (bool koniecRiadka = false; !koniecRiadka;) {
      int pocet = 0, kod = 0;
      if (!citac.bajt(pocet) || !citac.bajt(kod)) return false;
      if (pocet > 0) {
        if (x + pocet > sirka) return false;
        x += pocet;
      } else if (kod == KONIEC_RIADKA) {
        koniecRiadka = true;
      } else if (kod == KONIEC_OBRAZKA) {
        return true;
      } else if (kod == POSUN) {
        int dx = 0, dy = 0;
        if (!citac.bajt(dx) || !citac.bajt(dy)) return false;
        x += dx;
        riadok -= dy;
        if (x > sirka || riadok < 0) return false;
      } else {
        if (x + kod > sirka || !citac.preskoc(bajtyAbsolutne(kod, rle4))) return false;
        x += kod;
      }
    }
  }
  return true;
}
