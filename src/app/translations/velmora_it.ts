<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>TEdit</name>
    <message>
        <source>Text refused: this field holds up to %1 characters (an emoji counts as two); with this text it would hold %2.</source>
        <translation>Testo rifiutato: questo campo contiene al massimo %1 caratteri (un’emoji conta come due); con questo testo ne conterrebbe %2.</translation>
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
