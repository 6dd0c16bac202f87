<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AssignmentText</name>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>рядок не є текстом UTF-8</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not of the form field = value</source>
        <extracomment>%1 is the line as written. &quot;field = value&quot; shows the form, and stays as it is.</extracomment>
        <translation>«%1» не має вигляду field = value</translation>
    </message>
    <message>
        <source>no such field; the fields are format, title, seed, skills, exercises, time-limit, feedback and results</source>
        <extracomment>The field names stay in English: they are what the file holds.</extracomment>
        <translation>такого поля немає; поля: format, title, seed, skills, exercises, time-limit, feedback і results</translation>
    </message>
    <message>
        <source>the field is given twice</source>
        <translation>поле вказано двічі</translation>
    </message>
    <message>
        <source>the field is missing</source>
        <translation>поле відсутнє</translation>
    </message>
    <message>
        <source>format %1 is not known; this version of Velmora reads format %2</source>
        <extracomment>%1 is the format as written, %2 the one this version reads.</extracomment>
        <translation>формат %1 невідомий; ця версія Velmora читає формат %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number from %2 to %3</source>
        <extracomment>%1 is the value as written, %2 and %3 the least and the greatest allowed.</extracomment>
        <translation>«%1» не є цілим числом від %2 до %3</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>назва порожня</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a skill and its level, such as cartesian.modulus:2</source>
        <extracomment>%1 is the item as written; &quot;cartesian.modulus:2&quot; is an example and stays as it is.</extracomment>
        <translation>«%1» не є навичкою з рівнем, як-от cartesian.modulus:2</translation>
    </message>
    <message>
        <source>no skill is called &apos;%1&apos;</source>
        <extracomment>%1 is the skill&apos;s id as written.</extracomment>
        <translation>немає навички з назвою «%1»</translation>
    </message>
    <message>
        <source>level %1 does not exist for skill %2, which has levels %3 to %4</source>
        <extracomment>%1 is the level as written, %2 the skill&apos;s id, %3 and %4 its least and greatest level.</extracomment>
        <translation>рівня %1 немає для навички %2, яка має рівні від %3 до %4</translation>
    </message>
    <message>
        <source>skill %1 is named twice</source>
        <extracomment>%1 is the skill&apos;s id.</extracomment>
        <translation>навичку %1 вказано двічі</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither each nor end</source>
        <extracomment>%1 is the value as written; &quot;each&quot; and &quot;end&quot; are what the file holds, and stay as they are.</extracomment>
        <translation>«%1» не є ні each, ні end</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>не вдається прочитати файл: %1</translation>
    </message>
    <message>
        <source>the file holds more than 1 MiB, far more than an assignment</source>
        <translation>файл містить понад 1 МіБ, набагато більше, ніж завдання</translation>
    </message>
    <message>
        <source>the results folder is empty</source>
        <translation>теку для результатів не вказано</translation>
    </message>
</context>
<context>
    <name>ClassReviewWindow</name>
    <message>
        <source>Class review</source>
        <translation>Огляд класу</translation>
    </message>
    <message>
        <source>Tables of the review</source>
        <translation>Таблиці огляду</translation>
    </message>
    <message>
        <source>&amp;Pupils</source>
        <translation>&amp;Учні</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Учні</translation>
    </message>
    <message>
        <source>&amp;Exercises</source>
        <translation>&amp;Вправи</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Вправи</translation>
    </message>
    <message>
        <source>S&amp;lips</source>
        <translation>&amp;Помилки</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Помилки</translation>
    </message>
    <message>
        <source>&amp;Answers</source>
        <translation>Ві&amp;дповіді</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Відповіді</translation>
    </message>
    <message>
        <source>Right answers per e&amp;xercise</source>
        <translation>Правильні відповіді &amp;за вправою</translation>
    </message>
    <message>
        <source>Right answers per exercise</source>
        <translation>Правильні відповіді за вправою</translation>
    </message>
    <message>
        <source>&amp;Files left out</source>
        <translation>Пропущені &amp;файли</translation>
    </message>
    <message>
        <source>Files left out</source>
        <translation>Пропущені файли</translation>
    </message>
    <message>
        <source>Export to &amp;CSV…</source>
        <translation>Експорт у &amp;CSV…</translation>
    </message>
    <message>
        <source>Export to &amp;spreadsheet…</source>
        <translation>Експорт у &amp;таблицю…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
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
    <message>
        <source>Open the %1 window instead of the drill, with one exercise of each skill of the unit; with --seed, the same exercises on every machine.</source>
        <extracomment>%1 is the title of the Practice window.</extracomment>
        <translation>Відкриває вікно %1 замість серії, з однією вправою з кожної навички розділу; з --seed ті самі вправи на кожному комп’ютері.</translation>
    </message>
    <message>
        <source>Let %1 save nothing, for a shared login where nothing may be written; the drill never saves.</source>
        <extracomment>%1 is the title of the Practice window.</extracomment>
        <translation>Не дає %1 нічого зберігати, для спільного входу, де нічого не можна записувати; серія ніколи не зберігає.</translation>
    </message>
    <message>
        <source>Keep %1&apos;s progress under NAME, so that several pupils can share one login; without it, the login&apos;s own.</source>
        <extracomment>NAME is the option&apos;s value as the usage writes it: --profile &lt;NAME&gt;. %1 is the title of the Practice window.</extracomment>
        <translation>Зберігає поступ у %1 під іменем NAME, щоб кілька учнів могли ділити один вхід; без неї поступ самого входу.</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>не вдається записати %1: %2</translation>
    </message>
    <message>
        <source>Write the assignment&apos;s exercises as a PDF worksheet to FILE, with the answer key and the working on the pages after them, and exit.</source>
        <translation>Записати вправи завдання як аркуш PDF у FILE, з відповідями й розв’язанням на наступних сторінках, і завершити.</translation>
    </message>
    <message>
        <source>Write the assignment&apos;s exercises as Moodle XML questions to FILE, and exit.</source>
        <translation>Записати вправи завдання як питання Moodle XML у FILE і завершити.</translation>
    </message>
    <message>
        <source>Write the assignment&apos;s exercises as GIFT questions to FILE, and exit.</source>
        <translation>Записати вправи завдання як питання GIFT у FILE і завершити.</translation>
    </message>
    <message>
        <source>Lay the worksheet out on a4 or letter paper; without it, the paper of the desktop&apos;s country.</source>
        <extracomment>&quot;a4&quot; and &quot;letter&quot; are what the program takes, in every language.</extracomment>
        <translation>Верстати аркуш на папері a4 або letter; без параметра — на папері країни робочого середовища.</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not &apos;%1&apos;.</source>
        <extracomment>%1 is the value as given; &quot;a4&quot; and &quot;letter&quot; stay as they are.</extracomment>
        <translation>--paper приймає a4 або letter, а не «%1».</translation>
    </message>
    <message>
        <source>%1 asks for angles or polar forms, which --moodle-xml and --gift cannot ask for</source>
        <extracomment>%1 is the skill&apos;s id, such as polar.argument; the option names stay as they are.</extracomment>
        <translation>%1 запитує кути або полярні форми, яких --moodle-xml і --gift запитати не можуть</translation>
    </message>
    <message>
        <source>Open the assignment in FILE in the %1 window, its time limit counting down; or write it with --worksheet, --moodle-xml and --gift.</source>
        <extracomment>FILE is the option&apos;s value as the usage writes it; %1 is the title of the Practice window.</extracomment>
        <translation>Відкрити завдання з FILE у вікні %1 із відліком обмеження часу; або записати його через --worksheet, --moodle-xml і --gift.</translation>
    </message>
    <message>
        <source>--worksheet, --moodle-xml, --gift and --paper need --assignment.</source>
        <translation>--worksheet, --moodle-xml, --gift і --paper потребують --assignment.</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <extracomment>%1 is the folder as given.</extracomment>
        <translation>%1: такої теки немає</translation>
    </message>
    <message>
        <source>Open the %1 window on the pupils&apos; results files in FOLDER: those of the assignment most of them are of, or with --assignment, of that one.</source>
        <extracomment>FOLDER is the option&apos;s value as the usage writes it; %1 is the title of the Class review window.</extracomment>
        <translation>Відкриває вікно %1 з файлами результатів учнів у FOLDER: тими, що належать до завдання, до якого належить більшість, або з --assignment — до цього завдання.</translation>
    </message>
    <message>
        <source>--class-review takes no --worksheet, --moodle-xml, --gift or --paper.</source>
        <translation>--class-review не приймає --worksheet, --moodle-xml, --gift чи --paper.</translation>
    </message>
</context>
<context>
    <name>PlatformExport</name>
    <message>
        <source>Give each number to three decimals.</source>
        <translation>Запишіть кожне число з трьома знаками після коми.</translation>
    </message>
    <message>
        <source>Give the answers in order: the least real part first; for equal real parts, the least imaginary part first.</source>
        <translation>Запишіть відповіді по порядку: спершу найменша дійсна частина; за рівних дійсних частин — спершу найменша уявна.</translation>
    </message>
    <message>
        <source>Real part %1, imaginary part %2</source>
        <extracomment>%1 and %2 are the blanks where the parts are typed.</extracomment>
        <translation>Дійсна частина %1, уявна частина %2</translation>
    </message>
    <message>
        <source>Answer %1: real part %2, imaginary part %3</source>
        <extracomment>%1 numbers the answer; %2 and %3 are the blanks where its parts are typed.</extracomment>
        <translation>Відповідь %1: дійсна частина %2, уявна частина %3</translation>
    </message>
    <message>
        <source>imaginary part</source>
        <translation>уявна частина</translation>
    </message>
    <message>
        <source>real part</source>
        <translation>дійсна частина</translation>
    </message>
    <message>
        <source>answer %1, imaginary part</source>
        <extracomment>%1 numbers the answer of an exercise that has two.</extracomment>
        <translation>відповідь %1, уявна частина</translation>
    </message>
    <message>
        <source>answer %1, real part</source>
        <translation>відповідь %1, дійсна частина</translation>
    </message>
</context>
<context>
    <name>PracticeText</name>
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
        <source>Conjugate</source>
        <translation>Спряжене</translation>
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
        <source>A number times its conjugate</source>
        <translation>Число, помножене на спряжене</translation>
    </message>
    <message>
        <source>Powers of i</source>
        <translation>Степені i</translation>
    </message>
    <message>
        <source>Modulus</source>
        <translation>Модуль</translation>
    </message>
    <message>
        <source>Square roots</source>
        <translation>Квадратні корені</translation>
    </message>
    <message>
        <source>Quadratic equations</source>
        <translation>Квадратні рівняння</translation>
    </message>
    <message>
        <source>Cartesian form a+bi</source>
        <translation>Алгебраїчна форма a+bi</translation>
    </message>
    <message>
        <source>Type an answer first, such as 3-4i.</source>
        <translation>Спершу введи відповідь, наприклад 3-4i.</translation>
    </message>
    <message>
        <source>write a number before and after each semicolon</source>
        <translation>пиши число перед кожною крапкою з комою і після неї</translation>
    </message>
    <message>
        <source>write numbers with digits, a sign, i, /, √ and brackets</source>
        <translation>пиши числа цифрами, знаком, i, /, √ і дужками</translation>
    </message>
    <message>
        <source>write the imaginary unit as i</source>
        <translation>пиши уявну одиницю як i</translation>
    </message>
    <message>
        <source>a number is missing</source>
        <translation>бракує числа</translation>
    </message>
    <message>
        <source>no bracket was opened before it</source>
        <translation>перед нею не відкрито дужки</translation>
    </message>
    <message>
        <source>a bracket is never closed</source>
        <translation>дужку ніде не закрито</translation>
    </message>
    <message>
        <source>a fraction cannot have 0 below its bar</source>
        <translation>у дробу не може бути 0 під рискою</translation>
    </message>
    <message>
        <source>this number is too large</source>
        <translation>це число завелике</translation>
    </message>
    <message>
        <source>a number has one real and one imaginary part; separate answers with a semicolon</source>
        <translation>число має одну дійсну й одну уявну частину; відокремлюй відповіді крапкою з комою</translation>
    </message>
    <message>
        <source>write a fraction with whole numbers above and below its bar</source>
        <translation>пиши дріб із цілими числами над рискою і під нею</translation>
    </message>
    <message>
        <source>At the end, position %1: %2.</source>
        <extracomment>The answer ended early: %1 the position after its last character, %2 what was expected.</extracomment>
        <translation>У кінці, позиція %1: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at position %2: %3.</source>
        <extracomment>%1 the character as typed, %2 its position counted from 1, %3 what was expected there.</extracomment>
        <translation>«%1» на позиції %2: %3.</translation>
    </message>
    <message>
        <source>Combine the real parts and the imaginary parts separately.</source>
        <translation>Обчислюй окремо дійсні частини й уявні частини.</translation>
    </message>
    <message>
        <source>Multiply every term by every term, then replace i² by −1.</source>
        <translation>Помнож кожен доданок на кожен доданок, а тоді заміни i² на −1.</translation>
    </message>
    <message>
        <source>Multiply above and below the bar by the conjugate of the divisor.</source>
        <translation>Помнож над рискою і під нею на спряжене до дільника.</translation>
    </message>
    <message>
        <source>The conjugate keeps the real part and changes the sign of the imaginary part.</source>
        <translation>Спряжене зберігає дійсну частину і змінює знак уявної частини.</translation>
    </message>
    <message>
        <source>The real part is the term without i.</source>
        <translation>Дійсна частина — це доданок без i.</translation>
    </message>
    <message>
        <source>The imaginary part is the number in front of i, without the i.</source>
        <translation>Уявна частина — це число перед i, без i.</translation>
    </message>
    <message>
        <source>A number times its conjugate is the sum of the squares of its parts.</source>
        <translation>Число, помножене на спряжене, — це сума квадратів його частин.</translation>
    </message>
    <message>
        <source>The powers of i repeat every four: only the remainder of the exponent divided by 4 counts.</source>
        <translation>Степені i повторюються через чотири: важить лише остача від ділення показника на 4.</translation>
    </message>
    <message>
        <source>The modulus is the square root of the sum of the squares of the parts.</source>
        <translation>Модуль — це квадратний корінь із суми квадратів частин.</translation>
    </message>
    <message>
        <source>Write the root as x + yi, square it and compare its parts with the number&apos;s.</source>
        <translation>Запиши корінь як x + yi, піднеси до квадрата і порівняй його частини з частинами числа.</translation>
    </message>
    <message>
        <source>Use the formula z = (−b ± √(b² − 4ac)) / 2a.</source>
        <translation>Скористайся формулою z = (−b ± √(b² − 4ac)) / 2a.</translation>
    </message>
    <message>
        <source>The exercise</source>
        <translation>Вправа</translation>
    </message>
    <message>
        <source>Part by part</source>
        <translation>Частина за частиною</translation>
    </message>
    <message>
        <source>Every term times every term</source>
        <translation>Кожен доданок на кожен доданок</translation>
    </message>
    <message>
        <source>With i squared equal to minus one</source>
        <translation>Коли i у квадраті дорівнює мінус одиниці</translation>
    </message>
    <message>
        <source>The parts collected</source>
        <translation>Частини зведено</translation>
    </message>
    <message>
        <source>Above and below times the divisor&apos;s conjugate</source>
        <translation>Чисельник і знаменник на спряжене до дільника</translation>
    </message>
    <message>
        <source>The divisor times its conjugate</source>
        <translation>Дільник, помножений на спряжене</translation>
    </message>
    <message>
        <source>Each part divided</source>
        <translation>Кожну частину поділено</translation>
    </message>
    <message>
        <source>In lowest terms</source>
        <translation>Дроби скорочено</translation>
    </message>
    <message>
        <source>The imaginary part&apos;s sign changed</source>
        <translation>Знак уявної частини змінено</translation>
    </message>
    <message>
        <source>The part read off</source>
        <translation>Частину прочитано</translation>
    </message>
    <message>
        <source>The sum of the squares</source>
        <translation>Сума квадратів</translation>
    </message>
    <message>
        <source>The exponent divided by 4</source>
        <translation>Показник, поділений на 4</translation>
    </message>
    <message>
        <source>From the cycle of the powers of i</source>
        <translation>З циклу степенів i</translation>
    </message>
    <message>
        <source>The square root</source>
        <translation>Квадратний корінь</translation>
    </message>
    <message>
        <source>The root simplified</source>
        <translation>Корінь спрощено</translation>
    </message>
    <message>
        <source>The parts compared</source>
        <translation>Частини порівняно</translation>
    </message>
    <message>
        <source>The parts solved for</source>
        <translation>Частини знайдено</translation>
    </message>
    <message>
        <source>The discriminant</source>
        <translation>Дискримінант</translation>
    </message>
    <message>
        <source>The square root of the discriminant</source>
        <translation>Квадратний корінь із дискримінанта</translation>
    </message>
    <message>
        <source>Into the formula</source>
        <translation>У формулу</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Your answer is the product with the conjugate, not yet divided by the divisor times its conjugate.</source>
        <translation>Твоя відповідь — добуток на спряжене, ще не поділений на дільник, помножений на спряжене.</translation>
    </message>
    <message>
        <source>Your answer multiplies by the divisor where its conjugate belongs.</source>
        <translation>Твоя відповідь множить на дільник там, де має бути спряжене до нього.</translation>
    </message>
    <message>
        <source>Your answer is the negative of the number: the conjugate changes the sign of the imaginary part only.</source>
        <translation>Твоя відповідь — протилежне число: спряжене змінює знак лише уявної частини.</translation>
    </message>
    <message>
        <source>Your answer gives the other part: the real part is the term without i.</source>
        <translation>Твоя відповідь дає іншу частину: дійсна частина — це доданок без i.</translation>
    </message>
    <message>
        <source>Your answer keeps the i: the imaginary part is a real number, the coefficient of i.</source>
        <translation>Твоя відповідь залишає i: уявна частина — дійсне число, коефіцієнт при i.</translation>
    </message>
    <message>
        <source>Your answer is the square of the number, not the number times its conjugate.</source>
        <translation>Твоя відповідь — квадрат числа, а не число, помножене на спряжене.</translation>
    </message>
    <message>
        <source>Your answer is another power of i: take the remainder of the exponent divided by 4 again.</source>
        <translation>Твоя відповідь — інший степінь i: ще раз знайди остачу від ділення показника на 4.</translation>
    </message>
    <message>
        <source>Your answer takes the inverse of i as i, but 1/i = −i.</source>
        <translation>Твоя відповідь вважає обернене до i рівним i, але 1/i = −i.</translation>
    </message>
    <message>
        <source>Your answer is the sum of the squares: the square root is not taken yet.</source>
        <translation>Твоя відповідь — сума квадратів: корінь ще не добуто.</translation>
    </message>
    <message>
        <source>Your answer adds the sizes of the parts, but the modulus is the square root of the sum of their squares.</source>
        <translation>Твоя відповідь додає модулі частин, але модуль — це корінь із суми їхніх квадратів.</translation>
    </message>
    <message>
        <source>Your answer subtracts the square of the imaginary part: in the modulus both squares are added.</source>
        <translation>Твоя відповідь віднімає квадрат уявної частини: у модулі обидва квадрати додаються.</translation>
    </message>
    <message>
        <source>Your answer gives one root only: there are two, separate them with a semicolon.</source>
        <translation>Твоя відповідь дає лише один корінь: їх два, відокрем їх крапкою з комою.</translation>
    </message>
    <message>
        <source>Your answer adds 4ac in the discriminant, where it is b² − 4ac.</source>
        <translation>Твоя відповідь додає 4ac у дискримінанті, а він дорівнює b² − 4ac.</translation>
    </message>
    <message>
        <source>Your answer takes the root of a negative number as negative, but √(−n) = i√n.</source>
        <translation>Твоя відповідь бере корінь із від’ємного числа як від’ємне число, але √(−n) = i√n.</translation>
    </message>
    <message>
        <source>Your answer has the roots&apos; signs reversed: the formula starts with −b.</source>
        <translation>Твоя відповідь має знаки коренів навпаки: формула починається з −b.</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <extracomment>The sign &quot;±&quot; said aloud.</extracomment>
        <translation>плюс-мінус</translation>
    </message>
    <message>
        <source>over</source>
        <extracomment>A fraction&apos;s bar said aloud, as in &quot;3 over 4&quot;.</extracomment>
        <translation>поділити на</translation>
    </message>
    <message>
        <source>the square root of</source>
        <translation>квадратний корінь з</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>у квадраті</translation>
    </message>
    <message>
        <source>to the power</source>
        <extracomment>Followed by the exponent, as in &quot;i to the power 7&quot;.</extracomment>
        <translation>у степені</translation>
    </message>
    <message>
        <source>the modulus of</source>
        <translation>модуль</translation>
    </message>
    <message>
        <source>the conjugate of</source>
        <translation>спряжене до</translation>
    </message>
    <message>
        <source>the real part of</source>
        <translation>дійсна частина</translation>
    </message>
    <message>
        <source>the imaginary part of</source>
        <translation>уявна частина</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>дорівнює</translation>
    </message>
    <message>
        <source>and</source>
        <extracomment>Between two answers or two statements said aloud, as in &quot;2 plus i, and 2 minus i&quot;.</extracomment>
        <translation>і</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the working: %1 what it does, %2 its mathematics.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>pi</source>
        <extracomment>The number π said aloud.</extracomment>
        <translation>пі</translation>
    </message>
    <message>
        <source>e</source>
        <extracomment>Euler&apos;s number e said aloud, as in &quot;e to the power i pi&quot;.</extracomment>
        <translation>е</translation>
    </message>
    <message>
        <source>the cosine of</source>
        <translation>косинус</translation>
    </message>
    <message>
        <source>the sine of</source>
        <translation>синус</translation>
    </message>
    <message>
        <source>the argument of</source>
        <translation>аргумент</translation>
    </message>
    <message>
        <source>Multiply every term by every term, then replace i squared by minus one.</source>
        <translation>Помнож кожен доданок на кожен доданок, а тоді заміни i у квадраті на мінус одиницю.</translation>
    </message>
    <message>
        <source>Write the root as x plus y i, square it and compare its parts with the number&apos;s.</source>
        <translation>Запиши корінь як x плюс y i, піднеси до квадрата і порівняй його частини з частинами числа.</translation>
    </message>
    <message>
        <source>Use the formula: z equals minus b plus or minus the square root of b squared minus 4 a c, all over 2 a.</source>
        <translation>Скористайся формулою: z дорівнює мінус b плюс-мінус квадратний корінь з b у квадраті мінус 4 a c, усе поділити на 2 a.</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Аргумент</translation>
    </message>
    <message>
        <source>To polar form</source>
        <translation>У тригонометричну форму</translation>
    </message>
    <message>
        <source>To the form a+bi</source>
        <translation>У форму a+bi</translation>
    </message>
    <message>
        <source>Products in polar form</source>
        <translation>Добутки в тригонометричній формі</translation>
    </message>
    <message>
        <source>Quotients in polar form</source>
        <translation>Частки в тригонометричній формі</translation>
    </message>
    <message>
        <source>Powers by De Moivre</source>
        <translation>Степені за формулою Муавра</translation>
    </message>
    <message>
        <source>Roots and roots of unity</source>
        <translation>Корені та корені з одиниці</translation>
    </message>
    <message>
        <source>Polar and exponential forms</source>
        <translation>Тригонометрична й показникова форми</translation>
    </message>
    <message>
        <source>the cosine and the sine take the same angle</source>
        <translation>косинус і синус беруть той самий кут</translation>
    </message>
    <message>
        <source>write an angle with π or in degrees, not both</source>
        <translation>пиши кут із π або в градусах, не разом</translation>
    </message>
    <message>
        <source>Find the angle whose tangent is the imaginary part over the real part, then place it in the number&apos;s quadrant.</source>
        <translation>Знайди кут, тангенс якого — уявна частина, поділена на дійсну, і помісти його в чверть числа.</translation>
    </message>
    <message>
        <source>Find the modulus and the argument, and write the number with them.</source>
        <translation>Знайди модуль і аргумент і запиши ними число.</translation>
    </message>
    <message>
        <source>The real part is the modulus times the cosine of the angle, the imaginary part the modulus times its sine.</source>
        <translation>Дійсна частина — модуль, помножений на косинус кута, уявна — модуль, помножений на його синус.</translation>
    </message>
    <message>
        <source>Multiply the moduli and add the arguments.</source>
        <translation>Перемнож модулі й додай аргументи.</translation>
    </message>
    <message>
        <source>Divide the moduli and subtract the arguments.</source>
        <translation>Поділи модулі й відніми аргументи.</translation>
    </message>
    <message>
        <source>Raise the modulus to the power and multiply the argument by it.</source>
        <translation>Піднеси модуль до степеня і помнож аргумент на показник.</translation>
    </message>
    <message>
        <source>Take the root of the modulus; the roots&apos; angles are the argument plus whole turns, divided by the root&apos;s degree.</source>
        <translation>Добудь корінь із модуля; кути коренів — це аргумент плюс цілі оберти, поділені на степінь кореня.</translation>
    </message>
    <message>
        <source>The reference angle</source>
        <translation>Опорний кут</translation>
    </message>
    <message>
        <source>Placed in its quadrant</source>
        <translation>Поміщено в його чверть</translation>
    </message>
    <message>
        <source>The modulus</source>
        <translation>Модуль</translation>
    </message>
    <message>
        <source>In the form asked</source>
        <translation>У потрібній формі</translation>
    </message>
    <message>
        <source>The cosine and the sine of the angle</source>
        <translation>Косинус і синус кута</translation>
    </message>
    <message>
        <source>The moduli combined</source>
        <translation>Модулі обчислено</translation>
    </message>
    <message>
        <source>The arguments combined</source>
        <translation>Аргументи обчислено</translation>
    </message>
    <message>
        <source>Brought into the principal range</source>
        <translation>Зведено до головного проміжку</translation>
    </message>
    <message>
        <source>Each root</source>
        <translation>Кожен корінь</translation>
    </message>
    <message>
        <source>In degrees</source>
        <translation>У градусах</translation>
    </message>
    <message>
        <source>Your answer takes the arctangent as it is, but the number lies in another quadrant.</source>
        <translation>Твоя відповідь бере арктангенс як є, але число лежить в іншій чверті.</translation>
    </message>
    <message>
        <source>Your answer gives degrees where radians were asked.</source>
        <translation>Твоя відповідь дає градуси, а просили радіани.</translation>
    </message>
    <message>
        <source>Your answer gives radians where degrees were asked.</source>
        <translation>Твоя відповідь дає радіани, а просили градуси.</translation>
    </message>
    <message>
        <source>Your answer lies outside the principal range: bring it there by whole turns.</source>
        <translation>Твоя відповідь поза головним проміжком: зведи її туди цілими обертами.</translation>
    </message>
    <message>
        <source>Your answer takes the sum of the squares as the modulus, without its square root.</source>
        <translation>Твоя відповідь бере суму квадратів за модуль, без кореня.</translation>
    </message>
    <message>
        <source>Your answer swaps the cosine and the sine.</source>
        <translation>Твоя відповідь переплутує косинус і синус.</translation>
    </message>
    <message>
        <source>Your answer is the right number, but not in the form asked.</source>
        <translation>Твоя відповідь — правильне число, але не в потрібній формі.</translation>
    </message>
    <message>
        <source>Your answer multiplies the arguments, but a product adds them.</source>
        <translation>Твоя відповідь множить аргументи, а добуток їх додає.</translation>
    </message>
    <message>
        <source>Your answer divides the arguments, but a quotient subtracts them.</source>
        <translation>Твоя відповідь ділить аргументи, а частка їх віднімає.</translation>
    </message>
    <message>
        <source>Your answer adds the moduli, but a product multiplies them.</source>
        <translation>Твоя відповідь додає модулі, а добуток їх множить.</translation>
    </message>
    <message>
        <source>Your answer subtracts the arguments the wrong way round.</source>
        <translation>Твоя відповідь віднімає аргументи у зворотному порядку.</translation>
    </message>
    <message>
        <source>Your answer leaves the modulus as it was: raise it to the power too.</source>
        <translation>Твоя відповідь залишає модуль як був: піднеси і його до степеня.</translation>
    </message>
    <message>
        <source>Your answer leaves the argument as it was: multiply it by the power too.</source>
        <translation>Твоя відповідь залишає аргумент як був: помнож і його на показник.</translation>
    </message>
    <message>
        <source>Your answer gives one root several times: the roots lie a whole turn apart, divided by their number.</source>
        <translation>Твоя відповідь дає один корінь кілька разів: корені віддалені на цілий оберт, поділений на їх кількість.</translation>
    </message>
    <message>
        <source>Your answer does not divide the argument by the root&apos;s degree.</source>
        <translation>Твоя відповідь не ділить аргумент на степінь кореня.</translation>
    </message>
    <message>
        <source>Your answer gives a root and its negative, but the roots are spread evenly around the circle.</source>
        <translation>Твоя відповідь дає корінь і протилежне до нього число, але корені рівномірно розміщені на колі.</translation>
    </message>
    <message>
        <source>in radians</source>
        <translation>у радіанах</translation>
    </message>
    <message>
        <source>in degrees</source>
        <translation>у градусах</translation>
    </message>
    <message>
        <source>the principal value, above minus pi and up to pi</source>
        <translation>головне значення, більше за мінус пі й до пі</translation>
    </message>
    <message>
        <source>any argument</source>
        <translation>будь-який аргумент</translation>
    </message>
    <message>
        <source>in polar form</source>
        <translation>у тригонометричній формі</translation>
    </message>
    <message>
        <source>in exponential form</source>
        <translation>у показниковій формі</translation>
    </message>
    <message>
        <source>in the form a+bi</source>
        <translation>у формі a+bi</translation>
    </message>
    <message>
        <source>all roots, between semicolons</source>
        <translation>усі корені, через крапку з комою</translation>
    </message>
    <message>
        <source>Asked: %1.</source>
        <extracomment>What an exercise asks beyond its question: %1 such as &quot;in degrees; the principal value&quot;.</extracomment>
        <translation>Потрібно: %1.</translation>
    </message>
    <message>
        <source>degrees</source>
        <extracomment>After an angle&apos;s number, as in &quot;30 degrees&quot;.</extracomment>
        <translation>градусів</translation>
    </message>
    <message>
        <source>at an angle of</source>
        <extracomment>The sign ∠ of a polar number said aloud, as in &quot;2 at an angle of pi over 3&quot;.</extracomment>
        <translation>під кутом</translation>
    </message>
    <message>
        <source>cis</source>
        <extracomment>cis θ, short for cos θ + i sin θ, said aloud.</extracomment>
        <translation>сіс</translation>
    </message>
    <message>
        <source>e to the i times</source>
        <extracomment>e^(iθ) said aloud, followed by the angle: &quot;e to the i times pi over 3&quot;.</extracomment>
        <translation>е в степені і помножити на</translation>
    </message>
    <message>
        <source>the arctangent of</source>
        <translation>арктангенс</translation>
    </message>
    <message>
        <source>the root of degree %1 of</source>
        <extracomment>The n-th root, followed by its radicand: %1 is n, as in &quot;the root of degree 3 of 8&quot;.</extracomment>
        <translation>корінь степеня %1 з</translation>
    </message>
    <message>
        <source>in the form a plus b i</source>
        <extracomment>The form a+bi said aloud.</extracomment>
        <translation>у формі a плюс b i</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>Практика</translation>
    </message>
    <message>
        <source>&amp;Skills</source>
        <translation>&amp;Навички</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Навички</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Навичка</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Рівень:</translation>
    </message>
    <message>
        <source>Level of the skill</source>
        <translation>Рівень навички</translation>
    </message>
    <message>
        <source>&amp;Practise the chosen skills</source>
        <translation>&amp;Почати вправи з вибраних навичок</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>Пов&amp;торення</translation>
    </message>
    <message>
        <source>Review the exercises that are due</source>
        <translation>Повторити вправи, час яких настав</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>&amp;Відповідь:</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>Type the answer as a+bi; several answers between semicolons. Return checks it.</source>
        <translation>Введи відповідь як a+bi; кілька відповідей — через крапку з комою. Enter її перевіряє.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>П&amp;ідказка</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>Перевір&amp;ити</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Далі</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Вердикт</translation>
    </message>
    <message>
        <source>Working of the exercise</source>
        <translation>Розв’язання завдання</translation>
    </message>
    <message>
        <source>Summary of the set</source>
        <translation>Підсумок добірки</translation>
    </message>
    <message>
        <source>Pro&amp;gress</source>
        <translation>Пр&amp;огрес</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Прогрес</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Прогрес</translation>
    </message>
    <message>
        <source>&amp;Skill:</source>
        <translation>&amp;Навичка:</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Навичка</translation>
    </message>
    <message>
        <source>&amp;Days</source>
        <translation>&amp;Дні</translation>
    </message>
    <message>
        <source>&amp;Weeks</source>
        <translation>&amp;Тижні</translation>
    </message>
    <message>
        <source>Answers by period</source>
        <translation>Відповіді за періодами</translation>
    </message>
    <message>
        <source>&amp;Mastery of each skill and level:</source>
        <translation>&amp;Опанування кожної навички й рівня:</translation>
    </message>
    <message>
        <source>Mastery of each skill and level</source>
        <translation>Опанування кожної навички й рівня</translation>
    </message>
    <message>
        <source>&amp;Export the journal…</source>
        <translation>&amp;Експортувати журнал…</translation>
    </message>
    <message>
        <source>De&amp;lete the journal…</source>
        <translation>&amp;Видалити журнал…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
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
    <message>
        <source>&amp;More exercises of this skill</source>
        <translation>&amp;Більше вправ із цієї навички</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Answer:</source>
        <extracomment>Before the exact answer(s) of one exercise in the answer key.</extracomment>
        <translation>Відповідь:</translation>
    </message>
    <message>
        <source>Time limit in minutes: %1</source>
        <extracomment>%1 is the number of minutes the assignment allows.</extracomment>
        <translation>Обмеження часу в хвилинах: %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Followed by a line where the pupil writes their name.</extracomment>
        <translation>Ім’я:</translation>
    </message>
    <message>
        <source>Write each answer exactly, such as 3/4 or 2√2, or to three decimals. Separate two answers with a semicolon.</source>
        <translation>Запишіть кожну відповідь точно, як-от 3/4 або 2√2, або з трьома знаками після коми. Дві відповіді розділіть крапкою з комою.</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Вправи</translation>
    </message>
    <message>
        <source>Answer key: %1</source>
        <extracomment>The heading of the worksheet&apos;s last pages; %1 is the assignment&apos;s title.</extracomment>
        <translation>Відповіді: %1</translation>
    </message>
</context>
<context>
    <name>velmora::ArgandPlane</name>
    <message>
        <source>Complex plane</source>
        <translation>Комплексна площина</translation>
    </message>
    <message>
        <source>%1 is %2, real part %3, imaginary part %4.</source>
        <extracomment>A point of the complex plane said aloud, such as &quot;result is -1+17i, real part -1, imaginary part 17.&quot; (the numbers are then said in words).</extracomment>
        <translation>%1 дорівнює %2, дійсна частина %3, уявна частина %4.</translation>
    </message>
    <message>
        <source>%1 is %2, real part %3, imaginary part %4, beyond the plane, an arrow at its edge points its way.</source>
        <extracomment>A point too far off to draw to scale, such as &quot;your answer is 300+4i, real part 300, imaginary part 4, beyond the plane, an arrow at its edge points its way.&quot;</extracomment>
        <translation>%1 дорівнює %2, дійсна частина %3, уявна частина %4, поза площиною, стрілка на її краю вказує в його бік.</translation>
    </message>
    <message>
        <source>An arc of %1 from %2 to %3 degrees, at radius %4.</source>
        <extracomment>An arc for an angle said aloud: %1 the angle, %2 and %3 where it starts and ends, in degrees at three decimals, %4 its radius.</extracomment>
        <translation>Дуга %1 від %2 до %3 градусів, радіус %4.</translation>
    </message>
    <message>
        <source>The unit circle.</source>
        <translation>Одиничне коло.</translation>
    </message>
    <message>
        <source>A circle about the origin of radius %1.</source>
        <translation>Коло навколо початку координат радіусом %1.</translation>
    </message>
    <message>
        <source>A polygon of %1 vertices, %2.</source>
        <extracomment>%1 how many vertices, %2 the vertices in order around it, such as &quot;1, -0.5+0.866i, -0.5-0.866i&quot;.</extracomment>
        <translation>Многокутник з %1 вершинами, %2.</translation>
    </message>
</context>
<context>
    <name>velmora::ClassReviewWindow</name>
    <message>
        <source>Exercise %1: %2 of %3 right</source>
        <extracomment>%1 is the exercise&apos;s number, %2 how many pupils got it right, %3 how many did it.</extracomment>
        <translation>Вправа %1: %2 з %3 правильно</translation>
    </message>
    <message>
        <source>%1 (seed %2)</source>
        <extracomment>%1 is the assignment&apos;s title, %2 its seed.</extracomment>
        <translation>%1 (зерно %2)</translation>
    </message>
    <message>
        <source>No results of an assignment in %1</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>Немає результатів завдання в %1</translation>
    </message>
    <message>
        <source>Pupils: %1. Files left out: %2.</source>
        <extracomment>%1 is how many pupils&apos; results are counted, %2 how many files are left out.</extracomment>
        <translation>Учні: %1. Пропущені файли: %2.</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Учень</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Правильно</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Вправи</translation>
    </message>
    <message>
        <source>Right without a hint</source>
        <translation>Правильно без підказки</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Неправильно</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Підказки</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Час (с)</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Помилки</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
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
        <source>Skill</source>
        <translation>Навичка</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Учні</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Pupils who made it</source>
        <translation>Учні, що її зробили</translation>
    </message>
    <message>
        <source>Times made</source>
        <translation>Разів</translation>
    </message>
    <message>
        <source>%1 of %2 pupils: %3</source>
        <extracomment>%1 pupils of %2 made the slip %3, such as &quot;9 of 24 pupils: Your answer takes i² as +1, but i² = -1.&quot;</extracomment>
        <translation>%1 з %2 учнів: %3</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Нечитабельно</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Введено</translation>
    </message>
    <message>
        <source>Read as</source>
        <translation>Прочитано як</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Вердикт</translation>
    </message>
    <message>
        <source>%1: could not be read.</source>
        <translation>%1: не вдалося прочитати.</translation>
    </message>
    <message>
        <source>%1: not a results file.</source>
        <translation>%1: це не файл результатів.</translation>
    </message>
    <message>
        <source>%1: written by a newer Velmora, in format %2.</source>
        <extracomment>%2 is the format number as written in the file.</extracomment>
        <translation>%1: записано новішою Velmora, у форматі %2.</translation>
    </message>
    <message>
        <source>%1: damaged, cut short.</source>
        <translation>%1: пошкоджено, обірвано.</translation>
    </message>
    <message>
        <source>%1: damaged, changed after it was written.</source>
        <translation>%1: пошкоджено, змінено після запису.</translation>
    </message>
    <message>
        <source>%1: damaged at line %2.</source>
        <extracomment>%2 is the number of the line.</extracomment>
        <translation>%1: пошкоджено в рядку %2.</translation>
    </message>
    <message>
        <source>%1: results of another assignment, %2 (seed %3).</source>
        <extracomment>%2 is the other assignment&apos;s title, %3 its seed.</extracomment>
        <translation>%1: результати іншого завдання, %2 (зерно %3).</translation>
    </message>
    <message>
        <source>%1: results of this assignment as it was before its file changed.</source>
        <translation>%1: результати цього завдання, яким воно було до зміни його файлу.</translation>
    </message>
    <message>
        <source>%1: a copy of %2.</source>
        <extracomment>%2 is the file counted in its place.</extracomment>
        <translation>%1: копія %2.</translation>
    </message>
    <message>
        <source>%1: the same attempt as %2.</source>
        <extracomment>%2 is the file counted in its place.</extracomment>
        <translation>%1: та сама спроба, що й %2.</translation>
    </message>
    <message>
        <source>%1: an earlier attempt; the later one in %2 is counted.</source>
        <extracomment>%2 is the file of the later attempt, which is counted.</extracomment>
        <translation>%1: попередня спроба; зараховано пізнішу в %2.</translation>
    </message>
    <message>
        <source>None: every file is counted.</source>
        <translation>Немає: зараховано кожен файл.</translation>
    </message>
    <message>
        <source>the spreadsheet could not be made</source>
        <translation>не вдалося створити таблицю</translation>
    </message>
    <message>
        <source>The review could not be written to %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Не вдалося записати огляд у %1: %2.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Не збережено</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Експорт у CSV</translation>
    </message>
    <message>
        <source>Export to spreadsheet</source>
        <translation>Експорт у таблицю</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheets (*.ods)</source>
        <translation>Таблиці OpenDocument (*.ods)</translation>
    </message>
</context>
<context>
    <name>velmora::PracticeWindow</name>
    <message>
        <source>Skill</source>
        <translation>Навичка</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Правильно</translation>
    </message>
    <message>
        <source>Right with a hint</source>
        <translation>Правильно з підказкою</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Неправильно</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Помилки</translation>
    </message>
    <message>
        <source>The whole unit</source>
        <translation>Увесь розділ</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <extracomment>A skill in the list as a screen reader says it: %1 its name, %2 its level, such as &quot;2 of 4&quot;.</extracomment>
        <translation>%1, рівень %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A skill&apos;s level: %1 the level chosen, %2 the highest the skill has.</extracomment>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>Exercise %1 of %2</source>
        <extracomment>The progress of the set: %1 the exercise&apos;s number, %2 how many the set has.</extracomment>
        <translation>Вправа %1 з %2</translation>
    </message>
    <message>
        <source>Type your answer and press Return. The working shows here once it is checked.</source>
        <translation>Введи відповідь і натисни Enter. Розв’язання з’явиться тут після перевірки.</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3</source>
        <extracomment>Said as the cursor goes into the answer: %1 the exercise&apos;s number, %2 how many the set has, %3 the exercise in words.</extracomment>
        <translation>Вправа %1 з %2: %3</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Підказка: %1</translation>
    </message>
    <message>
        <source>First step: %1</source>
        <extracomment>The second hint: %1 the exercise&apos;s first step, as mathematics.</extracomment>
        <translation>Перший крок: %1</translation>
    </message>
    <message>
        <source>Right, with a hint.</source>
        <translation>Правильно, з підказкою.</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Правильно.</translation>
    </message>
    <message>
        <source>Wrong. The answer is %1.</source>
        <extracomment>%1 the exercise&apos;s answer or answers, exactly.</extracomment>
        <translation>Неправильно. Відповідь: %1.</translation>
    </message>
    <message>
        <source>The set is finished: %1 exercises.</source>
        <extracomment>The end of a set: %1 how many exercises it had.</extracomment>
        <translation>Добірку завершено: вправ — %1.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Підсумок</translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (разів: %2)</translation>
    </message>
    <message>
        <source>%1: %2 right, %3 right with a hint, %4 wrong, %5 skipped.</source>
        <extracomment>A skill&apos;s line of the summary said aloud: %1 the skill, %2 right, %3 right with a hint, %4 wrong, %5 skipped.</extracomment>
        <translation>%1: правильно %2, правильно з підказкою %3, неправильно %4, пропущено %5.</translation>
    </message>
    <message>
        <source>Review of the set:</source>
        <translation>Огляд добірки:</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>пропущено</translation>
    </message>
    <message>
        <source>right, with a hint</source>
        <translation>правильно, з підказкою</translation>
    </message>
    <message>
        <source>right</source>
        <translation>правильно</translation>
    </message>
    <message>
        <source>wrong, the answer is %1</source>
        <translation>неправильно, відповідь: %1</translation>
    </message>
    <message>
        <source>%1. %2 — your answer %3: %4</source>
        <extracomment>A line of the review: %1 the exercise&apos;s number, %2 the exercise, %3 the answer as typed, %4 how it went.</extracomment>
        <translation>%1. %2 — твоя відповідь %3: %4</translation>
    </message>
    <message>
        <source>%1 of %2 right.</source>
        <extracomment>The end of a set: %1 answers right out of %2 exercises.</extracomment>
        <translation>Правильно %1 з %2.</translation>
    </message>
    <message>
        <source>Several answers stand between semicolons, in any order. A part written exactly, as a whole number, a fraction such as 2/3 or a root such as 2√5, is right when it equals the answer&apos;s part exactly; a part written with decimals is right when it equals it rounded to three decimals.</source>
        <translation>Кілька відповідей пишуть через крапку з комою, у будь-якому порядку. Частина, записана точно, як ціле число, дріб на кшталт 2/3 чи корінь на кшталт 2√5, правильна, коли точно дорівнює частині розв’язку; частина з десятковими знаками правильна, коли дорівнює їй після округлення до трьох знаків.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A skill&apos;s level and how well it is known there: %1 such as &quot;2 of 4&quot;, %2 such as &quot;secure&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Not saving: the disk is full.</source>
        <translation>Нічого не зберігається: диск заповнений.</translation>
    </message>
    <message>
        <source>Not saving: the journal cannot be opened.</source>
        <translation>Нічого не зберігається: журнал не вдається відкрити.</translation>
    </message>
    <message>
        <source>Not saving: the journal was damaged and has been moved to %1.</source>
        <extracomment>%1 the file the damaged journal was moved to.</extracomment>
        <translation>Нічого не зберігається: журнал був пошкоджений і його перенесено до %1.</translation>
    </message>
    <message>
        <source>Not saving: the journal was written by a newer Velmora.</source>
        <translation>Нічого не зберігається: журнал записала новіша версія Velmora.</translation>
    </message>
    <message>
        <source>Not saving: the journal may not be written.</source>
        <translation>Нічого не зберігається: журнал не можна записувати.</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>не розпочато</translation>
    </message>
    <message>
        <source>practised</source>
        <translation>відпрацьовано</translation>
    </message>
    <message>
        <source>secure</source>
        <translation>упевнено</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>опановано</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time an assignment has left, as minutes:seconds, such as 12:05.</extracomment>
        <translation>залишилося %1</translation>
    </message>
    <message>
        <source>Answer taken. How it went shows at the end.</source>
        <translation>Відповідь прийнято. Як вийшло, буде видно наприкінці.</translation>
    </message>
    <message>
        <source>Your answer %1 is taken.</source>
        <extracomment>%1 the answer as typed, in quotes.</extracomment>
        <translation>Твою відповідь %1 прийнято.</translation>
    </message>
    <message>
        <source>The verdicts, the slips and the working of every exercise show once the set is done.</source>
        <translation>Оцінки, помилки й розв’язання кожної вправи з’являться, щойно серію буде завершено.</translation>
    </message>
    <message>
        <source>Your results, as %1, go to %2 at the end.</source>
        <extracomment>%1 the pupil&apos;s name, %2 the folder the results file goes to.</extracomment>
        <translation>Твої результати як %1 наприкінці потраплять до %2.</translation>
    </message>
    <message>
        <source>Your results are written to %1.</source>
        <extracomment>%1 the results file written, with its folder.</extracomment>
        <translation>Твої результати записано до %1.</translation>
    </message>
    <message>
        <source>Your results cannot be written to %1: %2.</source>
        <extracomment>%1 the folder the results are for, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Твої результати не вдається записати до %1: %2.</translation>
    </message>
    <message>
        <source>They are kept on this computer and written there the next time Velmora starts an assignment, or with Try again.</source>
        <translation>Їх збережено на цьому комп’ютері й буде записано туди, коли Velmora наступного разу відкриє завдання, або кнопкою Спробувати ще раз.</translation>
    </message>
    <message>
        <source>They could not be kept either: keep this window open and use Try again.</source>
        <translation>Їх також не вдалося зберегти: не закривай це вікно й скористайся кнопкою Спробувати ще раз.</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>Спробувати &amp;ще раз</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>The progress line of a mixed Review set begins so, before &quot;Exercise 1 of 5&quot;.</extracomment>
        <translation>Повторення</translation>
    </message>
    <message>
        <source>asked again</source>
        <extracomment>On the progress line: the exercise is one missed before, shown again with the same numbers.</extracomment>
        <translation>ще раз</translation>
    </message>
    <message>
        <source>Nothing is due for review today.</source>
        <translation>Сьогодні нічого повторювати.</translation>
    </message>
</context>
<context>
    <name>velmora::ProgressChart</name>
    <message>
        <source>Chart of progress</source>
        <translation>Діаграма прогресу</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Правильно</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Неправильно</translation>
    </message>
</context>
<context>
    <name>velmora::ProgressWindow</name>
    <message>
        <source>not started</source>
        <translation>не розпочато</translation>
    </message>
    <message>
        <source>practised</source>
        <translation>відпрацьовано</translation>
    </message>
    <message>
        <source>secure</source>
        <translation>упевнено</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>опановано</translation>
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
        <source>unreadable</source>
        <translation>нечитабельна</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Період</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Правильно</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Неправильно</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Опанування</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Навичка</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>All skills</source>
        <translation>Усі навички</translation>
    </message>
    <message>
        <source>week from %1</source>
        <extracomment>A week in the table of progress: %1 its Monday, such as 2027-01-04.</extracomment>
        <translation>тиждень від %1</translation>
    </message>
    <message>
        <source>Last 7 days, %1 right, %2 wrong</source>
        <extracomment>The chart&apos;s summary, said by screen readers too: %1 answers right, %2 wrong in the last seven days.</extracomment>
        <translation>Останні 7 днів, %1 правильно, %2 неправильно</translation>
    </message>
    <message>
        <source>%1 level %2 %3</source>
        <extracomment>A level in the summary: %1 the skill, %2 its level, %3 how well it is known, such as &quot;secure&quot;.</extracomment>
        <translation>%1, рівень %2: %3</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Час (UTC)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Завдання</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Введено</translation>
    </message>
    <message>
        <source>Read as</source>
        <translation>Прочитано як</translation>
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
        <source>Hints</source>
        <translation>Підказки</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Повторення</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Мілісекунди</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>так</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ні</translation>
    </message>
    <message>
        <source>Export the journal</source>
        <translation>Експортувати журнал</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not exported</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Не експортовано</translation>
    </message>
    <message>
        <source>The journal could not be written to %1: %2.</source>
        <translation>Не вдалося записати журнал у %1: %2.</translation>
    </message>
    <message>
        <source>Delete the journal</source>
        <translation>Видалити журнал</translation>
    </message>
    <message>
        <source>Delete every saved answer of this profile? Its progress starts again from nothing, and this cannot be undone.</source>
        <translation>Видалити всі збережені відповіді цього профілю? Його прогрес почнеться знову з нуля, і це не можна скасувати.</translation>
    </message>
    <message>
        <source>Not deleted</source>
        <translation>Не видалено</translation>
    </message>
    <message>
        <source>The journal could not be deleted: %1.</source>
        <translation>Не вдалося видалити журнал: %1.</translation>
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
        <source>Exercise %1, %2</source>
        <extracomment>Said as the cursor goes into the answer: %1 the exercise&apos;s number, %2 the exercise in words, such as &quot;4 minus 6 i, times, 2 plus i&quot;.</extracomment>
        <translation>Завдання %1, %2</translation>
    </message>
    <message>
        <source>Correct answers %1 of %2, success %3 percent.</source>
        <extracomment>The evaluation said aloud: %1 answers right out of %2 exercises, %3 the percentage.</extracomment>
        <translation>Правильних відповідей %1 з %2, успішність у відсотках %3.</translation>
    </message>
    <message>
        <source>Fewer than five exercises get no score, the drill starts afresh.</source>
        <extracomment>Said when Eval/Reset ends a drill of fewer than five exercises, which gets no score.</extracomment>
        <translation>Менше ніж п’ять завдань не оцінюються, вправа починається знову.</translation>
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
    <message>
        <source>squared</source>
        <extracomment>&quot;²&quot; said aloud after what it squares, as in &quot;i squared&quot; or &quot;13 squared&quot;.</extracomment>
        <translation>у квадраті</translation>
    </message>
    <message>
        <source>equals</source>
        <extracomment>&quot;=&quot; said aloud, as in &quot;3 plus 2 equals 5&quot;.</extracomment>
        <translation>дорівнює</translation>
    </message>
    <message>
        <source>over</source>
        <extracomment>A fraction&apos;s bar &quot;/&quot; said aloud, as in &quot;40 over 53&quot;.</extracomment>
        <translation>поділити на</translation>
    </message>
    <message>
        <source>c</source>
        <extracomment>The letter c of &quot;c²&quot;, the square of the divisor&apos;s real part, said aloud.</extracomment>
        <translation>це</translation>
    </message>
    <message>
        <source>d</source>
        <extracomment>The letter d of &quot;d²&quot;, the square of the divisor&apos;s imaginary part, said aloud.</extracomment>
        <translation>де</translation>
    </message>
    <message>
        <source>z</source>
        <extracomment>The letter z of the operands z₁ and z₂ on the complex plane, said aloud.</extracomment>
        <translation>зет</translation>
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
        <source>Your answer rounds a half in the fourth decimal away from zero, as at school, but halves go to the even digit.</source>
        <translation>Твоя відповідь округлює половину в четвертому знаку після коми від нуля, як у школі, але половини йдуть до парної цифри.</translation>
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
    <message>
        <source>Working of exercise %1, %2</source>
        <extracomment>The working&apos;s name as a screen reader says it: %1 the exercise&apos;s number, %2 the exercise in words, such as &quot;4 minus 6 i, times, 2 plus i&quot;.</extracomment>
        <translation>Розв’язання завдання %1, %2</translation>
    </message>
    <message>
        <source>Row %1 of %2. %3</source>
        <extracomment>The review&apos;s current row said aloud: %1 its number, %2 the rows, %3 its cells, each after its column&apos;s name.</extracomment>
        <translation>Рядок %1 з %2. %3</translation>
    </message>
    <message>
        <source>Your answer takes i² as +1 in the divisor&apos;s c² + d² too, which makes it c² - d² = %1.</source>
        <extracomment>%1 the divisor&apos;s c² - d², such as &quot;-8&quot;.</extracomment>
        <translation>Твоя відповідь бере i² за +1 і в c² + d² дільника, що робить його c² - d² = %1.</translation>
    </message>
    <message>
        <source>Opens Practice with %1 exercises of %2.</source>
        <extracomment>%1 how many exercises, %2 the skill&apos;s name in Practice, such as &quot;Multiplication&quot;.</extracomment>
        <translation>Відкриває Практику з вправами (%1) з навички «%2».</translation>
    </message>
</context>
<context>
    <name>velmora::PupilNameDialog</name>
    <message>
        <source>Your name</source>
        <translation>Твоє ім’я</translation>
    </message>
    <message>
        <source>&amp;Your name, as your teacher will see it with your results:</source>
        <extracomment>Above the field for the pupil&apos;s name, asked as an assignment starts.</extracomment>
        <translation>Твоє &amp;ім’я, як його побачить учитель у твоїх результатах:</translation>
    </message>
</context>
</TS>
