#pragma once

#include <QWidget>

namespace velmora {

// A window of the program. TApplication::CreateForm makes it, builds it from the stored
// layout of its class and then announces `created`, the window's OnCreate, to which the
// layout binds the class's creation handler. To assistive technologies it is a window, a frame
// in AT-SPI's terms.
class TForm : public QWidget {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);

signals:
    void created();
};

} // namespace velmora
