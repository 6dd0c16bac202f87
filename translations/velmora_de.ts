<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AssignmentText</name>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>die Zeile ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not of the form field = value</source>
        <extracomment>%1 is the line as written. &quot;field = value&quot; shows the form, and stays as it is.</extracomment>
        <translation>„%1“ hat nicht die Form field = value</translation>
    </message>
    <message>
        <source>no such field; the fields are format, title, seed, skills, exercises, time-limit, feedback and results</source>
        <extracomment>The field names stay in English: they are what the file holds.</extracomment>
        <translation>dieses Feld gibt es nicht; die Felder sind format, title, seed, skills, exercises, time-limit, feedback und results</translation>
    </message>
    <message>
        <source>the field is given twice</source>
        <translation>das Feld steht zweimal da</translation>
    </message>
    <message>
        <source>the field is missing</source>
        <translation>das Feld fehlt</translation>
    </message>
    <message>
        <source>format %1 is not known; this version of Velmora reads format %2</source>
        <extracomment>%1 is the format as written, %2 the one this version reads.</extracomment>
        <translation>das Format %1 ist unbekannt; diese Version von Velmora liest Format %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number from %2 to %3</source>
        <extracomment>%1 is the value as written, %2 and %3 the least and the greatest allowed.</extracomment>
        <translation>„%1“ ist keine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>der Titel ist leer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a skill and its level, such as cartesian.modulus:2</source>
        <extracomment>%1 is the item as written; &quot;cartesian.modulus:2&quot; is an example and stays as it is.</extracomment>
        <translation>„%1“ ist keine Fertigkeit mit Stufe wie cartesian.modulus:2</translation>
    </message>
    <message>
        <source>no skill is called &apos;%1&apos;</source>
        <extracomment>%1 is the skill&apos;s id as written.</extracomment>
        <translation>keine Fertigkeit heißt „%1“</translation>
    </message>
    <message>
        <source>level %1 does not exist for skill %2, which has levels %3 to %4</source>
        <extracomment>%1 is the level as written, %2 the skill&apos;s id, %3 and %4 its least and greatest level.</extracomment>
        <translation>Stufe %1 gibt es für die Fertigkeit %2 nicht, sie hat die Stufen %3 bis %4</translation>
    </message>
    <message>
        <source>skill %1 is named twice</source>
        <extracomment>%1 is the skill&apos;s id.</extracomment>
        <translation>die Fertigkeit %1 steht zweimal da</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither each nor end</source>
        <extracomment>%1 is the value as written; &quot;each&quot; and &quot;end&quot; are what the file holds, and stay as they are.</extracomment>
        <translation>„%1“ ist weder each noch end</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the file holds more than 1 MiB, far more than an assignment</source>
        <translation>die Datei enthält mehr als 1 MiB, weit mehr als eine Aufgabe</translation>
    </message>
    <message>
        <source>the results folder is empty</source>
        <translation>der Ergebnisordner ist leer angegeben</translation>
    </message>
</context>
<context>
    <name>ClassReviewWindow</name>
    <message>
        <source>Class review</source>
        <translation>Klassenübersicht</translation>
    </message>
    <message>
        <source>Tables of the review</source>
        <translation>Tabellen der Übersicht</translation>
    </message>
    <message>
        <source>&amp;Pupils</source>
        <translation>&amp;Lernende</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Lernende</translation>
    </message>
    <message>
        <source>&amp;Exercises</source>
        <translation>Ü&amp;bungen</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>S&amp;lips</source>
        <translation>&amp;Fehler</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>&amp;Answers</source>
        <translation>&amp;Antworten</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Right answers per e&amp;xercise</source>
        <translation>Richtige Antworten je Auf&amp;gabe</translation>
    </message>
    <message>
        <source>Right answers per exercise</source>
        <translation>Richtige Antworten je Aufgabe</translation>
    </message>
    <message>
        <source>&amp;Files left out</source>
        <translation>Nicht ge&amp;zählte Dateien</translation>
    </message>
    <message>
        <source>Files left out</source>
        <translation>Nicht gezählte Dateien</translation>
    </message>
    <message>
        <source>Export to &amp;CSV…</source>
        <translation>Als &amp;CSV exportieren…</translation>
    </message>
    <message>
        <source>Export to &amp;spreadsheet…</source>
        <translation>Als &amp;Tabellendokument exportieren…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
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
    <message>
        <source>Open the %1 window instead of the drill, with one exercise of each skill of the unit; with --seed, the same exercises on every machine.</source>
        <extracomment>%1 is the title of the Practice window.</extracomment>
        <translation>Öffnet das Fenster %1 statt der Übung, mit einer Aufgabe zu jeder Fertigkeit der Einheit; mit --seed auf jedem Rechner dieselben Aufgaben.</translation>
    </message>
    <message>
        <source>Let %1 save nothing, for a shared login where nothing may be written; the drill never saves.</source>
        <extracomment>%1 is the title of the Practice window.</extracomment>
        <translation>Lässt %1 nichts speichern, für eine gemeinsame Anmeldung, auf der nichts geschrieben werden darf; die Übung speichert nie.</translation>
    </message>
    <message>
        <source>Keep %1&apos;s progress under NAME, so that several pupils can share one login; without it, the login&apos;s own.</source>
        <extracomment>NAME is the option&apos;s value as the usage writes it: --profile &lt;NAME&gt;. %1 is the title of the Practice window.</extracomment>
        <translation>Führt den Fortschritt in %1 unter NAME, damit mehrere Lernende eine Anmeldung teilen können; ohne die Option den der Anmeldung selbst.</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Write the assignment&apos;s exercises as a PDF worksheet to FILE, with the answer key and the working on the pages after them, and exit.</source>
        <translation>Die Übungen der Aufgabe als PDF-Arbeitsblatt nach FILE schreiben, mit den Lösungen und dem Rechenweg auf den folgenden Seiten, und beenden.</translation>
    </message>
    <message>
        <source>Write the assignment&apos;s exercises as Moodle XML questions to FILE, and exit.</source>
        <translation>Die Übungen der Aufgabe als Moodle-XML-Fragen nach FILE schreiben und beenden.</translation>
    </message>
    <message>
        <source>Write the assignment&apos;s exercises as GIFT questions to FILE, and exit.</source>
        <translation>Die Übungen der Aufgabe als GIFT-Fragen nach FILE schreiben und beenden.</translation>
    </message>
    <message>
        <source>Lay the worksheet out on a4 or letter paper; without it, the paper of the desktop&apos;s country.</source>
        <extracomment>&quot;a4&quot; and &quot;letter&quot; are what the program takes, in every language.</extracomment>
        <translation>Das Arbeitsblatt auf Papier a4 oder letter setzen; ohne die Option das Papier des Landes der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not &apos;%1&apos;.</source>
        <extracomment>%1 is the value as given; &quot;a4&quot; and &quot;letter&quot; stay as they are.</extracomment>
        <translation>--paper nimmt a4 oder letter, nicht „%1“.</translation>
    </message>
    <message>
        <source>%1 asks for angles or polar forms, which --moodle-xml and --gift cannot ask for</source>
        <extracomment>%1 is the skill&apos;s id, such as polar.argument; the option names stay as they are.</extracomment>
        <translation>%1 fragt nach Winkeln oder Polarformen, nach denen --moodle-xml und --gift nicht fragen können</translation>
    </message>
    <message>
        <source>Open the assignment in FILE in the %1 window, its time limit counting down; or write it with --worksheet, --moodle-xml and --gift.</source>
        <extracomment>FILE is the option&apos;s value as the usage writes it; %1 is the title of the Practice window.</extracomment>
        <translation>Die Aufgabe in FILE im Fenster %1 öffnen, mit ablaufendem Zeitlimit; oder sie mit --worksheet, --moodle-xml und --gift schreiben.</translation>
    </message>
    <message>
        <source>--worksheet, --moodle-xml, --gift and --paper need --assignment.</source>
        <translation>--worksheet, --moodle-xml, --gift und --paper brauchen --assignment.</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <extracomment>%1 is the folder as given.</extracomment>
        <translation>%1: diesen Ordner gibt es nicht</translation>
    </message>
    <message>
        <source>Open the %1 window on the pupils&apos; results files in FOLDER: those of the assignment most of them are of, or with --assignment, of that one.</source>
        <extracomment>FOLDER is the option&apos;s value as the usage writes it; %1 is the title of the Class review window.</extracomment>
        <translation>Öffnet das Fenster %1 mit den Ergebnisdateien der Lernenden in FOLDER: denen der Aufgabe, zu der die meisten gehören, oder mit --assignment denen dieser Aufgabe.</translation>
    </message>
    <message>
        <source>--class-review takes no --worksheet, --moodle-xml, --gift or --paper.</source>
        <translation>--class-review nimmt kein --worksheet, --moodle-xml, --gift oder --paper.</translation>
    </message>
</context>
<context>
    <name>PlatformExport</name>
    <message>
        <source>Give each number to three decimals.</source>
        <translation>Jede Zahl auf drei Nachkommastellen angeben.</translation>
    </message>
    <message>
        <source>Give the answers in order: the least real part first; for equal real parts, the least imaginary part first.</source>
        <translation>Die Lösungen der Reihe nach angeben: den kleinsten Realteil zuerst; bei gleichen Realteilen den kleinsten Imaginärteil zuerst.</translation>
    </message>
    <message>
        <source>Real part %1, imaginary part %2</source>
        <extracomment>%1 and %2 are the blanks where the parts are typed.</extracomment>
        <translation>Realteil %1, Imaginärteil %2</translation>
    </message>
    <message>
        <source>Answer %1: real part %2, imaginary part %3</source>
        <extracomment>%1 numbers the answer; %2 and %3 are the blanks where its parts are typed.</extracomment>
        <translation>Lösung %1: Realteil %2, Imaginärteil %3</translation>
    </message>
    <message>
        <source>imaginary part</source>
        <translation>Imaginärteil</translation>
    </message>
    <message>
        <source>real part</source>
        <translation>Realteil</translation>
    </message>
    <message>
        <source>answer %1, imaginary part</source>
        <extracomment>%1 numbers the answer of an exercise that has two.</extracomment>
        <translation>Lösung %1, Imaginärteil</translation>
    </message>
    <message>
        <source>answer %1, real part</source>
        <translation>Lösung %1, Realteil</translation>
    </message>
</context>
<context>
    <name>PracticeText</name>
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
        <source>Conjugate</source>
        <translation>Konjugierte</translation>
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
        <source>A number times its conjugate</source>
        <translation>Eine Zahl mal ihre Konjugierte</translation>
    </message>
    <message>
        <source>Powers of i</source>
        <translation>Potenzen von i</translation>
    </message>
    <message>
        <source>Modulus</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Square roots</source>
        <translation>Quadratwurzeln</translation>
    </message>
    <message>
        <source>Quadratic equations</source>
        <translation>Quadratische Gleichungen</translation>
    </message>
    <message>
        <source>Cartesian form a+bi</source>
        <translation>Kartesische Form a+bi</translation>
    </message>
    <message>
        <source>Type an answer first, such as 3-4i.</source>
        <translation>Gib zuerst eine Antwort ein, etwa 3-4i.</translation>
    </message>
    <message>
        <source>write a number before and after each semicolon</source>
        <translation>schreib vor und nach jedem Semikolon eine Zahl</translation>
    </message>
    <message>
        <source>write numbers with digits, a sign, i, /, √ and brackets</source>
        <translation>schreib Zahlen mit Ziffern, Vorzeichen, i, /, √ und Klammern</translation>
    </message>
    <message>
        <source>write the imaginary unit as i</source>
        <translation>schreib die imaginäre Einheit als i</translation>
    </message>
    <message>
        <source>a number is missing</source>
        <translation>hier fehlt eine Zahl</translation>
    </message>
    <message>
        <source>no bracket was opened before it</source>
        <translation>davor wurde keine Klammer geöffnet</translation>
    </message>
    <message>
        <source>a bracket is never closed</source>
        <translation>eine Klammer wird nie geschlossen</translation>
    </message>
    <message>
        <source>a fraction cannot have 0 below its bar</source>
        <translation>unter dem Bruchstrich darf keine 0 stehen</translation>
    </message>
    <message>
        <source>this number is too large</source>
        <translation>diese Zahl ist zu groß</translation>
    </message>
    <message>
        <source>a number has one real and one imaginary part; separate answers with a semicolon</source>
        <translation>eine Zahl hat einen Real- und einen Imaginärteil; trenne Antworten durch ein Semikolon</translation>
    </message>
    <message>
        <source>write a fraction with whole numbers above and below its bar</source>
        <translation>schreib einen Bruch mit ganzen Zahlen über und unter dem Bruchstrich</translation>
    </message>
    <message>
        <source>At the end, position %1: %2.</source>
        <extracomment>The answer ended early: %1 the position after its last character, %2 what was expected.</extracomment>
        <translation>Am Ende, Stelle %1: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at position %2: %3.</source>
        <extracomment>%1 the character as typed, %2 its position counted from 1, %3 what was expected there.</extracomment>
        <translation>„%1“ an Stelle %2: %3.</translation>
    </message>
    <message>
        <source>Combine the real parts and the imaginary parts separately.</source>
        <translation>Verrechne die Realteile und die Imaginärteile getrennt.</translation>
    </message>
    <message>
        <source>Multiply every term by every term, then replace i² by −1.</source>
        <translation>Multipliziere jeden Term mit jedem Term und ersetze dann i² durch −1.</translation>
    </message>
    <message>
        <source>Multiply above and below the bar by the conjugate of the divisor.</source>
        <translation>Erweitere über und unter dem Bruchstrich mit der Konjugierten des Divisors.</translation>
    </message>
    <message>
        <source>The conjugate keeps the real part and changes the sign of the imaginary part.</source>
        <translation>Die Konjugierte behält den Realteil und ändert das Vorzeichen des Imaginärteils.</translation>
    </message>
    <message>
        <source>The real part is the term without i.</source>
        <translation>Der Realteil ist der Term ohne i.</translation>
    </message>
    <message>
        <source>The imaginary part is the number in front of i, without the i.</source>
        <translation>Der Imaginärteil ist die Zahl vor dem i, ohne das i.</translation>
    </message>
    <message>
        <source>A number times its conjugate is the sum of the squares of its parts.</source>
        <translation>Eine Zahl mal ihre Konjugierte ist die Summe der Quadrate ihrer Teile.</translation>
    </message>
    <message>
        <source>The powers of i repeat every four: only the remainder of the exponent divided by 4 counts.</source>
        <translation>Die Potenzen von i wiederholen sich alle vier: Es zählt nur der Rest des Exponenten geteilt durch 4.</translation>
    </message>
    <message>
        <source>The modulus is the square root of the sum of the squares of the parts.</source>
        <translation>Der Betrag ist die Wurzel aus der Summe der Quadrate der Teile.</translation>
    </message>
    <message>
        <source>Write the root as x + yi, square it and compare its parts with the number&apos;s.</source>
        <translation>Schreib die Wurzel als x + yi, quadriere sie und vergleiche ihre Teile mit denen der Zahl.</translation>
    </message>
    <message>
        <source>Use the formula z = (−b ± √(b² − 4ac)) / 2a.</source>
        <translation>Nimm die Formel z = (−b ± √(b² − 4ac)) / 2a.</translation>
    </message>
    <message>
        <source>The exercise</source>
        <translation>Die Aufgabe</translation>
    </message>
    <message>
        <source>Part by part</source>
        <translation>Teil für Teil</translation>
    </message>
    <message>
        <source>Every term times every term</source>
        <translation>Jeder Term mal jeder Term</translation>
    </message>
    <message>
        <source>With i squared equal to minus one</source>
        <translation>Mit i zum Quadrat gleich minus eins</translation>
    </message>
    <message>
        <source>The parts collected</source>
        <translation>Die Teile zusammengefasst</translation>
    </message>
    <message>
        <source>Above and below times the divisor&apos;s conjugate</source>
        <translation>Oben und unten mal die Konjugierte des Divisors</translation>
    </message>
    <message>
        <source>The divisor times its conjugate</source>
        <translation>Der Divisor mal seine Konjugierte</translation>
    </message>
    <message>
        <source>Each part divided</source>
        <translation>Jeder Teil geteilt</translation>
    </message>
    <message>
        <source>In lowest terms</source>
        <translation>Vollständig gekürzt</translation>
    </message>
    <message>
        <source>The imaginary part&apos;s sign changed</source>
        <translation>Das Vorzeichen des Imaginärteils geändert</translation>
    </message>
    <message>
        <source>The part read off</source>
        <translation>Der Teil abgelesen</translation>
    </message>
    <message>
        <source>The sum of the squares</source>
        <translation>Die Summe der Quadrate</translation>
    </message>
    <message>
        <source>The exponent divided by 4</source>
        <translation>Der Exponent geteilt durch 4</translation>
    </message>
    <message>
        <source>From the cycle of the powers of i</source>
        <translation>Aus dem Zyklus der Potenzen von i</translation>
    </message>
    <message>
        <source>The square root</source>
        <translation>Die Quadratwurzel</translation>
    </message>
    <message>
        <source>The root simplified</source>
        <translation>Die Wurzel vereinfacht</translation>
    </message>
    <message>
        <source>The parts compared</source>
        <translation>Die Teile verglichen</translation>
    </message>
    <message>
        <source>The parts solved for</source>
        <translation>Nach den Teilen aufgelöst</translation>
    </message>
    <message>
        <source>The discriminant</source>
        <translation>Die Diskriminante</translation>
    </message>
    <message>
        <source>The square root of the discriminant</source>
        <translation>Die Wurzel der Diskriminante</translation>
    </message>
    <message>
        <source>Into the formula</source>
        <translation>In die Formel eingesetzt</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Your answer is the product with the conjugate, not yet divided by the divisor times its conjugate.</source>
        <translation>Deine Antwort ist das Produkt mit der Konjugierten, noch nicht geteilt durch den Divisor mal seine Konjugierte.</translation>
    </message>
    <message>
        <source>Your answer multiplies by the divisor where its conjugate belongs.</source>
        <translation>Deine Antwort multipliziert mit dem Divisor, wo seine Konjugierte hingehört.</translation>
    </message>
    <message>
        <source>Your answer is the negative of the number: the conjugate changes the sign of the imaginary part only.</source>
        <translation>Deine Antwort ist die Gegenzahl: Die Konjugierte ändert nur das Vorzeichen des Imaginärteils.</translation>
    </message>
    <message>
        <source>Your answer gives the other part: the real part is the term without i.</source>
        <translation>Deine Antwort gibt den anderen Teil an: Der Realteil ist der Term ohne i.</translation>
    </message>
    <message>
        <source>Your answer keeps the i: the imaginary part is a real number, the coefficient of i.</source>
        <translation>Deine Antwort behält das i: Der Imaginärteil ist eine reelle Zahl, der Faktor vor i.</translation>
    </message>
    <message>
        <source>Your answer is the square of the number, not the number times its conjugate.</source>
        <translation>Deine Antwort ist das Quadrat der Zahl, nicht die Zahl mal ihre Konjugierte.</translation>
    </message>
    <message>
        <source>Your answer is another power of i: take the remainder of the exponent divided by 4 again.</source>
        <translation>Deine Antwort ist eine andere Potenz von i: Bestimme den Rest des Exponenten geteilt durch 4 noch einmal.</translation>
    </message>
    <message>
        <source>Your answer takes the inverse of i as i, but 1/i = −i.</source>
        <translation>Deine Antwort nimmt den Kehrwert von i als i, aber 1/i = −i.</translation>
    </message>
    <message>
        <source>Your answer is the sum of the squares: the square root is not taken yet.</source>
        <translation>Deine Antwort ist die Summe der Quadrate: Die Wurzel fehlt noch.</translation>
    </message>
    <message>
        <source>Your answer adds the sizes of the parts, but the modulus is the square root of the sum of their squares.</source>
        <translation>Deine Antwort addiert die Beträge der Teile, aber der Betrag ist die Wurzel aus der Summe ihrer Quadrate.</translation>
    </message>
    <message>
        <source>Your answer subtracts the square of the imaginary part: in the modulus both squares are added.</source>
        <translation>Deine Antwort zieht das Quadrat des Imaginärteils ab: Im Betrag werden beide Quadrate addiert.</translation>
    </message>
    <message>
        <source>Your answer gives one root only: there are two, separate them with a semicolon.</source>
        <translation>Deine Antwort nennt nur eine Lösung: Es gibt zwei, trenne sie durch ein Semikolon.</translation>
    </message>
    <message>
        <source>Your answer adds 4ac in the discriminant, where it is b² − 4ac.</source>
        <translation>Deine Antwort addiert 4ac in der Diskriminante, die b² − 4ac ist.</translation>
    </message>
    <message>
        <source>Your answer takes the root of a negative number as negative, but √(−n) = i√n.</source>
        <translation>Deine Antwort nimmt die Wurzel einer negativen Zahl als negativ, aber √(−n) = i√n.</translation>
    </message>
    <message>
        <source>Your answer has the roots&apos; signs reversed: the formula starts with −b.</source>
        <translation>Deine Antwort hat die Vorzeichen der Lösungen vertauscht: Die Formel beginnt mit −b.</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <extracomment>The sign &quot;±&quot; said aloud.</extracomment>
        <translation>plus minus</translation>
    </message>
    <message>
        <source>over</source>
        <extracomment>A fraction&apos;s bar said aloud, as in &quot;3 over 4&quot;.</extracomment>
        <translation>durch</translation>
    </message>
    <message>
        <source>the square root of</source>
        <translation>die Wurzel aus</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>zum Quadrat</translation>
    </message>
    <message>
        <source>to the power</source>
        <extracomment>Followed by the exponent, as in &quot;i to the power 7&quot;.</extracomment>
        <translation>hoch</translation>
    </message>
    <message>
        <source>the modulus of</source>
        <translation>der Betrag von</translation>
    </message>
    <message>
        <source>the conjugate of</source>
        <translation>die Konjugierte von</translation>
    </message>
    <message>
        <source>the real part of</source>
        <translation>der Realteil von</translation>
    </message>
    <message>
        <source>the imaginary part of</source>
        <translation>der Imaginärteil von</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>and</source>
        <extracomment>Between two answers or two statements said aloud, as in &quot;2 plus i, and 2 minus i&quot;.</extracomment>
        <translation>und</translation>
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
        <translation>der Kosinus von</translation>
    </message>
    <message>
        <source>the sine of</source>
        <translation>der Sinus von</translation>
    </message>
    <message>
        <source>the argument of</source>
        <translation>das Argument von</translation>
    </message>
    <message>
        <source>Multiply every term by every term, then replace i squared by minus one.</source>
        <translation>Multipliziere jeden Term mit jedem Term und ersetze dann i zum Quadrat durch minus eins.</translation>
    </message>
    <message>
        <source>Write the root as x plus y i, square it and compare its parts with the number&apos;s.</source>
        <translation>Schreib die Wurzel als x plus y i, quadriere sie und vergleiche ihre Teile mit denen der Zahl.</translation>
    </message>
    <message>
        <source>Use the formula: z equals minus b plus or minus the square root of b squared minus 4 a c, all over 2 a.</source>
        <translation>Nimm die Formel: z gleich minus b plus minus die Wurzel aus b zum Quadrat minus 4 a c, alles geteilt durch 2 a.</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argument</translation>
    </message>
    <message>
        <source>To polar form</source>
        <translation>In Polarform</translation>
    </message>
    <message>
        <source>To the form a+bi</source>
        <translation>In die Form a+bi</translation>
    </message>
    <message>
        <source>Products in polar form</source>
        <translation>Produkte in Polarform</translation>
    </message>
    <message>
        <source>Quotients in polar form</source>
        <translation>Quotienten in Polarform</translation>
    </message>
    <message>
        <source>Powers by De Moivre</source>
        <translation>Potenzen nach de Moivre</translation>
    </message>
    <message>
        <source>Roots and roots of unity</source>
        <translation>Wurzeln und Einheitswurzeln</translation>
    </message>
    <message>
        <source>Polar and exponential forms</source>
        <translation>Polar- und Exponentialform</translation>
    </message>
    <message>
        <source>the cosine and the sine take the same angle</source>
        <translation>Kosinus und Sinus nehmen denselben Winkel</translation>
    </message>
    <message>
        <source>write an angle with π or in degrees, not both</source>
        <translation>schreib einen Winkel mit π oder in Grad, nicht beides</translation>
    </message>
    <message>
        <source>Find the angle whose tangent is the imaginary part over the real part, then place it in the number&apos;s quadrant.</source>
        <translation>Bestimme den Winkel, dessen Tangens Imaginärteil durch Realteil ist, und lege ihn in den Quadranten der Zahl.</translation>
    </message>
    <message>
        <source>Find the modulus and the argument, and write the number with them.</source>
        <translation>Bestimme Betrag und Argument und schreib die Zahl damit.</translation>
    </message>
    <message>
        <source>The real part is the modulus times the cosine of the angle, the imaginary part the modulus times its sine.</source>
        <translation>Der Realteil ist der Betrag mal der Kosinus des Winkels, der Imaginärteil der Betrag mal sein Sinus.</translation>
    </message>
    <message>
        <source>Multiply the moduli and add the arguments.</source>
        <translation>Multipliziere die Beträge und addiere die Argumente.</translation>
    </message>
    <message>
        <source>Divide the moduli and subtract the arguments.</source>
        <translation>Dividiere die Beträge und subtrahiere die Argumente.</translation>
    </message>
    <message>
        <source>Raise the modulus to the power and multiply the argument by it.</source>
        <translation>Potenziere den Betrag und multipliziere das Argument mit dem Exponenten.</translation>
    </message>
    <message>
        <source>Take the root of the modulus; the roots&apos; angles are the argument plus whole turns, divided by the root&apos;s degree.</source>
        <translation>Zieh die Wurzel aus dem Betrag; die Winkel der Wurzeln sind das Argument plus ganze Umdrehungen, geteilt durch den Wurzelexponenten.</translation>
    </message>
    <message>
        <source>The reference angle</source>
        <translation>Der Bezugswinkel</translation>
    </message>
    <message>
        <source>Placed in its quadrant</source>
        <translation>In seinen Quadranten gelegt</translation>
    </message>
    <message>
        <source>The modulus</source>
        <translation>Der Betrag</translation>
    </message>
    <message>
        <source>In the form asked</source>
        <translation>In der verlangten Form</translation>
    </message>
    <message>
        <source>The cosine and the sine of the angle</source>
        <translation>Kosinus und Sinus des Winkels</translation>
    </message>
    <message>
        <source>The moduli combined</source>
        <translation>Die Beträge verrechnet</translation>
    </message>
    <message>
        <source>The arguments combined</source>
        <translation>Die Argumente verrechnet</translation>
    </message>
    <message>
        <source>Brought into the principal range</source>
        <translation>In den Hauptbereich gebracht</translation>
    </message>
    <message>
        <source>Each root</source>
        <translation>Jede Wurzel</translation>
    </message>
    <message>
        <source>In degrees</source>
        <translation>In Grad</translation>
    </message>
    <message>
        <source>Your answer takes the arctangent as it is, but the number lies in another quadrant.</source>
        <translation>Deine Antwort nimmt den Arkustangens, wie er ist, aber die Zahl liegt in einem anderen Quadranten.</translation>
    </message>
    <message>
        <source>Your answer gives degrees where radians were asked.</source>
        <translation>Deine Antwort gibt Grad an, wo Bogenmaß verlangt war.</translation>
    </message>
    <message>
        <source>Your answer gives radians where degrees were asked.</source>
        <translation>Deine Antwort gibt Bogenmaß an, wo Grad verlangt waren.</translation>
    </message>
    <message>
        <source>Your answer lies outside the principal range: bring it there by whole turns.</source>
        <translation>Deine Antwort liegt außerhalb des Hauptbereichs: Bring sie mit ganzen Umdrehungen hinein.</translation>
    </message>
    <message>
        <source>Your answer takes the sum of the squares as the modulus, without its square root.</source>
        <translation>Deine Antwort nimmt die Summe der Quadrate als Betrag, ohne die Wurzel daraus.</translation>
    </message>
    <message>
        <source>Your answer swaps the cosine and the sine.</source>
        <translation>Deine Antwort vertauscht Kosinus und Sinus.</translation>
    </message>
    <message>
        <source>Your answer is the right number, but not in the form asked.</source>
        <translation>Deine Antwort ist die richtige Zahl, aber nicht in der verlangten Form.</translation>
    </message>
    <message>
        <source>Your answer multiplies the arguments, but a product adds them.</source>
        <translation>Deine Antwort multipliziert die Argumente, aber ein Produkt addiert sie.</translation>
    </message>
    <message>
        <source>Your answer divides the arguments, but a quotient subtracts them.</source>
        <translation>Deine Antwort dividiert die Argumente, aber ein Quotient subtrahiert sie.</translation>
    </message>
    <message>
        <source>Your answer adds the moduli, but a product multiplies them.</source>
        <translation>Deine Antwort addiert die Beträge, aber ein Produkt multipliziert sie.</translation>
    </message>
    <message>
        <source>Your answer subtracts the arguments the wrong way round.</source>
        <translation>Deine Antwort subtrahiert die Argumente in der falschen Reihenfolge.</translation>
    </message>
    <message>
        <source>Your answer leaves the modulus as it was: raise it to the power too.</source>
        <translation>Deine Antwort lässt den Betrag, wie er war: Potenziere ihn auch.</translation>
    </message>
    <message>
        <source>Your answer leaves the argument as it was: multiply it by the power too.</source>
        <translation>Deine Antwort lässt das Argument, wie es war: Multipliziere es auch mit dem Exponenten.</translation>
    </message>
    <message>
        <source>Your answer gives one root several times: the roots lie a whole turn apart, divided by their number.</source>
        <translation>Deine Antwort gibt eine Wurzel mehrmals an: Die Wurzeln liegen eine ganze Umdrehung geteilt durch ihre Anzahl auseinander.</translation>
    </message>
    <message>
        <source>Your answer does not divide the argument by the root&apos;s degree.</source>
        <translation>Deine Antwort teilt das Argument nicht durch den Wurzelexponenten.</translation>
    </message>
    <message>
        <source>Your answer gives a root and its negative, but the roots are spread evenly around the circle.</source>
        <translation>Deine Antwort gibt eine Wurzel und ihr Negatives an, aber die Wurzeln verteilen sich gleichmäßig auf dem Kreis.</translation>
    </message>
    <message>
        <source>in radians</source>
        <translation>im Bogenmaß</translation>
    </message>
    <message>
        <source>in degrees</source>
        <translation>in Grad</translation>
    </message>
    <message>
        <source>the principal value, above minus pi and up to pi</source>
        <translation>der Hauptwert, über minus pi und bis pi</translation>
    </message>
    <message>
        <source>any argument</source>
        <translation>ein beliebiges Argument</translation>
    </message>
    <message>
        <source>in polar form</source>
        <translation>in Polarform</translation>
    </message>
    <message>
        <source>in exponential form</source>
        <translation>in Exponentialform</translation>
    </message>
    <message>
        <source>in the form a+bi</source>
        <translation>in der Form a+bi</translation>
    </message>
    <message>
        <source>all roots, between semicolons</source>
        <translation>alle Wurzeln, durch Semikolons getrennt</translation>
    </message>
    <message>
        <source>Asked: %1.</source>
        <extracomment>What an exercise asks beyond its question: %1 such as &quot;in degrees; the principal value&quot;.</extracomment>
        <translation>Verlangt: %1.</translation>
    </message>
    <message>
        <source>degrees</source>
        <extracomment>After an angle&apos;s number, as in &quot;30 degrees&quot;.</extracomment>
        <translation>Grad</translation>
    </message>
    <message>
        <source>at an angle of</source>
        <extracomment>The sign ∠ of a polar number said aloud, as in &quot;2 at an angle of pi over 3&quot;.</extracomment>
        <translation>im Winkel</translation>
    </message>
    <message>
        <source>cis</source>
        <extracomment>cis θ, short for cos θ + i sin θ, said aloud.</extracomment>
        <translation>cis</translation>
    </message>
    <message>
        <source>e to the i times</source>
        <extracomment>e^(iθ) said aloud, followed by the angle: &quot;e to the i times pi over 3&quot;.</extracomment>
        <translation>e hoch i mal</translation>
    </message>
    <message>
        <source>the arctangent of</source>
        <translation>der Arkustangens von</translation>
    </message>
    <message>
        <source>the root of degree %1 of</source>
        <extracomment>The n-th root, followed by its radicand: %1 is n, as in &quot;the root of degree 3 of 8&quot;.</extracomment>
        <translation>die %1-te Wurzel aus</translation>
    </message>
    <message>
        <source>in the form a plus b i</source>
        <extracomment>The form a+bi said aloud.</extracomment>
        <translation>in der Form a plus b i</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>&amp;Skills</source>
        <translation>&amp;Fertigkeiten</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Fertigkeiten</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Fertigkeit</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Stufe:</translation>
    </message>
    <message>
        <source>Level of the skill</source>
        <translation>Stufe der Fertigkeit</translation>
    </message>
    <message>
        <source>&amp;Practise the chosen skills</source>
        <translation>Gewählte Fertigkeiten &amp;üben</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>Wie&amp;derholen</translation>
    </message>
    <message>
        <source>Review the exercises that are due</source>
        <translation>Die fälligen Aufgaben wiederholen</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>&amp;Antwort:</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Type the answer as a+bi; several answers between semicolons. Return checks it.</source>
        <translation>Gib die Antwort als a+bi ein, mehrere Antworten durch Semikolons getrennt. Eingabe prüft sie.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <source>Working of the exercise</source>
        <translation>Lösungsweg der Aufgabe</translation>
    </message>
    <message>
        <source>Summary of the set</source>
        <translation>Zusammenfassung der Reihe</translation>
    </message>
    <message>
        <source>Pro&amp;gress</source>
        <translation>F&amp;ortschritt</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>&amp;Skill:</source>
        <translation>&amp;Fertigkeit:</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Fertigkeit</translation>
    </message>
    <message>
        <source>&amp;Days</source>
        <translation>&amp;Tage</translation>
    </message>
    <message>
        <source>&amp;Weeks</source>
        <translation>&amp;Wochen</translation>
    </message>
    <message>
        <source>Answers by period</source>
        <translation>Antworten je Zeitraum</translation>
    </message>
    <message>
        <source>&amp;Mastery of each skill and level:</source>
        <translation>&amp;Beherrschung jeder Fertigkeit und Stufe:</translation>
    </message>
    <message>
        <source>Mastery of each skill and level</source>
        <translation>Beherrschung jeder Fertigkeit und Stufe</translation>
    </message>
    <message>
        <source>&amp;Export the journal…</source>
        <translation>Journal &amp;exportieren…</translation>
    </message>
    <message>
        <source>De&amp;lete the journal…</source>
        <translation>Journal &amp;löschen…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
    <message>
        <source>&amp;More exercises of this skill</source>
        <translation>&amp;Mehr Aufgaben zu dieser Fertigkeit</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Answer:</source>
        <extracomment>Before the exact answer(s) of one exercise in the answer key.</extracomment>
        <translation>Lösung:</translation>
    </message>
    <message>
        <source>Time limit in minutes: %1</source>
        <extracomment>%1 is the number of minutes the assignment allows.</extracomment>
        <translation>Zeitlimit in Minuten: %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Followed by a line where the pupil writes their name.</extracomment>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Write each answer exactly, such as 3/4 or 2√2, or to three decimals. Separate two answers with a semicolon.</source>
        <translation>Jede Lösung exakt angeben, etwa 3/4 oder 2√2, oder auf drei Nachkommastellen. Zwei Lösungen mit einem Semikolon trennen.</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>Answer key: %1</source>
        <extracomment>The heading of the worksheet&apos;s last pages; %1 is the assignment&apos;s title.</extracomment>
        <translation>Lösungen: %1</translation>
    </message>
</context>
<context>
    <name>velmora::ArgandPlane</name>
    <message>
        <source>Complex plane</source>
        <translation>Komplexe Zahlenebene</translation>
    </message>
    <message>
        <source>%1 is %2, real part %3, imaginary part %4.</source>
        <extracomment>A point of the complex plane said aloud, such as &quot;result is -1+17i, real part -1, imaginary part 17.&quot; (the numbers are then said in words).</extracomment>
        <translation>%1 ist %2, Realteil %3, Imaginärteil %4.</translation>
    </message>
    <message>
        <source>%1 is %2, real part %3, imaginary part %4, beyond the plane, an arrow at its edge points its way.</source>
        <extracomment>A point too far off to draw to scale, such as &quot;your answer is 300+4i, real part 300, imaginary part 4, beyond the plane, an arrow at its edge points its way.&quot;</extracomment>
        <translation>%1 ist %2, Realteil %3, Imaginärteil %4, außerhalb der Ebene, ein Pfeil an ihrem Rand zeigt in seine Richtung.</translation>
    </message>
    <message>
        <source>An arc of %1 from %2 to %3 degrees, at radius %4.</source>
        <extracomment>An arc for an angle said aloud: %1 the angle, %2 and %3 where it starts and ends, in degrees at three decimals, %4 its radius.</extracomment>
        <translation>Ein Bogen von %1 von %2 bis %3 Grad, mit Radius %4.</translation>
    </message>
    <message>
        <source>The unit circle.</source>
        <translation>Der Einheitskreis.</translation>
    </message>
    <message>
        <source>A circle about the origin of radius %1.</source>
        <translation>Ein Kreis um den Ursprung mit Radius %1.</translation>
    </message>
    <message>
        <source>A polygon of %1 vertices, %2.</source>
        <extracomment>%1 how many vertices, %2 the vertices in order around it, such as &quot;1, -0.5+0.866i, -0.5-0.866i&quot;.</extracomment>
        <translation>Ein Vieleck mit %1 Ecken, %2.</translation>
    </message>
</context>
<context>
    <name>velmora::ClassReviewWindow</name>
    <message>
        <source>Exercise %1: %2 of %3 right</source>
        <extracomment>%1 is the exercise&apos;s number, %2 how many pupils got it right, %3 how many did it.</extracomment>
        <translation>Aufgabe %1: %2 von %3 richtig</translation>
    </message>
    <message>
        <source>%1 (seed %2)</source>
        <extracomment>%1 is the assignment&apos;s title, %2 its seed.</extracomment>
        <translation>%1 (Startwert %2)</translation>
    </message>
    <message>
        <source>No results of an assignment in %1</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>Keine Ergebnisse einer Aufgabe in %1</translation>
    </message>
    <message>
        <source>Pupils: %1. Files left out: %2.</source>
        <extracomment>%1 is how many pupils&apos; results are counted, %2 how many files are left out.</extracomment>
        <translation>Lernende: %1. Nicht gezählte Dateien: %2.</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Lernende(r)</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>Right without a hint</source>
        <translation>Richtig ohne Tipp</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Zeit (s)</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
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
        <source>Skill</source>
        <translation>Fertigkeit</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Lernende</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Pupils who made it</source>
        <translation>Lernende mit diesem Fehler</translation>
    </message>
    <message>
        <source>Times made</source>
        <translation>Wie oft</translation>
    </message>
    <message>
        <source>%1 of %2 pupils: %3</source>
        <extracomment>%1 pupils of %2 made the slip %3, such as &quot;9 of 24 pupils: Your answer takes i² as +1, but i² = -1.&quot;</extracomment>
        <translation>%1 von %2 Lernenden: %3</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Unlesbar</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Eingegeben</translation>
    </message>
    <message>
        <source>Read as</source>
        <translation>Gelesen als</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <source>%1: could not be read.</source>
        <translation>%1: konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1: not a results file.</source>
        <translation>%1: keine Ergebnisdatei.</translation>
    </message>
    <message>
        <source>%1: written by a newer Velmora, in format %2.</source>
        <extracomment>%2 is the format number as written in the file.</extracomment>
        <translation>%1: von einem neueren Velmora geschrieben, im Format %2.</translation>
    </message>
    <message>
        <source>%1: damaged, cut short.</source>
        <translation>%1: beschädigt, unvollständig.</translation>
    </message>
    <message>
        <source>%1: damaged, changed after it was written.</source>
        <translation>%1: beschädigt, nach dem Schreiben verändert.</translation>
    </message>
    <message>
        <source>%1: damaged at line %2.</source>
        <extracomment>%2 is the number of the line.</extracomment>
        <translation>%1: beschädigt in Zeile %2.</translation>
    </message>
    <message>
        <source>%1: results of another assignment, %2 (seed %3).</source>
        <extracomment>%2 is the other assignment&apos;s title, %3 its seed.</extracomment>
        <translation>%1: Ergebnisse einer anderen Aufgabe, %2 (Startwert %3).</translation>
    </message>
    <message>
        <source>%1: results of this assignment as it was before its file changed.</source>
        <translation>%1: Ergebnisse dieser Aufgabe, wie sie war, bevor sich ihre Datei änderte.</translation>
    </message>
    <message>
        <source>%1: a copy of %2.</source>
        <extracomment>%2 is the file counted in its place.</extracomment>
        <translation>%1: eine Kopie von %2.</translation>
    </message>
    <message>
        <source>%1: the same attempt as %2.</source>
        <extracomment>%2 is the file counted in its place.</extracomment>
        <translation>%1: derselbe Versuch wie %2.</translation>
    </message>
    <message>
        <source>%1: an earlier attempt; the later one in %2 is counted.</source>
        <extracomment>%2 is the file of the later attempt, which is counted.</extracomment>
        <translation>%1: ein früherer Versuch; gezählt wird der spätere in %2.</translation>
    </message>
    <message>
        <source>None: every file is counted.</source>
        <translation>Keine: jede Datei wird gezählt.</translation>
    </message>
    <message>
        <source>the spreadsheet could not be made</source>
        <translation>das Tabellendokument konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>The review could not be written to %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Die Übersicht konnte nicht nach %1 geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>Export to spreadsheet</source>
        <translation>Als Tabellendokument exportieren</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheets (*.ods)</source>
        <translation>OpenDocument-Tabellendokumente (*.ods)</translation>
    </message>
</context>
<context>
    <name>velmora::PracticeWindow</name>
    <message>
        <source>Skill</source>
        <translation>Fertigkeit</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Right with a hint</source>
        <translation>Richtig mit Tipp</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The whole unit</source>
        <translation>Die ganze Einheit</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <extracomment>A skill in the list as a screen reader says it: %1 its name, %2 its level, such as &quot;2 of 4&quot;.</extracomment>
        <translation>%1, Stufe %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A skill&apos;s level: %1 the level chosen, %2 the highest the skill has.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Exercise %1 of %2</source>
        <extracomment>The progress of the set: %1 the exercise&apos;s number, %2 how many the set has.</extracomment>
        <translation>Aufgabe %1 von %2</translation>
    </message>
    <message>
        <source>Type your answer and press Return. The working shows here once it is checked.</source>
        <translation>Gib deine Antwort ein und drück die Eingabetaste. Der Lösungsweg erscheint hier, sobald sie geprüft ist.</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3</source>
        <extracomment>Said as the cursor goes into the answer: %1 the exercise&apos;s number, %2 how many the set has, %3 the exercise in words.</extracomment>
        <translation>Aufgabe %1 von %2: %3</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tipp: %1</translation>
    </message>
    <message>
        <source>First step: %1</source>
        <extracomment>The second hint: %1 the exercise&apos;s first step, as mathematics.</extracomment>
        <translation>Erster Schritt: %1</translation>
    </message>
    <message>
        <source>Right, with a hint.</source>
        <translation>Richtig, mit Tipp.</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>Wrong. The answer is %1.</source>
        <extracomment>%1 the exercise&apos;s answer or answers, exactly.</extracomment>
        <translation>Falsch. Die Antwort ist %1.</translation>
    </message>
    <message>
        <source>The set is finished: %1 exercises.</source>
        <extracomment>The end of a set: %1 how many exercises it had.</extracomment>
        <translation>Die Reihe ist fertig: %1 Aufgaben.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2-mal)</translation>
    </message>
    <message>
        <source>%1: %2 right, %3 right with a hint, %4 wrong, %5 skipped.</source>
        <extracomment>A skill&apos;s line of the summary said aloud: %1 the skill, %2 right, %3 right with a hint, %4 wrong, %5 skipped.</extracomment>
        <translation>%1: %2 richtig, %3 richtig mit Tipp, %4 falsch, %5 übersprungen.</translation>
    </message>
    <message>
        <source>Review of the set:</source>
        <translation>Übersicht der Reihe:</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>übersprungen</translation>
    </message>
    <message>
        <source>right, with a hint</source>
        <translation>richtig, mit Tipp</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong, the answer is %1</source>
        <translation>falsch, die Antwort ist %1</translation>
    </message>
    <message>
        <source>%1. %2 — your answer %3: %4</source>
        <extracomment>A line of the review: %1 the exercise&apos;s number, %2 the exercise, %3 the answer as typed, %4 how it went.</extracomment>
        <translation>%1. %2 — deine Antwort %3: %4</translation>
    </message>
    <message>
        <source>%1 of %2 right.</source>
        <extracomment>The end of a set: %1 answers right out of %2 exercises.</extracomment>
        <translation>%1 von %2 richtig.</translation>
    </message>
    <message>
        <source>Several answers stand between semicolons, in any order. A part written exactly, as a whole number, a fraction such as 2/3 or a root such as 2√5, is right when it equals the answer&apos;s part exactly; a part written with decimals is right when it equals it rounded to three decimals.</source>
        <translation>Mehrere Antworten stehen durch Semikolons getrennt, in beliebiger Reihenfolge. Ein exakt geschriebener Teil, als ganze Zahl, als Bruch wie 2/3 oder als Wurzel wie 2√5, ist richtig, wenn er genau dem Teil der Lösung gleicht; ein Teil mit Dezimalstellen ist richtig, wenn er ihm auf drei Nachkommastellen gerundet gleicht.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A skill&apos;s level and how well it is known there: %1 such as &quot;2 of 4&quot;, %2 such as &quot;secure&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Not saving: the disk is full.</source>
        <translation>Es wird nicht gespeichert: Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Not saving: the journal cannot be opened.</source>
        <translation>Es wird nicht gespeichert: Das Journal lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Not saving: the journal was damaged and has been moved to %1.</source>
        <extracomment>%1 the file the damaged journal was moved to.</extracomment>
        <translation>Es wird nicht gespeichert: Das Journal war beschädigt und wurde nach %1 verschoben.</translation>
    </message>
    <message>
        <source>Not saving: the journal was written by a newer Velmora.</source>
        <translation>Es wird nicht gespeichert: Das Journal stammt von einem neueren Velmora.</translation>
    </message>
    <message>
        <source>Not saving: the journal may not be written.</source>
        <translation>Es wird nicht gespeichert: Das Journal darf nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>nicht begonnen</translation>
    </message>
    <message>
        <source>practised</source>
        <translation>geübt</translation>
    </message>
    <message>
        <source>secure</source>
        <translation>sicher</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>beherrscht</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time an assignment has left, as minutes:seconds, such as 12:05.</extracomment>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>Answer taken. How it went shows at the end.</source>
        <translation>Antwort übernommen. Wie es ausging, zeigt sich am Ende.</translation>
    </message>
    <message>
        <source>Your answer %1 is taken.</source>
        <extracomment>%1 the answer as typed, in quotes.</extracomment>
        <translation>Deine Antwort %1 ist übernommen.</translation>
    </message>
    <message>
        <source>The verdicts, the slips and the working of every exercise show once the set is done.</source>
        <translation>Die Bewertungen, die Fehler und der Rechenweg jeder Aufgabe zeigen sich, sobald die Reihe fertig ist.</translation>
    </message>
    <message>
        <source>Your results, as %1, go to %2 at the end.</source>
        <extracomment>%1 the pupil&apos;s name, %2 the folder the results file goes to.</extracomment>
        <translation>Deine Ergebnisse gehen am Ende als %1 nach %2.</translation>
    </message>
    <message>
        <source>Your results are written to %1.</source>
        <extracomment>%1 the results file written, with its folder.</extracomment>
        <translation>Deine Ergebnisse sind in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Your results cannot be written to %1: %2.</source>
        <extracomment>%1 the folder the results are for, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Deine Ergebnisse können nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>They are kept on this computer and written there the next time Velmora starts an assignment, or with Try again.</source>
        <translation>Sie bleiben auf diesem Computer und werden dorthin geschrieben, sobald Velmora wieder eine Aufgabe startet, oder mit Erneut versuchen.</translation>
    </message>
    <message>
        <source>They could not be kept either: keep this window open and use Try again.</source>
        <translation>Sie konnten auch nicht aufbewahrt werden: Lass dieses Fenster offen und nutze Erneut versuchen.</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Erneut versuchen</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>The progress line of a mixed Review set begins so, before &quot;Exercise 1 of 5&quot;.</extracomment>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>asked again</source>
        <extracomment>On the progress line: the exercise is one missed before, shown again with the same numbers.</extracomment>
        <translation>noch einmal gestellt</translation>
    </message>
    <message>
        <source>Nothing is due for review today.</source>
        <translation>Heute ist nichts zur Wiederholung fällig.</translation>
    </message>
</context>
<context>
    <name>velmora::ProgressChart</name>
    <message>
        <source>Chart of progress</source>
        <translation>Diagramm des Fortschritts</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
</context>
<context>
    <name>velmora::ProgressWindow</name>
    <message>
        <source>not started</source>
        <translation>nicht begonnen</translation>
    </message>
    <message>
        <source>practised</source>
        <translation>geübt</translation>
    </message>
    <message>
        <source>secure</source>
        <translation>sicher</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>beherrscht</translation>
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
        <source>unreadable</source>
        <translation>unlesbar</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Beherrschung</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Fertigkeit</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>All skills</source>
        <translation>Alle Fertigkeiten</translation>
    </message>
    <message>
        <source>week from %1</source>
        <extracomment>A week in the table of progress: %1 its Monday, such as 2027-01-04.</extracomment>
        <translation>Woche ab %1</translation>
    </message>
    <message>
        <source>Last 7 days, %1 right, %2 wrong</source>
        <extracomment>The chart&apos;s summary, said by screen readers too: %1 answers right, %2 wrong in the last seven days.</extracomment>
        <translation>Letzte 7 Tage, %1 richtig, %2 falsch</translation>
    </message>
    <message>
        <source>%1 level %2 %3</source>
        <extracomment>A level in the summary: %1 the skill, %2 its level, %3 how well it is known, such as &quot;secure&quot;.</extracomment>
        <translation>%1 Stufe %2 %3</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Zeit (UTC)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Eingegeben</translation>
    </message>
    <message>
        <source>Read as</source>
        <translation>Gelesen als</translation>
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
        <source>Hints</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisekunden</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Export the journal</source>
        <translation>Journal exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Not exported</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Nicht exportiert</translation>
    </message>
    <message>
        <source>The journal could not be written to %1: %2.</source>
        <translation>Das Journal ließ sich nicht nach %1 schreiben: %2.</translation>
    </message>
    <message>
        <source>Delete the journal</source>
        <translation>Journal löschen</translation>
    </message>
    <message>
        <source>Delete every saved answer of this profile? Its progress starts again from nothing, and this cannot be undone.</source>
        <translation>Alle gespeicherten Antworten dieses Profils löschen? Sein Fortschritt beginnt wieder bei null, und das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Not deleted</source>
        <translation>Nicht gelöscht</translation>
    </message>
    <message>
        <source>The journal could not be deleted: %1.</source>
        <translation>Das Journal ließ sich nicht löschen: %1.</translation>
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
        <source>Exercise %1, %2</source>
        <extracomment>Said as the cursor goes into the answer: %1 the exercise&apos;s number, %2 the exercise in words, such as &quot;4 minus 6 i, times, 2 plus i&quot;.</extracomment>
        <translation>Aufgabe %1, %2</translation>
    </message>
    <message>
        <source>Correct answers %1 of %2, success %3 percent.</source>
        <extracomment>The evaluation said aloud: %1 answers right out of %2 exercises, %3 the percentage.</extracomment>
        <translation>Richtige Antworten %1 von %2, Erfolgsquote %3 Prozent.</translation>
    </message>
    <message>
        <source>Fewer than five exercises get no score, the drill starts afresh.</source>
        <extracomment>Said when Eval/Reset ends a drill of fewer than five exercises, which gets no score.</extracomment>
        <translation>Bei weniger als fünf Aufgaben gibt es keine Auswertung, die Übung beginnt von vorn.</translation>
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
    <message>
        <source>squared</source>
        <extracomment>&quot;²&quot; said aloud after what it squares, as in &quot;i squared&quot; or &quot;13 squared&quot;.</extracomment>
        <translation>zum Quadrat</translation>
    </message>
    <message>
        <source>equals</source>
        <extracomment>&quot;=&quot; said aloud, as in &quot;3 plus 2 equals 5&quot;.</extracomment>
        <translation>gleich</translation>
    </message>
    <message>
        <source>over</source>
        <extracomment>A fraction&apos;s bar &quot;/&quot; said aloud, as in &quot;40 over 53&quot;.</extracomment>
        <translation>durch</translation>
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
        <source>Your answer rounds a half in the fourth decimal away from zero, as at school, but halves go to the even digit.</source>
        <translation>Deine Antwort rundet eine Hälfte in der vierten Dezimale von null weg, wie in der Schule, aber Hälften gehen zur geraden Ziffer.</translation>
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
    <message>
        <source>Working of exercise %1, %2</source>
        <extracomment>The working&apos;s name as a screen reader says it: %1 the exercise&apos;s number, %2 the exercise in words, such as &quot;4 minus 6 i, times, 2 plus i&quot;.</extracomment>
        <translation>Lösungsweg der Aufgabe %1, %2</translation>
    </message>
    <message>
        <source>Row %1 of %2. %3</source>
        <extracomment>The review&apos;s current row said aloud: %1 its number, %2 the rows, %3 its cells, each after its column&apos;s name.</extracomment>
        <translation>Zeile %1 von %2. %3</translation>
    </message>
    <message>
        <source>Your answer takes i² as +1 in the divisor&apos;s c² + d² too, which makes it c² - d² = %1.</source>
        <extracomment>%1 the divisor&apos;s c² - d², such as &quot;-8&quot;.</extracomment>
        <translation>Deine Antwort nimmt i² auch in c² + d² des Divisors als +1, was daraus c² - d² = %1 macht.</translation>
    </message>
    <message>
        <source>Opens Practice with %1 exercises of %2.</source>
        <extracomment>%1 how many exercises, %2 the skill&apos;s name in Practice, such as &quot;Multiplication&quot;.</extracomment>
        <translation>Öffnet das Training mit %1 Aufgaben zu %2.</translation>
    </message>
</context>
<context>
    <name>velmora::PupilNameDialog</name>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>&amp;Your name, as your teacher will see it with your results:</source>
        <extracomment>Above the field for the pupil&apos;s name, asked as an assignment starts.</extracomment>
        <translation>Dein &amp;Name, wie deine Lehrkraft ihn bei deinen Ergebnissen sieht:</translation>
    </message>
</context>
</TS>
