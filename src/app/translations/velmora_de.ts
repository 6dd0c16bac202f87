<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TEdit</name>
    <message>
        <source>Text refused: this field holds up to %1 characters (an emoji counts as two); with this text it would hold %2.</source>
        <translation>Text abgelehnt: Dieses Feld fasst bis zu %1 Zeichen (ein Emoji zählt doppelt); mit diesem Text wären es %2.</translation>
    </message>
</context>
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
