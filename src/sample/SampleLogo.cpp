// Draws the sample logo pixel by pixel: painters cannot draw on palette images.
#include "SampleLogo.h"

#include <QBuffer>
#include <QImage>

namespace vorlix::sample {
namespace {

// Paints the picture into an in-memory image of palette indexes, then encodes it as BMP bytes for
// the caller.
constexpr int kSize = 64;
constexpr int kWhite = 0, kBlack = 1, kGreen = 2;

void drawBar(QImage& image, int left, int top, int width, int height) {
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            const bool edge = y == top || y == top + height - 1 || x == left || x == left + width - 1;
            image.setPixel(x, y, edge ? kBlack : kGreen);
        }
}

}  // namespace

QByteArray sampleLogoBitmap() {
    QImage image(kSize, kSize, QImage::Format_Indexed8);
    // The list starts out white in all 256 entries, so kWhite needs no assignment below.
    QList<QRgb> palette(256, qRgb(255, 255, 255));
    palette[kBlack] = qRgb(0, 0, 0);
    palette[kGreen] = qRgb(0, 160, 0);
    image.setColorTable(palette);
    image.fill(kWhite);
    // The last bar covers rows 48 to 59 (3 + 3 * 15, 12 high) and the widest covers columns 3 to
    // 60, so every pixel stays inside the image.
    constexpr int kBars = 4, kBarHeight = 12, kPitch = 15, kMargin = 3;
    for (int i = 0; i < kBars; ++i) {
        const int width = 16 + i * 14;  // 16, 30, 44, 58: shortest on top
        drawBar(image, kMargin, kMargin + i * kPitch, width, kBarHeight);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

}  // namespace vorlix::sample
