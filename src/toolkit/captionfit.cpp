/*
 * Looks for a font in which the caption fits the width, trying at each pixel size first the plain
 * font and then closer letters, before going one pixel smaller.
 */
#include "captionfit.h"

#include <QFontInfo>

namespace velmora {

QFont FitCaption(const QFont& font, const QString& caption, int width,
                 const std::function<int(const QFont&)>& neededWidth)
{
    const qsizetype gaps = caption.size() - 1;
    QFont candidate = font;
    for (int pixels = QFontInfo(font).pixelSize(); pixels > 0; --pixels) {
        // The first round measures the font untouched, so a caption that fits gets it back
        // unchanged.
        if (pixels < QFontInfo(font).pixelSize())
            candidate.setPixelSize(pixels);
        const int excess = neededWidth(candidate) - width;
        if (excess <= 0)
            return candidate;
        if (gaps < 1)
            continue;
        // One pixel more than the excess, spread over the gaps, absorbs the rounding of the
        // glyph positions.
        const qreal spacing = -static_cast<qreal>(excess + 1) / static_cast<qreal>(gaps);
        // Letters close up by at most a tenth of the pixel size: at 12 pixels, an excess of 5 over
        // 10 gaps gives -0.6, within -1.2.
        if (spacing < -pixels / 10.0)
            continue;
        QFont spaced = candidate;
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        if (neededWidth(spaced) <= width)
            return spaced;
    }
    return candidate;
}

} // namespace velmora
