<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>TEdit</name>
    <message>
        <source>Text refused: this field holds up to %1 characters (an emoji counts as two); with this text it would hold %2.</source>
        <translation>Tekst geweigerd: dit veld bevat hoogstens %1 tekens (een emoji telt als twee); met deze tekst zouden het er %2 zijn.</translation>
    </message>
</context>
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
