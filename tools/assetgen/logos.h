// The intro's two logos and the closing picture.
#pragma once

bool paintLogos();
