#pragma once

#include "drill_record.h"
#include "question.h"

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// The exercises of the drill so far, or of the drill that Eval/Reset ended last, as the drill
// window's handlers report them. Cheap enough to keep from the start, so that the working window
// can show the whole drill however late it is opened.
class DrillHistory : public QObject {
    Q_OBJECT

public:
    // Exercise `number` is on screen; number 1 begins a new drill and forgets the last one.
    void Shown(std::int32_t number, const Exercise& exercise);
    // The exercise on screen was judged: `answer` is the answer field's text.
    void Solved(const std::string& answer);
    // Eval/Reset ended the drill: no exercise is open any more.
    void Ended();

    const std::vector<DrillRecord>& Records() const { return records_; }
    // Whether the record at `index` is the exercise on screen, not judged yet. Its result and its
    // steps are not to be shown: they would stand in for the work.
    bool IsOpen(std::size_t index) const;

signals:
    void ExerciseShown();
    void ExerciseSolved();
    void DrillEnded();

private:
    std::vector<DrillRecord> records_;
    bool running_ = false;
};

} // namespace velmora
