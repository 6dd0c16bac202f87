<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
