// Writes a square PNG's pixels as the window icon's resource holds them: premultiplied 32-bit
// ARGB, one word a pixel in the build machine's byte order, row after row with no padding.
// The build runs it so that the program copies its icon's pixmaps at start instead of
// decoding PNGs.
//   icon_pixels IN.png OUT
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: icon_pixels IN.png OUT\n", stderr);
        return 2;
    }
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1]), "png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || image.width() != image.height()) {
        std::fprintf(stderr, "icon_pixels: %s is no square PNG\n", argv[1]);
        return 1;
    }
    QFile pixels(QString::fromLocal8Bit(argv[2]));
    if (!pixels.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    const qsizetype rowBytes = qsizetype{image.width()} * 4;
    for (int row = 0; row < image.height(); ++row) {
        if (pixels.write(reinterpret_cast<const char*>(image.constScanLine(row)), rowBytes) != rowBytes) {
            std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[2]);
            return 1;
        }
    }
    return 0;
}
