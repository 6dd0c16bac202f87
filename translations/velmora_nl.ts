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
    <message>
        <source>Open the %1 window: the working behind each verdict.</source>
        <extracomment>%1 is the title of the window that explains each verdict.</extracomment>
        <translation>Het venster ‘%1’ openen: de uitwerking achter elk oordeel.</translation>
    </message>
</context>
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
    <name>WorkingWindow</name>
    <message>
        <source>Working</source>
        <translation>Uitwerking</translation>
    </message>
    <message>
        <source>Working of the exercise</source>
        <translation>Uitwerking van de opgave</translation>
    </message>
    <message>
        <source>Re&amp;view of the drill</source>
        <translation>O&amp;verzicht van de reeks</translation>
    </message>
    <message>
        <source>Review of the drill</source>
        <translation>Overzicht van de reeks</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>Opslaan als &amp;CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>velmora::ArgandPlane</name>
    <message>
        <source>Complex plane</source>
        <translation>Complex vlak</translation>
    </message>
    <message>
        <source>%1 is %2: real part %3, imaginary part %4.</source>
        <extracomment>A point of the complex plane, such as &quot;result is -1+17i: real part -1, imaginary part 17.&quot;</extracomment>
        <translation>%1 is %2: reëel deel %3, imaginair deel %4.</translation>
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
    <message>
        <source>The verdict; the working behind it opens in a window of its own (%1)</source>
        <translation>Het oordeel; de uitwerking erachter opent in een eigen venster (%1)</translation>
    </message>
</context>
<context>
    <name>velmora::WorkingWindow</name>
    <message>
        <source>Right.</source>
        <translation>Goed.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Fout.</translation>
    </message>
    <message>
        <source>%1: not a number, read as 0; the correct part is %2. %3</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the correct part, %3 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1: geen getal, gelezen als 0; het juiste deel is %2. %3</translation>
    </message>
    <message>
        <source>%1: nothing written, read as 0; the correct part is %2. %3</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the correct part, %3 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1: niets geschreven, gelezen als 0; het juiste deel is %2. %3</translation>
    </message>
    <message>
        <source>%1: read as %2, which has no value to three decimals; the correct part is %3. %4</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the number read, %3 the correct part, %4 &quot;Wrong.&quot;</extracomment>
        <translation>%1: gelezen als %2, dat op drie decimalen geen waarde heeft; het juiste deel is %3. %4</translation>
    </message>
    <message>
        <source>%1: read as %2, which is %3 to three decimals; the correct part is %4. %5</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the number read, %3 it to three decimals, %4 the correct part to three decimals, %5 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1: gelezen als %2, op drie decimalen %3; het juiste deel is %4. %5</translation>
    </message>
    <message>
        <source>Real part</source>
        <translation>Reëel deel</translation>
    </message>
    <message>
        <source>Imaginary part</source>
        <translation>Imaginair deel</translation>
    </message>
    <message>
        <source>Real parts: %1</source>
        <extracomment>The real parts of both operands added or subtracted, such as &quot;3 + (-2) = 1&quot;.</extracomment>
        <translation>Reële delen: %1</translation>
    </message>
    <message>
        <source>Imaginary parts: %1</source>
        <extracomment>The imaginary parts of both operands added or subtracted, such as &quot;-1 + 5 = 4&quot;.</extracomment>
        <translation>Imaginaire delen: %1</translation>
    </message>
    <message>
        <source>Since i² = -1: %1</source>
        <extracomment>%1 the product&apos;s terms with i² written as -1, such as &quot;-6 + 5 + 17i&quot;.</extracomment>
        <translation>Omdat i² = -1: %1</translation>
    </message>
    <message>
        <source>Multiply both by the divisor&apos;s conjugate %1:</source>
        <extracomment>%1 the divisor&apos;s conjugate, such as &quot;(-19-13i)&quot;.</extracomment>
        <translation>Vermenigvuldig beide met de geconjugeerde van de deler %1:</translation>
    </message>
    <message>
        <source>The divisor&apos;s c² + d²: %1</source>
        <extracomment>%1 the divisor&apos;s real part squared plus its imaginary part squared, such as &quot;(-19)² + 13² = 361 + 169 = 530&quot;.</extracomment>
        <translation>c² + d² van de deler: %1</translation>
    </message>
    <message>
        <source>As exact fractions: %1</source>
        <extracomment>%1 the quotient as exact fractions in lowest terms, such as &quot;(-400-190i) / 530 = -40/53 - (19/53)i&quot;.</extracomment>
        <translation>Als exacte breuken: %1</translation>
    </message>
    <message>
        <source>To three decimals: %1</source>
        <extracomment>%1 the result rounded to three decimals, as the verdict shows it.</extracomment>
        <translation>Op drie decimalen: %1</translation>
    </message>
    <message>
        <source>Your answer keeps the sign of the subtracted imaginary part: subtract both parts.</source>
        <translation>Je antwoord houdt het teken van het afgetrokken imaginaire deel: trek beide delen af.</translation>
    </message>
    <message>
        <source>Your answer takes i² as +1, but i² = -1.</source>
        <translation>Je antwoord neemt i² als +1, maar i² = -1.</translation>
    </message>
    <message>
        <source>Your answer multiplies the parts pairwise, but each part of one factor multiplies both parts of the other.</source>
        <translation>Je antwoord vermenigvuldigt de delen paarsgewijs, maar elk deel van de ene factor vermenigvuldigt beide delen van de andere.</translation>
    </message>
    <message>
        <source>Your answer is the product with the conjugate, not yet divided by c² + d² = %1.</source>
        <extracomment>%1 the divisor&apos;s c² + d², such as &quot;530&quot;.</extracomment>
        <translation>Je antwoord is het product met de geconjugeerde, nog niet gedeeld door c² + d² = %1.</translation>
    </message>
    <message>
        <source>Your answer multiplies by the divisor %1 where its conjugate %2 belongs.</source>
        <extracomment>%1 the divisor, such as &quot;(-19+13i)&quot;, %2 its conjugate, such as &quot;(-19-13i)&quot;.</extracomment>
        <translation>Je antwoord vermenigvuldigt met de deler %1 waar zijn geconjugeerde %2 hoort.</translation>
    </message>
    <message>
        <source>Your answer divides the parts pairwise, but a quotient takes the conjugate of the divisor.</source>
        <translation>Je antwoord deelt de delen paarsgewijs, maar een quotiënt vraagt de geconjugeerde van de deler.</translation>
    </message>
    <message>
        <source>Your answer is the conjugate of the result: its imaginary part has the wrong sign.</source>
        <translation>Je antwoord is de geconjugeerde van de uitkomst: het imaginaire deel heeft het verkeerde teken.</translation>
    </message>
    <message>
        <source>Your answer has the real and the imaginary part swapped.</source>
        <translation>In je antwoord zijn het reële en het imaginaire deel verwisseld.</translation>
    </message>
    <message>
        <source>Your answer rounds a half in the fourth decimal up, as at school, but halves go to the even digit.</source>
        <translation>Je antwoord rondt een helft in de vierde decimaal naar boven af, zoals op school, maar helften gaan naar het even cijfer.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Opgave</translation>
    </message>
    <message>
        <source>Your answer, as read</source>
        <translation>Je antwoord, zoals gelezen</translation>
    </message>
    <message>
        <source>Correct result</source>
        <translation>Juiste uitkomst</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Oordeel</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Vergissing</translation>
    </message>
    <message>
        <source>still open</source>
        <translation>nog open</translation>
    </message>
    <message>
        <source>open</source>
        <translation>open</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>overgeslagen</translation>
    </message>
    <message>
        <source>right</source>
        <translation>goed</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>fout</translation>
    </message>
    <message>
        <source>No exercise yet</source>
        <translation>Nog geen opgave</translation>
    </message>
    <message>
        <source>Press Start in the drill window. The working of each exercise shows here once you have solved it or moved on.</source>
        <translation>Druk op Start in het oefenvenster. De uitwerking van elke opgave verschijnt hier zodra je die hebt opgelost of verder bent gegaan.</translation>
    </message>
    <message>
        <source>Exercise %1: %2</source>
        <extracomment>%1 the exercise&apos;s number, %2 the exercise, such as &quot;(3-i) x (-2+5i)&quot;.</extracomment>
        <translation>Opgave %1: %2</translation>
    </message>
    <message>
        <source>This exercise is still open to be solved. Its result and its steps show here once you have solved it or moved on.</source>
        <translation>Deze opgave moet nog worden opgelost. De uitkomst en de stappen verschijnen hier zodra je die hebt opgelost of verder bent gegaan.</translation>
    </message>
    <message>
        <source>Your answer %1 is right.</source>
        <extracomment>%1 the answer as typed.</extracomment>
        <translation>Je antwoord %1 is goed.</translation>
    </message>
    <message>
        <source>Your answer %1 is wrong.</source>
        <translation>Je antwoord %1 is fout.</translation>
    </message>
    <message>
        <source>How it was read:</source>
        <translation>Zo is het gelezen:</translation>
    </message>
    <message>
        <source>result</source>
        <translation>uitkomst</translation>
    </message>
    <message>
        <source>your answer</source>
        <translation>je antwoord</translation>
    </message>
    <message>
        <source>You moved on without solving it.</source>
        <translation>Je bent verder gegaan zonder haar op te lossen.</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Stappen:</translation>
    </message>
    <message>
        <source>Save the review</source>
        <translation>Overzicht opslaan</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Niet opgeslagen</translation>
    </message>
    <message>
        <source>The review could not be written to %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Het overzicht kon niet naar %1 worden geschreven: %2.</translation>
    </message>
</context>
</TS>
