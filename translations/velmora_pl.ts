<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AssignmentText</name>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>wiersz nie jest tekstem UTF-8</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not of the form field = value</source>
        <extracomment>%1 is the line as written. &quot;field = value&quot; shows the form, and stays as it is.</extracomment>
        <translation>„%1” nie ma postaci field = value</translation>
    </message>
    <message>
        <source>no such field; the fields are format, title, seed, skills, exercises, time-limit, feedback and results</source>
        <extracomment>The field names stay in English: they are what the file holds.</extracomment>
        <translation>nie ma takiego pola; pola to format, title, seed, skills, exercises, time-limit, feedback i results</translation>
    </message>
    <message>
        <source>the field is given twice</source>
        <translation>pole występuje dwa razy</translation>
    </message>
    <message>
        <source>the field is missing</source>
        <translation>brakuje pola</translation>
    </message>
    <message>
        <source>format %1 is not known; this version of Velmora reads format %2</source>
        <extracomment>%1 is the format as written, %2 the one this version reads.</extracomment>
        <translation>format %1 jest nieznany; ta wersja Velmory czyta format %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number from %2 to %3</source>
        <extracomment>%1 is the value as written, %2 and %3 the least and the greatest allowed.</extracomment>
        <translation>„%1” nie jest liczbą całkowitą od %2 do %3</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>tytuł jest pusty</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a skill and its level, such as cartesian.modulus:2</source>
        <extracomment>%1 is the item as written; &quot;cartesian.modulus:2&quot; is an example and stays as it is.</extracomment>
        <translation>„%1” nie jest umiejętnością z poziomem, jak cartesian.modulus:2</translation>
    </message>
    <message>
        <source>no skill is called &apos;%1&apos;</source>
        <extracomment>%1 is the skill&apos;s id as written.</extracomment>
        <translation>żadna umiejętność nie nazywa się „%1”</translation>
    </message>
    <message>
        <source>level %1 does not exist for skill %2, which has levels %3 to %4</source>
        <extracomment>%1 is the level as written, %2 the skill&apos;s id, %3 and %4 its least and greatest level.</extracomment>
        <translation>poziom %1 nie istnieje dla umiejętności %2, która ma poziomy od %3 do %4</translation>
    </message>
    <message>
        <source>skill %1 is named twice</source>
        <extracomment>%1 is the skill&apos;s id.</extracomment>
        <translation>umiejętność %1 występuje dwa razy</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither each nor end</source>
        <extracomment>%1 is the value as written; &quot;each&quot; and &quot;end&quot; are what the file holds, and stay as they are.</extracomment>
        <translation>„%1” nie jest ani each, ani end</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>the file holds more than 1 MiB, far more than an assignment</source>
        <translation>plik zawiera ponad 1 MiB, znacznie więcej niż zadanie</translation>
    </message>
    <message>
        <source>the results folder is empty</source>
        <translation>folder wyników jest pusty</translation>
    </message>
</context>
<context>
    <name>ClassReviewWindow</name>
    <message>
        <source>Class review</source>
        <translation>Przegląd klasy</translation>
    </message>
    <message>
        <source>Tables of the review</source>
        <translation>Tabele przeglądu</translation>
    </message>
    <message>
        <source>&amp;Pupils</source>
        <translation>&amp;Uczniowie</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Uczniowie</translation>
    </message>
    <message>
        <source>&amp;Exercises</source>
        <translation>Ć&amp;wiczenia</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Ćwiczenia</translation>
    </message>
    <message>
        <source>S&amp;lips</source>
        <translation>&amp;Błędy</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Błędy</translation>
    </message>
    <message>
        <source>&amp;Answers</source>
        <translation>&amp;Odpowiedzi</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <source>Right answers per e&amp;xercise</source>
        <translation>Dobre odpowiedzi &amp;na ćwiczenie</translation>
    </message>
    <message>
        <source>Right answers per exercise</source>
        <translation>Dobre odpowiedzi na ćwiczenie</translation>
    </message>
    <message>
        <source>&amp;Files left out</source>
        <translation>Pominięte pl&amp;iki</translation>
    </message>
    <message>
        <source>Files left out</source>
        <translation>Pominięte pliki</translation>
    </message>
    <message>
        <source>Export to &amp;CSV…</source>
        <translation>Eksportuj do &amp;CSV…</translation>
    </message>
    <message>
        <source>Export to &amp;spreadsheet…</source>
        <translation>Eksportuj do &amp;arkusza…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tick or untick an operator.</source>
        <translation>Zaznacz lub odznacz działanie.</translation>
    </message>
    <message>
        <source>Move between %1 (%2) and %3.</source>
        <extracomment>%1 is the Start button&apos;s caption, %2 the caption it has while a drill runs, %3 Solve&apos;s.</extracomment>
        <translation>Przechodź między „%1” („%2”) a „%3”.</translation>
    </message>
    <message>
        <source>Press the button that has the focus.</source>
        <translation>Naciśnij przycisk, który ma fokus.</translation>
    </message>
    <message>
        <source>In the answer field, press %1.</source>
        <extracomment>%1 is the Solve button&apos;s caption.</extracomment>
        <translation>W polu odpowiedzi naciśnij „%1”.</translation>
    </message>
    <message>
        <source>Put the cursor in the answer field.</source>
        <translation>Ustaw kursor w polu odpowiedzi.</translation>
    </message>
    <message>
        <source>Press %1.</source>
        <extracomment>%1 is a button&apos;s caption: Eval/Reset, or Quit.</extracomment>
        <translation>Naciśnij „%1”.</translation>
    </message>
    <message>
        <source>Drills the four operations on complex numbers in one window: tick the operators, press %1, type the result of each exercise as a+bi and press %2. %3 shows the score.</source>
        <extracomment>%1, %2 and %3 are the captions of the buttons Start, Solve and Eval/Reset.</extracomment>
        <translation>Ćwiczy cztery działania na liczbach zespolonych w jednym oknie: zaznacz działania, naciśnij „%1”, wpisz wynik każdego zadania jako a+bi i naciśnij „%2”. „%3” pokazuje ocenę.</translation>
    </message>
    <message>
        <source>Usage: velmora [options]</source>
        <extracomment>&quot;velmora&quot; is the command, and stays as it is.</extracomment>
        <translation>Użycie: velmora [opcje]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Qt options:</source>
        <translation>Opcje Qt:</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Klawisze:</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Wyświetl tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Wyświetl wersję i zakończ.</translation>
    </message>
    <message>
        <source>Seed the exercises with N, from 0 to 4294967295, instead of the time: the same N gives the same exercises on every machine.</source>
        <extracomment>N is the option&apos;s value as the usage writes it: --seed &lt;N&gt;.</extracomment>
        <translation>Losuj zadania z N, od 0 do 4294967295, zamiast z czasu: to samo N daje te same zadania na każdym komputerze.</translation>
    </message>
    <message>
        <source>Tick only these operators at start: characters of + - x : such as x:, or English names between commas such as multiplication,division.</source>
        <extracomment>The characters and the names are what the program takes, in every language.</extracomment>
        <translation>Na starcie zaznacz tylko te działania: znaki spośród + - x : jak x: albo angielskie nazwy rozdzielone przecinkami jak multiplication,division.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as given.</extracomment>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <extracomment>%1 is the value as given.</extracomment>
        <translation>--seed przyjmuje liczbę całkowitą od 0 do 4294967295, nie „%1”.</translation>
    </message>
    <message>
        <source>--operators takes + - x : or addition, subtraction, multiplication, division, not &apos;%1&apos;.</source>
        <extracomment>%1 is the part of the value that names no operator.</extracomment>
        <translation>--operators przyjmuje + - x : albo addition, subtraction, multiplication, division, nie „%1”.</translation>
    </message>
    <message>
        <source>Open the %1 window: the working behind each verdict.</source>
        <extracomment>%1 is the title of the window that explains each verdict.</extracomment>
        <translation>Otwórz okno „%1”: rozwiązanie stojące za każdą oceną.</translation>
    </message>
    <message>
        <source>Open the %1 window instead of the drill, with one exercise of each skill of the unit; with --seed, the same exercises on every machine.</source>
        <extracomment>%1 is the title of the Practice window.</extracomment>
        <translation>Otwiera okno %1 zamiast serii, z jednym zadaniem z każdej umiejętności działu; z --seed te same zadania na każdym komputerze.</translation>
    </message>
    <message>
        <source>Let %1 save nothing, for a shared login where nothing may be written; the drill never saves.</source>
        <extracomment>%1 is the title of the Practice window.</extracomment>
        <translation>Sprawia, że %1 niczego nie zapisuje, dla wspólnego konta, na którym nic nie wolno zapisywać; seria nigdy nie zapisuje.</translation>
    </message>
    <message>
        <source>Keep %1&apos;s progress under NAME, so that several pupils can share one login; without it, the login&apos;s own.</source>
        <extracomment>NAME is the option&apos;s value as the usage writes it: --profile &lt;NAME&gt;. %1 is the title of the Practice window.</extracomment>
        <translation>Zapisuje postępy w %1 pod nazwą NAME, aby kilku uczniów mogło dzielić jedno konto; bez niej postępy samego konta.</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Write the assignment&apos;s exercises as a PDF worksheet to FILE, with the answer key and the working on the pages after them, and exit.</source>
        <translation>Zapisać ćwiczenia zadania jako kartę pracy PDF do FILE, z odpowiedziami i rozwiązaniem na kolejnych stronach, i zakończyć.</translation>
    </message>
    <message>
        <source>Write the assignment&apos;s exercises as Moodle XML questions to FILE, and exit.</source>
        <translation>Zapisać ćwiczenia zadania jako pytania Moodle XML do FILE i zakończyć.</translation>
    </message>
    <message>
        <source>Write the assignment&apos;s exercises as GIFT questions to FILE, and exit.</source>
        <translation>Zapisać ćwiczenia zadania jako pytania GIFT do FILE i zakończyć.</translation>
    </message>
    <message>
        <source>Lay the worksheet out on a4 or letter paper; without it, the paper of the desktop&apos;s country.</source>
        <extracomment>&quot;a4&quot; and &quot;letter&quot; are what the program takes, in every language.</extracomment>
        <translation>Złożyć kartę pracy na papierze a4 lub letter; bez tej opcji papier kraju pulpitu.</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not &apos;%1&apos;.</source>
        <extracomment>%1 is the value as given; &quot;a4&quot; and &quot;letter&quot; stay as they are.</extracomment>
        <translation>--paper przyjmuje a4 lub letter, a nie „%1”.</translation>
    </message>
    <message>
        <source>%1 asks for angles or polar forms, which --moodle-xml and --gift cannot ask for</source>
        <extracomment>%1 is the skill&apos;s id, such as polar.argument; the option names stay as they are.</extracomment>
        <translation>%1 wymaga kątów lub postaci biegunowych, o które --moodle-xml i --gift nie mogą pytać</translation>
    </message>
    <message>
        <source>Open the assignment in FILE in the %1 window, its time limit counting down; or write it with --worksheet, --moodle-xml and --gift.</source>
        <extracomment>FILE is the option&apos;s value as the usage writes it; %1 is the title of the Practice window.</extracomment>
        <translation>Otworzyć zadanie z FILE w oknie %1, z odliczanym limitem czasu; albo zapisać je przez --worksheet, --moodle-xml i --gift.</translation>
    </message>
    <message>
        <source>--worksheet, --moodle-xml, --gift and --paper need --assignment.</source>
        <translation>--worksheet, --moodle-xml, --gift i --paper wymagają --assignment.</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <extracomment>%1 is the folder as given.</extracomment>
        <translation>%1: nie ma takiego folderu</translation>
    </message>
    <message>
        <source>Open the %1 window on the pupils&apos; results files in FOLDER: those of the assignment most of them are of, or with --assignment, of that one.</source>
        <extracomment>FOLDER is the option&apos;s value as the usage writes it; %1 is the title of the Class review window.</extracomment>
        <translation>Otwiera okno %1 z plikami wyników uczniów w FOLDER: tymi z zadania, do którego należy ich najwięcej, albo z --assignment, z tego zadania.</translation>
    </message>
    <message>
        <source>--class-review takes no --worksheet, --moodle-xml, --gift or --paper.</source>
        <translation>--class-review nie przyjmuje --worksheet, --moodle-xml, --gift ani --paper.</translation>
    </message>
</context>
<context>
    <name>PlatformExport</name>
    <message>
        <source>Give each number to three decimals.</source>
        <translation>Podaj każdą liczbę z dokładnością do trzech miejsc po przecinku.</translation>
    </message>
    <message>
        <source>Give the answers in order: the least real part first; for equal real parts, the least imaginary part first.</source>
        <translation>Podaj odpowiedzi po kolei: najpierw najmniejsza część rzeczywista; przy równych częściach rzeczywistych najpierw najmniejsza część urojona.</translation>
    </message>
    <message>
        <source>Real part %1, imaginary part %2</source>
        <extracomment>%1 and %2 are the blanks where the parts are typed.</extracomment>
        <translation>Część rzeczywista %1, część urojona %2</translation>
    </message>
    <message>
        <source>Answer %1: real part %2, imaginary part %3</source>
        <extracomment>%1 numbers the answer; %2 and %3 are the blanks where its parts are typed.</extracomment>
        <translation>Odpowiedź %1: część rzeczywista %2, część urojona %3</translation>
    </message>
    <message>
        <source>imaginary part</source>
        <translation>część urojona</translation>
    </message>
    <message>
        <source>real part</source>
        <translation>część rzeczywista</translation>
    </message>
    <message>
        <source>answer %1, imaginary part</source>
        <extracomment>%1 numbers the answer of an exercise that has two.</extracomment>
        <translation>odpowiedź %1, część urojona</translation>
    </message>
    <message>
        <source>answer %1, real part</source>
        <translation>odpowiedź %1, część rzeczywista</translation>
    </message>
</context>
<context>
    <name>PracticeText</name>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Różnica</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Iloczyn</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Iloraz</translation>
    </message>
    <message>
        <source>Conjugate</source>
        <translation>Sprzężenie</translation>
    </message>
    <message>
        <source>Real part</source>
        <translation>Część rzeczywista</translation>
    </message>
    <message>
        <source>Imaginary part</source>
        <translation>Część urojona</translation>
    </message>
    <message>
        <source>A number times its conjugate</source>
        <translation>Liczba razy jej sprzężenie</translation>
    </message>
    <message>
        <source>Powers of i</source>
        <translation>Potęgi i</translation>
    </message>
    <message>
        <source>Modulus</source>
        <translation>Moduł</translation>
    </message>
    <message>
        <source>Square roots</source>
        <translation>Pierwiastki kwadratowe</translation>
    </message>
    <message>
        <source>Quadratic equations</source>
        <translation>Równania kwadratowe</translation>
    </message>
    <message>
        <source>Cartesian form a+bi</source>
        <translation>Postać algebraiczna a+bi</translation>
    </message>
    <message>
        <source>Type an answer first, such as 3-4i.</source>
        <translation>Najpierw wpisz odpowiedź, na przykład 3-4i.</translation>
    </message>
    <message>
        <source>write a number before and after each semicolon</source>
        <translation>wpisz liczbę przed każdym średnikiem i po nim</translation>
    </message>
    <message>
        <source>write numbers with digits, a sign, i, /, √ and brackets</source>
        <translation>zapisuj liczby cyframi, znakiem, i, /, √ i nawiasami</translation>
    </message>
    <message>
        <source>write the imaginary unit as i</source>
        <translation>zapisz jednostkę urojoną jako i</translation>
    </message>
    <message>
        <source>a number is missing</source>
        <translation>brakuje liczby</translation>
    </message>
    <message>
        <source>no bracket was opened before it</source>
        <translation>wcześniej nie otwarto nawiasu</translation>
    </message>
    <message>
        <source>a bracket is never closed</source>
        <translation>nawias nie jest zamknięty</translation>
    </message>
    <message>
        <source>a fraction cannot have 0 below its bar</source>
        <translation>ułamek nie może mieć 0 pod kreską</translation>
    </message>
    <message>
        <source>this number is too large</source>
        <translation>ta liczba jest za duża</translation>
    </message>
    <message>
        <source>a number has one real and one imaginary part; separate answers with a semicolon</source>
        <translation>liczba ma jedną część rzeczywistą i jedną urojoną; oddzielaj odpowiedzi średnikiem</translation>
    </message>
    <message>
        <source>write a fraction with whole numbers above and below its bar</source>
        <translation>zapisz ułamek z liczbami całkowitymi nad kreską i pod nią</translation>
    </message>
    <message>
        <source>At the end, position %1: %2.</source>
        <extracomment>The answer ended early: %1 the position after its last character, %2 what was expected.</extracomment>
        <translation>Na końcu, pozycja %1: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at position %2: %3.</source>
        <extracomment>%1 the character as typed, %2 its position counted from 1, %3 what was expected there.</extracomment>
        <translation>„%1” na pozycji %2: %3.</translation>
    </message>
    <message>
        <source>Combine the real parts and the imaginary parts separately.</source>
        <translation>Licz osobno części rzeczywiste i części urojone.</translation>
    </message>
    <message>
        <source>Multiply every term by every term, then replace i² by −1.</source>
        <translation>Pomnóż każdy wyraz przez każdy wyraz, a potem zastąp i² przez −1.</translation>
    </message>
    <message>
        <source>Multiply above and below the bar by the conjugate of the divisor.</source>
        <translation>Pomnóż nad kreską i pod nią przez sprzężenie dzielnika.</translation>
    </message>
    <message>
        <source>The conjugate keeps the real part and changes the sign of the imaginary part.</source>
        <translation>Sprzężenie zachowuje część rzeczywistą i zmienia znak części urojonej.</translation>
    </message>
    <message>
        <source>The real part is the term without i.</source>
        <translation>Część rzeczywista to wyraz bez i.</translation>
    </message>
    <message>
        <source>The imaginary part is the number in front of i, without the i.</source>
        <translation>Część urojona to liczba przed i, bez i.</translation>
    </message>
    <message>
        <source>A number times its conjugate is the sum of the squares of its parts.</source>
        <translation>Liczba razy jej sprzężenie to suma kwadratów jej części.</translation>
    </message>
    <message>
        <source>The powers of i repeat every four: only the remainder of the exponent divided by 4 counts.</source>
        <translation>Potęgi i powtarzają się co cztery: liczy się tylko reszta z dzielenia wykładnika przez 4.</translation>
    </message>
    <message>
        <source>The modulus is the square root of the sum of the squares of the parts.</source>
        <translation>Moduł to pierwiastek z sumy kwadratów części.</translation>
    </message>
    <message>
        <source>Write the root as x + yi, square it and compare its parts with the number&apos;s.</source>
        <translation>Zapisz pierwiastek jako x + yi, podnieś go do kwadratu i porównaj jego części z częściami liczby.</translation>
    </message>
    <message>
        <source>Use the formula z = (−b ± √(b² − 4ac)) / 2a.</source>
        <translation>Użyj wzoru z = (−b ± √(b² − 4ac)) / 2a.</translation>
    </message>
    <message>
        <source>The exercise</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Part by part</source>
        <translation>Część po części</translation>
    </message>
    <message>
        <source>Every term times every term</source>
        <translation>Każdy wyraz razy każdy wyraz</translation>
    </message>
    <message>
        <source>With i squared equal to minus one</source>
        <translation>Gdy i do kwadratu równa się minus jeden</translation>
    </message>
    <message>
        <source>The parts collected</source>
        <translation>Części zebrane</translation>
    </message>
    <message>
        <source>Above and below times the divisor&apos;s conjugate</source>
        <translation>Licznik i mianownik razy sprzężenie dzielnika</translation>
    </message>
    <message>
        <source>The divisor times its conjugate</source>
        <translation>Dzielnik razy jego sprzężenie</translation>
    </message>
    <message>
        <source>Each part divided</source>
        <translation>Każda część podzielona</translation>
    </message>
    <message>
        <source>In lowest terms</source>
        <translation>Ułamki skrócone</translation>
    </message>
    <message>
        <source>The imaginary part&apos;s sign changed</source>
        <translation>Znak części urojonej zmieniony</translation>
    </message>
    <message>
        <source>The part read off</source>
        <translation>Część odczytana</translation>
    </message>
    <message>
        <source>The sum of the squares</source>
        <translation>Suma kwadratów</translation>
    </message>
    <message>
        <source>The exponent divided by 4</source>
        <translation>Wykładnik podzielony przez 4</translation>
    </message>
    <message>
        <source>From the cycle of the powers of i</source>
        <translation>Z cyklu potęg i</translation>
    </message>
    <message>
        <source>The square root</source>
        <translation>Pierwiastek kwadratowy</translation>
    </message>
    <message>
        <source>The root simplified</source>
        <translation>Pierwiastek uproszczony</translation>
    </message>
    <message>
        <source>The parts compared</source>
        <translation>Części porównane</translation>
    </message>
    <message>
        <source>The parts solved for</source>
        <translation>Części wyznaczone</translation>
    </message>
    <message>
        <source>The discriminant</source>
        <translation>Wyróżnik</translation>
    </message>
    <message>
        <source>The square root of the discriminant</source>
        <translation>Pierwiastek z wyróżnika</translation>
    </message>
    <message>
        <source>Into the formula</source>
        <translation>Podstawienie do wzoru</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Your answer is the product with the conjugate, not yet divided by the divisor times its conjugate.</source>
        <translation>Twoja odpowiedź to iloczyn ze sprzężeniem, jeszcze niepodzielony przez dzielnik razy jego sprzężenie.</translation>
    </message>
    <message>
        <source>Your answer multiplies by the divisor where its conjugate belongs.</source>
        <translation>Twoja odpowiedź mnoży przez dzielnik tam, gdzie należy jego sprzężenie.</translation>
    </message>
    <message>
        <source>Your answer is the negative of the number: the conjugate changes the sign of the imaginary part only.</source>
        <translation>Twoja odpowiedź to liczba przeciwna: sprzężenie zmienia tylko znak części urojonej.</translation>
    </message>
    <message>
        <source>Your answer gives the other part: the real part is the term without i.</source>
        <translation>Twoja odpowiedź podaje drugą część: część rzeczywista to wyraz bez i.</translation>
    </message>
    <message>
        <source>Your answer keeps the i: the imaginary part is a real number, the coefficient of i.</source>
        <translation>Twoja odpowiedź zostawia i: część urojona to liczba rzeczywista, współczynnik przy i.</translation>
    </message>
    <message>
        <source>Your answer is the square of the number, not the number times its conjugate.</source>
        <translation>Twoja odpowiedź to kwadrat liczby, a nie liczba razy jej sprzężenie.</translation>
    </message>
    <message>
        <source>Your answer is another power of i: take the remainder of the exponent divided by 4 again.</source>
        <translation>Twoja odpowiedź to inna potęga i: policz jeszcze raz resztę z dzielenia wykładnika przez 4.</translation>
    </message>
    <message>
        <source>Your answer takes the inverse of i as i, but 1/i = −i.</source>
        <translation>Twoja odpowiedź bierze odwrotność i jako i, ale 1/i = −i.</translation>
    </message>
    <message>
        <source>Your answer is the sum of the squares: the square root is not taken yet.</source>
        <translation>Twoja odpowiedź to suma kwadratów: brakuje jeszcze pierwiastka.</translation>
    </message>
    <message>
        <source>Your answer adds the sizes of the parts, but the modulus is the square root of the sum of their squares.</source>
        <translation>Twoja odpowiedź dodaje wartości bezwzględne części, a moduł to pierwiastek z sumy ich kwadratów.</translation>
    </message>
    <message>
        <source>Your answer subtracts the square of the imaginary part: in the modulus both squares are added.</source>
        <translation>Twoja odpowiedź odejmuje kwadrat części urojonej: w module oba kwadraty się dodaje.</translation>
    </message>
    <message>
        <source>Your answer gives one root only: there are two, separate them with a semicolon.</source>
        <translation>Twoja odpowiedź podaje tylko jeden pierwiastek: są dwa, oddziel je średnikiem.</translation>
    </message>
    <message>
        <source>Your answer adds 4ac in the discriminant, where it is b² − 4ac.</source>
        <translation>Twoja odpowiedź dodaje 4ac w wyróżniku, który wynosi b² − 4ac.</translation>
    </message>
    <message>
        <source>Your answer takes the root of a negative number as negative, but √(−n) = i√n.</source>
        <translation>Twoja odpowiedź bierze pierwiastek z liczby ujemnej jako ujemny, ale √(−n) = i√n.</translation>
    </message>
    <message>
        <source>Your answer has the roots&apos; signs reversed: the formula starts with −b.</source>
        <translation>Twoja odpowiedź ma odwrócone znaki pierwiastków: wzór zaczyna się od −b.</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <extracomment>The sign &quot;±&quot; said aloud.</extracomment>
        <translation>plus minus</translation>
    </message>
    <message>
        <source>over</source>
        <extracomment>A fraction&apos;s bar said aloud, as in &quot;3 over 4&quot;.</extracomment>
        <translation>przez</translation>
    </message>
    <message>
        <source>the square root of</source>
        <translation>pierwiastek z</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>do kwadratu</translation>
    </message>
    <message>
        <source>to the power</source>
        <extracomment>Followed by the exponent, as in &quot;i to the power 7&quot;.</extracomment>
        <translation>do potęgi</translation>
    </message>
    <message>
        <source>the modulus of</source>
        <translation>moduł z</translation>
    </message>
    <message>
        <source>the conjugate of</source>
        <translation>sprzężenie</translation>
    </message>
    <message>
        <source>the real part of</source>
        <translation>część rzeczywista</translation>
    </message>
    <message>
        <source>the imaginary part of</source>
        <translation>część urojona</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>równa się</translation>
    </message>
    <message>
        <source>and</source>
        <extracomment>Between two answers or two statements said aloud, as in &quot;2 plus i, and 2 minus i&quot;.</extracomment>
        <translation>oraz</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the working: %1 what it does, %2 its mathematics.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>pi</source>
        <extracomment>The number π said aloud.</extracomment>
        <translation>pi</translation>
    </message>
    <message>
        <source>e</source>
        <extracomment>Euler&apos;s number e said aloud, as in &quot;e to the power i pi&quot;.</extracomment>
        <translation>e</translation>
    </message>
    <message>
        <source>the cosine of</source>
        <translation>cosinus</translation>
    </message>
    <message>
        <source>the sine of</source>
        <translation>sinus</translation>
    </message>
    <message>
        <source>the argument of</source>
        <translation>argument</translation>
    </message>
    <message>
        <source>Multiply every term by every term, then replace i squared by minus one.</source>
        <translation>Pomnóż każdy wyraz przez każdy wyraz, a potem zastąp i do kwadratu przez minus jeden.</translation>
    </message>
    <message>
        <source>Write the root as x plus y i, square it and compare its parts with the number&apos;s.</source>
        <translation>Zapisz pierwiastek jako x plus y i, podnieś go do kwadratu i porównaj jego części z częściami liczby.</translation>
    </message>
    <message>
        <source>Use the formula: z equals minus b plus or minus the square root of b squared minus 4 a c, all over 2 a.</source>
        <translation>Użyj wzoru: z równa się minus b plus minus pierwiastek z b do kwadratu minus 4 a c, całość przez 2 a.</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argument</translation>
    </message>
    <message>
        <source>To polar form</source>
        <translation>Do postaci trygonometrycznej</translation>
    </message>
    <message>
        <source>To the form a+bi</source>
        <translation>Do postaci a+bi</translation>
    </message>
    <message>
        <source>Products in polar form</source>
        <translation>Iloczyny w postaci trygonometrycznej</translation>
    </message>
    <message>
        <source>Quotients in polar form</source>
        <translation>Ilorazy w postaci trygonometrycznej</translation>
    </message>
    <message>
        <source>Powers by De Moivre</source>
        <translation>Potęgi ze wzoru de Moivre’a</translation>
    </message>
    <message>
        <source>Roots and roots of unity</source>
        <translation>Pierwiastki i pierwiastki z jedynki</translation>
    </message>
    <message>
        <source>Polar and exponential forms</source>
        <translation>Postać trygonometryczna i wykładnicza</translation>
    </message>
    <message>
        <source>the cosine and the sine take the same angle</source>
        <translation>cosinus i sinus biorą ten sam kąt</translation>
    </message>
    <message>
        <source>write an angle with π or in degrees, not both</source>
        <translation>zapisz kąt z π albo w stopniach, nie oba naraz</translation>
    </message>
    <message>
        <source>Find the angle whose tangent is the imaginary part over the real part, then place it in the number&apos;s quadrant.</source>
        <translation>Znajdź kąt, którego tangens to część urojona przez część rzeczywistą, i umieść go w ćwiartce liczby.</translation>
    </message>
    <message>
        <source>Find the modulus and the argument, and write the number with them.</source>
        <translation>Znajdź moduł i argument i zapisz nimi liczbę.</translation>
    </message>
    <message>
        <source>The real part is the modulus times the cosine of the angle, the imaginary part the modulus times its sine.</source>
        <translation>Część rzeczywista to moduł razy cosinus kąta, część urojona to moduł razy jego sinus.</translation>
    </message>
    <message>
        <source>Multiply the moduli and add the arguments.</source>
        <translation>Pomnóż moduły i dodaj argumenty.</translation>
    </message>
    <message>
        <source>Divide the moduli and subtract the arguments.</source>
        <translation>Podziel moduły i odejmij argumenty.</translation>
    </message>
    <message>
        <source>Raise the modulus to the power and multiply the argument by it.</source>
        <translation>Podnieś moduł do potęgi i pomnóż argument przez wykładnik.</translation>
    </message>
    <message>
        <source>Take the root of the modulus; the roots&apos; angles are the argument plus whole turns, divided by the root&apos;s degree.</source>
        <translation>Wyciągnij pierwiastek z modułu; kąty pierwiastków to argument plus pełne obroty, podzielone przez stopień pierwiastka.</translation>
    </message>
    <message>
        <source>The reference angle</source>
        <translation>Kąt odniesienia</translation>
    </message>
    <message>
        <source>Placed in its quadrant</source>
        <translation>Umieszczony w swojej ćwiartce</translation>
    </message>
    <message>
        <source>The modulus</source>
        <translation>Moduł</translation>
    </message>
    <message>
        <source>In the form asked</source>
        <translation>W żądanej postaci</translation>
    </message>
    <message>
        <source>The cosine and the sine of the angle</source>
        <translation>Cosinus i sinus kąta</translation>
    </message>
    <message>
        <source>The moduli combined</source>
        <translation>Moduły połączone</translation>
    </message>
    <message>
        <source>The arguments combined</source>
        <translation>Argumenty połączone</translation>
    </message>
    <message>
        <source>Brought into the principal range</source>
        <translation>Sprowadzony do przedziału głównego</translation>
    </message>
    <message>
        <source>Each root</source>
        <translation>Każdy pierwiastek</translation>
    </message>
    <message>
        <source>In degrees</source>
        <translation>W stopniach</translation>
    </message>
    <message>
        <source>Your answer takes the arctangent as it is, but the number lies in another quadrant.</source>
        <translation>Twoja odpowiedź bierze arcus tangens bez zmian, a liczba leży w innej ćwiartce.</translation>
    </message>
    <message>
        <source>Your answer gives degrees where radians were asked.</source>
        <translation>Twoja odpowiedź podaje stopnie, a proszono o radiany.</translation>
    </message>
    <message>
        <source>Your answer gives radians where degrees were asked.</source>
        <translation>Twoja odpowiedź podaje radiany, a proszono o stopnie.</translation>
    </message>
    <message>
        <source>Your answer lies outside the principal range: bring it there by whole turns.</source>
        <translation>Twoja odpowiedź leży poza przedziałem głównym: sprowadź ją tam pełnymi obrotami.</translation>
    </message>
    <message>
        <source>Your answer takes the sum of the squares as the modulus, without its square root.</source>
        <translation>Twoja odpowiedź bierze sumę kwadratów jako moduł, bez pierwiastka.</translation>
    </message>
    <message>
        <source>Your answer swaps the cosine and the sine.</source>
        <translation>Twoja odpowiedź zamienia cosinus z sinusem.</translation>
    </message>
    <message>
        <source>Your answer is the right number, but not in the form asked.</source>
        <translation>Twoja odpowiedź to dobra liczba, ale nie w żądanej postaci.</translation>
    </message>
    <message>
        <source>Your answer multiplies the arguments, but a product adds them.</source>
        <translation>Twoja odpowiedź mnoży argumenty, a iloczyn je dodaje.</translation>
    </message>
    <message>
        <source>Your answer divides the arguments, but a quotient subtracts them.</source>
        <translation>Twoja odpowiedź dzieli argumenty, a iloraz je odejmuje.</translation>
    </message>
    <message>
        <source>Your answer adds the moduli, but a product multiplies them.</source>
        <translation>Twoja odpowiedź dodaje moduły, a iloczyn je mnoży.</translation>
    </message>
    <message>
        <source>Your answer subtracts the arguments the wrong way round.</source>
        <translation>Twoja odpowiedź odejmuje argumenty w złej kolejności.</translation>
    </message>
    <message>
        <source>Your answer leaves the modulus as it was: raise it to the power too.</source>
        <translation>Twoja odpowiedź zostawia moduł bez zmian: jego też podnieś do potęgi.</translation>
    </message>
    <message>
        <source>Your answer leaves the argument as it was: multiply it by the power too.</source>
        <translation>Twoja odpowiedź zostawia argument bez zmian: jego też pomnóż przez wykładnik.</translation>
    </message>
    <message>
        <source>Your answer gives one root several times: the roots lie a whole turn apart, divided by their number.</source>
        <translation>Twoja odpowiedź podaje jeden pierwiastek kilka razy: pierwiastki dzieli pełny obrót podzielony przez ich liczbę.</translation>
    </message>
    <message>
        <source>Your answer does not divide the argument by the root&apos;s degree.</source>
        <translation>Twoja odpowiedź nie dzieli argumentu przez stopień pierwiastka.</translation>
    </message>
    <message>
        <source>Your answer gives a root and its negative, but the roots are spread evenly around the circle.</source>
        <translation>Twoja odpowiedź podaje pierwiastek i liczbę do niego przeciwną, a pierwiastki rozkładają się równo na okręgu.</translation>
    </message>
    <message>
        <source>in radians</source>
        <translation>w radianach</translation>
    </message>
    <message>
        <source>in degrees</source>
        <translation>w stopniach</translation>
    </message>
    <message>
        <source>the principal value, above minus pi and up to pi</source>
        <translation>wartość główna, powyżej minus pi i do pi</translation>
    </message>
    <message>
        <source>any argument</source>
        <translation>dowolny argument</translation>
    </message>
    <message>
        <source>in polar form</source>
        <translation>w postaci trygonometrycznej</translation>
    </message>
    <message>
        <source>in exponential form</source>
        <translation>w postaci wykładniczej</translation>
    </message>
    <message>
        <source>in the form a+bi</source>
        <translation>w postaci a+bi</translation>
    </message>
    <message>
        <source>all roots, between semicolons</source>
        <translation>wszystkie pierwiastki, oddzielone średnikami</translation>
    </message>
    <message>
        <source>Asked: %1.</source>
        <extracomment>What an exercise asks beyond its question: %1 such as &quot;in degrees; the principal value&quot;.</extracomment>
        <translation>Wymagane: %1.</translation>
    </message>
    <message>
        <source>degrees</source>
        <extracomment>After an angle&apos;s number, as in &quot;30 degrees&quot;.</extracomment>
        <translation>stopni</translation>
    </message>
    <message>
        <source>at an angle of</source>
        <extracomment>The sign ∠ of a polar number said aloud, as in &quot;2 at an angle of pi over 3&quot;.</extracomment>
        <translation>pod kątem</translation>
    </message>
    <message>
        <source>cis</source>
        <extracomment>cis θ, short for cos θ + i sin θ, said aloud.</extracomment>
        <translation>cis</translation>
    </message>
    <message>
        <source>e to the i times</source>
        <extracomment>e^(iθ) said aloud, followed by the angle: &quot;e to the i times pi over 3&quot;.</extracomment>
        <translation>e do potęgi i razy</translation>
    </message>
    <message>
        <source>the arctangent of</source>
        <translation>arcus tangens</translation>
    </message>
    <message>
        <source>the root of degree %1 of</source>
        <extracomment>The n-th root, followed by its radicand: %1 is n, as in &quot;the root of degree 3 of 8&quot;.</extracomment>
        <translation>pierwiastek stopnia %1 z</translation>
    </message>
    <message>
        <source>in the form a plus b i</source>
        <extracomment>The form a+bi said aloud.</extracomment>
        <translation>w postaci a plus b i</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>Ćwiczenia</translation>
    </message>
    <message>
        <source>&amp;Skills</source>
        <translation>&amp;Umiejętności</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Umiejętności</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Umiejętność</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Poziom:</translation>
    </message>
    <message>
        <source>Level of the skill</source>
        <translation>Poziom umiejętności</translation>
    </message>
    <message>
        <source>&amp;Practise the chosen skills</source>
        <translation>Ć&amp;wicz wybrane umiejętności</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>Powtó&amp;rka</translation>
    </message>
    <message>
        <source>Review the exercises that are due</source>
        <translation>Powtórz zaległe ćwiczenia</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>&amp;Odpowiedź:</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odpowiedź</translation>
    </message>
    <message>
        <source>Type the answer as a+bi; several answers between semicolons. Return checks it.</source>
        <translation>Wpisz odpowiedź jako a+bi; kilka odpowiedzi oddziel średnikami. Enter ją sprawdza.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Po&amp;dpowiedź</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Sprawdź</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Dal&amp;ej</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Working of the exercise</source>
        <translation>Rozwiązanie zadania</translation>
    </message>
    <message>
        <source>Summary of the set</source>
        <translation>Podsumowanie zestawu</translation>
    </message>
    <message>
        <source>Pro&amp;gress</source>
        <translation>Postęp&amp;y</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postępy</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Postępy</translation>
    </message>
    <message>
        <source>&amp;Skill:</source>
        <translation>&amp;Umiejętność:</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Umiejętność</translation>
    </message>
    <message>
        <source>&amp;Days</source>
        <translation>&amp;Dni</translation>
    </message>
    <message>
        <source>&amp;Weeks</source>
        <translation>&amp;Tygodnie</translation>
    </message>
    <message>
        <source>Answers by period</source>
        <translation>Odpowiedzi według okresu</translation>
    </message>
    <message>
        <source>&amp;Mastery of each skill and level:</source>
        <translation>&amp;Opanowanie każdej umiejętności i poziomu:</translation>
    </message>
    <message>
        <source>Mastery of each skill and level</source>
        <translation>Opanowanie każdej umiejętności i poziomu</translation>
    </message>
    <message>
        <source>&amp;Export the journal…</source>
        <translation>&amp;Eksportuj dziennik…</translation>
    </message>
    <message>
        <source>De&amp;lete the journal…</source>
        <translation>U&amp;suń dziennik…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TEdit</name>
    <message>
        <source>Text refused: this field holds up to %1 characters (an emoji counts as two); with this text it would hold %2.</source>
        <translation>Tekst odrzucony: to pole mieści najwyżej %1 znaków (emoji liczy się podwójnie); z tym tekstem byłoby ich %2.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Complex numbers basic operations.</source>
        <translation>Działania na liczbach zespolonych.</translation>
    </message>
    <message>
        <source>Operators:</source>
        <translation>Działania:</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Różnica</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Iloczyn</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Iloraz</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Zacznij</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Eval/Reset</source>
        <translation>Oceń</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Twoja odpowiedź</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Exercise number</source>
        <translation>Numer zadania</translation>
    </message>
    <message>
        <source>Please, enter result as &quot;a+bi&quot; resp. &quot;a-bi&quot; (with 3 significant decimal digits)</source>
        <translation>Wpisz wynik w postaci „a+bi” lub „a-bi” (z 3 cyframi po przecinku)</translation>
    </message>
</context>
<context>
    <name>WorkingWindow</name>
    <message>
        <source>Working</source>
        <translation>Rozwiązanie</translation>
    </message>
    <message>
        <source>Working of the exercise</source>
        <translation>Rozwiązanie zadania</translation>
    </message>
    <message>
        <source>Re&amp;view of the drill</source>
        <translation>Po&amp;dsumowanie serii</translation>
    </message>
    <message>
        <source>Review of the drill</source>
        <translation>Podsumowanie serii</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>&amp;Zapisz jako CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>&amp;More exercises of this skill</source>
        <translation>&amp;Więcej zadań z tej umiejętności</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Answer:</source>
        <extracomment>Before the exact answer(s) of one exercise in the answer key.</extracomment>
        <translation>Odpowiedź:</translation>
    </message>
    <message>
        <source>Time limit in minutes: %1</source>
        <extracomment>%1 is the number of minutes the assignment allows.</extracomment>
        <translation>Limit czasu w minutach: %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Followed by a line where the pupil writes their name.</extracomment>
        <translation>Imię i nazwisko:</translation>
    </message>
    <message>
        <source>Write each answer exactly, such as 3/4 or 2√2, or to three decimals. Separate two answers with a semicolon.</source>
        <translation>Zapisz każdą odpowiedź dokładnie, np. 3/4 lub 2√2, albo z trzema miejscami po przecinku. Dwie odpowiedzi oddziel średnikiem.</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Ćwiczenia</translation>
    </message>
    <message>
        <source>Answer key: %1</source>
        <extracomment>The heading of the worksheet&apos;s last pages; %1 is the assignment&apos;s title.</extracomment>
        <translation>Odpowiedzi: %1</translation>
    </message>
</context>
<context>
    <name>velmora::ArgandPlane</name>
    <message>
        <source>Complex plane</source>
        <translation>Płaszczyzna zespolona</translation>
    </message>
    <message>
        <source>%1 is %2, real part %3, imaginary part %4.</source>
        <extracomment>A point of the complex plane said aloud, such as &quot;result is -1+17i, real part -1, imaginary part 17.&quot; (the numbers are then said in words).</extracomment>
        <translation>%1 to %2, część rzeczywista %3, część urojona %4.</translation>
    </message>
    <message>
        <source>%1 is %2, real part %3, imaginary part %4, beyond the plane, an arrow at its edge points its way.</source>
        <extracomment>A point too far off to draw to scale, such as &quot;your answer is 300+4i, real part 300, imaginary part 4, beyond the plane, an arrow at its edge points its way.&quot;</extracomment>
        <translation>%1 to %2, część rzeczywista %3, część urojona %4, poza płaszczyzną, strzałka na jej brzegu wskazuje jego kierunek.</translation>
    </message>
    <message>
        <source>An arc of %1 from %2 to %3 degrees, at radius %4.</source>
        <extracomment>An arc for an angle said aloud: %1 the angle, %2 and %3 where it starts and ends, in degrees at three decimals, %4 its radius.</extracomment>
        <translation>Łuk %1 od %2 do %3 stopni, o promieniu %4.</translation>
    </message>
    <message>
        <source>The unit circle.</source>
        <translation>Okrąg jednostkowy.</translation>
    </message>
    <message>
        <source>A circle about the origin of radius %1.</source>
        <translation>Okrąg wokół początku układu o promieniu %1.</translation>
    </message>
    <message>
        <source>A polygon of %1 vertices, %2.</source>
        <extracomment>%1 how many vertices, %2 the vertices in order around it, such as &quot;1, -0.5+0.866i, -0.5-0.866i&quot;.</extracomment>
        <translation>Wielokąt o %1 wierzchołkach, %2.</translation>
    </message>
</context>
<context>
    <name>velmora::ClassReviewWindow</name>
    <message>
        <source>Exercise %1: %2 of %3 right</source>
        <extracomment>%1 is the exercise&apos;s number, %2 how many pupils got it right, %3 how many did it.</extracomment>
        <translation>Ćwiczenie %1: %2 z %3 dobrze</translation>
    </message>
    <message>
        <source>%1 (seed %2)</source>
        <extracomment>%1 is the assignment&apos;s title, %2 its seed.</extracomment>
        <translation>%1 (ziarno %2)</translation>
    </message>
    <message>
        <source>No results of an assignment in %1</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>Brak wyników zadania w %1</translation>
    </message>
    <message>
        <source>Pupils: %1. Files left out: %2.</source>
        <extracomment>%1 is how many pupils&apos; results are counted, %2 how many files are left out.</extracomment>
        <translation>Uczniowie: %1. Pominięte pliki: %2.</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Ćwiczenia</translation>
    </message>
    <message>
        <source>Right without a hint</source>
        <translation>Dobrze bez podpowiedzi</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Źle</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Pominięte</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Podpowiedzi</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Czas (s)</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Błędy</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Ukończono</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Umiejętność</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Uczniowie</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Pomyłka</translation>
    </message>
    <message>
        <source>Pupils who made it</source>
        <translation>Uczniowie, którzy ją popełnili</translation>
    </message>
    <message>
        <source>Times made</source>
        <translation>Razy</translation>
    </message>
    <message>
        <source>%1 of %2 pupils: %3</source>
        <extracomment>%1 pupils of %2 made the slip %3, such as &quot;9 of 24 pupils: Your answer takes i² as +1, but i² = -1.&quot;</extracomment>
        <translation>%1 z %2 uczniów: %3</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Nieczytelne</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Wpisana</translation>
    </message>
    <message>
        <source>Read as</source>
        <translation>Odczytana jako</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>%1: could not be read.</source>
        <translation>%1: nie udało się odczytać.</translation>
    </message>
    <message>
        <source>%1: not a results file.</source>
        <translation>%1: to nie jest plik wyników.</translation>
    </message>
    <message>
        <source>%1: written by a newer Velmora, in format %2.</source>
        <extracomment>%2 is the format number as written in the file.</extracomment>
        <translation>%1: zapisany przez nowszą Velmorę, w formacie %2.</translation>
    </message>
    <message>
        <source>%1: damaged, cut short.</source>
        <translation>%1: uszkodzony, urwany.</translation>
    </message>
    <message>
        <source>%1: damaged, changed after it was written.</source>
        <translation>%1: uszkodzony, zmieniony po zapisaniu.</translation>
    </message>
    <message>
        <source>%1: damaged at line %2.</source>
        <extracomment>%2 is the number of the line.</extracomment>
        <translation>%1: uszkodzony w wierszu %2.</translation>
    </message>
    <message>
        <source>%1: results of another assignment, %2 (seed %3).</source>
        <extracomment>%2 is the other assignment&apos;s title, %3 its seed.</extracomment>
        <translation>%1: wyniki innego zadania, %2 (ziarno %3).</translation>
    </message>
    <message>
        <source>%1: results of this assignment as it was before its file changed.</source>
        <translation>%1: wyniki tego zadania sprzed zmiany jego pliku.</translation>
    </message>
    <message>
        <source>%1: a copy of %2.</source>
        <extracomment>%2 is the file counted in its place.</extracomment>
        <translation>%1: kopia pliku %2.</translation>
    </message>
    <message>
        <source>%1: the same attempt as %2.</source>
        <extracomment>%2 is the file counted in its place.</extracomment>
        <translation>%1: to samo podejście co %2.</translation>
    </message>
    <message>
        <source>%1: an earlier attempt; the later one in %2 is counted.</source>
        <extracomment>%2 is the file of the later attempt, which is counted.</extracomment>
        <translation>%1: wcześniejsze podejście; liczy się późniejsze w %2.</translation>
    </message>
    <message>
        <source>None: every file is counted.</source>
        <translation>Brak: liczy się każdy plik.</translation>
    </message>
    <message>
        <source>the spreadsheet could not be made</source>
        <translation>nie udało się utworzyć arkusza</translation>
    </message>
    <message>
        <source>The review could not be written to %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Nie udało się zapisać podsumowania do %1: %2.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nie zapisano</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Eksportuj do CSV</translation>
    </message>
    <message>
        <source>Export to spreadsheet</source>
        <translation>Eksportuj do arkusza</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheets (*.ods)</source>
        <translation>Arkusze OpenDocument (*.ods)</translation>
    </message>
</context>
<context>
    <name>velmora::PracticeWindow</name>
    <message>
        <source>Skill</source>
        <translation>Umiejętność</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>Right with a hint</source>
        <translation>Dobrze z podpowiedzią</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Źle</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Pominięte</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Błędy</translation>
    </message>
    <message>
        <source>The whole unit</source>
        <translation>Cały dział</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <extracomment>A skill in the list as a screen reader says it: %1 its name, %2 its level, such as &quot;2 of 4&quot;.</extracomment>
        <translation>%1, poziom %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A skill&apos;s level: %1 the level chosen, %2 the highest the skill has.</extracomment>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Exercise %1 of %2</source>
        <extracomment>The progress of the set: %1 the exercise&apos;s number, %2 how many the set has.</extracomment>
        <translation>Zadanie %1 z %2</translation>
    </message>
    <message>
        <source>Type your answer and press Return. The working shows here once it is checked.</source>
        <translation>Wpisz odpowiedź i naciśnij Enter. Rozwiązanie pojawi się tutaj po sprawdzeniu.</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3</source>
        <extracomment>Said as the cursor goes into the answer: %1 the exercise&apos;s number, %2 how many the set has, %3 the exercise in words.</extracomment>
        <translation>Zadanie %1 z %2: %3</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Podpowiedź: %1</translation>
    </message>
    <message>
        <source>First step: %1</source>
        <extracomment>The second hint: %1 the exercise&apos;s first step, as mathematics.</extracomment>
        <translation>Pierwszy krok: %1</translation>
    </message>
    <message>
        <source>Right, with a hint.</source>
        <translation>Dobrze, z podpowiedzią.</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Dobrze.</translation>
    </message>
    <message>
        <source>Wrong. The answer is %1.</source>
        <extracomment>%1 the exercise&apos;s answer or answers, exactly.</extracomment>
        <translation>Źle. Odpowiedź to %1.</translation>
    </message>
    <message>
        <source>The set is finished: %1 exercises.</source>
        <extracomment>The end of a set: %1 how many exercises it had.</extracomment>
        <translation>Zestaw skończony: %1 zadań.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2 razy)</translation>
    </message>
    <message>
        <source>%1: %2 right, %3 right with a hint, %4 wrong, %5 skipped.</source>
        <extracomment>A skill&apos;s line of the summary said aloud: %1 the skill, %2 right, %3 right with a hint, %4 wrong, %5 skipped.</extracomment>
        <translation>%1: dobrze %2, dobrze z podpowiedzią %3, źle %4, pominięte %5.</translation>
    </message>
    <message>
        <source>Review of the set:</source>
        <translation>Przegląd zestawu:</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>pominięte</translation>
    </message>
    <message>
        <source>right, with a hint</source>
        <translation>dobrze, z podpowiedzią</translation>
    </message>
    <message>
        <source>right</source>
        <translation>dobrze</translation>
    </message>
    <message>
        <source>wrong, the answer is %1</source>
        <translation>źle, odpowiedź to %1</translation>
    </message>
    <message>
        <source>%1. %2 — your answer %3: %4</source>
        <extracomment>A line of the review: %1 the exercise&apos;s number, %2 the exercise, %3 the answer as typed, %4 how it went.</extracomment>
        <translation>%1. %2 — twoja odpowiedź %3: %4</translation>
    </message>
    <message>
        <source>%1 of %2 right.</source>
        <extracomment>The end of a set: %1 answers right out of %2 exercises.</extracomment>
        <translation>Dobrze: %1 z %2.</translation>
    </message>
    <message>
        <source>Several answers stand between semicolons, in any order. A part written exactly, as a whole number, a fraction such as 2/3 or a root such as 2√5, is right when it equals the answer&apos;s part exactly; a part written with decimals is right when it equals it rounded to three decimals.</source>
        <translation>Kilka odpowiedzi oddziela się średnikami, w dowolnej kolejności. Część zapisana dokładnie, jako liczba całkowita, ułamek taki jak 2/3 lub pierwiastek taki jak 2√5, jest dobra, gdy jest dokładnie równa części rozwiązania; część zapisana z miejscami po przecinku jest dobra, gdy jest jej równa po zaokrągleniu do trzech miejsc.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A skill&apos;s level and how well it is known there: %1 such as &quot;2 of 4&quot;, %2 such as &quot;secure&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Not saving: the disk is full.</source>
        <translation>Nic nie jest zapisywane: dysk jest pełny.</translation>
    </message>
    <message>
        <source>Not saving: the journal cannot be opened.</source>
        <translation>Nic nie jest zapisywane: nie można otworzyć dziennika.</translation>
    </message>
    <message>
        <source>Not saving: the journal was damaged and has been moved to %1.</source>
        <extracomment>%1 the file the damaged journal was moved to.</extracomment>
        <translation>Nic nie jest zapisywane: dziennik był uszkodzony i został przeniesiony do %1.</translation>
    </message>
    <message>
        <source>Not saving: the journal was written by a newer Velmora.</source>
        <translation>Nic nie jest zapisywane: dziennik zapisała nowsza wersja programu Velmora.</translation>
    </message>
    <message>
        <source>Not saving: the journal may not be written.</source>
        <translation>Nic nie jest zapisywane: dziennika nie można zapisywać.</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>nie rozpoczęto</translation>
    </message>
    <message>
        <source>practised</source>
        <translation>ćwiczone</translation>
    </message>
    <message>
        <source>secure</source>
        <translation>pewne</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>opanowane</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time an assignment has left, as minutes:seconds, such as 12:05.</extracomment>
        <translation>zostało %1</translation>
    </message>
    <message>
        <source>Answer taken. How it went shows at the end.</source>
        <translation>Odpowiedź przyjęta. Wynik zobaczysz na końcu.</translation>
    </message>
    <message>
        <source>Your answer %1 is taken.</source>
        <extracomment>%1 the answer as typed, in quotes.</extracomment>
        <translation>Twoja odpowiedź %1 została przyjęta.</translation>
    </message>
    <message>
        <source>The verdicts, the slips and the working of every exercise show once the set is done.</source>
        <translation>Oceny, pomyłki i rozwiązanie każdego zadania pojawią się po zakończeniu serii.</translation>
    </message>
    <message>
        <source>Your results, as %1, go to %2 at the end.</source>
        <extracomment>%1 the pupil&apos;s name, %2 the folder the results file goes to.</extracomment>
        <translation>Twoje wyniki jako %1 trafią na końcu do %2.</translation>
    </message>
    <message>
        <source>Your results are written to %1.</source>
        <extracomment>%1 the results file written, with its folder.</extracomment>
        <translation>Twoje wyniki zapisano w %1.</translation>
    </message>
    <message>
        <source>Your results cannot be written to %1: %2.</source>
        <extracomment>%1 the folder the results are for, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Nie można zapisać twoich wyników w %1: %2.</translation>
    </message>
    <message>
        <source>They are kept on this computer and written there the next time Velmora starts an assignment, or with Try again.</source>
        <translation>Zostają na tym komputerze i zostaną tam zapisane, gdy Velmora następnym razem otworzy zadanie, albo przyciskiem Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>They could not be kept either: keep this window open and use Try again.</source>
        <translation>Nie udało się ich też zachować: nie zamykaj tego okna i użyj Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>Sp&amp;róbuj ponownie</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>The progress line of a mixed Review set begins so, before &quot;Exercise 1 of 5&quot;.</extracomment>
        <translation>Powtórka</translation>
    </message>
    <message>
        <source>asked again</source>
        <extracomment>On the progress line: the exercise is one missed before, shown again with the same numbers.</extracomment>
        <translation>ponownie</translation>
    </message>
    <message>
        <source>Nothing is due for review today.</source>
        <translation>Dziś nie ma nic do powtórki.</translation>
    </message>
</context>
<context>
    <name>velmora::ProgressChart</name>
    <message>
        <source>Chart of progress</source>
        <translation>Wykres postępów</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Źle</translation>
    </message>
</context>
<context>
    <name>velmora::ProgressWindow</name>
    <message>
        <source>not started</source>
        <translation>nie rozpoczęto</translation>
    </message>
    <message>
        <source>practised</source>
        <translation>ćwiczone</translation>
    </message>
    <message>
        <source>secure</source>
        <translation>pewne</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>opanowane</translation>
    </message>
    <message>
        <source>right</source>
        <translation>dobrze</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>źle</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nieczytelna</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Źle</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Opanowanie</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Umiejętność</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>All skills</source>
        <translation>Wszystkie umiejętności</translation>
    </message>
    <message>
        <source>week from %1</source>
        <extracomment>A week in the table of progress: %1 its Monday, such as 2027-01-04.</extracomment>
        <translation>tydzień od %1</translation>
    </message>
    <message>
        <source>Last 7 days, %1 right, %2 wrong</source>
        <extracomment>The chart&apos;s summary, said by screen readers too: %1 answers right, %2 wrong in the last seven days.</extracomment>
        <translation>Ostatnie 7 dni, %1 dobrze, %2 źle</translation>
    </message>
    <message>
        <source>%1 level %2 %3</source>
        <extracomment>A level in the summary: %1 the skill, %2 its level, %3 how well it is known, such as &quot;secure&quot;.</extracomment>
        <translation>%1 poziom %2 %3</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Czas (UTC)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Wpisana</translation>
    </message>
    <message>
        <source>Read as</source>
        <translation>Odczytana jako</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Pomyłka</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Podpowiedzi</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Powtórka</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milisekundy</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Export the journal</source>
        <translation>Eksportuj dziennik</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not exported</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Nie wyeksportowano</translation>
    </message>
    <message>
        <source>The journal could not be written to %1: %2.</source>
        <translation>Nie można zapisać dziennika do %1: %2.</translation>
    </message>
    <message>
        <source>Delete the journal</source>
        <translation>Usuń dziennik</translation>
    </message>
    <message>
        <source>Delete every saved answer of this profile? Its progress starts again from nothing, and this cannot be undone.</source>
        <translation>Usunąć wszystkie zapisane odpowiedzi tego profilu? Jego postępy zaczną się od nowa i nie da się tego cofnąć.</translation>
    </message>
    <message>
        <source>Not deleted</source>
        <translation>Nie usunięto</translation>
    </message>
    <message>
        <source>The journal could not be deleted: %1.</source>
        <translation>Nie można usunąć dziennika: %1.</translation>
    </message>
</context>
<context>
    <name>velmora::SpokenDrill</name>
    <message>
        <source>point</source>
        <extracomment>The decimal point of a number said aloud, as in &quot;2 point 5&quot;; the window writes numbers with a point in every language.</extracomment>
        <translation>przecinek</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The sign and the operator &quot;+&quot; said aloud.</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The sign and the operator &quot;-&quot; said aloud.</extracomment>
        <translation>minus</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication operator &quot;x&quot; said aloud.</extracomment>
        <translation>razy</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division operator &quot;:&quot; said aloud.</extracomment>
        <translation>podzielić przez</translation>
    </message>
    <message>
        <source>i</source>
        <extracomment>The imaginary unit &quot;i&quot; said aloud, as in &quot;3 plus 4 i&quot;.</extracomment>
        <translation>i</translation>
    </message>
    <message>
        <source>Exercise %1, %2</source>
        <extracomment>Said as the cursor goes into the answer: %1 the exercise&apos;s number, %2 the exercise in words, such as &quot;4 minus 6 i, times, 2 plus i&quot;.</extracomment>
        <translation>Zadanie %1, %2</translation>
    </message>
    <message>
        <source>Correct answers %1 of %2, success %3 percent.</source>
        <extracomment>The evaluation said aloud: %1 answers right out of %2 exercises, %3 the percentage.</extracomment>
        <translation>Poprawne odpowiedzi %1 z %2, skuteczność %3 procent.</translation>
    </message>
    <message>
        <source>Fewer than five exercises get no score, the drill starts afresh.</source>
        <extracomment>Said when Eval/Reset ends a drill of fewer than five exercises, which gets no score.</extracomment>
        <translation>Poniżej pięciu zadań nie ma oceny, ćwiczenie zaczyna się od nowa.</translation>
    </message>
    <message>
        <source>%1 begins a new drill.</source>
        <extracomment>%1 is the caption of the Start button.</extracomment>
        <translation>%1 rozpoczyna nowe ćwiczenie.</translation>
    </message>
    <message>
        <source>%1, checked</source>
        <extracomment>A ticked operator box said aloud: %1 is its name, such as &quot;Division&quot;.</extracomment>
        <translation>%1, zaznaczone</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>An unticked operator box said aloud: %1 is its name, such as &quot;Division&quot;.</extracomment>
        <translation>%1, niezaznaczone</translation>
    </message>
    <message>
        <source>squared</source>
        <extracomment>&quot;²&quot; said aloud after what it squares, as in &quot;i squared&quot; or &quot;13 squared&quot;.</extracomment>
        <translation>do kwadratu</translation>
    </message>
    <message>
        <source>equals</source>
        <extracomment>&quot;=&quot; said aloud, as in &quot;3 plus 2 equals 5&quot;.</extracomment>
        <translation>równa się</translation>
    </message>
    <message>
        <source>over</source>
        <extracomment>A fraction&apos;s bar &quot;/&quot; said aloud, as in &quot;40 over 53&quot;.</extracomment>
        <translation>przez</translation>
    </message>
    <message>
        <source>c</source>
        <extracomment>The letter c of &quot;c²&quot;, the square of the divisor&apos;s real part, said aloud.</extracomment>
        <translation>c</translation>
    </message>
    <message>
        <source>d</source>
        <extracomment>The letter d of &quot;d²&quot;, the square of the divisor&apos;s imaginary part, said aloud.</extracomment>
        <translation>d</translation>
    </message>
    <message>
        <source>z</source>
        <extracomment>The letter z of the operands z₁ and z₂ on the complex plane, said aloud.</extracomment>
        <translation>z</translation>
    </message>
</context>
<context>
    <name>velmora::TForm1</name>
    <message>
        <source>Start</source>
        <translation>Zacznij</translation>
    </message>
    <message>
        <source>Invalid selection</source>
        <translation>Nieprawidłowy wybór</translation>
    </message>
    <message>
        <source>You must choose at least 1 operator!</source>
        <translation>Musisz wybrać co najmniej 1 działanie!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Operation </source>
        <extracomment>Comes before the exercise&apos;s number, as in &quot;Operation 3&quot;; keep the blank at its end.</extracomment>
        <translation>Zadanie </translation>
    </message>
    <message>
        <source>Your solution is correct!</source>
        <translation>Twoje rozwiązanie jest poprawne!</translation>
    </message>
    <message>
        <source>False! Correct solution is: </source>
        <extracomment>The correct result follows, such as &quot;-2.5+0.333i&quot;; keep the blank at the end.</extracomment>
        <translation>Źle! Poprawne rozwiązanie to: </translation>
    </message>
    <message>
        <source>Correct answers = %1 / %2; Success = %3%</source>
        <extracomment>%1 answers right out of %2 exercises, %3 the percentage right.</extracomment>
        <translation>Poprawne odpowiedzi = %1 / %2; Skuteczność = %3%</translation>
    </message>
    <message>
        <source>Practise additions (%1)</source>
        <translation>Ćwicz dodawanie (%1)</translation>
    </message>
    <message>
        <source>Practise subtractions (%1)</source>
        <translation>Ćwicz odejmowanie (%1)</translation>
    </message>
    <message>
        <source>Practise multiplications (%1)</source>
        <translation>Ćwicz mnożenie (%1)</translation>
    </message>
    <message>
        <source>Practise divisions (%1)</source>
        <translation>Ćwicz dzielenie (%1)</translation>
    </message>
    <message>
        <source>Show the score and start afresh (%1)</source>
        <translation>Pokaż wynik i zacznij od nowa (%1)</translation>
    </message>
    <message>
        <source>End the program (%1)</source>
        <translation>Zakończ program (%1)</translation>
    </message>
    <message>
        <source>Type the result as a+bi or a-bi; Return solves it (%1)</source>
        <translation>Wpisz wynik w postaci a+bi lub a-bi; Enter go sprawdza (%1)</translation>
    </message>
    <message>
        <source>The verdict; the working behind it opens in a window of its own (%1)</source>
        <translation>Ocena; rozwiązanie, które za nią stoi, otwiera się w osobnym oknie (%1)</translation>
    </message>
</context>
<context>
    <name>velmora::WorkingWindow</name>
    <message>
        <source>Right.</source>
        <translation>Dobrze.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Źle.</translation>
    </message>
    <message>
        <source>%1: not a number, read as 0; the correct part is %2. %3</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the correct part, %3 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1: to nie liczba, odczytano jako 0; poprawna część to %2. %3</translation>
    </message>
    <message>
        <source>%1: nothing written, read as 0; the correct part is %2. %3</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the correct part, %3 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1: nic nie wpisano, odczytano jako 0; poprawna część to %2. %3</translation>
    </message>
    <message>
        <source>%1: read as %2, which has no value to three decimals; the correct part is %3. %4</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the number read, %3 the correct part, %4 &quot;Wrong.&quot;</extracomment>
        <translation>%1: odczytano jako %2, co nie ma wartości z trzema miejscami po przecinku; poprawna część to %3. %4</translation>
    </message>
    <message>
        <source>%1: read as %2, which is %3 to three decimals; the correct part is %4. %5</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the number read, %3 it to three decimals, %4 the correct part to three decimals, %5 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1: odczytano jako %2, z trzema miejscami po przecinku %3; poprawna część to %4. %5</translation>
    </message>
    <message>
        <source>Real part</source>
        <translation>Część rzeczywista</translation>
    </message>
    <message>
        <source>Imaginary part</source>
        <translation>Część urojona</translation>
    </message>
    <message>
        <source>Real parts: %1</source>
        <extracomment>The real parts of both operands added or subtracted, such as &quot;3 + (-2) = 1&quot;.</extracomment>
        <translation>Części rzeczywiste: %1</translation>
    </message>
    <message>
        <source>Imaginary parts: %1</source>
        <extracomment>The imaginary parts of both operands added or subtracted, such as &quot;-1 + 5 = 4&quot;.</extracomment>
        <translation>Części urojone: %1</translation>
    </message>
    <message>
        <source>Since i² = -1: %1</source>
        <extracomment>%1 the product&apos;s terms with i² written as -1, such as &quot;-6 + 5 + 17i&quot;.</extracomment>
        <translation>Ponieważ i² = -1: %1</translation>
    </message>
    <message>
        <source>Multiply both by the divisor&apos;s conjugate %1:</source>
        <extracomment>%1 the divisor&apos;s conjugate, such as &quot;(-19-13i)&quot;.</extracomment>
        <translation>Pomnóż oba przez sprzężenie dzielnika %1:</translation>
    </message>
    <message>
        <source>The divisor&apos;s c² + d²: %1</source>
        <extracomment>%1 the divisor&apos;s real part squared plus its imaginary part squared, such as &quot;(-19)² + 13² = 361 + 169 = 530&quot;.</extracomment>
        <translation>c² + d² dzielnika: %1</translation>
    </message>
    <message>
        <source>As exact fractions: %1</source>
        <extracomment>%1 the quotient as exact fractions in lowest terms, such as &quot;(-400-190i) / 530 = -40/53 - (19/53)i&quot;.</extracomment>
        <translation>Jako dokładne ułamki: %1</translation>
    </message>
    <message>
        <source>To three decimals: %1</source>
        <extracomment>%1 the result rounded to three decimals, as the verdict shows it.</extracomment>
        <translation>Z trzema miejscami po przecinku: %1</translation>
    </message>
    <message>
        <source>Your answer keeps the sign of the subtracted imaginary part: subtract both parts.</source>
        <translation>Twoja odpowiedź zachowuje znak odejmowanej części urojonej: odejmij obie części.</translation>
    </message>
    <message>
        <source>Your answer takes i² as +1, but i² = -1.</source>
        <translation>Twoja odpowiedź przyjmuje i² jako +1, ale i² = -1.</translation>
    </message>
    <message>
        <source>Your answer multiplies the parts pairwise, but each part of one factor multiplies both parts of the other.</source>
        <translation>Twoja odpowiedź mnoży części parami, a każda część jednego czynnika mnoży obie części drugiego.</translation>
    </message>
    <message>
        <source>Your answer is the product with the conjugate, not yet divided by c² + d² = %1.</source>
        <extracomment>%1 the divisor&apos;s c² + d², such as &quot;530&quot;.</extracomment>
        <translation>Twoja odpowiedź to iloczyn ze sprzężeniem, jeszcze niepodzielony przez c² + d² = %1.</translation>
    </message>
    <message>
        <source>Your answer multiplies by the divisor %1 where its conjugate %2 belongs.</source>
        <extracomment>%1 the divisor, such as &quot;(-19+13i)&quot;, %2 its conjugate, such as &quot;(-19-13i)&quot;.</extracomment>
        <translation>Twoja odpowiedź mnoży przez dzielnik %1 tam, gdzie należy jego sprzężenie %2.</translation>
    </message>
    <message>
        <source>Your answer divides the parts pairwise, but a quotient takes the conjugate of the divisor.</source>
        <translation>Twoja odpowiedź dzieli części parami, a iloraz wymaga sprzężenia dzielnika.</translation>
    </message>
    <message>
        <source>Your answer is the conjugate of the result: its imaginary part has the wrong sign.</source>
        <translation>Twoja odpowiedź to sprzężenie wyniku: jej część urojona ma zły znak.</translation>
    </message>
    <message>
        <source>Your answer has the real and the imaginary part swapped.</source>
        <translation>W twojej odpowiedzi część rzeczywista i urojona są zamienione.</translation>
    </message>
    <message>
        <source>Your answer rounds a half in the fourth decimal away from zero, as at school, but halves go to the even digit.</source>
        <translation>Twoja odpowiedź zaokrągla połówkę na czwartym miejscu po przecinku w stronę od zera, jak w szkole, a połówki idą do cyfry parzystej.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Your answer, as read</source>
        <translation>Twoja odpowiedź, jak odczytano</translation>
    </message>
    <message>
        <source>Correct result</source>
        <translation>Poprawny wynik</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Pomyłka</translation>
    </message>
    <message>
        <source>still open</source>
        <translation>jeszcze otwarte</translation>
    </message>
    <message>
        <source>open</source>
        <translation>otwarte</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>pominięte</translation>
    </message>
    <message>
        <source>right</source>
        <translation>dobrze</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>źle</translation>
    </message>
    <message>
        <source>No exercise yet</source>
        <translation>Jeszcze brak zadania</translation>
    </message>
    <message>
        <source>Press Start in the drill window. The working of each exercise shows here once you have solved it or moved on.</source>
        <translation>Naciśnij Zacznij w oknie ćwiczeń. Rozwiązanie każdego zadania pojawi się tutaj, gdy je rozwiążesz lub przejdziesz dalej.</translation>
    </message>
    <message>
        <source>Exercise %1: %2</source>
        <extracomment>%1 the exercise&apos;s number, %2 the exercise, such as &quot;(3-i) x (-2+5i)&quot;.</extracomment>
        <translation>Zadanie %1: %2</translation>
    </message>
    <message>
        <source>This exercise is still open to be solved. Its result and its steps show here once you have solved it or moved on.</source>
        <translation>To zadanie czeka jeszcze na rozwiązanie. Jego wynik i kroki pojawią się tutaj, gdy je rozwiążesz lub przejdziesz dalej.</translation>
    </message>
    <message>
        <source>Your answer %1 is right.</source>
        <extracomment>%1 the answer as typed.</extracomment>
        <translation>Twoja odpowiedź %1 jest dobra.</translation>
    </message>
    <message>
        <source>Your answer %1 is wrong.</source>
        <translation>Twoja odpowiedź %1 jest zła.</translation>
    </message>
    <message>
        <source>How it was read:</source>
        <translation>Jak ją odczytano:</translation>
    </message>
    <message>
        <source>result</source>
        <translation>wynik</translation>
    </message>
    <message>
        <source>your answer</source>
        <translation>twoja odpowiedź</translation>
    </message>
    <message>
        <source>You moved on without solving it.</source>
        <translation>Przeszedłeś dalej, nie rozwiązując go.</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Kroki:</translation>
    </message>
    <message>
        <source>Save the review</source>
        <translation>Zapisz podsumowanie</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nie zapisano</translation>
    </message>
    <message>
        <source>The review could not be written to %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Nie udało się zapisać podsumowania do %1: %2.</translation>
    </message>
    <message>
        <source>Working of exercise %1, %2</source>
        <extracomment>The working&apos;s name as a screen reader says it: %1 the exercise&apos;s number, %2 the exercise in words, such as &quot;4 minus 6 i, times, 2 plus i&quot;.</extracomment>
        <translation>Rozwiązanie zadania %1, %2</translation>
    </message>
    <message>
        <source>Row %1 of %2. %3</source>
        <extracomment>The review&apos;s current row said aloud: %1 its number, %2 the rows, %3 its cells, each after its column&apos;s name.</extracomment>
        <translation>Wiersz %1 z %2. %3</translation>
    </message>
    <message>
        <source>Your answer takes i² as +1 in the divisor&apos;s c² + d² too, which makes it c² - d² = %1.</source>
        <extracomment>%1 the divisor&apos;s c² - d², such as &quot;-8&quot;.</extracomment>
        <translation>Twoja odpowiedź przyjmuje i² jako +1 także w c² + d² dzielnika, co daje c² - d² = %1.</translation>
    </message>
    <message>
        <source>Opens Practice with %1 exercises of %2.</source>
        <extracomment>%1 how many exercises, %2 the skill&apos;s name in Practice, such as &quot;Multiplication&quot;.</extracomment>
        <translation>Otwiera Ćwiczenia z %1 zadaniami z działu %2.</translation>
    </message>
</context>
<context>
    <name>velmora::PupilNameDialog</name>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>&amp;Your name, as your teacher will see it with your results:</source>
        <extracomment>Above the field for the pupil&apos;s name, asked as an assignment starts.</extracomment>
        <translation>Twoje &amp;imię, tak jak nauczyciel zobaczy je przy twoich wynikach:</translation>
    </message>
</context>
</TS>
