// Headings are in degrees; the C library's sin and cos take radians.
#pragma once

inline double radiany(double uhol) {
  return uhol * 3.14159265 / 180;
}
