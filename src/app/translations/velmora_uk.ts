<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CommandLine</name>
    <message>
        <source>Tick or untick an operator.</source>
        <translation>Познач дію або зніми позначку.</translation>
    </message>
    <message>
        <source>Move between %1 (%2) and %3.</source>
        <extracomment>%1 is the Start button&apos;s caption, %2 the caption it has while a drill runs, %3 Solve&apos;s.</extracomment>
        <translation>Переходь між «%1» («%2») і «%3».</translation>
    </message>
    <message>
        <source>Press the button that has the focus.</source>
        <translation>Натисни кнопку, на якій фокус.</translation>
    </message>
    <message>
        <source>In the answer field, press %1.</source>
        <extracomment>%1 is the Solve button&apos;s caption.</extracomment>
        <translation>У полі відповіді натисни «%1».</translation>
    </message>
    <message>
        <source>Put the cursor in the answer field.</source>
        <translation>Постав курсор у поле відповіді.</translation>
    </message>
    <message>
        <source>Press %1.</source>
        <extracomment>%1 is a button&apos;s caption: Eval/Reset, or Quit.</extracomment>
        <translation>Натисни «%1».</translation>
    </message>
    <message>
        <source>Drills the four operations on complex numbers in one window: tick the operators, press %1, type the result of each exercise as a+bi and press %2. %3 shows the score.</source>
        <extracomment>%1, %2 and %3 are the captions of the buttons Start, Solve and Eval/Reset.</extracomment>
        <translation>Тренує чотири арифметичні дії з комплексними числами в одному вікні: познач дії, натисни «%1», введи результат кожного завдання у вигляді a+bi і натисни «%2». «%3» показує, скільки відповідей правильні.</translation>
    </message>
    <message>
        <source>Usage: velmora [options]</source>
        <extracomment>&quot;velmora&quot; is the command, and stays as it is.</extracomment>
        <translation>Використання: velmora [параметри]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметри:</translation>
    </message>
    <message>
        <source>Qt options:</source>
        <translation>Параметри Qt:</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Клавіші:</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показати цю довідку й вийти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показати версію й вийти.</translation>
    </message>
    <message>
        <source>Seed the exercises with N, from 0 to 4294967295, instead of the time: the same N gives the same exercises on every machine.</source>
        <extracomment>N is the option&apos;s value as the usage writes it: --seed &lt;N&gt;.</extracomment>
        <translation>Брати завдання з N, від 0 до 4294967295, замість часу: те саме N дає ті самі завдання на кожному комп’ютері.</translation>
    </message>
    <message>
        <source>Tick only these operators at start: characters of + - x : such as x:, or English names between commas such as multiplication,division.</source>
        <extracomment>The characters and the names are what the program takes, in every language.</extracomment>
        <translation>На старті позначити лише ці дії: символи з + - x : на зразок x: або англійські назви через кому на зразок multiplication,division.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as given.</extracomment>
        <translation>Неочікуваний аргумент «%1».</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <extracomment>%1 is the value as given.</extracomment>
        <translation>--seed приймає ціле число від 0 до 4294967295, а не «%1».</translation>
    </message>
    <message>
        <source>--operators takes + - x : or addition, subtraction, multiplication, division, not &apos;%1&apos;.</source>
        <extracomment>%1 is the part of the value that names no operator.</extracomment>
        <translation>--operators приймає + - x : або addition, subtraction, multiplication, division, а не «%1».</translation>
    </message>
</context>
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
        <translation>Оцінка</translation>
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
