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
    <message>
        <source>Open the %1 window: the working behind each verdict.</source>
        <extracomment>%1 is the title of the window that explains each verdict.</extracomment>
        <translation>Abrir la ventana «%1»: la resolución detrás de cada veredicto.</translation>
    </message>
</context>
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
        <translation>Escribe el resultado como «a+bi» o «a-bi» (con 3 cifras decimales)</translation>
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
        <translation>No guardado</translation>
    </message>
    <message>
        <source>The review could not be written to %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>No se pudo escribir el repaso en %1: %2.</translation>
    </message>
</context>
</TS>
