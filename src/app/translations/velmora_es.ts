<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TForm1</name>
    <message>
        <source>Complex numbers basic operations.</source>
        <translation>Cálculo con números complejos.</translation>
    </message>
    <message>
        <source>Operators:</source>
        <translation>Cálculos:</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Eval/Reset</source>
        <translation>Evaluar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Evaluación</translation>
    </message>
    <message>
        <source>Exercise number</source>
        <translation>Número de ejercicio</translation>
    </message>
    <message>
        <source>Please, enter result as &quot;a+bi&quot; resp. &quot;a-bi&quot; (with 3 significant decimal digits)</source>
        <translation>Escribe el resultado como &quot;a+bi&quot; o &quot;a-bi&quot; (con 3 cifras decimales)</translation>
    </message>
</context>
<context>
    <name>velmora::SpokenDrill</name>
    <message>
        <source>point</source>
        <extracomment>The decimal point of a number said aloud, as in &quot;2 point 5&quot;; the window writes numbers with a point in every language.</extracomment>
        <translation>coma</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The sign and the operator &quot;+&quot; said aloud.</extracomment>
        <translation>más</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The sign and the operator &quot;-&quot; said aloud.</extracomment>
        <translation>menos</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication operator &quot;x&quot; said aloud.</extracomment>
        <translation>por</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division operator &quot;:&quot; said aloud.</extracomment>
        <translation>dividido entre</translation>
    </message>
    <message>
        <source>i</source>
        <extracomment>The imaginary unit &quot;i&quot; said aloud, as in &quot;3 plus 4 i&quot;.</extracomment>
        <translation>i</translation>
    </message>
    <message>
        <source>Exercise %1: %2</source>
        <extracomment>Said as the cursor goes into the answer: %1 the exercise&apos;s number, %2 the exercise in words, such as &quot;4 minus 6 i, times, 2 plus i&quot;.</extracomment>
        <translation>Ejercicio %1: %2</translation>
    </message>
    <message>
        <source>Correct answers: %1 of %2; success: %3 percent.</source>
        <extracomment>The evaluation said aloud: %1 answers right out of %2 exercises, %3 the percentage.</extracomment>
        <translation>Aciertos: %1 de %2; porcentaje de aciertos: %3 por ciento.</translation>
    </message>
    <message>
        <source>Fewer than five exercises get no score; the drill starts afresh.</source>
        <extracomment>Said when Eval/Reset ends a drill of fewer than five exercises, which gets no score.</extracomment>
        <translation>Con menos de cinco ejercicios no hay evaluación; la práctica empieza de nuevo.</translation>
    </message>
    <message>
        <source>%1 begins a new drill.</source>
        <extracomment>%1 is the caption of the Start button.</extracomment>
        <translation>%1 comienza una nueva práctica.</translation>
    </message>
    <message>
        <source>%1, checked</source>
        <extracomment>A ticked operator box said aloud: %1 is its name, such as &quot;Division&quot;.</extracomment>
        <translation>%1, marcada</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>An unticked operator box said aloud: %1 is its name, such as &quot;Division&quot;.</extracomment>
        <translation>%1, sin marcar</translation>
    </message>
</context>
<context>
    <name>velmora::TForm1</name>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Invalid selection</source>
        <translation>Selección no válida</translation>
    </message>
    <message>
        <source>You must choose at least 1 operator!</source>
        <translation>¡Tienes que elegir al menos 1 operación!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Operation </source>
        <extracomment>Comes before the exercise&apos;s number, as in &quot;Operation 3&quot;; keep the blank at its end.</extracomment>
        <translation>Ejercicio </translation>
    </message>
    <message>
        <source>Your solution is correct!</source>
        <translation>¡Tu solución es correcta!</translation>
    </message>
    <message>
        <source>False! Correct solution is: </source>
        <extracomment>The correct result follows, such as &quot;-2.5+0.333i&quot;; keep the blank at the end.</extracomment>
        <translation>¡Incorrecto! La solución correcta es: </translation>
    </message>
    <message>
        <source>Correct answers = %1 / %2; Success = %3%</source>
        <extracomment>%1 answers right out of %2 exercises, %3 the percentage right.</extracomment>
        <translation>Aciertos = %1 / %2; Porcentaje de aciertos = %3%</translation>
    </message>
    <message>
        <source>Practise additions (%1)</source>
        <translation>Practicar sumas (%1)</translation>
    </message>
    <message>
        <source>Practise subtractions (%1)</source>
        <translation>Practicar restas (%1)</translation>
    </message>
    <message>
        <source>Practise multiplications (%1)</source>
        <translation>Practicar multiplicaciones (%1)</translation>
    </message>
    <message>
        <source>Practise divisions (%1)</source>
        <translation>Practicar divisiones (%1)</translation>
    </message>
    <message>
        <source>Show the score and start afresh (%1)</source>
        <translation>Mostrar la puntuación y empezar de nuevo (%1)</translation>
    </message>
    <message>
        <source>End the program (%1)</source>
        <translation>Salir del programa (%1)</translation>
    </message>
    <message>
        <source>Type the result as a+bi or a-bi; Return solves it (%1)</source>
        <translation>Escribe el resultado como a+bi o a-bi; Intro lo comprueba (%1)</translation>
    </message>
</context>
</TS>
