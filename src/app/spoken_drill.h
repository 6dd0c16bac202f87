#pragma once

#include "drill.h"
#include "spoken_form.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;

namespace velmora {

class Announcer;
class SpokenStatus;
class TForm1;

// The drill as a screen reader says it, in the window's language, with every sign of a number
// or an exercise said as a word. The exercise and its number are the answer field's
// description, heard as the focus goes there; a verdict or an evaluation is said through the
// status line's SpokenStatus; a key that toggles an operator box which has not the focus is
// answered by the box's name and new state. Nothing here shows on the screen. The window owns
// the object.
class SpokenDrill : public QObject {
    Q_OBJECT

public:
    explicit SpokenDrill(TForm1& form);

    // An exercise is on screen; the answer field is about to get the focus.
    void ExerciseShown(std::int32_t number, const std::string& question);
    // The status line shows "False! Correct solution is: " and then `solution`, the text of
    // ComplexToString.
    void WrongVerdictShown(const std::string& solution);
    // The status line shows the evaluation.
    void Evaluated(const Score& score);
    // Eval/Reset left the window in its start state without an evaluation.
    void StartedAfresh();

    // The tokens in words of the window's language.
    static QString Words(const std::vector<SpokenToken>& tokens);
    // A Letter token's letter as a voice of the window's language says it.
    static QString LetterName(const std::string& letter);

private:
    void BoxToggled(QCheckBox* box);
    // Names Start as a drill begins with it.
    QString NewDrillWords() const;

    TForm1& form_;
    Announcer* announcer_;
    SpokenStatus* status_;
};

} // namespace velmora
