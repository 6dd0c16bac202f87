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
    <message>
        <source>Open the %1 window: the working behind each verdict.</source>
        <extracomment>%1 is the title of the window that explains each verdict.</extracomment>
        <translation>Відкрий вікно «%1»: розв’язання за кожним вердиктом.</translation>
    </message>
</context>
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
    <name>WorkingWindow</name>
    <message>
        <source>Working</source>
        <translation>Розв’язання</translation>
    </message>
    <message>
        <source>Working of the exercise</source>
        <translation>Розв’язання завдання</translation>
    </message>
    <message>
        <source>Re&amp;view of the drill</source>
        <translation>О&amp;гляд серії</translation>
    </message>
    <message>
        <source>Review of the drill</source>
        <translation>Огляд серії</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>&amp;Зберегти як CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>velmora::ArgandPlane</name>
    <message>
        <source>Complex plane</source>
        <translation>Комплексна площина</translation>
    </message>
    <message>
        <source>%1 is %2: real part %3, imaginary part %4.</source>
        <extracomment>A point of the complex plane, such as &quot;result is -1+17i: real part -1, imaginary part 17.&quot;</extracomment>
        <translation>%1 дорівнює %2: дійсна частина %3, уявна частина %4.</translation>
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
    <message>
        <source>The verdict; the working behind it opens in a window of its own (%1)</source>
        <translation>Вердикт; розв’язання до нього відкривається в окремому вікні (%1)</translation>
    </message>
</context>
<context>
    <name>velmora::WorkingWindow</name>
    <message>
        <source>Right.</source>
        <translation>Правильно.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Неправильно.</translation>
    </message>
    <message>
        <source>%1: not a number, read as 0; the correct part is %2. %3</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the correct part, %3 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1: не число, прочитано як 0; правильна частина — %2. %3</translation>
    </message>
    <message>
        <source>%1: nothing written, read as 0; the correct part is %2. %3</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the correct part, %3 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1: нічого не написано, прочитано як 0; правильна частина — %2. %3</translation>
    </message>
    <message>
        <source>%1: read as %2, which has no value to three decimals; the correct part is %3. %4</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the number read, %3 the correct part, %4 &quot;Wrong.&quot;</extracomment>
        <translation>%1: прочитано як %2, що не має значення з трьома знаками після коми; правильна частина — %3. %4</translation>
    </message>
    <message>
        <source>%1: read as %2, which is %3 to three decimals; the correct part is %4. %5</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the number read, %3 it to three decimals, %4 the correct part to three decimals, %5 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1: прочитано як %2, з трьома знаками після коми це %3; правильна частина — %4. %5</translation>
    </message>
    <message>
        <source>Real part</source>
        <translation>Дійсна частина</translation>
    </message>
    <message>
        <source>Imaginary part</source>
        <translation>Уявна частина</translation>
    </message>
    <message>
        <source>Real parts: %1</source>
        <extracomment>The real parts of both operands added or subtracted, such as &quot;3 + (-2) = 1&quot;.</extracomment>
        <translation>Дійсні частини: %1</translation>
    </message>
    <message>
        <source>Imaginary parts: %1</source>
        <extracomment>The imaginary parts of both operands added or subtracted, such as &quot;-1 + 5 = 4&quot;.</extracomment>
        <translation>Уявні частини: %1</translation>
    </message>
    <message>
        <source>Since i² = -1: %1</source>
        <extracomment>%1 the product&apos;s terms with i² written as -1, such as &quot;-6 + 5 + 17i&quot;.</extracomment>
        <translation>Оскільки i² = -1: %1</translation>
    </message>
    <message>
        <source>Multiply both by the divisor&apos;s conjugate %1:</source>
        <extracomment>%1 the divisor&apos;s conjugate, such as &quot;(-19-13i)&quot;.</extracomment>
        <translation>Помнож обидва на спряжене до дільника %1:</translation>
    </message>
    <message>
        <source>The divisor&apos;s c² + d²: %1</source>
        <extracomment>%1 the divisor&apos;s real part squared plus its imaginary part squared, such as &quot;(-19)² + 13² = 361 + 169 = 530&quot;.</extracomment>
        <translation>c² + d² дільника: %1</translation>
    </message>
    <message>
        <source>As exact fractions: %1</source>
        <extracomment>%1 the quotient as exact fractions in lowest terms, such as &quot;(-400-190i) / 530 = -40/53 - (19/53)i&quot;.</extracomment>
        <translation>Точними дробами: %1</translation>
    </message>
    <message>
        <source>To three decimals: %1</source>
        <extracomment>%1 the result rounded to three decimals, as the verdict shows it.</extracomment>
        <translation>З трьома знаками після коми: %1</translation>
    </message>
    <message>
        <source>Your answer keeps the sign of the subtracted imaginary part: subtract both parts.</source>
        <translation>Твоя відповідь зберігає знак уявної частини від’ємника: відніми обидві частини.</translation>
    </message>
    <message>
        <source>Your answer takes i² as +1, but i² = -1.</source>
        <translation>Твоя відповідь бере i² як +1, але i² = -1.</translation>
    </message>
    <message>
        <source>Your answer multiplies the parts pairwise, but each part of one factor multiplies both parts of the other.</source>
        <translation>Твоя відповідь множить частини попарно, але кожна частина одного множника множить обидві частини іншого.</translation>
    </message>
    <message>
        <source>Your answer is the product with the conjugate, not yet divided by c² + d² = %1.</source>
        <extracomment>%1 the divisor&apos;s c² + d², such as &quot;530&quot;.</extracomment>
        <translation>Твоя відповідь — добуток зі спряженим, ще не поділений на c² + d² = %1.</translation>
    </message>
    <message>
        <source>Your answer multiplies by the divisor %1 where its conjugate %2 belongs.</source>
        <extracomment>%1 the divisor, such as &quot;(-19+13i)&quot;, %2 its conjugate, such as &quot;(-19-13i)&quot;.</extracomment>
        <translation>Твоя відповідь множить на дільник %1 там, де має бути його спряжене %2.</translation>
    </message>
    <message>
        <source>Your answer divides the parts pairwise, but a quotient takes the conjugate of the divisor.</source>
        <translation>Твоя відповідь ділить частини попарно, але частка потребує спряженого до дільника.</translation>
    </message>
    <message>
        <source>Your answer is the conjugate of the result: its imaginary part has the wrong sign.</source>
        <translation>Твоя відповідь — спряжене до результату: її уявна частина має хибний знак.</translation>
    </message>
    <message>
        <source>Your answer has the real and the imaginary part swapped.</source>
        <translation>У твоїй відповіді дійсну та уявну частини переставлено.</translation>
    </message>
    <message>
        <source>Your answer rounds a half in the fourth decimal up, as at school, but halves go to the even digit.</source>
        <translation>Твоя відповідь округлює половину в четвертому знаку після коми вгору, як у школі, але половини йдуть до парної цифри.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Завдання</translation>
    </message>
    <message>
        <source>Your answer, as read</source>
        <translation>Твоя відповідь, як прочитано</translation>
    </message>
    <message>
        <source>Correct result</source>
        <translation>Правильний результат</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Вердикт</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>still open</source>
        <translation>ще відкрита</translation>
    </message>
    <message>
        <source>open</source>
        <translation>відкрита</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>пропущено</translation>
    </message>
    <message>
        <source>right</source>
        <translation>правильно</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>неправильно</translation>
    </message>
    <message>
        <source>No exercise yet</source>
        <translation>Ще немає завдання</translation>
    </message>
    <message>
        <source>Press Start in the drill window. The working of each exercise shows here once you have solved it or moved on.</source>
        <translation>Натисни «Старт» у вікні вправ. Розв’язання кожного завдання з’явиться тут, щойно ти його розв’яжеш або перейдеш далі.</translation>
    </message>
    <message>
        <source>Exercise %1: %2</source>
        <extracomment>%1 the exercise&apos;s number, %2 the exercise, such as &quot;(3-i) x (-2+5i)&quot;.</extracomment>
        <translation>Завдання %1: %2</translation>
    </message>
    <message>
        <source>This exercise is still open to be solved. Its result and its steps show here once you have solved it or moved on.</source>
        <translation>Це завдання ще чекає на розв’язання. Його результат і кроки з’являться тут, щойно ти його розв’яжеш або перейдеш далі.</translation>
    </message>
    <message>
        <source>Your answer %1 is right.</source>
        <extracomment>%1 the answer as typed.</extracomment>
        <translation>Твоя відповідь %1 правильна.</translation>
    </message>
    <message>
        <source>Your answer %1 is wrong.</source>
        <translation>Твоя відповідь %1 неправильна.</translation>
    </message>
    <message>
        <source>How it was read:</source>
        <translation>Як її прочитано:</translation>
    </message>
    <message>
        <source>result</source>
        <translation>результат</translation>
    </message>
    <message>
        <source>your answer</source>
        <translation>твоя відповідь</translation>
    </message>
    <message>
        <source>You moved on without solving it.</source>
        <translation>Ти перейшов далі, не розв’язавши його.</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Кроки:</translation>
    </message>
    <message>
        <source>Save the review</source>
        <translation>Зберегти огляд</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Не збережено</translation>
    </message>
    <message>
        <source>The review could not be written to %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Не вдалося записати огляд у %1: %2.</translation>
    </message>
</context>
</TS>
