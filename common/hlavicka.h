// What a picture file's header claims, weighed before Allegro reads the file:
// its loaders allocate the size a header gives before they read a pixel, and
// load a file that ends early as a picture of that size.
#pragma once

// False for a TGA or BMP file whose header claims more than any screen of the
// two programs could use, or more pixels than the file holds, and for a file
// that cannot be read or is too short for its header. Other formats are left
// to Allegro.
bool overHlavicku(const char *cesta);
