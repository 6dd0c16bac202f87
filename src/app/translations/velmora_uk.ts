<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>TForm1</name>
    <message>
        <source>Complex numbers basic operations.</source>
        <translation>Дії з комплексними числами.</translation>
    </message>
    <message>
        <source>Operators:</source>
        <translation>Дії:</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Різниця</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Добуток</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Частка</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Перевірка</translation>
    </message>
    <message>
        <source>Eval/Reset</source>
        <translation>Підсумок</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Завдання</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Твоя відповідь</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Підсумок</translation>
    </message>
    <message>
        <source>Exercise number</source>
        <translation>Номер завдання</translation>
    </message>
    <message>
        <source>Please, enter result as &quot;a+bi&quot; resp. &quot;a-bi&quot; (with 3 significant decimal digits)</source>
        <translation>Введи результат у вигляді «a+bi» або «a-bi» (з 3 знаками після коми)</translation>
    </message>
</context>
<context>
    <name>velmora::SpokenDrill</name>
    <message>
        <source>point</source>
        <extracomment>The decimal point of a number said aloud, as in &quot;2 point 5&quot;; the window writes numbers with a point in every language.</extracomment>
        <translation>кома</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The sign and the operator &quot;+&quot; said aloud.</extracomment>
        <translation>плюс</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The sign and the operator &quot;-&quot; said aloud.</extracomment>
        <translation>мінус</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication operator &quot;x&quot; said aloud.</extracomment>
        <translation>помножити на</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division operator &quot;:&quot; said aloud.</extracomment>
        <translation>поділити на</translation>
    </message>
    <message>
        <source>i</source>
        <extracomment>The imaginary unit &quot;i&quot; said aloud, as in &quot;3 plus 4 i&quot;.</extracomment>
        <translation>і</translation>
    </message>
    <message>
        <source>Exercise %1: %2</source>
        <extracomment>Said as the cursor goes into the answer: %1 the exercise&apos;s number, %2 the exercise in words, such as &quot;4 minus 6 i, times, 2 plus i&quot;.</extracomment>
        <translation>Завдання %1: %2</translation>
    </message>
    <message>
        <source>Correct answers: %1 of %2; success: %3 percent.</source>
        <extracomment>The evaluation said aloud: %1 answers right out of %2 exercises, %3 the percentage.</extracomment>
        <translation>Правильних відповідей: %1 з %2; успішність у відсотках: %3.</translation>
    </message>
    <message>
        <source>Fewer than five exercises get no score; the drill starts afresh.</source>
        <extracomment>Said when Eval/Reset ends a drill of fewer than five exercises, which gets no score.</extracomment>
        <translation>Менше ніж п’ять завдань не оцінюються; вправа починається знову.</translation>
    </message>
    <message>
        <source>%1 begins a new drill.</source>
        <extracomment>%1 is the caption of the Start button.</extracomment>
        <translation>%1 починає нову вправу.</translation>
    </message>
    <message>
        <source>%1, checked</source>
        <extracomment>A ticked operator box said aloud: %1 is its name, such as &quot;Division&quot;.</extracomment>
        <translation>%1, позначено</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>An unticked operator box said aloud: %1 is its name, such as &quot;Division&quot;.</extracomment>
        <translation>%1, не позначено</translation>
    </message>
</context>
<context>
    <name>velmora::TForm1</name>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Invalid selection</source>
        <translation>Неправильний вибір</translation>
    </message>
    <message>
        <source>You must choose at least 1 operator!</source>
        <translation>Треба вибрати принаймні 1 дію!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Operation </source>
        <extracomment>Comes before the exercise&apos;s number, as in &quot;Operation 3&quot;; keep the blank at its end.</extracomment>
        <translation>Завдання </translation>
    </message>
    <message>
        <source>Your solution is correct!</source>
        <translation>Твій розв’язок правильний!</translation>
    </message>
    <message>
        <source>False! Correct solution is: </source>
        <extracomment>The correct result follows, such as &quot;-2.5+0.333i&quot;; keep the blank at the end.</extracomment>
        <translation>Неправильно! Правильний розв’язок: </translation>
    </message>
    <message>
        <source>Correct answers = %1 / %2; Success = %3%</source>
        <extracomment>%1 answers right out of %2 exercises, %3 the percentage right.</extracomment>
        <translation>Правильних відповідей = %1 / %2; Успішність = %3%</translation>
    </message>
    <message>
        <source>Practise additions (%1)</source>
        <translation>Вправлятися в додаванні (%1)</translation>
    </message>
    <message>
        <source>Practise subtractions (%1)</source>
        <translation>Вправлятися у відніманні (%1)</translation>
    </message>
    <message>
        <source>Practise multiplications (%1)</source>
        <translation>Вправлятися в множенні (%1)</translation>
    </message>
    <message>
        <source>Practise divisions (%1)</source>
        <translation>Вправлятися в діленні (%1)</translation>
    </message>
    <message>
        <source>Show the score and start afresh (%1)</source>
        <translation>Показати підсумок і почати знову (%1)</translation>
    </message>
    <message>
        <source>End the program (%1)</source>
        <translation>Вийти з програми (%1)</translation>
    </message>
    <message>
        <source>Type the result as a+bi or a-bi; Return solves it (%1)</source>
        <translation>Введи результат у вигляді a+bi або a-bi; Enter перевіряє його (%1)</translation>
    </message>
</context>
</TS>
