#pragma once

// The names kept from the program's first version are explained in README.md, "Inherited names".

#include "complex.h"
#include "drill_history.h"
#include "question.h"
#include "start_options.h"
#include "tbutton.h"
#include "tform.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <cstdint>
#include <string>

namespace velmora {

// The program's one window, built from its stored layout tform1.ui. The controls are the
// widgets that layout creates, each named after its member; the layout binds the clicks and
// the window's OnCreate to the handlers below by name.
class TForm1 : public TForm {
    Q_OBJECT

public:
    // Builds `form` from tform1.ui; TApplication::CreateForm calls it.
    static void LoadStoredLayout(TForm1& form);

    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* Label1 = nullptr;
    QCheckBox* cbAddition = nullptr;
    QCheckBox* cbSubtraction = nullptr;
    QCheckBox* cbMultiplication = nullptr;
    QCheckBox* cbDivision = nullptr;
    QLineEdit* edOperation = nullptr;
    QLineEdit* edQuestion = nullptr;
    QLineEdit* edAnswer = nullptr;
    QLineEdit* edEvaluation = nullptr;
    TButton* btStart = nullptr;
    TButton* btSolve = nullptr;
    TButton* btReset = nullptr;
    TButton* btQuit = nullptr;

public slots:
    void FormCreate();
    void btStartClick();
    void btSolveClick();
    void btResetClick();
    void ButtonQuitClick();

public:
    // The drill's state besides what the controls show.
    std::int32_t OpCount = 0;
    std::int32_t QuestionCount = 0;
    std::int32_t CorrectCount = 0;
    std::string Question;
    Complex Solution;
    OperatorSlots Ops{};

    // How FormCreate starts the run; CreateForm's caller sets it before the window's OnCreate.
    StartOptions startOptions;
    // What the working window explains: every exercise of the drill and its answer.
    DrillHistory History;
};

} // namespace velmora
