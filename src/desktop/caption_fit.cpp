#include "caption_fit.h"

#include <QFontInfo>

#include <algorithm>

namespace velmora {

QFont FitCaption(const QFont& font, const QString& caption, int width,
                 const std::function<int(const QFont&)>& neededWidth)
{
    const qsizetype gaps = caption.size() - 1;
    QFont candidate = font;
    for (int pixels = QFontInfo(font).pixelSize(); pixels > 0; --pixels) {
        if (pixels < QFontInfo(font).pixelSize())
            candidate.setPixelSize(pixels);
        const int excess = neededWidth(candidate) - width;
        if (excess <= 0)
            return candidate;
        if (gaps < 1)
            continue;
        // One pixel more than the excess, spread over the gaps, absorbs the rounding of the
        // glyph positions; where that is more than the limit, the limit may still do.
        const qreal estimate = -static_cast<qreal>(excess + 1) / static_cast<qreal>(gaps);
        const qreal limit = -pixels / 10.0;
        QFont spaced = candidate;
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, std::max(estimate, limit));
        // The estimate's extra pixel covers the rounding, so a caption spaced by it fits without
        // a second measurement, which at start costs a font change per caption; spaced only
        // by the limit, it may still not.
        if (estimate >= limit || neededWidth(spaced) <= width)
            return spaced;
    }
    return candidate;
}

} // namespace velmora
