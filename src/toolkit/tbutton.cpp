#include "tbutton.h"

#include "caption_fit.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace velmora {

TButton::TButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(true); }

QFont TButton::CaptionFont() const
{
    return FitCaption(font(), text(), width(), [this](const QFont& font) { return NeededWidth(font); });
}

void TButton::paintEvent(QPaintEvent* event)
{
    const QFont caption = CaptionFont();
    if (caption == font()) {
        QPushButton::paintEvent(event);
        return;
    }
    // As QPushButton paints, with the caption's font in the painter and in the option.
    QStylePainter painter(this);
    painter.setFont(caption);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.fontMetrics = QFontMetrics(caption);
    painter.drawControl(QStyle::CE_PushButton, option);
}

// What QPushButton::sizeHint gives for the button's text, in `font`.
int TButton::NeededWidth(const QFont& font) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QSize text = QFontMetrics(font).size(Qt::TextShowMnemonic, option.text);
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, text, this).width();
}

} // namespace velmora
