#pragma once

#include <QMargins>
#include <QWidget>

class QEvent;

namespace velmora {

// A window of the program. TApplication::CreateForm makes it, builds it from the stored
// layout of its class and then announces `created`, the window's OnCreate, to which the
// layout binds the class's creation handler. To assistive technologies it is a window, a frame
// in AT-SPI's terms.
//
// Shown, it keeps its stored place while its whole frame fits the available area of its
// screen, and otherwise moves the least distance that brings the frame inside
// (FramePositionInside): a stored place in pixels can lie off a small or scaled screen.
class TForm : public QWidget {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);

signals:
    void created();

protected:
    bool event(QEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QMargins FrameMargins() const;
    void CheckFrame();
    void KeepFrameOnScreen(const QRect& frame);

    bool placed_ = false;
    bool frameCheckPosted_ = false;
    QMargins placedWithMargins_;
    // Where the frame's corner was when the window was last shown, and whether the window
    // manager has framed it since.
    QPoint shownAt_;
    bool framing_ = false;
};

} // namespace velmora
