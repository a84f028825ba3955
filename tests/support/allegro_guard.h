// Linked into a test or fuzz program, every block that Allegro allocates
// (its own allocator, _al_malloc and _al_free, reached through the PLT)
// ends where an inaccessible page begins. A decoder of Allegro's that writes
// past a picture's memory then faults at that very write: Debian's Allegro is
// not instrumented, so a sanitizer would notice the broken heap only later,
// at another allocation, or not at all.
#pragma once

#include <cstddef>

// The bytes of Allegro's blocks held now: a test sees in it that the guard
// stands in front of Allegro.
std::size_t allegroGuardedBytes();
