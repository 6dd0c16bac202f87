#pragma once

// The names kept from the program's first version are explained in README.md, "Inherited names".

#include "complex.h"
#include "drill.h"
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

    // The box of `operation`'s operator.
    QCheckBox* Box(Operation operation) const;

public slots:
    void FormCreate();
    void btStartClick();
    void btSolveClick();
    void btResetClick();
    void ButtonQuitClick();

private:
    // Puts the drill's counts, operator set and exercise into the fields below.
    void ShowDrill();

    // The drill itself; the handlers ask it, then draw what it says.
    Drill drill_;

public:
    // The drill's counts, operator set and exercise as the handlers last drew them; the stored
    // design names them.
    std::int32_t OpCount = 0;
    std::int32_t QuestionCount = 0;
    std::int32_t CorrectCount = 0;
    std::string Question;
    Complex Solution;
    OperatorSlots Ops{};

    // How FormCreate starts the run; CreateForm's caller sets it before the window's OnCreate.
    StartOptions startOptions;
    // What the working window explains: every exercise of the drill and its answer.
    DrillHistory History{drill_};

    const Drill& Model() const { return drill_; }

signals:
    // F1 asks for the working behind the verdicts.
    void WorkingAsked();
};

} // namespace velmora
