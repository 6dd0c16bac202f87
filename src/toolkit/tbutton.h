#pragma once

#include <QPushButton>

namespace velmora {

// A push button that a focused user presses with Space, Return or the keypad's Enter, as on
// the platform the program comes from. QPushButton takes Return and Enter only when it is
// auto-default, and is that by itself only inside a dialog; these buttons sit in a window.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);
};

} // namespace velmora
