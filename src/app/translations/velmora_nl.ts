<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>TForm1</name>
    <message>
        <source>Complex numbers basic operations.</source>
        <translation>Rekenen met complexe getallen.</translation>
    </message>
    <message>
        <source>Operators:</source>
        <translation>Sommen:</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Optellen</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Aftrekken</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Keersommen</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Nakijken</translation>
    </message>
    <message>
        <source>Eval/Reset</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Opgave</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Je antwoord</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Exercise number</source>
        <translation>Nummer van de opgave</translation>
    </message>
    <message>
        <source>Please, enter result as &quot;a+bi&quot; resp. &quot;a-bi&quot; (with 3 significant decimal digits)</source>
        <translation>Typ de uitkomst als &quot;a+bi&quot; of &quot;a-bi&quot; (met 3 decimalen)</translation>
    </message>
</context>
<context>
    <name>velmora::SpokenDrill</name>
    <message>
        <source>point</source>
        <extracomment>The decimal point of a number said aloud, as in &quot;2 point 5&quot;; the window writes numbers with a point in every language.</extracomment>
        <translation>komma</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The sign and the operator &quot;+&quot; said aloud.</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The sign and the operator &quot;-&quot; said aloud.</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication operator &quot;x&quot; said aloud.</extracomment>
        <translation>keer</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division operator &quot;:&quot; said aloud.</extracomment>
        <translation>gedeeld door</translation>
    </message>
    <message>
        <source>i</source>
        <extracomment>The imaginary unit &quot;i&quot; said aloud, as in &quot;3 plus 4 i&quot;.</extracomment>
        <translation>i</translation>
    </message>
    <message>
        <source>Exercise %1: %2</source>
        <extracomment>Said as the cursor goes into the answer: %1 the exercise&apos;s number, %2 the exercise in words, such as &quot;4 minus 6 i, times, 2 plus i&quot;.</extracomment>
        <translation>Opgave %1: %2</translation>
    </message>
    <message>
        <source>Correct answers: %1 of %2; success: %3 percent.</source>
        <extracomment>The evaluation said aloud: %1 answers right out of %2 exercises, %3 the percentage.</extracomment>
        <translation>Goede antwoorden: %1 van %2; score: %3 procent.</translation>
    </message>
    <message>
        <source>Fewer than five exercises get no score; the drill starts afresh.</source>
        <extracomment>Said when Eval/Reset ends a drill of fewer than five exercises, which gets no score.</extracomment>
        <translation>Onder vijf opgaven is er geen uitslag; de oefening begint opnieuw.</translation>
    </message>
    <message>
        <source>%1 begins a new drill.</source>
        <extracomment>%1 is the caption of the Start button.</extracomment>
        <translation>%1 begint een nieuwe oefening.</translation>
    </message>
    <message>
        <source>%1, checked</source>
        <extracomment>A ticked operator box said aloud: %1 is its name, such as &quot;Division&quot;.</extracomment>
        <translation>%1, aangevinkt</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>An unticked operator box said aloud: %1 is its name, such as &quot;Division&quot;.</extracomment>
        <translation>%1, niet aangevinkt</translation>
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
        <translation>Ongeldige keuze</translation>
    </message>
    <message>
        <source>You must choose at least 1 operator!</source>
        <translation>Je moet minstens 1 bewerking kiezen!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Operation </source>
        <extracomment>Comes before the exercise&apos;s number, as in &quot;Operation 3&quot;; keep the blank at its end.</extracomment>
        <translation>Opgave </translation>
    </message>
    <message>
        <source>Your solution is correct!</source>
        <translation>Je oplossing is goed!</translation>
    </message>
    <message>
        <source>False! Correct solution is: </source>
        <extracomment>The correct result follows, such as &quot;-2.5+0.333i&quot;; keep the blank at the end.</extracomment>
        <translation>Fout! De goede oplossing is: </translation>
    </message>
    <message>
        <source>Correct answers = %1 / %2; Success = %3%</source>
        <extracomment>%1 answers right out of %2 exercises, %3 the percentage right.</extracomment>
        <translation>Goede antwoorden = %1 / %2; Score = %3%</translation>
    </message>
    <message>
        <source>Practise additions (%1)</source>
        <translation>Optellen oefenen (%1)</translation>
    </message>
    <message>
        <source>Practise subtractions (%1)</source>
        <translation>Aftrekken oefenen (%1)</translation>
    </message>
    <message>
        <source>Practise multiplications (%1)</source>
        <translation>Vermenigvuldigen oefenen (%1)</translation>
    </message>
    <message>
        <source>Practise divisions (%1)</source>
        <translation>Delen oefenen (%1)</translation>
    </message>
    <message>
        <source>Show the score and start afresh (%1)</source>
        <translation>Uitslag tonen en opnieuw beginnen (%1)</translation>
    </message>
    <message>
        <source>End the program (%1)</source>
        <translation>Het programma afsluiten (%1)</translation>
    </message>
    <message>
        <source>Type the result as a+bi or a-bi; Return solves it (%1)</source>
        <translation>Typ de uitkomst als a+bi of a-bi; Enter kijkt hem na (%1)</translation>
    </message>
</context>
</TS>
