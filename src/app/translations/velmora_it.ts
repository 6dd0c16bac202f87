<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Valuta</translation>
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
        <translation>Scrivi il risultato come &quot;a+bi&quot; o &quot;a-bi&quot; (con 3 cifre decimali)</translation>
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
        <translation>Risposte corrette = %1 / %2; Percentuale = %3%</translation>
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
