<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AssignmentText</name>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>de regel is geen UTF-8-tekst</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not of the form field = value</source>
        <extracomment>%1 is the line as written. &quot;field = value&quot; shows the form, and stays as it is.</extracomment>
        <translation>‘%1’ heeft niet de vorm field = value</translation>
    </message>
    <message>
        <source>no such field; the fields are format, title, seed, skills, exercises, time-limit, feedback and results</source>
        <extracomment>The field names stay in English: they are what the file holds.</extracomment>
        <translation>dit veld bestaat niet; de velden zijn format, title, seed, skills, exercises, time-limit, feedback en results</translation>
    </message>
    <message>
        <source>the field is given twice</source>
        <translation>het veld staat er twee keer</translation>
    </message>
    <message>
        <source>the field is missing</source>
        <translation>het veld ontbreekt</translation>
    </message>
    <message>
        <source>format %1 is not known; this version of Velmora reads format %2</source>
        <extracomment>%1 is the format as written, %2 the one this version reads.</extracomment>
        <translation>formaat %1 is onbekend; deze versie van Velmora leest formaat %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number from %2 to %3</source>
        <extracomment>%1 is the value as written, %2 and %3 the least and the greatest allowed.</extracomment>
        <translation>‘%1’ is geen geheel getal van %2 tot en met %3</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>de titel is leeg</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a skill and its level, such as cartesian.modulus:2</source>
        <extracomment>%1 is the item as written; &quot;cartesian.modulus:2&quot; is an example and stays as it is.</extracomment>
        <translation>‘%1’ is geen vaardigheid met haar niveau, zoals cartesian.modulus:2</translation>
    </message>
    <message>
        <source>no skill is called &apos;%1&apos;</source>
        <extracomment>%1 is the skill&apos;s id as written.</extracomment>
        <translation>geen vaardigheid heet ‘%1’</translation>
    </message>
    <message>
        <source>level %1 does not exist for skill %2, which has levels %3 to %4</source>
        <extracomment>%1 is the level as written, %2 the skill&apos;s id, %3 and %4 its least and greatest level.</extracomment>
        <translation>niveau %1 bestaat niet voor vaardigheid %2, die de niveaus %3 tot en met %4 heeft</translation>
    </message>
    <message>
        <source>skill %1 is named twice</source>
        <extracomment>%1 is the skill&apos;s id.</extracomment>
        <translation>vaardigheid %1 staat er twee keer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither each nor end</source>
        <extracomment>%1 is the value as written; &quot;each&quot; and &quot;end&quot; are what the file holds, and stay as they are.</extracomment>
        <translation>‘%1’ is noch each noch end</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>het bestand kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>the file holds more than 1 MiB, far more than an assignment</source>
        <translation>het bestand bevat meer dan 1 MiB, veel meer dan een opdracht</translation>
    </message>
    <message>
        <source>the results folder is empty</source>
        <translation>de map voor de resultaten is leeg</translation>
    </message>
</context>
<context>
    <name>ClassReviewWindow</name>
    <message>
        <source>Class review</source>
        <translation>Klasoverzicht</translation>
    </message>
    <message>
        <source>Tables of the review</source>
        <translation>Tabellen van het overzicht</translation>
    </message>
    <message>
        <source>&amp;Pupils</source>
        <translation>&amp;Leerlingen</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Leerlingen</translation>
    </message>
    <message>
        <source>&amp;Exercises</source>
        <translation>&amp;Oefeningen</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Oefeningen</translation>
    </message>
    <message>
        <source>S&amp;lips</source>
        <translation>&amp;Fouten</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Fouten</translation>
    </message>
    <message>
        <source>&amp;Answers</source>
        <translation>&amp;Antwoorden</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antwoorden</translation>
    </message>
    <message>
        <source>Right answers per e&amp;xercise</source>
        <translation>Goede antwoorden per oefe&amp;ning</translation>
    </message>
    <message>
        <source>Right answers per exercise</source>
        <translation>Goede antwoorden per oefening</translation>
    </message>
    <message>
        <source>&amp;Files left out</source>
        <translation>&amp;Weggelaten bestanden</translation>
    </message>
    <message>
        <source>Files left out</source>
        <translation>Weggelaten bestanden</translation>
    </message>
    <message>
        <source>Export to &amp;CSV…</source>
        <translation>Exporteren naar &amp;CSV…</translation>
    </message>
    <message>
        <source>Export to &amp;spreadsheet…</source>
        <translation>Exporteren naar &amp;rekenblad…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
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
    <message>
        <source>Open the %1 window instead of the drill, with one exercise of each skill of the unit; with --seed, the same exercises on every machine.</source>
        <extracomment>%1 is the title of the Practice window.</extracomment>
        <translation>Opent het venster %1 in plaats van de reeks, met één opgave van elke vaardigheid van de eenheid; met --seed op elke computer dezelfde opgaven.</translation>
    </message>
    <message>
        <source>Let %1 save nothing, for a shared login where nothing may be written; the drill never saves.</source>
        <extracomment>%1 is the title of the Practice window.</extracomment>
        <translation>Laat %1 niets opslaan, voor een gedeelde aanmelding waarop niets geschreven mag worden; de reeks slaat nooit iets op.</translation>
    </message>
    <message>
        <source>Keep %1&apos;s progress under NAME, so that several pupils can share one login; without it, the login&apos;s own.</source>
        <extracomment>NAME is the option&apos;s value as the usage writes it: --profile &lt;NAME&gt;. %1 is the title of the Practice window.</extracomment>
        <translation>Bewaart de voortgang in %1 onder NAME, zodat meerdere leerlingen één aanmelding kunnen delen; zonder deze optie die van de aanmelding zelf.</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Write the assignment&apos;s exercises as a PDF worksheet to FILE, with the answer key and the working on the pages after them, and exit.</source>
        <translation>De oefeningen van de opdracht als PDF-werkblad naar FILE schrijven, met de antwoorden en de uitwerking op de pagina’s erna, en stoppen.</translation>
    </message>
    <message>
        <source>Write the assignment&apos;s exercises as Moodle XML questions to FILE, and exit.</source>
        <translation>De oefeningen van de opdracht als Moodle XML-vragen naar FILE schrijven en stoppen.</translation>
    </message>
    <message>
        <source>Write the assignment&apos;s exercises as GIFT questions to FILE, and exit.</source>
        <translation>De oefeningen van de opdracht als GIFT-vragen naar FILE schrijven en stoppen.</translation>
    </message>
    <message>
        <source>Lay the worksheet out on a4 or letter paper; without it, the paper of the desktop&apos;s country.</source>
        <extracomment>&quot;a4&quot; and &quot;letter&quot; are what the program takes, in every language.</extracomment>
        <translation>Het werkblad opmaken op papier a4 of letter; zonder de optie het papier van het land van het bureaublad.</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not &apos;%1&apos;.</source>
        <extracomment>%1 is the value as given; &quot;a4&quot; and &quot;letter&quot; stay as they are.</extracomment>
        <translation>--paper neemt a4 of letter, niet ‘%1’.</translation>
    </message>
    <message>
        <source>%1 asks for angles or polar forms, which --moodle-xml and --gift cannot ask for</source>
        <extracomment>%1 is the skill&apos;s id, such as polar.argument; the option names stay as they are.</extracomment>
        <translation>%1 vraagt om hoeken of poolvormen, waar --moodle-xml en --gift niet om kunnen vragen</translation>
    </message>
    <message>
        <source>Open the assignment in FILE in the %1 window, its time limit counting down; or write it with --worksheet, --moodle-xml and --gift.</source>
        <extracomment>FILE is the option&apos;s value as the usage writes it; %1 is the title of the Practice window.</extracomment>
        <translation>De opdracht in FILE openen in het venster %1, met de tijdslimiet die aftelt; of haar schrijven met --worksheet, --moodle-xml en --gift.</translation>
    </message>
    <message>
        <source>--worksheet, --moodle-xml, --gift and --paper need --assignment.</source>
        <translation>--worksheet, --moodle-xml, --gift en --paper hebben --assignment nodig.</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <extracomment>%1 is the folder as given.</extracomment>
        <translation>%1: deze map bestaat niet</translation>
    </message>
    <message>
        <source>Open the %1 window on the pupils&apos; results files in FOLDER: those of the assignment most of them are of, or with --assignment, of that one.</source>
        <extracomment>FOLDER is the option&apos;s value as the usage writes it; %1 is the title of the Class review window.</extracomment>
        <translation>Opent het venster %1 met de resultaatbestanden van de leerlingen in FOLDER: die van de opdracht waar de meeste bij horen, of met --assignment die van die opdracht.</translation>
    </message>
    <message>
        <source>--class-review takes no --worksheet, --moodle-xml, --gift or --paper.</source>
        <translation>--class-review neemt geen --worksheet, --moodle-xml, --gift of --paper.</translation>
    </message>
</context>
<context>
    <name>PlatformExport</name>
    <message>
        <source>Give each number to three decimals.</source>
        <translation>Geef elk getal in drie decimalen.</translation>
    </message>
    <message>
        <source>Give the answers in order: the least real part first; for equal real parts, the least imaginary part first.</source>
        <translation>Geef de antwoorden op volgorde: het kleinste reële deel eerst; bij gelijke reële delen het kleinste imaginaire deel eerst.</translation>
    </message>
    <message>
        <source>Real part %1, imaginary part %2</source>
        <extracomment>%1 and %2 are the blanks where the parts are typed.</extracomment>
        <translation>Reëel deel %1, imaginair deel %2</translation>
    </message>
    <message>
        <source>Answer %1: real part %2, imaginary part %3</source>
        <extracomment>%1 numbers the answer; %2 and %3 are the blanks where its parts are typed.</extracomment>
        <translation>Antwoord %1: reëel deel %2, imaginair deel %3</translation>
    </message>
    <message>
        <source>imaginary part</source>
        <translation>imaginair deel</translation>
    </message>
    <message>
        <source>real part</source>
        <translation>reëel deel</translation>
    </message>
    <message>
        <source>answer %1, imaginary part</source>
        <extracomment>%1 numbers the answer of an exercise that has two.</extracomment>
        <translation>antwoord %1, imaginair deel</translation>
    </message>
    <message>
        <source>answer %1, real part</source>
        <translation>antwoord %1, reëel deel</translation>
    </message>
</context>
<context>
    <name>PracticeText</name>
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
        <source>Conjugate</source>
        <translation>Geconjugeerde</translation>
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
        <source>A number times its conjugate</source>
        <translation>Een getal keer zijn geconjugeerde</translation>
    </message>
    <message>
        <source>Powers of i</source>
        <translation>Machten van i</translation>
    </message>
    <message>
        <source>Modulus</source>
        <translation>Modulus</translation>
    </message>
    <message>
        <source>Square roots</source>
        <translation>Vierkantswortels</translation>
    </message>
    <message>
        <source>Quadratic equations</source>
        <translation>Vierkantsvergelijkingen</translation>
    </message>
    <message>
        <source>Cartesian form a+bi</source>
        <translation>Cartesische vorm a+bi</translation>
    </message>
    <message>
        <source>Type an answer first, such as 3-4i.</source>
        <translation>Typ eerst een antwoord, bijvoorbeeld 3-4i.</translation>
    </message>
    <message>
        <source>write a number before and after each semicolon</source>
        <translation>schrijf voor en na elke puntkomma een getal</translation>
    </message>
    <message>
        <source>write numbers with digits, a sign, i, /, √ and brackets</source>
        <translation>schrijf getallen met cijfers, een teken, i, /, √ en haakjes</translation>
    </message>
    <message>
        <source>write the imaginary unit as i</source>
        <translation>schrijf de imaginaire eenheid als i</translation>
    </message>
    <message>
        <source>a number is missing</source>
        <translation>er ontbreekt een getal</translation>
    </message>
    <message>
        <source>no bracket was opened before it</source>
        <translation>er is daarvoor geen haakje geopend</translation>
    </message>
    <message>
        <source>a bracket is never closed</source>
        <translation>een haakje wordt nooit gesloten</translation>
    </message>
    <message>
        <source>a fraction cannot have 0 below its bar</source>
        <translation>een breuk kan geen 0 onder de streep hebben</translation>
    </message>
    <message>
        <source>this number is too large</source>
        <translation>dit getal is te groot</translation>
    </message>
    <message>
        <source>a number has one real and one imaginary part; separate answers with a semicolon</source>
        <translation>een getal heeft één reëel en één imaginair deel; scheid antwoorden met een puntkomma</translation>
    </message>
    <message>
        <source>write a fraction with whole numbers above and below its bar</source>
        <translation>schrijf een breuk met gehele getallen boven en onder de streep</translation>
    </message>
    <message>
        <source>At the end, position %1: %2.</source>
        <extracomment>The answer ended early: %1 the position after its last character, %2 what was expected.</extracomment>
        <translation>Aan het eind, positie %1: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at position %2: %3.</source>
        <extracomment>%1 the character as typed, %2 its position counted from 1, %3 what was expected there.</extracomment>
        <translation>‘%1’ op positie %2: %3.</translation>
    </message>
    <message>
        <source>Combine the real parts and the imaginary parts separately.</source>
        <translation>Reken de reële delen en de imaginaire delen apart uit.</translation>
    </message>
    <message>
        <source>Multiply every term by every term, then replace i² by −1.</source>
        <translation>Vermenigvuldig elke term met elke term en vervang dan i² door −1.</translation>
    </message>
    <message>
        <source>Multiply above and below the bar by the conjugate of the divisor.</source>
        <translation>Vermenigvuldig boven en onder de streep met de geconjugeerde van de deler.</translation>
    </message>
    <message>
        <source>The conjugate keeps the real part and changes the sign of the imaginary part.</source>
        <translation>De geconjugeerde houdt het reële deel en keert het teken van het imaginaire deel om.</translation>
    </message>
    <message>
        <source>The real part is the term without i.</source>
        <translation>Het reële deel is de term zonder i.</translation>
    </message>
    <message>
        <source>The imaginary part is the number in front of i, without the i.</source>
        <translation>Het imaginaire deel is het getal voor de i, zonder de i.</translation>
    </message>
    <message>
        <source>A number times its conjugate is the sum of the squares of its parts.</source>
        <translation>Een getal keer zijn geconjugeerde is de som van de kwadraten van zijn delen.</translation>
    </message>
    <message>
        <source>The powers of i repeat every four: only the remainder of the exponent divided by 4 counts.</source>
        <translation>De machten van i herhalen zich om de vier: alleen de rest van de exponent gedeeld door 4 telt.</translation>
    </message>
    <message>
        <source>The modulus is the square root of the sum of the squares of the parts.</source>
        <translation>De modulus is de wortel uit de som van de kwadraten van de delen.</translation>
    </message>
    <message>
        <source>Write the root as x + yi, square it and compare its parts with the number&apos;s.</source>
        <translation>Schrijf de wortel als x + yi, kwadrateer hem en vergelijk zijn delen met die van het getal.</translation>
    </message>
    <message>
        <source>Use the formula z = (−b ± √(b² − 4ac)) / 2a.</source>
        <translation>Gebruik de formule z = (−b ± √(b² − 4ac)) / 2a.</translation>
    </message>
    <message>
        <source>The exercise</source>
        <translation>De opgave</translation>
    </message>
    <message>
        <source>Part by part</source>
        <translation>Deel voor deel</translation>
    </message>
    <message>
        <source>Every term times every term</source>
        <translation>Elke term keer elke term</translation>
    </message>
    <message>
        <source>With i squared equal to minus one</source>
        <translation>Met i kwadraat gelijk aan min één</translation>
    </message>
    <message>
        <source>The parts collected</source>
        <translation>De delen samengenomen</translation>
    </message>
    <message>
        <source>Above and below times the divisor&apos;s conjugate</source>
        <translation>Boven en onder keer de geconjugeerde van de deler</translation>
    </message>
    <message>
        <source>The divisor times its conjugate</source>
        <translation>De deler keer zijn geconjugeerde</translation>
    </message>
    <message>
        <source>Each part divided</source>
        <translation>Elk deel gedeeld</translation>
    </message>
    <message>
        <source>In lowest terms</source>
        <translation>Zo ver mogelijk vereenvoudigd</translation>
    </message>
    <message>
        <source>The imaginary part&apos;s sign changed</source>
        <translation>Het teken van het imaginaire deel omgekeerd</translation>
    </message>
    <message>
        <source>The part read off</source>
        <translation>Het deel afgelezen</translation>
    </message>
    <message>
        <source>The sum of the squares</source>
        <translation>De som van de kwadraten</translation>
    </message>
    <message>
        <source>The exponent divided by 4</source>
        <translation>De exponent gedeeld door 4</translation>
    </message>
    <message>
        <source>From the cycle of the powers of i</source>
        <translation>Uit de kringloop van de machten van i</translation>
    </message>
    <message>
        <source>The square root</source>
        <translation>De vierkantswortel</translation>
    </message>
    <message>
        <source>The root simplified</source>
        <translation>De wortel vereenvoudigd</translation>
    </message>
    <message>
        <source>The parts compared</source>
        <translation>De delen vergeleken</translation>
    </message>
    <message>
        <source>The parts solved for</source>
        <translation>De delen opgelost</translation>
    </message>
    <message>
        <source>The discriminant</source>
        <translation>De discriminant</translation>
    </message>
    <message>
        <source>The square root of the discriminant</source>
        <translation>De wortel uit de discriminant</translation>
    </message>
    <message>
        <source>Into the formula</source>
        <translation>In de formule</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Uitkomst</translation>
    </message>
    <message>
        <source>Your answer is the product with the conjugate, not yet divided by the divisor times its conjugate.</source>
        <translation>Je antwoord is het product met de geconjugeerde, nog niet gedeeld door de deler keer zijn geconjugeerde.</translation>
    </message>
    <message>
        <source>Your answer multiplies by the divisor where its conjugate belongs.</source>
        <translation>Je antwoord vermenigvuldigt met de deler waar zijn geconjugeerde hoort.</translation>
    </message>
    <message>
        <source>Your answer is the negative of the number: the conjugate changes the sign of the imaginary part only.</source>
        <translation>Je antwoord is het tegengestelde van het getal: de geconjugeerde keert alleen het teken van het imaginaire deel om.</translation>
    </message>
    <message>
        <source>Your answer gives the other part: the real part is the term without i.</source>
        <translation>Je antwoord geeft het andere deel: het reële deel is de term zonder i.</translation>
    </message>
    <message>
        <source>Your answer keeps the i: the imaginary part is a real number, the coefficient of i.</source>
        <translation>Je antwoord houdt de i: het imaginaire deel is een reëel getal, de coëfficiënt van i.</translation>
    </message>
    <message>
        <source>Your answer is the square of the number, not the number times its conjugate.</source>
        <translation>Je antwoord is het kwadraat van het getal, niet het getal keer zijn geconjugeerde.</translation>
    </message>
    <message>
        <source>Your answer is another power of i: take the remainder of the exponent divided by 4 again.</source>
        <translation>Je antwoord is een andere macht van i: bepaal de rest van de exponent gedeeld door 4 opnieuw.</translation>
    </message>
    <message>
        <source>Your answer takes the inverse of i as i, but 1/i = −i.</source>
        <translation>Je antwoord neemt de inverse van i als i, maar 1/i = −i.</translation>
    </message>
    <message>
        <source>Your answer is the sum of the squares: the square root is not taken yet.</source>
        <translation>Je antwoord is de som van de kwadraten: de wortel is nog niet genomen.</translation>
    </message>
    <message>
        <source>Your answer adds the sizes of the parts, but the modulus is the square root of the sum of their squares.</source>
        <translation>Je antwoord telt de absolute waarden van de delen op, maar de modulus is de wortel uit de som van hun kwadraten.</translation>
    </message>
    <message>
        <source>Your answer subtracts the square of the imaginary part: in the modulus both squares are added.</source>
        <translation>Je antwoord trekt het kwadraat van het imaginaire deel af: in de modulus worden beide kwadraten opgeteld.</translation>
    </message>
    <message>
        <source>Your answer gives one root only: there are two, separate them with a semicolon.</source>
        <translation>Je antwoord geeft maar één oplossing: er zijn er twee, scheid ze met een puntkomma.</translation>
    </message>
    <message>
        <source>Your answer adds 4ac in the discriminant, where it is b² − 4ac.</source>
        <translation>Je antwoord telt 4ac op in de discriminant, die b² − 4ac is.</translation>
    </message>
    <message>
        <source>Your answer takes the root of a negative number as negative, but √(−n) = i√n.</source>
        <translation>Je antwoord neemt de wortel van een negatief getal als negatief, maar √(−n) = i√n.</translation>
    </message>
    <message>
        <source>Your answer has the roots&apos; signs reversed: the formula starts with −b.</source>
        <translation>Je antwoord heeft de tekens van de oplossingen omgekeerd: de formule begint met −b.</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <extracomment>The sign &quot;±&quot; said aloud.</extracomment>
        <translation>plus of min</translation>
    </message>
    <message>
        <source>over</source>
        <extracomment>A fraction&apos;s bar said aloud, as in &quot;3 over 4&quot;.</extracomment>
        <translation>gedeeld door</translation>
    </message>
    <message>
        <source>the square root of</source>
        <translation>de wortel uit</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>kwadraat</translation>
    </message>
    <message>
        <source>to the power</source>
        <extracomment>Followed by the exponent, as in &quot;i to the power 7&quot;.</extracomment>
        <translation>tot de macht</translation>
    </message>
    <message>
        <source>the modulus of</source>
        <translation>de modulus van</translation>
    </message>
    <message>
        <source>the conjugate of</source>
        <translation>de geconjugeerde van</translation>
    </message>
    <message>
        <source>the real part of</source>
        <translation>het reële deel van</translation>
    </message>
    <message>
        <source>the imaginary part of</source>
        <translation>het imaginaire deel van</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>is gelijk aan</translation>
    </message>
    <message>
        <source>and</source>
        <extracomment>Between two answers or two statements said aloud, as in &quot;2 plus i, and 2 minus i&quot;.</extracomment>
        <translation>en</translation>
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
        <translation>de cosinus van</translation>
    </message>
    <message>
        <source>the sine of</source>
        <translation>de sinus van</translation>
    </message>
    <message>
        <source>the argument of</source>
        <translation>het argument van</translation>
    </message>
    <message>
        <source>Multiply every term by every term, then replace i squared by minus one.</source>
        <translation>Vermenigvuldig elke term met elke term en vervang dan i kwadraat door min één.</translation>
    </message>
    <message>
        <source>Write the root as x plus y i, square it and compare its parts with the number&apos;s.</source>
        <translation>Schrijf de wortel als x plus y i, kwadrateer hem en vergelijk zijn delen met die van het getal.</translation>
    </message>
    <message>
        <source>Use the formula: z equals minus b plus or minus the square root of b squared minus 4 a c, all over 2 a.</source>
        <translation>Gebruik de formule: z is gelijk aan min b plus of min de wortel uit b kwadraat min 4 a c, alles gedeeld door 2 a.</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argument</translation>
    </message>
    <message>
        <source>To polar form</source>
        <translation>Naar poolvorm</translation>
    </message>
    <message>
        <source>To the form a+bi</source>
        <translation>Naar de vorm a+bi</translation>
    </message>
    <message>
        <source>Products in polar form</source>
        <translation>Producten in poolvorm</translation>
    </message>
    <message>
        <source>Quotients in polar form</source>
        <translation>Quotiënten in poolvorm</translation>
    </message>
    <message>
        <source>Powers by De Moivre</source>
        <translation>Machten met De Moivre</translation>
    </message>
    <message>
        <source>Roots and roots of unity</source>
        <translation>Wortels en eenheidswortels</translation>
    </message>
    <message>
        <source>Polar and exponential forms</source>
        <translation>Pool- en exponentiële vorm</translation>
    </message>
    <message>
        <source>the cosine and the sine take the same angle</source>
        <translation>de cosinus en de sinus nemen dezelfde hoek</translation>
    </message>
    <message>
        <source>write an angle with π or in degrees, not both</source>
        <translation>schrijf een hoek met π of in graden, niet allebei</translation>
    </message>
    <message>
        <source>Find the angle whose tangent is the imaginary part over the real part, then place it in the number&apos;s quadrant.</source>
        <translation>Zoek de hoek waarvan de tangens het imaginaire deel gedeeld door het reële deel is, en leg hem in het kwadrant van het getal.</translation>
    </message>
    <message>
        <source>Find the modulus and the argument, and write the number with them.</source>
        <translation>Zoek de modulus en het argument en schrijf het getal ermee.</translation>
    </message>
    <message>
        <source>The real part is the modulus times the cosine of the angle, the imaginary part the modulus times its sine.</source>
        <translation>Het reële deel is de modulus keer de cosinus van de hoek, het imaginaire deel de modulus keer zijn sinus.</translation>
    </message>
    <message>
        <source>Multiply the moduli and add the arguments.</source>
        <translation>Vermenigvuldig de moduli en tel de argumenten op.</translation>
    </message>
    <message>
        <source>Divide the moduli and subtract the arguments.</source>
        <translation>Deel de moduli en trek de argumenten af.</translation>
    </message>
    <message>
        <source>Raise the modulus to the power and multiply the argument by it.</source>
        <translation>Verhef de modulus tot de macht en vermenigvuldig het argument met de exponent.</translation>
    </message>
    <message>
        <source>Take the root of the modulus; the roots&apos; angles are the argument plus whole turns, divided by the root&apos;s degree.</source>
        <translation>Neem de wortel uit de modulus; de hoeken van de wortels zijn het argument plus hele slagen, gedeeld door de graad van de wortel.</translation>
    </message>
    <message>
        <source>The reference angle</source>
        <translation>De referentiehoek</translation>
    </message>
    <message>
        <source>Placed in its quadrant</source>
        <translation>In zijn kwadrant gelegd</translation>
    </message>
    <message>
        <source>The modulus</source>
        <translation>De modulus</translation>
    </message>
    <message>
        <source>In the form asked</source>
        <translation>In de gevraagde vorm</translation>
    </message>
    <message>
        <source>The cosine and the sine of the angle</source>
        <translation>De cosinus en de sinus van de hoek</translation>
    </message>
    <message>
        <source>The moduli combined</source>
        <translation>De moduli gecombineerd</translation>
    </message>
    <message>
        <source>The arguments combined</source>
        <translation>De argumenten gecombineerd</translation>
    </message>
    <message>
        <source>Brought into the principal range</source>
        <translation>In het hoofdbereik gebracht</translation>
    </message>
    <message>
        <source>Each root</source>
        <translation>Elke wortel</translation>
    </message>
    <message>
        <source>In degrees</source>
        <translation>In graden</translation>
    </message>
    <message>
        <source>Your answer takes the arctangent as it is, but the number lies in another quadrant.</source>
        <translation>Je antwoord neemt de arctangens zoals hij is, maar het getal ligt in een ander kwadrant.</translation>
    </message>
    <message>
        <source>Your answer gives degrees where radians were asked.</source>
        <translation>Je antwoord geeft graden waar radialen gevraagd waren.</translation>
    </message>
    <message>
        <source>Your answer gives radians where degrees were asked.</source>
        <translation>Je antwoord geeft radialen waar graden gevraagd waren.</translation>
    </message>
    <message>
        <source>Your answer lies outside the principal range: bring it there by whole turns.</source>
        <translation>Je antwoord ligt buiten het hoofdbereik: breng het erin met hele slagen.</translation>
    </message>
    <message>
        <source>Your answer takes the sum of the squares as the modulus, without its square root.</source>
        <translation>Je antwoord neemt de som van de kwadraten als modulus, zonder de wortel eruit.</translation>
    </message>
    <message>
        <source>Your answer swaps the cosine and the sine.</source>
        <translation>Je antwoord verwisselt de cosinus en de sinus.</translation>
    </message>
    <message>
        <source>Your answer is the right number, but not in the form asked.</source>
        <translation>Je antwoord is het goede getal, maar niet in de gevraagde vorm.</translation>
    </message>
    <message>
        <source>Your answer multiplies the arguments, but a product adds them.</source>
        <translation>Je antwoord vermenigvuldigt de argumenten, maar een product telt ze op.</translation>
    </message>
    <message>
        <source>Your answer divides the arguments, but a quotient subtracts them.</source>
        <translation>Je antwoord deelt de argumenten, maar een quotiënt trekt ze af.</translation>
    </message>
    <message>
        <source>Your answer adds the moduli, but a product multiplies them.</source>
        <translation>Je antwoord telt de moduli op, maar een product vermenigvuldigt ze.</translation>
    </message>
    <message>
        <source>Your answer subtracts the arguments the wrong way round.</source>
        <translation>Je antwoord trekt de argumenten in de verkeerde volgorde af.</translation>
    </message>
    <message>
        <source>Your answer leaves the modulus as it was: raise it to the power too.</source>
        <translation>Je antwoord laat de modulus zoals hij was: verhef hem ook tot de macht.</translation>
    </message>
    <message>
        <source>Your answer leaves the argument as it was: multiply it by the power too.</source>
        <translation>Je antwoord laat het argument zoals het was: vermenigvuldig het ook met de exponent.</translation>
    </message>
    <message>
        <source>Your answer gives one root several times: the roots lie a whole turn apart, divided by their number.</source>
        <translation>Je antwoord geeft één wortel meermaals: de wortels liggen een hele slag gedeeld door hun aantal uit elkaar.</translation>
    </message>
    <message>
        <source>Your answer does not divide the argument by the root&apos;s degree.</source>
        <translation>Je antwoord deelt het argument niet door de graad van de wortel.</translation>
    </message>
    <message>
        <source>Your answer gives a root and its negative, but the roots are spread evenly around the circle.</source>
        <translation>Je antwoord geeft een wortel en zijn tegengestelde, maar de wortels liggen gelijkmatig over de cirkel verdeeld.</translation>
    </message>
    <message>
        <source>in radians</source>
        <translation>in radialen</translation>
    </message>
    <message>
        <source>in degrees</source>
        <translation>in graden</translation>
    </message>
    <message>
        <source>the principal value, above minus pi and up to pi</source>
        <translation>de hoofdwaarde, boven min pi en tot en met pi</translation>
    </message>
    <message>
        <source>any argument</source>
        <translation>een willekeurig argument</translation>
    </message>
    <message>
        <source>in polar form</source>
        <translation>in poolvorm</translation>
    </message>
    <message>
        <source>in exponential form</source>
        <translation>in exponentiële vorm</translation>
    </message>
    <message>
        <source>in the form a+bi</source>
        <translation>in de vorm a+bi</translation>
    </message>
    <message>
        <source>all roots, between semicolons</source>
        <translation>alle wortels, tussen puntkomma’s</translation>
    </message>
    <message>
        <source>Asked: %1.</source>
        <extracomment>What an exercise asks beyond its question: %1 such as &quot;in degrees; the principal value&quot;.</extracomment>
        <translation>Gevraagd: %1.</translation>
    </message>
    <message>
        <source>degrees</source>
        <extracomment>After an angle&apos;s number, as in &quot;30 degrees&quot;.</extracomment>
        <translation>graden</translation>
    </message>
    <message>
        <source>at an angle of</source>
        <extracomment>The sign ∠ of a polar number said aloud, as in &quot;2 at an angle of pi over 3&quot;.</extracomment>
        <translation>onder een hoek van</translation>
    </message>
    <message>
        <source>cis</source>
        <extracomment>cis θ, short for cos θ + i sin θ, said aloud.</extracomment>
        <translation>cis</translation>
    </message>
    <message>
        <source>e to the i times</source>
        <extracomment>e^(iθ) said aloud, followed by the angle: &quot;e to the i times pi over 3&quot;.</extracomment>
        <translation>e tot de macht i keer</translation>
    </message>
    <message>
        <source>the arctangent of</source>
        <translation>de arctangens van</translation>
    </message>
    <message>
        <source>the root of degree %1 of</source>
        <extracomment>The n-th root, followed by its radicand: %1 is n, as in &quot;the root of degree 3 of 8&quot;.</extracomment>
        <translation>de %1e-machtswortel uit</translation>
    </message>
    <message>
        <source>in the form a plus b i</source>
        <extracomment>The form a+bi said aloud.</extracomment>
        <translation>in de vorm a plus b i</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>Oefenen</translation>
    </message>
    <message>
        <source>&amp;Skills</source>
        <translation>&amp;Vaardigheden</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Vaardigheden</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Vaardigheid</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau:</translation>
    </message>
    <message>
        <source>Level of the skill</source>
        <translation>Niveau van de vaardigheid</translation>
    </message>
    <message>
        <source>&amp;Practise the chosen skills</source>
        <translation>&amp;Oefen de gekozen vaardigheden</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Herhalen</translation>
    </message>
    <message>
        <source>Review the exercises that are due</source>
        <translation>De oefeningen herhalen die aan de beurt zijn</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>&amp;Antwoord:</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwoord</translation>
    </message>
    <message>
        <source>Type the answer as a+bi; several answers between semicolons. Return checks it.</source>
        <translation>Typ het antwoord als a+bi; meerdere antwoorden tussen puntkomma’s. Enter controleert het.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tip</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Controleren</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Vol&amp;gende</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Oordeel</translation>
    </message>
    <message>
        <source>Working of the exercise</source>
        <translation>Uitwerking van de opgave</translation>
    </message>
    <message>
        <source>Summary of the set</source>
        <translation>Samenvatting van de serie</translation>
    </message>
    <message>
        <source>Pro&amp;gress</source>
        <translation>Voo&amp;rtgang</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>&amp;Skill:</source>
        <translation>&amp;Vaardigheid:</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Vaardigheid</translation>
    </message>
    <message>
        <source>&amp;Days</source>
        <translation>&amp;Dagen</translation>
    </message>
    <message>
        <source>&amp;Weeks</source>
        <translation>&amp;Weken</translation>
    </message>
    <message>
        <source>Answers by period</source>
        <translation>Antwoorden per periode</translation>
    </message>
    <message>
        <source>&amp;Mastery of each skill and level:</source>
        <translation>&amp;Beheersing per vaardigheid en niveau:</translation>
    </message>
    <message>
        <source>Mastery of each skill and level</source>
        <translation>Beheersing per vaardigheid en niveau</translation>
    </message>
    <message>
        <source>&amp;Export the journal…</source>
        <translation>Logboek &amp;exporteren…</translation>
    </message>
    <message>
        <source>De&amp;lete the journal…</source>
        <translation>Logboek verwijde&amp;ren…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
    <message>
        <source>&amp;More exercises of this skill</source>
        <translation>&amp;Meer opgaven van deze vaardigheid</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Answer:</source>
        <extracomment>Before the exact answer(s) of one exercise in the answer key.</extracomment>
        <translation>Antwoord:</translation>
    </message>
    <message>
        <source>Time limit in minutes: %1</source>
        <extracomment>%1 is the number of minutes the assignment allows.</extracomment>
        <translation>Tijdslimiet in minuten: %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Followed by a line where the pupil writes their name.</extracomment>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Write each answer exactly, such as 3/4 or 2√2, or to three decimals. Separate two answers with a semicolon.</source>
        <translation>Schrijf elk antwoord exact, zoals 3/4 of 2√2, of in drie decimalen. Scheid twee antwoorden met een puntkomma.</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Oefeningen</translation>
    </message>
    <message>
        <source>Answer key: %1</source>
        <extracomment>The heading of the worksheet&apos;s last pages; %1 is the assignment&apos;s title.</extracomment>
        <translation>Antwoorden: %1</translation>
    </message>
</context>
<context>
    <name>velmora::ArgandPlane</name>
    <message>
        <source>Complex plane</source>
        <translation>Complex vlak</translation>
    </message>
    <message>
        <source>%1 is %2, real part %3, imaginary part %4.</source>
        <extracomment>A point of the complex plane said aloud, such as &quot;result is -1+17i, real part -1, imaginary part 17.&quot; (the numbers are then said in words).</extracomment>
        <translation>%1 is %2, reëel deel %3, imaginair deel %4.</translation>
    </message>
    <message>
        <source>%1 is %2, real part %3, imaginary part %4, beyond the plane, an arrow at its edge points its way.</source>
        <extracomment>A point too far off to draw to scale, such as &quot;your answer is 300+4i, real part 300, imaginary part 4, beyond the plane, an arrow at its edge points its way.&quot;</extracomment>
        <translation>%1 is %2, reëel deel %3, imaginair deel %4, buiten het vlak, een pijl aan de rand wijst zijn kant op.</translation>
    </message>
    <message>
        <source>An arc of %1 from %2 to %3 degrees, at radius %4.</source>
        <extracomment>An arc for an angle said aloud: %1 the angle, %2 and %3 where it starts and ends, in degrees at three decimals, %4 its radius.</extracomment>
        <translation>Een boog van %1 van %2 tot %3 graden, met straal %4.</translation>
    </message>
    <message>
        <source>The unit circle.</source>
        <translation>De eenheidscirkel.</translation>
    </message>
    <message>
        <source>A circle about the origin of radius %1.</source>
        <translation>Een cirkel om de oorsprong met straal %1.</translation>
    </message>
    <message>
        <source>A polygon of %1 vertices, %2.</source>
        <extracomment>%1 how many vertices, %2 the vertices in order around it, such as &quot;1, -0.5+0.866i, -0.5-0.866i&quot;.</extracomment>
        <translation>Een veelhoek met %1 hoekpunten, %2.</translation>
    </message>
</context>
<context>
    <name>velmora::ClassReviewWindow</name>
    <message>
        <source>Exercise %1: %2 of %3 right</source>
        <extracomment>%1 is the exercise&apos;s number, %2 how many pupils got it right, %3 how many did it.</extracomment>
        <translation>Oefening %1: %2 van %3 goed</translation>
    </message>
    <message>
        <source>%1 (seed %2)</source>
        <extracomment>%1 is the assignment&apos;s title, %2 its seed.</extracomment>
        <translation>%1 (startwaarde %2)</translation>
    </message>
    <message>
        <source>No results of an assignment in %1</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>Geen resultaten van een opdracht in %1</translation>
    </message>
    <message>
        <source>Pupils: %1. Files left out: %2.</source>
        <extracomment>%1 is how many pupils&apos; results are counted, %2 how many files are left out.</extracomment>
        <translation>Leerlingen: %1. Weggelaten bestanden: %2.</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Oefeningen</translation>
    </message>
    <message>
        <source>Right without a hint</source>
        <translation>Goed zonder tip</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Overgeslagen</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Tijd (s)</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Fouten</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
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
        <source>Skill</source>
        <translation>Vaardigheid</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Leerlingen</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Vergissing</translation>
    </message>
    <message>
        <source>Pupils who made it</source>
        <translation>Leerlingen die hem maakten</translation>
    </message>
    <message>
        <source>Times made</source>
        <translation>Keren</translation>
    </message>
    <message>
        <source>%1 of %2 pupils: %3</source>
        <extracomment>%1 pupils of %2 made the slip %3, such as &quot;9 of 24 pupils: Your answer takes i² as +1, but i² = -1.&quot;</extracomment>
        <translation>%1 van %2 leerlingen: %3</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Onleesbaar</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Getypt</translation>
    </message>
    <message>
        <source>Read as</source>
        <translation>Gelezen als</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Oordeel</translation>
    </message>
    <message>
        <source>%1: could not be read.</source>
        <translation>%1: kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>%1: not a results file.</source>
        <translation>%1: geen resultaatbestand.</translation>
    </message>
    <message>
        <source>%1: written by a newer Velmora, in format %2.</source>
        <extracomment>%2 is the format number as written in the file.</extracomment>
        <translation>%1: geschreven door een nieuwere Velmora, in formaat %2.</translation>
    </message>
    <message>
        <source>%1: damaged, cut short.</source>
        <translation>%1: beschadigd, afgebroken.</translation>
    </message>
    <message>
        <source>%1: damaged, changed after it was written.</source>
        <translation>%1: beschadigd, gewijzigd nadat het was geschreven.</translation>
    </message>
    <message>
        <source>%1: damaged at line %2.</source>
        <extracomment>%2 is the number of the line.</extracomment>
        <translation>%1: beschadigd op regel %2.</translation>
    </message>
    <message>
        <source>%1: results of another assignment, %2 (seed %3).</source>
        <extracomment>%2 is the other assignment&apos;s title, %3 its seed.</extracomment>
        <translation>%1: resultaten van een andere opdracht, %2 (startwaarde %3).</translation>
    </message>
    <message>
        <source>%1: results of this assignment as it was before its file changed.</source>
        <translation>%1: resultaten van deze opdracht zoals die was voordat het bestand veranderde.</translation>
    </message>
    <message>
        <source>%1: a copy of %2.</source>
        <extracomment>%2 is the file counted in its place.</extracomment>
        <translation>%1: een kopie van %2.</translation>
    </message>
    <message>
        <source>%1: the same attempt as %2.</source>
        <extracomment>%2 is the file counted in its place.</extracomment>
        <translation>%1: dezelfde poging als %2.</translation>
    </message>
    <message>
        <source>%1: an earlier attempt; the later one in %2 is counted.</source>
        <extracomment>%2 is the file of the later attempt, which is counted.</extracomment>
        <translation>%1: een eerdere poging; de latere in %2 telt.</translation>
    </message>
    <message>
        <source>None: every file is counted.</source>
        <translation>Geen: elk bestand telt mee.</translation>
    </message>
    <message>
        <source>the spreadsheet could not be made</source>
        <translation>het rekenblad kon niet worden gemaakt</translation>
    </message>
    <message>
        <source>The review could not be written to %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Het overzicht kon niet naar %1 worden geschreven: %2.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Niet opgeslagen</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporteren naar CSV</translation>
    </message>
    <message>
        <source>Export to spreadsheet</source>
        <translation>Exporteren naar rekenblad</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheets (*.ods)</source>
        <translation>OpenDocument-rekenbladen (*.ods)</translation>
    </message>
</context>
<context>
    <name>velmora::PracticeWindow</name>
    <message>
        <source>Skill</source>
        <translation>Vaardigheid</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Right with a hint</source>
        <translation>Goed met tip</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Overgeslagen</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Fouten</translation>
    </message>
    <message>
        <source>The whole unit</source>
        <translation>De hele eenheid</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <extracomment>A skill in the list as a screen reader says it: %1 its name, %2 its level, such as &quot;2 of 4&quot;.</extracomment>
        <translation>%1, niveau %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A skill&apos;s level: %1 the level chosen, %2 the highest the skill has.</extracomment>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Exercise %1 of %2</source>
        <extracomment>The progress of the set: %1 the exercise&apos;s number, %2 how many the set has.</extracomment>
        <translation>Opgave %1 van %2</translation>
    </message>
    <message>
        <source>Type your answer and press Return. The working shows here once it is checked.</source>
        <translation>Typ je antwoord en druk op Enter. De uitwerking verschijnt hier zodra het gecontroleerd is.</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3</source>
        <extracomment>Said as the cursor goes into the answer: %1 the exercise&apos;s number, %2 how many the set has, %3 the exercise in words.</extracomment>
        <translation>Opgave %1 van %2: %3</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tip: %1</translation>
    </message>
    <message>
        <source>First step: %1</source>
        <extracomment>The second hint: %1 the exercise&apos;s first step, as mathematics.</extracomment>
        <translation>Eerste stap: %1</translation>
    </message>
    <message>
        <source>Right, with a hint.</source>
        <translation>Goed, met een tip.</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Goed.</translation>
    </message>
    <message>
        <source>Wrong. The answer is %1.</source>
        <extracomment>%1 the exercise&apos;s answer or answers, exactly.</extracomment>
        <translation>Fout. Het antwoord is %1.</translation>
    </message>
    <message>
        <source>The set is finished: %1 exercises.</source>
        <extracomment>The end of a set: %1 how many exercises it had.</extracomment>
        <translation>De serie is klaar: %1 opgaven.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2 keer)</translation>
    </message>
    <message>
        <source>%1: %2 right, %3 right with a hint, %4 wrong, %5 skipped.</source>
        <extracomment>A skill&apos;s line of the summary said aloud: %1 the skill, %2 right, %3 right with a hint, %4 wrong, %5 skipped.</extracomment>
        <translation>%1: %2 goed, %3 goed met tip, %4 fout, %5 overgeslagen.</translation>
    </message>
    <message>
        <source>Review of the set:</source>
        <translation>Overzicht van de serie:</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>overgeslagen</translation>
    </message>
    <message>
        <source>right, with a hint</source>
        <translation>goed, met een tip</translation>
    </message>
    <message>
        <source>right</source>
        <translation>goed</translation>
    </message>
    <message>
        <source>wrong, the answer is %1</source>
        <translation>fout, het antwoord is %1</translation>
    </message>
    <message>
        <source>%1. %2 — your answer %3: %4</source>
        <extracomment>A line of the review: %1 the exercise&apos;s number, %2 the exercise, %3 the answer as typed, %4 how it went.</extracomment>
        <translation>%1. %2 — je antwoord %3: %4</translation>
    </message>
    <message>
        <source>%1 of %2 right.</source>
        <extracomment>The end of a set: %1 answers right out of %2 exercises.</extracomment>
        <translation>%1 van %2 goed.</translation>
    </message>
    <message>
        <source>Several answers stand between semicolons, in any order. A part written exactly, as a whole number, a fraction such as 2/3 or a root such as 2√5, is right when it equals the answer&apos;s part exactly; a part written with decimals is right when it equals it rounded to three decimals.</source>
        <translation>Meerdere antwoorden staan tussen puntkomma’s, in willekeurige volgorde. Een exact geschreven deel, als geheel getal, als breuk zoals 2/3 of als wortel zoals 2√5, is goed als het precies gelijk is aan het deel van de oplossing; een deel met decimalen is goed als het er op drie decimalen afgerond gelijk aan is.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A skill&apos;s level and how well it is known there: %1 such as &quot;2 of 4&quot;, %2 such as &quot;secure&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Not saving: the disk is full.</source>
        <translation>Er wordt niets opgeslagen: de schijf is vol.</translation>
    </message>
    <message>
        <source>Not saving: the journal cannot be opened.</source>
        <translation>Er wordt niets opgeslagen: het logboek kan niet worden geopend.</translation>
    </message>
    <message>
        <source>Not saving: the journal was damaged and has been moved to %1.</source>
        <extracomment>%1 the file the damaged journal was moved to.</extracomment>
        <translation>Er wordt niets opgeslagen: het logboek was beschadigd en is verplaatst naar %1.</translation>
    </message>
    <message>
        <source>Not saving: the journal was written by a newer Velmora.</source>
        <translation>Er wordt niets opgeslagen: het logboek is geschreven door een nieuwere Velmora.</translation>
    </message>
    <message>
        <source>Not saving: the journal may not be written.</source>
        <translation>Er wordt niets opgeslagen: het logboek mag niet worden beschreven.</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>niet begonnen</translation>
    </message>
    <message>
        <source>practised</source>
        <translation>geoefend</translation>
    </message>
    <message>
        <source>secure</source>
        <translation>zeker</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>beheerst</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time an assignment has left, as minutes:seconds, such as 12:05.</extracomment>
        <translation>nog %1</translation>
    </message>
    <message>
        <source>Answer taken. How it went shows at the end.</source>
        <translation>Antwoord genoteerd. Hoe het ging, zie je aan het eind.</translation>
    </message>
    <message>
        <source>Your answer %1 is taken.</source>
        <extracomment>%1 the answer as typed, in quotes.</extracomment>
        <translation>Je antwoord %1 is genoteerd.</translation>
    </message>
    <message>
        <source>The verdicts, the slips and the working of every exercise show once the set is done.</source>
        <translation>De beoordelingen, de vergissingen en de uitwerking van elke opgave zie je zodra de reeks klaar is.</translation>
    </message>
    <message>
        <source>Your results, as %1, go to %2 at the end.</source>
        <extracomment>%1 the pupil&apos;s name, %2 the folder the results file goes to.</extracomment>
        <translation>Je resultaten gaan aan het eind als %1 naar %2.</translation>
    </message>
    <message>
        <source>Your results are written to %1.</source>
        <extracomment>%1 the results file written, with its folder.</extracomment>
        <translation>Je resultaten zijn opgeslagen in %1.</translation>
    </message>
    <message>
        <source>Your results cannot be written to %1: %2.</source>
        <extracomment>%1 the folder the results are for, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Je resultaten kunnen niet in %1 worden opgeslagen: %2.</translation>
    </message>
    <message>
        <source>They are kept on this computer and written there the next time Velmora starts an assignment, or with Try again.</source>
        <translation>Ze blijven op deze computer en worden daar weggeschreven zodra Velmora weer een opdracht opent, of met Opnieuw proberen.</translation>
    </message>
    <message>
        <source>They could not be kept either: keep this window open and use Try again.</source>
        <translation>Ze konden ook niet bewaard worden: laat dit venster open en gebruik Opnieuw proberen.</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>Opnieuw &amp;proberen</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>The progress line of a mixed Review set begins so, before &quot;Exercise 1 of 5&quot;.</extracomment>
        <translation>Herhaling</translation>
    </message>
    <message>
        <source>asked again</source>
        <extracomment>On the progress line: the exercise is one missed before, shown again with the same numbers.</extracomment>
        <translation>opnieuw gevraagd</translation>
    </message>
    <message>
        <source>Nothing is due for review today.</source>
        <translation>Vandaag hoeft er niets herhaald te worden.</translation>
    </message>
</context>
<context>
    <name>velmora::ProgressChart</name>
    <message>
        <source>Chart of progress</source>
        <translation>Grafiek van de voortgang</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>velmora::ProgressWindow</name>
    <message>
        <source>not started</source>
        <translation>niet begonnen</translation>
    </message>
    <message>
        <source>practised</source>
        <translation>geoefend</translation>
    </message>
    <message>
        <source>secure</source>
        <translation>zeker</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>beheerst</translation>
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
        <source>unreadable</source>
        <translation>onleesbaar</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Beheersing</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Vaardigheid</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>All skills</source>
        <translation>Alle vaardigheden</translation>
    </message>
    <message>
        <source>week from %1</source>
        <extracomment>A week in the table of progress: %1 its Monday, such as 2027-01-04.</extracomment>
        <translation>week vanaf %1</translation>
    </message>
    <message>
        <source>Last 7 days, %1 right, %2 wrong</source>
        <extracomment>The chart&apos;s summary, said by screen readers too: %1 answers right, %2 wrong in the last seven days.</extracomment>
        <translation>Laatste 7 dagen, %1 goed, %2 fout</translation>
    </message>
    <message>
        <source>%1 level %2 %3</source>
        <extracomment>A level in the summary: %1 the skill, %2 its level, %3 how well it is known, such as &quot;secure&quot;.</extracomment>
        <translation>%1 niveau %2 %3</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Tijd (UTC)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Opgave</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Getypt</translation>
    </message>
    <message>
        <source>Read as</source>
        <translation>Gelezen als</translation>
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
        <source>Hints</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Herhaling</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milliseconden</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>Export the journal</source>
        <translation>Logboek exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Not exported</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Niet geëxporteerd</translation>
    </message>
    <message>
        <source>The journal could not be written to %1: %2.</source>
        <translation>Het logboek kon niet naar %1 worden geschreven: %2.</translation>
    </message>
    <message>
        <source>Delete the journal</source>
        <translation>Logboek verwijderen</translation>
    </message>
    <message>
        <source>Delete every saved answer of this profile? Its progress starts again from nothing, and this cannot be undone.</source>
        <translation>Alle opgeslagen antwoorden van dit profiel verwijderen? De voortgang begint weer bij niets, en dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Not deleted</source>
        <translation>Niet verwijderd</translation>
    </message>
    <message>
        <source>The journal could not be deleted: %1.</source>
        <translation>Het logboek kon niet worden verwijderd: %1.</translation>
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
        <source>Exercise %1, %2</source>
        <extracomment>Said as the cursor goes into the answer: %1 the exercise&apos;s number, %2 the exercise in words, such as &quot;4 minus 6 i, times, 2 plus i&quot;.</extracomment>
        <translation>Opgave %1, %2</translation>
    </message>
    <message>
        <source>Correct answers %1 of %2, success %3 percent.</source>
        <extracomment>The evaluation said aloud: %1 answers right out of %2 exercises, %3 the percentage.</extracomment>
        <translation>Goede antwoorden %1 van %2, score %3 procent.</translation>
    </message>
    <message>
        <source>Fewer than five exercises get no score, the drill starts afresh.</source>
        <extracomment>Said when Eval/Reset ends a drill of fewer than five exercises, which gets no score.</extracomment>
        <translation>Onder vijf opgaven is er geen uitslag, de oefening begint opnieuw.</translation>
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
    <message>
        <source>squared</source>
        <extracomment>&quot;²&quot; said aloud after what it squares, as in &quot;i squared&quot; or &quot;13 squared&quot;.</extracomment>
        <translation>kwadraat</translation>
    </message>
    <message>
        <source>equals</source>
        <extracomment>&quot;=&quot; said aloud, as in &quot;3 plus 2 equals 5&quot;.</extracomment>
        <translation>is gelijk aan</translation>
    </message>
    <message>
        <source>over</source>
        <extracomment>A fraction&apos;s bar &quot;/&quot; said aloud, as in &quot;40 over 53&quot;.</extracomment>
        <translation>gedeeld door</translation>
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
        <source>Your answer rounds a half in the fourth decimal away from zero, as at school, but halves go to the even digit.</source>
        <translation>Je antwoord rondt een helft in de vierde decimaal van nul af, zoals op school, maar helften gaan naar het even cijfer.</translation>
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
    <message>
        <source>Working of exercise %1, %2</source>
        <extracomment>The working&apos;s name as a screen reader says it: %1 the exercise&apos;s number, %2 the exercise in words, such as &quot;4 minus 6 i, times, 2 plus i&quot;.</extracomment>
        <translation>Uitwerking van opgave %1, %2</translation>
    </message>
    <message>
        <source>Row %1 of %2. %3</source>
        <extracomment>The review&apos;s current row said aloud: %1 its number, %2 the rows, %3 its cells, each after its column&apos;s name.</extracomment>
        <translation>Rij %1 van %2. %3</translation>
    </message>
    <message>
        <source>Your answer takes i² as +1 in the divisor&apos;s c² + d² too, which makes it c² - d² = %1.</source>
        <extracomment>%1 the divisor&apos;s c² - d², such as &quot;-8&quot;.</extracomment>
        <translation>Je antwoord neemt i² ook in de c² + d² van de deler als +1, wat er c² - d² = %1 van maakt.</translation>
    </message>
    <message>
        <source>Opens Practice with %1 exercises of %2.</source>
        <extracomment>%1 how many exercises, %2 the skill&apos;s name in Practice, such as &quot;Multiplication&quot;.</extracomment>
        <translation>Opent Oefenen met %1 opgaven van %2.</translation>
    </message>
</context>
<context>
    <name>velmora::PupilNameDialog</name>
    <message>
        <source>Your name</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <source>&amp;Your name, as your teacher will see it with your results:</source>
        <extracomment>Above the field for the pupil&apos;s name, asked as an assignment starts.</extracomment>
        <translation>Je &amp;naam, zoals je leraar die bij je resultaten ziet:</translation>
    </message>
</context>
</TS>
