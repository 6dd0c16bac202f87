#pragma once

#include <QFont>
#include <QString>

#include <functional>

namespace velmora {

// The font in which `caption` fits a control `width` pixels wide, given the width that the
// control needs for it in a font. The control's own font while the caption fits it; otherwise
// the letters are set closer, and where that would take more than a tenth of the font's pixel
// size from each gap between them (the tightest tracking that still reads as the face), the
// next smaller pixel size of the same face is tried the same way. Every other property of the
// font is kept.
QFont FitCaption(const QFont& font, const QString& caption, int width,
                 const std::function<int(const QFont&)>& neededWidth);

} // namespace velmora
