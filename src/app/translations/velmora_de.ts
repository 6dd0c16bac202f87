<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TForm1</name>
    <message>
        <source>Complex numbers basic operations.</source>
        <translation>Rechnen mit komplexen Zahlen.</translation>
    </message>
    <message>
        <source>Operators:</source>
        <translation>Aufgaben:</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Eval/Reset</source>
        <translation>Auswerten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>Exercise number</source>
        <translation>Nummer der Aufgabe</translation>
    </message>
    <message>
        <source>Please, enter result as &quot;a+bi&quot; resp. &quot;a-bi&quot; (with 3 significant decimal digits)</source>
        <translation>Bitte gib das Ergebnis als „a+bi“ bzw. „a-bi“ ein (mit 3 Nachkommastellen)</translation>
    </message>
</context>
<context>
    <name>velmora::SpokenDrill</name>
    <message>
        <source>point</source>
        <extracomment>The decimal point of a number said aloud, as in &quot;2 point 5&quot;; the window writes numbers with a point in every language.</extracomment>
        <translation>Komma</translation>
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
        <translation>mal</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division operator &quot;:&quot; said aloud.</extracomment>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>i</source>
        <extracomment>The imaginary unit &quot;i&quot; said aloud, as in &quot;3 plus 4 i&quot;.</extracomment>
        <translation>i</translation>
    </message>
    <message>
        <source>Exercise %1: %2</source>
        <extracomment>Said as the cursor goes into the answer: %1 the exercise&apos;s number, %2 the exercise in words, such as &quot;4 minus 6 i, times, 2 plus i&quot;.</extracomment>
        <translation>Aufgabe %1: %2</translation>
    </message>
    <message>
        <source>Correct answers: %1 of %2; success: %3 percent.</source>
        <extracomment>The evaluation said aloud: %1 answers right out of %2 exercises, %3 the percentage.</extracomment>
        <translation>Richtige Antworten: %1 von %2; Erfolgsquote: %3 Prozent.</translation>
    </message>
    <message>
        <source>Fewer than five exercises get no score; the drill starts afresh.</source>
        <extracomment>Said when Eval/Reset ends a drill of fewer than five exercises, which gets no score.</extracomment>
        <translation>Bei weniger als fünf Aufgaben gibt es keine Auswertung; die Übung beginnt von vorn.</translation>
    </message>
    <message>
        <source>%1 begins a new drill.</source>
        <extracomment>%1 is the caption of the Start button.</extracomment>
        <translation>%1 beginnt eine neue Übung.</translation>
    </message>
    <message>
        <source>%1, checked</source>
        <extracomment>A ticked operator box said aloud: %1 is its name, such as &quot;Division&quot;.</extracomment>
        <translation>%1, angekreuzt</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>An unticked operator box said aloud: %1 is its name, such as &quot;Division&quot;.</extracomment>
        <translation>%1, nicht angekreuzt</translation>
    </message>
</context>
<context>
    <name>velmora::TForm1</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Invalid selection</source>
        <translation>Ungültige Auswahl</translation>
    </message>
    <message>
        <source>You must choose at least 1 operator!</source>
        <translation>Du musst mindestens 1 Rechenart auswählen!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Operation </source>
        <extracomment>Comes before the exercise&apos;s number, as in &quot;Operation 3&quot;; keep the blank at its end.</extracomment>
        <translation>Aufgabe </translation>
    </message>
    <message>
        <source>Your solution is correct!</source>
        <translation>Deine Lösung ist richtig!</translation>
    </message>
    <message>
        <source>False! Correct solution is: </source>
        <extracomment>The correct result follows, such as &quot;-2.5+0.333i&quot;; keep the blank at the end.</extracomment>
        <translation>Falsch! Die richtige Lösung ist: </translation>
    </message>
    <message>
        <source>Correct answers = %1 / %2; Success = %3%</source>
        <extracomment>%1 answers right out of %2 exercises, %3 the percentage right.</extracomment>
        <translation>Richtige Antworten = %1 / %2; Erfolgsquote = %3%</translation>
    </message>
    <message>
        <source>Practise additions (%1)</source>
        <translation>Addition üben (%1)</translation>
    </message>
    <message>
        <source>Practise subtractions (%1)</source>
        <translation>Subtraktion üben (%1)</translation>
    </message>
    <message>
        <source>Practise multiplications (%1)</source>
        <translation>Multiplikation üben (%1)</translation>
    </message>
    <message>
        <source>Practise divisions (%1)</source>
        <translation>Division üben (%1)</translation>
    </message>
    <message>
        <source>Show the score and start afresh (%1)</source>
        <translation>Ergebnis zeigen und neu beginnen (%1)</translation>
    </message>
    <message>
        <source>End the program (%1)</source>
        <translation>Programm beenden (%1)</translation>
    </message>
    <message>
        <source>Type the result as a+bi or a-bi; Return solves it (%1)</source>
        <translation>Gib das Ergebnis als a+bi oder a-bi ein; die Eingabetaste prüft es (%1)</translation>
    </message>
</context>
</TS>
