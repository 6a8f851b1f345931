// The sample company's logo: a 64 x 64 Windows bitmap, 8 bits per pixel with a
// 256-colour palette, four green bars with black outlines stacked from the
// shortest at the top to the longest at the bottom.
#pragma once

#include <QByteArray>

namespace vorlix::sample {

// The BMP file's bytes, as a logo picked by the user is stored.
QByteArray sampleLogoBitmap();

}  // namespace vorlix::sample
