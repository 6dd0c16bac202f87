<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <source>Exercise %1: %2</source>
        <extracomment>Said as the cursor goes into the answer: %1 the exercise&apos;s number, %2 the exercise in words, such as &quot;4 minus 6 i, times, 2 plus i&quot;.</extracomment>
        <translation>Zadanie %1: %2</translation>
    </message>
    <message>
        <source>Correct answers: %1 of %2; success: %3 percent.</source>
        <extracomment>The evaluation said aloud: %1 answers right out of %2 exercises, %3 the percentage.</extracomment>
        <translation>Poprawne odpowiedzi: %1 z %2; skuteczność: %3 procent.</translation>
    </message>
    <message>
        <source>Fewer than five exercises get no score; the drill starts afresh.</source>
        <extracomment>Said when Eval/Reset ends a drill of fewer than five exercises, which gets no score.</extracomment>
        <translation>Poniżej pięciu zadań nie ma oceny; ćwiczenie zaczyna się od nowa.</translation>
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
</context>
</TS>
