#pragma once

#include "complex.h"
#include "dorvane_u1.h"
#include "program.h"
#include "tapplication.h"
#include "tcolor.h"
#include "three_decimal_rounding.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QString>
#include <QTest>
#include <QWidget>

// What the drill's window tests share: pressing a control as a user does, the colours a control
// shows, and the texts a user types or reads off a verdict.
namespace drill {

inline void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

inline void ShowActive(QWidget* form)
{
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

// The window as a user first finds it: built from its stored layout, shown and active, the
// keyboard on Start.
inline void OpenWindow()
{
    velmora::CreateDrillWindow();
    ShowActive(velmora::Form1);
    QTRY_COMPARE(QApplication::focusWidget(), velmora::Form1->btStart);
}

inline void CloseWindow()
{
    delete velmora::Form1;
    velmora::Form1 = nullptr;
}

inline QColor BackgroundColor(QWidget* control)
{
    return control->palette().color(QPalette::Active, control->backgroundRole());
}

inline QColor TextColor(QWidget* control)
{
    return control->palette().color(QPalette::Active, control->foregroundRole());
}

// How `color` shows in `role` of `control`: clDefault is the colour the application's palette
// has for the control's class, any other value red in its low byte.
inline QColor Shown(QWidget* control, QPalette::ColorRole role, velmora::TColor color)
{
    if (color == velmora::clDefault)
        return QApplication::palette(control).color(QPalette::Active, role);
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}

inline QColor ShownBackground(QWidget* control, velmora::TColor color)
{
    return Shown(control, control->backgroundRole(), color);
}

inline QColor ShownText(QWidget* control, velmora::TColor color)
{
    return Shown(control, control->foregroundRole(), color);
}

// The exact solution with both parts rounded to three decimals, as the answer check leaves it.
// Exercise results lie within ±100, where the rounding always has a value.
inline velmora::Complex Rounded(const velmora::Complex& exact)
{
    return {*velmora::RoundedToThreeDecimals(exact.re), *velmora::RoundedToThreeDecimals(exact.im)};
}

inline QString Text(const velmora::Complex& value) { return QString::fromStdString(velmora::ComplexToString(value)); }

// What a user who knows the result types: the rounded solution.
inline QString RightAnswer(const velmora::Complex& exact) { return Text(Rounded(exact)); }

// An answer one away from the result in its real part.
inline QString WrongAnswer(const velmora::Complex& exact)
{
    velmora::Complex answer = Rounded(exact);
    answer.re += 1.0;
    return Text(answer);
}

inline const QString kRightVerdict = QStringLiteral("Your solution is correct!");
inline const QString kWrongVerdict = QStringLiteral("False! Correct solution is: ");

} // namespace drill
