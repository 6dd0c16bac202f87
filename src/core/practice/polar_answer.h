#pragma once

// Reading angles and polar forms, for the polar family. Items are separated by ";" as in
// ReadPracticeAnswer, in any order.
//
// An angle is an optional sign, then a number (whole, a fraction of whole numbers, or a
// decimal with a point or comma), then at most one mark: "π" or "pi" (a multiple of π:
// "π/3", "−2π/3", "5pi/6", "5/6π", "0.5π"), or "°", "º" or "deg" (degrees: "60°",
// "60 deg"). The number may be left out before π ("π", "−π/2"). An angle may stand in
// brackets. A bare number is in the unit the exercise asks.
//
// A polar number is a modulus and then one of
//   ∠θ                      (U+2220; "2∠π/3", "2∠60°")
//   cis θ                   ("2 cis π/3")
//   (cos θ + i sin θ)       ("2(cos π/3 + i sin π/3)"; "−" before i is the angle −θ)
//   e^(iθ), e^{iθ}, e^iθ    ("2e^(iπ/3)", "2 e^{i5π/6}", "e^(−iπ/3)", "e^(i·π/3)"; the
//                           "i" comes first: "e^(πi/3)" is not read)
// with an optional "*", "·" or "×" between modulus and form. The modulus is a decimal, a
// whole number, a fraction or k√n ("√2", "3√2/2", "sqrt 2"), never negative, and may be
// left out (1). The two angles of the cos-and-sin form must be written alike.
// An item with none of "∠", "c", "e", "π", "pi", "°" or "deg" in it is a Cartesian number
// and is read by ReadPracticeAnswer's rules, its error positions counted in the whole text.

#include "expression.h"
#include "practice_answer.h"

#include <optional>
#include <string_view>
#include <vector>

namespace velmora::practice {

enum class AngleMark {
    None,    // a bare number, in the unit asked
    Pi,      // a multiple of π
    Degrees, // degrees
};

struct AngleAnswer {
    AngleMark mark = AngleMark::None;
    // The number before the mark (π's coefficient, the degrees, or the bare number), when it
    // was written whole or as a fraction.
    std::optional<Rational> exact;
    double value = 0.0; // the same number as a double

    friend bool operator==(const AngleAnswer&, const AngleAnswer&) = default;
};

struct PolarAnswerItem {
    enum class Kind { Cartesian, Polar, Angle };
    Kind kind = Kind::Angle;
    AnswerNumber cartesian; // for Cartesian
    AnswerPart modulus;     // for Polar
    AngleAnswer angle;      // for Polar and Angle

    friend bool operator==(const PolarAnswerItem&, const PolarAnswerItem&) = default;
};

struct PolarReading {
    std::vector<PolarAnswerItem> items; // in the order typed; empty when error is set
    std::optional<ReadError> error;
};

// Each item a polar number or a Cartesian one. Never throws other than std::bad_alloc.
PolarReading ReadPolarAnswer(std::string_view text);
// Each item an angle alone.
PolarReading ReadAngleAnswer(std::string_view text);

// The item written back in the forms it was read in, for CheckResult::readAs; a list
// when there are several.
Expr FormOfReading(const PolarReading& reading);

} // namespace velmora::practice
