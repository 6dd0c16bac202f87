#pragma once

#include "tcolor.h"

#include <QObject>

class QEvent;
class QWidget;

namespace velmora {

// The background and text colours that the program has asked of one control, and the control's
// palette made from them. Both start as clDefault. A text left at clDefault on a fixed
// background is the palette's text colour where that is readable there, otherwise black or
// white (ReadableTextColor): the program's colours were chosen against a dark default text, and
// a dark desktop palette gives a light one. The palette is made again whenever either colour is
// set and when the application's palette changes, so clDefault always means the current one.
class ControlColors : public QObject {
    Q_OBJECT

public:
    // The colours of `control`, attached to it on first use.
    static ControlColors& Of(QWidget* control);

    void SetBackground(TColor color);
    void SetText(TColor color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ControlColors(QWidget* control);
    void Apply();

    QWidget* control_;
    TColor background_ = clDefault;
    TColor text_ = clDefault;
    bool applying_ = false;
};

} // namespace velmora
