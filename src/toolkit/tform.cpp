#include "tform.h"

namespace velmora {

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) {}

} // namespace velmora
