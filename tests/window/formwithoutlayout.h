#pragma once

#include "tform.h"

// A form class that has no stored layout.
class TFormWithoutLayout : public velmora::TForm {
    Q_OBJECT
};
