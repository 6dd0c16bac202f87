#pragma once

#include <QFont>
#include <QPushButton>

class QPaintEvent;

namespace velmora {

// A push button that a focused user presses with Space, Return or the keypad's Enter, as on
// the platform the program comes from. QPushButton takes Return and Enter only when it is
// auto-default, and is that by itself only inside a dialog; these buttons sit in a window.
//
// Its caption is painted in CaptionFont, so that it is never cut off whatever the font, the
// caption and the button's width are now.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);

    // The button's font while the caption fits the button in it, else the font FitCaption makes
    // for the caption at the button's width.
    QFont CaptionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int NeededWidth(const QFont& font) const;
};

} // namespace velmora
