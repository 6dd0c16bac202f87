<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CommandLine</name>
    <message>
        <source>Tick or untick an operator.</source>
        <translation>Een bewerking aan- of uitvinken.</translation>
    </message>
    <message>
        <source>Move between %1 (%2) and %3.</source>
        <extracomment>%1 is the Start button&apos;s caption, %2 the caption it has while a drill runs, %3 Solve&apos;s.</extracomment>
        <translation>Wisselen tussen ‘%1’ (‘%2’) en ‘%3’.</translation>
    </message>
    <message>
        <source>Press the button that has the focus.</source>
        <translation>De knop indrukken die de focus heeft.</translation>
    </message>
    <message>
        <source>In the answer field, press %1.</source>
        <extracomment>%1 is the Solve button&apos;s caption.</extracomment>
        <translation>In het antwoordveld op ‘%1’ drukken.</translation>
    </message>
    <message>
        <source>Put the cursor in the answer field.</source>
        <translation>De cursor in het antwoordveld zetten.</translation>
    </message>
    <message>
        <source>Press %1.</source>
        <extracomment>%1 is a button&apos;s caption: Eval/Reset, or Quit.</extracomment>
        <translation>Op ‘%1’ drukken.</translation>
    </message>
    <message>
        <source>Drills the four operations on complex numbers in one window: tick the operators, press %1, type the result of each exercise as a+bi and press %2. %3 shows the score.</source>
        <extracomment>%1, %2 and %3 are the captions of the buttons Start, Solve and Eval/Reset.</extracomment>
        <translation>Oefent de vier hoofdbewerkingen met complexe getallen in één venster: vink de bewerkingen aan, druk op ‘%1’, typ de uitkomst van elke opgave als a+bi en druk op ‘%2’. ‘%3’ laat de score zien.</translation>
    </message>
    <message>
        <source>Usage: velmora [options]</source>
        <extracomment>&quot;velmora&quot; is the command, and stays as it is.</extracomment>
        <translation>Gebruik: velmora [opties]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Qt options:</source>
        <translation>Qt-opties:</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Toetsen:</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Seed the exercises with N, from 0 to 4294967295, instead of the time: the same N gives the same exercises on every machine.</source>
        <extracomment>N is the option&apos;s value as the usage writes it: --seed &lt;N&gt;.</extracomment>
        <translation>De opgaven met N, van 0 tot 4294967295, trekken in plaats van met de tijd: dezelfde N geeft op elke computer dezelfde opgaven.</translation>
    </message>
    <message>
        <source>Tick only these operators at start: characters of + - x : such as x:, or English names between commas such as multiplication,division.</source>
        <extracomment>The characters and the names are what the program takes, in every language.</extracomment>
        <translation>Bij de start alleen deze bewerkingen aanvinken: tekens uit + - x : zoals x:, of Engelse namen met komma’s ertussen zoals multiplication,division.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as given.</extracomment>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <extracomment>%1 is the value as given.</extracomment>
        <translation>--seed verwacht een geheel getal van 0 tot 4294967295, niet ‘%1’.</translation>
    </message>
    <message>
        <source>--operators takes + - x : or addition, subtraction, multiplication, division, not &apos;%1&apos;.</source>
        <extracomment>%1 is the part of the value that names no operator.</extracomment>
        <translation>--operators verwacht + - x : of addition, subtraction, multiplication, division, niet ‘%1’.</translation>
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
        <translation>Oefenen:</translation>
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
        <translation>Afsluiten</translation>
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
        <translation>Beoordeling</translation>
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
        <translation>Typ de uitkomst als a+bi of a-bi; met Enter kijk je hem na (%1)</translation>
    </message>
</context>
</TS>
