<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Tick or untick an operator.</source>
        <translation>Eine Rechenart an- oder abwählen.</translation>
    </message>
    <message>
        <source>Move between %1 (%2) and %3.</source>
        <extracomment>%1 is the Start button&apos;s caption, %2 the caption it has while a drill runs, %3 Solve&apos;s.</extracomment>
        <translation>Zwischen „%1“ („%2“) und „%3“ wechseln.</translation>
    </message>
    <message>
        <source>Press the button that has the focus.</source>
        <translation>Die Schaltfläche drücken, die den Fokus hat.</translation>
    </message>
    <message>
        <source>In the answer field, press %1.</source>
        <extracomment>%1 is the Solve button&apos;s caption.</extracomment>
        <translation>Im Antwortfeld „%1“ drücken.</translation>
    </message>
    <message>
        <source>Put the cursor in the answer field.</source>
        <translation>Den Cursor ins Antwortfeld setzen.</translation>
    </message>
    <message>
        <source>Press %1.</source>
        <extracomment>%1 is a button&apos;s caption: Eval/Reset, or Quit.</extracomment>
        <translation>„%1“ drücken.</translation>
    </message>
    <message>
        <source>Drills the four operations on complex numbers in one window: tick the operators, press %1, type the result of each exercise as a+bi and press %2. %3 shows the score.</source>
        <extracomment>%1, %2 and %3 are the captions of the buttons Start, Solve and Eval/Reset.</extracomment>
        <translation>Übt die vier Grundrechenarten mit komplexen Zahlen in einem Fenster: Rechenarten ankreuzen, „%1“ drücken, das Ergebnis jeder Aufgabe als a+bi eingeben und „%2“ drücken. „%3“ zeigt die Auswertung.</translation>
    </message>
    <message>
        <source>Usage: velmora [options]</source>
        <extracomment>&quot;velmora&quot; is the command, and stays as it is.</extracomment>
        <translation>Aufruf: velmora [Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Qt options:</source>
        <translation>Qt-Optionen:</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Tasten:</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Seed the exercises with N, from 0 to 4294967295, instead of the time: the same N gives the same exercises on every machine.</source>
        <extracomment>N is the option&apos;s value as the usage writes it: --seed &lt;N&gt;.</extracomment>
        <translation>Die Aufgaben mit N von 0 bis 4294967295 statt mit der Uhrzeit auslosen: dasselbe N ergibt auf jedem Rechner dieselben Aufgaben.</translation>
    </message>
    <message>
        <source>Tick only these operators at start: characters of + - x : such as x:, or English names between commas such as multiplication,division.</source>
        <extracomment>The characters and the names are what the program takes, in every language.</extracomment>
        <translation>Beim Start nur diese Rechenarten ankreuzen: Zeichen aus + - x : wie x: oder englische Namen mit Kommas dazwischen wie multiplication,division.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as given.</extracomment>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <extracomment>%1 is the value as given.</extracomment>
        <translation>--seed erwartet eine ganze Zahl von 0 bis 4294967295, nicht „%1“.</translation>
    </message>
    <message>
        <source>--operators takes + - x : or addition, subtraction, multiplication, division, not &apos;%1&apos;.</source>
        <extracomment>%1 is the part of the value that names no operator.</extracomment>
        <translation>--operators erwartet + - x : oder addition, subtraction, multiplication, division, nicht „%1“.</translation>
    </message>
    <message>
        <source>Open the %1 window: the working behind each verdict.</source>
        <extracomment>%1 is the title of the window that explains each verdict.</extracomment>
        <translation>Das Fenster „%1“ öffnen: der Lösungsweg hinter jeder Bewertung.</translation>
    </message>
</context>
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
        <translation>Rechnen:</translation>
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
    <name>WorkingWindow</name>
    <message>
        <source>Working</source>
        <translation>Lösungsweg</translation>
    </message>
    <message>
        <source>Working of the exercise</source>
        <translation>Lösungsweg der Aufgabe</translation>
    </message>
    <message>
        <source>Re&amp;view of the drill</source>
        <translation>Ü&amp;bersicht der Übung</translation>
    </message>
    <message>
        <source>Review of the drill</source>
        <translation>Übersicht der Übung</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>Als CSV &amp;speichern…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>velmora::ArgandPlane</name>
    <message>
        <source>Complex plane</source>
        <translation>Komplexe Zahlenebene</translation>
    </message>
    <message>
        <source>%1 is %2: real part %3, imaginary part %4.</source>
        <extracomment>A point of the complex plane, such as &quot;result is -1+17i: real part -1, imaginary part 17.&quot;</extracomment>
        <translation>%1 ist %2: Realteil %3, Imaginärteil %4.</translation>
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
        <translation>Richtige Antworten = %1 von %2; Erfolgsquote = %3&#xa0;%</translation>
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
        <translation>Auswertung zeigen und neu beginnen (%1)</translation>
    </message>
    <message>
        <source>End the program (%1)</source>
        <translation>Programm beenden (%1)</translation>
    </message>
    <message>
        <source>Type the result as a+bi or a-bi; Return solves it (%1)</source>
        <translation>Gib das Ergebnis als a+bi oder a-bi ein; die Eingabetaste prüft es (%1)</translation>
    </message>
    <message>
        <source>The verdict; the working behind it opens in a window of its own (%1)</source>
        <translation>Das Urteil; der Lösungsweg dazu öffnet sich in einem eigenen Fenster (%1)</translation>
    </message>
</context>
<context>
    <name>velmora::WorkingWindow</name>
    <message>
        <source>Right.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Falsch.</translation>
    </message>
    <message>
        <source>%1: not a number, read as 0; the correct part is %2. %3</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the correct part, %3 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1: keine Zahl, als 0 gelesen; richtig ist %2. %3</translation>
    </message>
    <message>
        <source>%1: nothing written, read as 0; the correct part is %2. %3</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the correct part, %3 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1: nichts geschrieben, als 0 gelesen; richtig ist %2. %3</translation>
    </message>
    <message>
        <source>%1: read as %2, which has no value to three decimals; the correct part is %3. %4</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the number read, %3 the correct part, %4 &quot;Wrong.&quot;</extracomment>
        <translation>%1: als %2 gelesen, das auf drei Dezimalen keinen Wert hat; richtig ist %3. %4</translation>
    </message>
    <message>
        <source>%1: read as %2, which is %3 to three decimals; the correct part is %4. %5</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the number read, %3 it to three decimals, %4 the correct part to three decimals, %5 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1: als %2 gelesen, auf drei Dezimalen %3; richtig ist %4. %5</translation>
    </message>
    <message>
        <source>Real part</source>
        <translation>Realteil</translation>
    </message>
    <message>
        <source>Imaginary part</source>
        <translation>Imaginärteil</translation>
    </message>
    <message>
        <source>Real parts: %1</source>
        <extracomment>The real parts of both operands added or subtracted, such as &quot;3 + (-2) = 1&quot;.</extracomment>
        <translation>Realteile: %1</translation>
    </message>
    <message>
        <source>Imaginary parts: %1</source>
        <extracomment>The imaginary parts of both operands added or subtracted, such as &quot;-1 + 5 = 4&quot;.</extracomment>
        <translation>Imaginärteile: %1</translation>
    </message>
    <message>
        <source>Since i² = -1: %1</source>
        <extracomment>%1 the product&apos;s terms with i² written as -1, such as &quot;-6 + 5 + 17i&quot;.</extracomment>
        <translation>Da i² = -1: %1</translation>
    </message>
    <message>
        <source>Multiply both by the divisor&apos;s conjugate %1:</source>
        <extracomment>%1 the divisor&apos;s conjugate, such as &quot;(-19-13i)&quot;.</extracomment>
        <translation>Beide mit der Konjugierten des Divisors %1 multiplizieren:</translation>
    </message>
    <message>
        <source>The divisor&apos;s c² + d²: %1</source>
        <extracomment>%1 the divisor&apos;s real part squared plus its imaginary part squared, such as &quot;(-19)² + 13² = 361 + 169 = 530&quot;.</extracomment>
        <translation>c² + d² des Divisors: %1</translation>
    </message>
    <message>
        <source>As exact fractions: %1</source>
        <extracomment>%1 the quotient as exact fractions in lowest terms, such as &quot;(-400-190i) / 530 = -40/53 - (19/53)i&quot;.</extracomment>
        <translation>Als exakte Brüche: %1</translation>
    </message>
    <message>
        <source>To three decimals: %1</source>
        <extracomment>%1 the result rounded to three decimals, as the verdict shows it.</extracomment>
        <translation>Auf drei Dezimalen: %1</translation>
    </message>
    <message>
        <source>Your answer keeps the sign of the subtracted imaginary part: subtract both parts.</source>
        <translation>Deine Antwort behält das Vorzeichen des abgezogenen Imaginärteils: Ziehe beide Teile ab.</translation>
    </message>
    <message>
        <source>Your answer takes i² as +1, but i² = -1.</source>
        <translation>Deine Antwort nimmt i² als +1, aber i² = -1.</translation>
    </message>
    <message>
        <source>Your answer multiplies the parts pairwise, but each part of one factor multiplies both parts of the other.</source>
        <translation>Deine Antwort multipliziert die Teile paarweise, aber jeder Teil des einen Faktors multipliziert beide Teile des anderen.</translation>
    </message>
    <message>
        <source>Your answer is the product with the conjugate, not yet divided by c² + d² = %1.</source>
        <extracomment>%1 the divisor&apos;s c² + d², such as &quot;530&quot;.</extracomment>
        <translation>Deine Antwort ist das Produkt mit der Konjugierten, noch nicht durch c² + d² = %1 geteilt.</translation>
    </message>
    <message>
        <source>Your answer multiplies by the divisor %1 where its conjugate %2 belongs.</source>
        <extracomment>%1 the divisor, such as &quot;(-19+13i)&quot;, %2 its conjugate, such as &quot;(-19-13i)&quot;.</extracomment>
        <translation>Deine Antwort multipliziert mit dem Divisor %1, wo seine Konjugierte %2 hingehört.</translation>
    </message>
    <message>
        <source>Your answer divides the parts pairwise, but a quotient takes the conjugate of the divisor.</source>
        <translation>Deine Antwort teilt die Teile paarweise, aber ein Quotient braucht die Konjugierte des Divisors.</translation>
    </message>
    <message>
        <source>Your answer is the conjugate of the result: its imaginary part has the wrong sign.</source>
        <translation>Deine Antwort ist die Konjugierte des Ergebnisses: Ihr Imaginärteil hat das falsche Vorzeichen.</translation>
    </message>
    <message>
        <source>Your answer has the real and the imaginary part swapped.</source>
        <translation>In deiner Antwort sind Real- und Imaginärteil vertauscht.</translation>
    </message>
    <message>
        <source>Your answer rounds a half in the fourth decimal up, as at school, but halves go to the even digit.</source>
        <translation>Deine Antwort rundet eine Hälfte in der vierten Dezimale auf, wie in der Schule, aber Hälften gehen zur geraden Ziffer.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Your answer, as read</source>
        <translation>Deine Antwort, wie gelesen</translation>
    </message>
    <message>
        <source>Correct result</source>
        <translation>Richtiges Ergebnis</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>still open</source>
        <translation>noch offen</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>übersprungen</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>No exercise yet</source>
        <translation>Noch keine Aufgabe</translation>
    </message>
    <message>
        <source>Press Start in the drill window. The working of each exercise shows here once you have solved it or moved on.</source>
        <translation>Drücke Start im Übungsfenster. Der Lösungsweg jeder Aufgabe erscheint hier, sobald du sie gelöst hast oder weitergegangen bist.</translation>
    </message>
    <message>
        <source>Exercise %1: %2</source>
        <extracomment>%1 the exercise&apos;s number, %2 the exercise, such as &quot;(3-i) x (-2+5i)&quot;.</extracomment>
        <translation>Aufgabe %1: %2</translation>
    </message>
    <message>
        <source>This exercise is still open to be solved. Its result and its steps show here once you have solved it or moved on.</source>
        <translation>Diese Aufgabe ist noch zu lösen. Ihr Ergebnis und ihr Lösungsweg erscheinen hier, sobald du sie gelöst hast oder weitergegangen bist.</translation>
    </message>
    <message>
        <source>Your answer %1 is right.</source>
        <extracomment>%1 the answer as typed.</extracomment>
        <translation>Deine Antwort %1 ist richtig.</translation>
    </message>
    <message>
        <source>Your answer %1 is wrong.</source>
        <translation>Deine Antwort %1 ist falsch.</translation>
    </message>
    <message>
        <source>How it was read:</source>
        <translation>So wurde sie gelesen:</translation>
    </message>
    <message>
        <source>result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>your answer</source>
        <translation>deine Antwort</translation>
    </message>
    <message>
        <source>You moved on without solving it.</source>
        <translation>Du bist weitergegangen, ohne sie zu lösen.</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Schritte:</translation>
    </message>
    <message>
        <source>Save the review</source>
        <translation>Übersicht speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>The review could not be written to %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Die Übersicht konnte nicht nach %1 geschrieben werden: %2.</translation>
    </message>
</context>
</TS>
