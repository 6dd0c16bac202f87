<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>Tick or untick an operator.</source>
        <translation>Spunta un’operazione o togli la spunta.</translation>
    </message>
    <message>
        <source>Move between %1 (%2) and %3.</source>
        <extracomment>%1 is the Start button&apos;s caption, %2 the caption it has while a drill runs, %3 Solve&apos;s.</extracomment>
        <translation>Passa tra «%1» («%2») e «%3».</translation>
    </message>
    <message>
        <source>Press the button that has the focus.</source>
        <translation>Premi il pulsante che ha il focus.</translation>
    </message>
    <message>
        <source>In the answer field, press %1.</source>
        <extracomment>%1 is the Solve button&apos;s caption.</extracomment>
        <translation>Nel campo della risposta, premi «%1».</translation>
    </message>
    <message>
        <source>Put the cursor in the answer field.</source>
        <translation>Metti il cursore nel campo della risposta.</translation>
    </message>
    <message>
        <source>Press %1.</source>
        <extracomment>%1 is a button&apos;s caption: Eval/Reset, or Quit.</extracomment>
        <translation>Premi «%1».</translation>
    </message>
    <message>
        <source>Drills the four operations on complex numbers in one window: tick the operators, press %1, type the result of each exercise as a+bi and press %2. %3 shows the score.</source>
        <extracomment>%1, %2 and %3 are the captions of the buttons Start, Solve and Eval/Reset.</extracomment>
        <translation>Allena le quattro operazioni con i numeri complessi in una finestra: spunta le operazioni, premi «%1», scrivi il risultato di ogni esercizio come a+bi e premi «%2». «%3» mostra quante risposte sono giuste.</translation>
    </message>
    <message>
        <source>Usage: velmora [options]</source>
        <extracomment>&quot;velmora&quot; is the command, and stays as it is.</extracomment>
        <translation>Uso: velmora [opzioni]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Qt options:</source>
        <translation>Opzioni di Qt:</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Tasti:</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esci.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esci.</translation>
    </message>
    <message>
        <source>Seed the exercises with N, from 0 to 4294967295, instead of the time: the same N gives the same exercises on every machine.</source>
        <extracomment>N is the option&apos;s value as the usage writes it: --seed &lt;N&gt;.</extracomment>
        <translation>Estrai gli esercizi da N, da 0 a 4294967295, invece che dall’ora: lo stesso N dà gli stessi esercizi su ogni computer.</translation>
    </message>
    <message>
        <source>Tick only these operators at start: characters of + - x : such as x:, or English names between commas such as multiplication,division.</source>
        <extracomment>The characters and the names are what the program takes, in every language.</extracomment>
        <translation>All’avvio spunta solo queste operazioni: caratteri tra + - x : come x:, o nomi inglesi separati da virgole come multiplication,division.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as given.</extracomment>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <extracomment>%1 is the value as given.</extracomment>
        <translation>--seed richiede un numero intero da 0 a 4294967295, non «%1».</translation>
    </message>
    <message>
        <source>--operators takes + - x : or addition, subtraction, multiplication, division, not &apos;%1&apos;.</source>
        <extracomment>%1 is the part of the value that names no operator.</extracomment>
        <translation>--operators richiede + - x : o addition, subtraction, multiplication, division, non «%1».</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Complex numbers basic operations.</source>
        <translation>Calcoli con i numeri complessi.</translation>
    </message>
    <message>
        <source>Operators:</source>
        <translation>Calcoli:</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Sottrai</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Moltiplica</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Eval/Reset</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Esercizio</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>La tua risposta</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source>Exercise number</source>
        <translation>Numero dell’esercizio</translation>
    </message>
    <message>
        <source>Please, enter result as &quot;a+bi&quot; resp. &quot;a-bi&quot; (with 3 significant decimal digits)</source>
        <translation>Scrivi il risultato come «a+bi» o «a-bi» (con 3 cifre decimali)</translation>
    </message>
</context>
<context>
    <name>velmora::SpokenDrill</name>
    <message>
        <source>point</source>
        <extracomment>The decimal point of a number said aloud, as in &quot;2 point 5&quot;; the window writes numbers with a point in every language.</extracomment>
        <translation>virgola</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The sign and the operator &quot;+&quot; said aloud.</extracomment>
        <translation>più</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The sign and the operator &quot;-&quot; said aloud.</extracomment>
        <translation>meno</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication operator &quot;x&quot; said aloud.</extracomment>
        <translation>per</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division operator &quot;:&quot; said aloud.</extracomment>
        <translation>diviso</translation>
    </message>
    <message>
        <source>i</source>
        <extracomment>The imaginary unit &quot;i&quot; said aloud, as in &quot;3 plus 4 i&quot;.</extracomment>
        <translation>i</translation>
    </message>
    <message>
        <source>Exercise %1: %2</source>
        <extracomment>Said as the cursor goes into the answer: %1 the exercise&apos;s number, %2 the exercise in words, such as &quot;4 minus 6 i, times, 2 plus i&quot;.</extracomment>
        <translation>Esercizio %1: %2</translation>
    </message>
    <message>
        <source>Correct answers: %1 of %2; success: %3 percent.</source>
        <extracomment>The evaluation said aloud: %1 answers right out of %2 exercises, %3 the percentage.</extracomment>
        <translation>Risposte corrette: %1 su %2; percentuale: %3 per cento.</translation>
    </message>
    <message>
        <source>Fewer than five exercises get no score; the drill starts afresh.</source>
        <extracomment>Said when Eval/Reset ends a drill of fewer than five exercises, which gets no score.</extracomment>
        <translation>Sotto i cinque esercizi non c’è valutazione; l’esercitazione ricomincia da capo.</translation>
    </message>
    <message>
        <source>%1 begins a new drill.</source>
        <extracomment>%1 is the caption of the Start button.</extracomment>
        <translation>%1 avvia una nuova esercitazione.</translation>
    </message>
    <message>
        <source>%1, checked</source>
        <extracomment>A ticked operator box said aloud: %1 is its name, such as &quot;Division&quot;.</extracomment>
        <translation>%1, selezionata</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>An unticked operator box said aloud: %1 is its name, such as &quot;Division&quot;.</extracomment>
        <translation>%1, non selezionata</translation>
    </message>
</context>
<context>
    <name>velmora::TForm1</name>
    <message>
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Invalid selection</source>
        <translation>Selezione non valida</translation>
    </message>
    <message>
        <source>You must choose at least 1 operator!</source>
        <translation>Devi scegliere almeno 1 operazione!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Operation </source>
        <extracomment>Comes before the exercise&apos;s number, as in &quot;Operation 3&quot;; keep the blank at its end.</extracomment>
        <translation>Esercizio </translation>
    </message>
    <message>
        <source>Your solution is correct!</source>
        <translation>La tua soluzione è corretta!</translation>
    </message>
    <message>
        <source>False! Correct solution is: </source>
        <extracomment>The correct result follows, such as &quot;-2.5+0.333i&quot;; keep the blank at the end.</extracomment>
        <translation>Sbagliato! La soluzione corretta è: </translation>
    </message>
    <message>
        <source>Correct answers = %1 / %2; Success = %3%</source>
        <extracomment>%1 answers right out of %2 exercises, %3 the percentage right.</extracomment>
        <translation>Risposte corrette: %1 su %2 (%3%)</translation>
    </message>
    <message>
        <source>Practise additions (%1)</source>
        <translation>Esercitati con le addizioni (%1)</translation>
    </message>
    <message>
        <source>Practise subtractions (%1)</source>
        <translation>Esercitati con le sottrazioni (%1)</translation>
    </message>
    <message>
        <source>Practise multiplications (%1)</source>
        <translation>Esercitati con le moltiplicazioni (%1)</translation>
    </message>
    <message>
        <source>Practise divisions (%1)</source>
        <translation>Esercitati con le divisioni (%1)</translation>
    </message>
    <message>
        <source>Show the score and start afresh (%1)</source>
        <translation>Mostra il punteggio e ricomincia (%1)</translation>
    </message>
    <message>
        <source>End the program (%1)</source>
        <translation>Esci dal programma (%1)</translation>
    </message>
    <message>
        <source>Type the result as a+bi or a-bi; Return solves it (%1)</source>
        <translation>Scrivi il risultato come a+bi o a-bi; Invio lo verifica (%1)</translation>
    </message>
</context>
</TS>
