// What a picture file claims, weighed before Allegro reads the file: its
// loaders allocate the size a header gives before they read a pixel, load a
// file that ends early as a picture of that size, and decode a colour map or
// run-length data wherever it points.
#pragma once

// False for a TGA or BMP file whose header claims more than any screen of the
// two programs could use, a kind of picture that Allegro does not decode, or
// more pixels than the file holds; for one whose run-length data would step
// outside the picture; and for a file that cannot be read or is too short for
// its header. Other formats are left to Allegro.
bool overHlavicku(const char *cesta);
