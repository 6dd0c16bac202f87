/*
 * Turns 8-bit channels into linear light, weighs them into one luminance per colour, and compares
 * two such luminances to keep a text colour or replace it.
 */
#include "contrast.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr double kReadableContrast = 4.5;

// Undoes the sRGB curve: channel 128, about half of 255, gives only about 0.22.
double Linear(int channel)
{
    const double value = channel / 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

} // namespace

double ContrastRatio(const QColor& first, const QColor& second)
{
    const double a = RelativeLuminance(first) + 0.05;
    const double b = RelativeLuminance(second) + 0.05;
    // Larger over smaller, so the order of the arguments does not matter; the 0.05 keeps the
    // divisor above zero.
    return std::max(a, b) / std::min(a, b);
}

QColor ReadableTextColor(const QColor& text, const QColor& background)
{
    if (ContrastRatio(text, background) >= kReadableContrast)
        return text;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

} // namespace velmora
