// Practice's answer check and working for each skill at its top level: each should take well
// under 100 µs, so that judging an answer and opening its working never lag behind typing.
#include "practice/expression.h"
#include "practice/practice_families.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

using namespace velmora::practice;

std::vector<const PracticeSkill*> AllSkills()
{
    std::vector<const PracticeSkill*> skills;
    for (const SkillFamily* family : PracticeFamilies())
        for (const PracticeSkill* skill : family->Skills())
            skills.push_back(skill);
    return skills;
}

PracticeExercise TopLevelExercise(const PracticeSkill& skill)
{
    std::mt19937 random(2027);
    return skill.Generate(static_cast<int>(skill.Levels().size()), random);
}

// The answers as the exercise wants them written: a + bi, or its own forms where it has them.
std::string RightAnswer(const PracticeExercise& exercise)
{
    std::string text;
    if (!exercise.answerForms.empty()) {
        for (const Expr& form : exercise.answerForms)
            text += (text.empty() ? "" : "; ") + TextOf(form);
        return text;
    }
    for (const ExactComplex& answer : exercise.answers)
        text += (text.empty() ? "" : "; ") + TextOf(Cx(answer));
    return text;
}

// A wrong answer of the right length, which tries every slip before it is judged.
std::string WrongAnswer(const PracticeExercise& exercise)
{
    if (exercise.question.kind == ExprKind::Argument)
        return "0.678";
    if (!exercise.answerForms.empty()) {
        std::string text;
        for (std::size_t k = 0; k < exercise.answerForms.size(); ++k)
            text += (k == 0 ? "" : "; ") + std::string("12.345\u2220") + static_cast<char>('0' + k % 10) + ".678";
        return text;
    }
    return exercise.answers.size() == 1 ? "12.345-6.789i" : "12.345-6.789i; 1/7+2√3i";
}

void Label(benchmark::State& state, const PracticeSkill& skill) { state.SetLabel(std::string(skill.Id())); }

void BM_PracticeCheckRight(benchmark::State& state)
{
    const PracticeSkill& skill = *AllSkills()[static_cast<std::size_t>(state.range(0))];
    const PracticeExercise exercise = TopLevelExercise(skill);
    const std::string typed = RightAnswer(exercise);
    for (auto _ : state)
        benchmark::DoNotOptimize(exercise.Check(typed));
    Label(state, skill);
}

void BM_PracticeCheckWrong(benchmark::State& state)
{
    const PracticeSkill& skill = *AllSkills()[static_cast<std::size_t>(state.range(0))];
    const PracticeExercise exercise = TopLevelExercise(skill);
    const std::string typed = WrongAnswer(exercise);
    for (auto _ : state)
        benchmark::DoNotOptimize(exercise.Check(typed));
    Label(state, skill);
}

void BM_PracticeWorking(benchmark::State& state)
{
    const PracticeSkill& skill = *AllSkills()[static_cast<std::size_t>(state.range(0))];
    const PracticeExercise exercise = TopLevelExercise(skill);
    for (auto _ : state)
        benchmark::DoNotOptimize(exercise.Working());
    Label(state, skill);
}

// The working as the window shows it: every line's form written out.
void BM_PracticeWorkingText(benchmark::State& state)
{
    const PracticeSkill& skill = *AllSkills()[static_cast<std::size_t>(state.range(0))];
    const PracticeExercise exercise = TopLevelExercise(skill);
    for (auto _ : state) {
        const PracticeWorking working = exercise.Working();
        for (const WorkingLine& line : working.lines)
            benchmark::DoNotOptimize(TextOf(line.form));
    }
    Label(state, skill);
}

const auto kSkillCount = static_cast<std::int64_t>(AllSkills().size());

BENCHMARK(BM_PracticeCheckRight)->DenseRange(0, kSkillCount - 1);
BENCHMARK(BM_PracticeCheckWrong)->DenseRange(0, kSkillCount - 1);
BENCHMARK(BM_PracticeWorking)->DenseRange(0, kSkillCount - 1);
BENCHMARK(BM_PracticeWorkingText)->DenseRange(0, kSkillCount - 1);

} // namespace
