<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TEdit</name>
    <message>
        <source>Text refused: this field holds up to %1 characters (an emoji counts as two); with this text it would hold %2.</source>
        <translation>Texto rechazado: este campo admite hasta %1 caracteres (un emoji cuenta como dos); con este texto tendría %2.</translation>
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
        <translation>Escribe el resultado como &quot;a+bi&quot; o &quot;a-bi&quot; (con 3 cifras decimales)</translation>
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
