#pragma once

class QColor;

namespace velmora {

// The contrast of two opaque colours as WCAG 2 defines it: the ratio of their relative
// luminances, each plus 0.05, the lighter over the darker; from 1 (equal) to 21 (black on white).
double ContrastRatio(const QColor& first, const QColor& second);

// The text colour to paint on `background` when the palette offers `text`: `text` itself while it
// reaches the 4.5:1 that WCAG 2 asks of body text, otherwise black or white, whichever contrasts
// more.
QColor ReadableTextColor(const QColor& text, const QColor& background);

} // namespace velmora
