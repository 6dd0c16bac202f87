<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Tick or untick an operator.</source>
        <translation>Marcar o desmarcar una operación.</translation>
    </message>
    <message>
        <source>Move between %1 (%2) and %3.</source>
        <extracomment>%1 is the Start button&apos;s caption, %2 the caption it has while a drill runs, %3 Solve&apos;s.</extracomment>
        <translation>Moverse entre «%1» («%2») y «%3».</translation>
    </message>
    <message>
        <source>Press the button that has the focus.</source>
        <translation>Pulsar el botón que tiene el foco.</translation>
    </message>
    <message>
        <source>In the answer field, press %1.</source>
        <extracomment>%1 is the Solve button&apos;s caption.</extracomment>
        <translation>En el campo de la respuesta, pulsar «%1».</translation>
    </message>
    <message>
        <source>Put the cursor in the answer field.</source>
        <translation>Poner el cursor en el campo de la respuesta.</translation>
    </message>
    <message>
        <source>Press %1.</source>
        <extracomment>%1 is a button&apos;s caption: Eval/Reset, or Quit.</extracomment>
        <translation>Pulsar «%1».</translation>
    </message>
    <message>
        <source>Drills the four operations on complex numbers in one window: tick the operators, press %1, type the result of each exercise as a+bi and press %2. %3 shows the score.</source>
        <extracomment>%1, %2 and %3 are the captions of the buttons Start, Solve and Eval/Reset.</extracomment>
        <translation>Entrena las cuatro operaciones con números complejos en una ventana: marca las operaciones, pulsa «%1», escribe el resultado de cada ejercicio como a+bi y pulsa «%2». «%3» muestra la puntuación.</translation>
    </message>
    <message>
        <source>Usage: velmora [options]</source>
        <extracomment>&quot;velmora&quot; is the command, and stays as it is.</extracomment>
        <translation>Uso: velmora [opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Qt options:</source>
        <translation>Opciones de Qt:</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Teclas:</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Seed the exercises with N, from 0 to 4294967295, instead of the time: the same N gives the same exercises on every machine.</source>
        <extracomment>N is the option&apos;s value as the usage writes it: --seed &lt;N&gt;.</extracomment>
        <translation>Sacar los ejercicios de N, de 0 a 4294967295, en lugar de la hora: el mismo N da los mismos ejercicios en cualquier equipo.</translation>
    </message>
    <message>
        <source>Tick only these operators at start: characters of + - x : such as x:, or English names between commas such as multiplication,division.</source>
        <extracomment>The characters and the names are what the program takes, in every language.</extracomment>
        <translation>Marcar al empezar solo estas operaciones: caracteres de + - x : como x:, o nombres en inglés separados por comas como multiplication,division.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as given.</extracomment>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <extracomment>%1 is the value as given.</extracomment>
        <translation>--seed espera un número entero de 0 a 4294967295, no «%1».</translation>
    </message>
    <message>
        <source>--operators takes + - x : or addition, subtraction, multiplication, division, not &apos;%1&apos;.</source>
        <extracomment>%1 is the part of the value that names no operator.</extracomment>
        <translation>--operators espera + - x : o addition, subtraction, multiplication, division, no «%1».</translation>
    </message>
</context>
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
        <translation>Escribe el resultado como «a+bi» o «a-bi» (con 3 cifras decimales)</translation>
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
        <translation>Aciertos = %1 de %2; Porcentaje de aciertos = %3&#xa0;%</translation>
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
