#include "tbutton.h"

namespace velmora {

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(true);
}

} // namespace velmora
