<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>TEdit</name>
    <message>
        <source>Text refused: this field holds up to %1 characters (an emoji counts as two); with this text it would hold %2.</source>
        <translation>Текст відхилено: це поле вміщує щонайбільше %1 символів (емодзі рахується за два); з цим текстом їх було б %2.</translation>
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
