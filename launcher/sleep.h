// The intro's busy wait on an elapsed-time clock in milliseconds. It lives in
// a namespace of its own: the C library's sleep takes seconds.
#pragma once

namespace cakanie {

// Milliseconds of elapsed time since an arbitrary start.
long long hodiny();

// Spins until ms milliseconds have passed.
void sleep(unsigned int ms);

}  // namespace cakanie
