// A picture file written into a test's folder and read back through the
// programs' one picture loader, with what it printed.
#pragma once

#include <allegro.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "drzaky.h"
#include "subory.h"

struct Nacitany {
  std::string cesta;
  Bitmapa bitmapa;
  std::string vypis;
};

inline Nacitany nacitajSubor(const std::string &cesta, const std::string &bajty) {
  std::ofstream(cesta, std::ios::binary) << bajty;
  testing::internal::CaptureStdout();
  Bitmapa b(nacitajBitmapu(cesta.c_str()));
  return {cesta, std::move(b), testing::internal::GetCapturedStdout()};
}

// Null, and the one console line that names the file.
inline testing::AssertionResult odmietnuty(const Nacitany &n) {
  const std::string riadok = "Obrazok " + n.cesta + " sa neda nacitat\n";
  if (n.bitmapa) return testing::AssertionFailure() << "loaded";
  if (n.vypis != riadok) return testing::AssertionFailure() << "printed \"" << n.vypis << "\"";
  return testing::AssertionSuccess();
}
