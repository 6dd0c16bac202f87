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
    <name>WorkingWindow</name>
    <message>
        <source>Working</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Working of the exercise</source>
        <translation>Resolución del ejercicio</translation>
    </message>
    <message>
        <source>Re&amp;view of the drill</source>
        <translation>Re&amp;paso de la serie</translation>
    </message>
    <message>
        <source>Review of the drill</source>
        <translation>Repaso de la serie</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>&amp;Guardar como CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>velmora::ArgandPlane</name>
    <message>
        <source>Complex plane</source>
        <translation>Plano complejo</translation>
    </message>
    <message>
        <source>%1 is %2: real part %3, imaginary part %4.</source>
        <extracomment>A point of the complex plane, such as &quot;result is -1+17i: real part -1, imaginary part 17.&quot;</extracomment>
        <translation>%1 es %2: parte real %3, parte imaginaria %4.</translation>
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
    <message>
        <source>The verdict; the working behind it opens in a window of its own (%1)</source>
        <translation>El veredicto; su resolución se abre en una ventana propia (%1)</translation>
    </message>
</context>
<context>
    <name>velmora::WorkingWindow</name>
    <message>
        <source>Right.</source>
        <translation>Correcto.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Incorrecto.</translation>
    </message>
    <message>
        <source>%1: not a number, read as 0; the correct part is %2. %3</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the correct part, %3 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1: no es un número, se lee como 0; la parte correcta es %2. %3</translation>
    </message>
    <message>
        <source>%1: nothing written, read as 0; the correct part is %2. %3</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the correct part, %3 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1: no se escribió nada, se lee como 0; la parte correcta es %2. %3</translation>
    </message>
    <message>
        <source>%1: read as %2, which has no value to three decimals; the correct part is %3. %4</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the number read, %3 the correct part, %4 &quot;Wrong.&quot;</extracomment>
        <translation>%1: se lee como %2, que no tiene valor con tres decimales; la parte correcta es %3. %4</translation>
    </message>
    <message>
        <source>%1: read as %2, which is %3 to three decimals; the correct part is %4. %5</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the number read, %3 it to three decimals, %4 the correct part to three decimals, %5 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1: se lee como %2, que con tres decimales es %3; la parte correcta es %4. %5</translation>
    </message>
    <message>
        <source>Real part</source>
        <translation>Parte real</translation>
    </message>
    <message>
        <source>Imaginary part</source>
        <translation>Parte imaginaria</translation>
    </message>
    <message>
        <source>Real parts: %1</source>
        <extracomment>The real parts of both operands added or subtracted, such as &quot;3 + (-2) = 1&quot;.</extracomment>
        <translation>Partes reales: %1</translation>
    </message>
    <message>
        <source>Imaginary parts: %1</source>
        <extracomment>The imaginary parts of both operands added or subtracted, such as &quot;-1 + 5 = 4&quot;.</extracomment>
        <translation>Partes imaginarias: %1</translation>
    </message>
    <message>
        <source>Since i² = -1: %1</source>
        <extracomment>%1 the product&apos;s terms with i² written as -1, such as &quot;-6 + 5 + 17i&quot;.</extracomment>
        <translation>Como i² = -1: %1</translation>
    </message>
    <message>
        <source>Multiply both by the divisor&apos;s conjugate %1:</source>
        <extracomment>%1 the divisor&apos;s conjugate, such as &quot;(-19-13i)&quot;.</extracomment>
        <translation>Multiplica ambos por el conjugado del divisor %1:</translation>
    </message>
    <message>
        <source>The divisor&apos;s c² + d²: %1</source>
        <extracomment>%1 the divisor&apos;s real part squared plus its imaginary part squared, such as &quot;(-19)² + 13² = 361 + 169 = 530&quot;.</extracomment>
        <translation>c² + d² del divisor: %1</translation>
    </message>
    <message>
        <source>As exact fractions: %1</source>
        <extracomment>%1 the quotient as exact fractions in lowest terms, such as &quot;(-400-190i) / 530 = -40/53 - (19/53)i&quot;.</extracomment>
        <translation>En fracciones exactas: %1</translation>
    </message>
    <message>
        <source>To three decimals: %1</source>
        <extracomment>%1 the result rounded to three decimals, as the verdict shows it.</extracomment>
        <translation>Con tres decimales: %1</translation>
    </message>
    <message>
        <source>Your answer keeps the sign of the subtracted imaginary part: subtract both parts.</source>
        <translation>Tu respuesta mantiene el signo de la parte imaginaria restada: resta ambas partes.</translation>
    </message>
    <message>
        <source>Your answer takes i² as +1, but i² = -1.</source>
        <translation>Tu respuesta toma i² como +1, pero i² = -1.</translation>
    </message>
    <message>
        <source>Your answer multiplies the parts pairwise, but each part of one factor multiplies both parts of the other.</source>
        <translation>Tu respuesta multiplica las partes por pares, pero cada parte de un factor multiplica ambas partes del otro.</translation>
    </message>
    <message>
        <source>Your answer is the product with the conjugate, not yet divided by c² + d² = %1.</source>
        <extracomment>%1 the divisor&apos;s c² + d², such as &quot;530&quot;.</extracomment>
        <translation>Tu respuesta es el producto por el conjugado, aún sin dividir entre c² + d² = %1.</translation>
    </message>
    <message>
        <source>Your answer multiplies by the divisor %1 where its conjugate %2 belongs.</source>
        <extracomment>%1 the divisor, such as &quot;(-19+13i)&quot;, %2 its conjugate, such as &quot;(-19-13i)&quot;.</extracomment>
        <translation>Tu respuesta multiplica por el divisor %1 donde va su conjugado %2.</translation>
    </message>
    <message>
        <source>Your answer divides the parts pairwise, but a quotient takes the conjugate of the divisor.</source>
        <translation>Tu respuesta divide las partes por pares, pero un cociente usa el conjugado del divisor.</translation>
    </message>
    <message>
        <source>Your answer is the conjugate of the result: its imaginary part has the wrong sign.</source>
        <translation>Tu respuesta es el conjugado del resultado: su parte imaginaria tiene el signo equivocado.</translation>
    </message>
    <message>
        <source>Your answer has the real and the imaginary part swapped.</source>
        <translation>En tu respuesta, la parte real y la imaginaria están intercambiadas.</translation>
    </message>
    <message>
        <source>Your answer rounds a half in the fourth decimal up, as at school, but halves go to the even digit.</source>
        <translation>Tu respuesta redondea hacia arriba una mitad en el cuarto decimal, como en la escuela, pero las mitades van al dígito par.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Your answer, as read</source>
        <translation>Tu respuesta, tal como se leyó</translation>
    </message>
    <message>
        <source>Correct result</source>
        <translation>Resultado correcto</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>still open</source>
        <translation>aún abierto</translation>
    </message>
    <message>
        <source>open</source>
        <translation>abierto</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>saltado</translation>
    </message>
    <message>
        <source>right</source>
        <translation>correcto</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>incorrecto</translation>
    </message>
    <message>
        <source>No exercise yet</source>
        <translation>Aún no hay ejercicio</translation>
    </message>
    <message>
        <source>Press Start in the drill window. The working of each exercise shows here once you have solved it or moved on.</source>
        <translation>Pulsa Empezar en la ventana de ejercicios. La resolución de cada ejercicio aparece aquí en cuanto lo hayas resuelto o pasado.</translation>
    </message>
    <message>
        <source>Exercise %1: %2</source>
        <extracomment>%1 the exercise&apos;s number, %2 the exercise, such as &quot;(3-i) x (-2+5i)&quot;.</extracomment>
        <translation>Ejercicio %1: %2</translation>
    </message>
    <message>
        <source>This exercise is still open to be solved. Its result and its steps show here once you have solved it or moved on.</source>
        <translation>Este ejercicio aún está por resolver. Su resultado y sus pasos aparecen aquí en cuanto lo hayas resuelto o pasado.</translation>
    </message>
    <message>
        <source>Your answer %1 is right.</source>
        <extracomment>%1 the answer as typed.</extracomment>
        <translation>Tu respuesta %1 es correcta.</translation>
    </message>
    <message>
        <source>Your answer %1 is wrong.</source>
        <translation>Tu respuesta %1 es incorrecta.</translation>
    </message>
    <message>
        <source>How it was read:</source>
        <translation>Cómo se leyó:</translation>
    </message>
    <message>
        <source>result</source>
        <translation>resultado</translation>
    </message>
    <message>
        <source>your answer</source>
        <translation>tu respuesta</translation>
    </message>
    <message>
        <source>You moved on without solving it.</source>
        <translation>Pasaste al siguiente sin resolverlo.</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Pasos:</translation>
    </message>
    <message>
        <source>Save the review</source>
        <translation>Guardar el repaso</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not saved</source>
        <extracomment>%1 the file&apos;s path.</extracomment>
        <translation>No guardado</translation>
    </message>
    <message>
        <source>The review could not be written to %1.</source>
        <translation>No se pudo escribir el repaso en %1.</translation>
    </message>
</context>
</TS>
