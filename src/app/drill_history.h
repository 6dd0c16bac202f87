#pragma once

#include "drill.h"
#include "drill_record.h"

#include <QObject>

#include <cstddef>
#include <vector>

namespace velmora {

// The drill's exercises so far, or those of the drill that Eval/Reset ended last, as the drill
// window's handlers report them. Kept from the start, so that the working window can show the
// whole drill however late it is opened.
class DrillHistory : public QObject {
    Q_OBJECT

public:
    explicit DrillHistory(const Drill& drill) : drill_(drill) {}

    // The drill window's handlers tell what the drill did, once the window shows it.
    void Shown() { emit ExerciseShown(); }
    void Solved() { emit ExerciseSolved(); }
    void Ended() { emit DrillEnded(); }

    const std::vector<DrillRecord>& Records() const { return drill_.Records(); }
    // Whether the record at `index` is the exercise on screen, not judged yet.
    bool IsOpen(std::size_t index) const { return drill_.IsOpen(index); }

signals:
    void ExerciseShown();
    void ExerciseSolved();
    void DrillEnded();

private:
    const Drill& drill_;
};

} // namespace velmora
