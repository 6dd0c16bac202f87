<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AssignmentText</name>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>la línea no es texto UTF-8</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not of the form field = value</source>
        <extracomment>%1 is the line as written. &quot;field = value&quot; shows the form, and stays as it is.</extracomment>
        <translation>«%1» no tiene la forma field = value</translation>
    </message>
    <message>
        <source>no such field; the fields are format, title, seed, skills, exercises, time-limit, feedback and results</source>
        <extracomment>The field names stay in English: they are what the file holds.</extracomment>
        <translation>ese campo no existe; los campos son format, title, seed, skills, exercises, time-limit, feedback y results</translation>
    </message>
    <message>
        <source>the field is given twice</source>
        <translation>el campo aparece dos veces</translation>
    </message>
    <message>
        <source>the field is missing</source>
        <translation>falta el campo</translation>
    </message>
    <message>
        <source>format %1 is not known; this version of Velmora reads format %2</source>
        <extracomment>%1 is the format as written, %2 the one this version reads.</extracomment>
        <translation>el formato %1 no es conocido; esta versión de Velmora lee el formato %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number from %2 to %3</source>
        <extracomment>%1 is the value as written, %2 and %3 the least and the greatest allowed.</extracomment>
        <translation>«%1» no es un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>el título está vacío</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a skill and its level, such as cartesian.modulus:2</source>
        <extracomment>%1 is the item as written; &quot;cartesian.modulus:2&quot; is an example and stays as it is.</extracomment>
        <translation>«%1» no es una destreza con su nivel, como cartesian.modulus:2</translation>
    </message>
    <message>
        <source>no skill is called &apos;%1&apos;</source>
        <extracomment>%1 is the skill&apos;s id as written.</extracomment>
        <translation>ninguna destreza se llama «%1»</translation>
    </message>
    <message>
        <source>level %1 does not exist for skill %2, which has levels %3 to %4</source>
        <extracomment>%1 is the level as written, %2 the skill&apos;s id, %3 and %4 its least and greatest level.</extracomment>
        <translation>el nivel %1 no existe para la destreza %2, que tiene los niveles %3 a %4</translation>
    </message>
    <message>
        <source>skill %1 is named twice</source>
        <extracomment>%1 is the skill&apos;s id.</extracomment>
        <translation>la destreza %1 aparece dos veces</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither each nor end</source>
        <extracomment>%1 is the value as written; &quot;each&quot; and &quot;end&quot; are what the file holds, and stay as they are.</extracomment>
        <translation>«%1» no es each ni end</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>no se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>the file holds more than 1 MiB, far more than an assignment</source>
        <translation>el archivo tiene más de 1 MiB, mucho más que una tarea</translation>
    </message>
    <message>
        <source>the results folder is empty</source>
        <translation>la carpeta de resultados está vacía</translation>
    </message>
</context>
<context>
    <name>ClassReviewWindow</name>
    <message>
        <source>Class review</source>
        <translation>Revisión de la clase</translation>
    </message>
    <message>
        <source>Tables of the review</source>
        <translation>Tablas de la revisión</translation>
    </message>
    <message>
        <source>&amp;Pupils</source>
        <translation>&amp;Alumnos</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>&amp;Exercises</source>
        <translation>&amp;Ejercicios</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <source>S&amp;lips</source>
        <translation>E&amp;rrores</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>&amp;Answers</source>
        <translation>Res&amp;puestas</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Right answers per e&amp;xercise</source>
        <translation>Respuestas bien por e&amp;jercicio</translation>
    </message>
    <message>
        <source>Right answers per exercise</source>
        <translation>Respuestas bien por ejercicio</translation>
    </message>
    <message>
        <source>&amp;Files left out</source>
        <translation>Archivos &amp;dejados fuera</translation>
    </message>
    <message>
        <source>Files left out</source>
        <translation>Archivos dejados fuera</translation>
    </message>
    <message>
        <source>Export to &amp;CSV…</source>
        <translation>Exportar a &amp;CSV…</translation>
    </message>
    <message>
        <source>Export to &amp;spreadsheet…</source>
        <translation>Exportar a &amp;hoja de cálculo…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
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
    <message>
        <source>Open the %1 window instead of the drill, with one exercise of each skill of the unit; with --seed, the same exercises on every machine.</source>
        <extracomment>%1 is the title of the Practice window.</extracomment>
        <translation>Abre la ventana %1 en lugar de la serie, con un ejercicio de cada destreza de la unidad; con --seed, los mismos ejercicios en todos los equipos.</translation>
    </message>
    <message>
        <source>Let %1 save nothing, for a shared login where nothing may be written; the drill never saves.</source>
        <extracomment>%1 is the title of the Practice window.</extracomment>
        <translation>Hace que %1 no guarde nada, para una sesión compartida en la que no se puede escribir nada; la serie nunca guarda.</translation>
    </message>
    <message>
        <source>Keep %1&apos;s progress under NAME, so that several pupils can share one login; without it, the login&apos;s own.</source>
        <extracomment>NAME is the option&apos;s value as the usage writes it: --profile &lt;NAME&gt;. %1 is the title of the Practice window.</extracomment>
        <translation>Guarda el progreso de %1 bajo NAME, para que varios alumnos compartan una sesión; sin ella, el de la propia sesión.</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Write the assignment&apos;s exercises as a PDF worksheet to FILE, with the answer key and the working on the pages after them, and exit.</source>
        <translation>Escribir los ejercicios de la tarea como hoja de trabajo PDF en FILE, con las soluciones y el desarrollo en las páginas siguientes, y salir.</translation>
    </message>
    <message>
        <source>Write the assignment&apos;s exercises as Moodle XML questions to FILE, and exit.</source>
        <translation>Escribir los ejercicios de la tarea como preguntas Moodle XML en FILE y salir.</translation>
    </message>
    <message>
        <source>Write the assignment&apos;s exercises as GIFT questions to FILE, and exit.</source>
        <translation>Escribir los ejercicios de la tarea como preguntas GIFT en FILE y salir.</translation>
    </message>
    <message>
        <source>Lay the worksheet out on a4 or letter paper; without it, the paper of the desktop&apos;s country.</source>
        <extracomment>&quot;a4&quot; and &quot;letter&quot; are what the program takes, in every language.</extracomment>
        <translation>Componer la hoja en papel a4 o letter; sin la opción, el papel del país del escritorio.</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not &apos;%1&apos;.</source>
        <extracomment>%1 is the value as given; &quot;a4&quot; and &quot;letter&quot; stay as they are.</extracomment>
        <translation>--paper admite a4 o letter, no «%1».</translation>
    </message>
    <message>
        <source>%1 asks for angles or polar forms, which --moodle-xml and --gift cannot ask for</source>
        <extracomment>%1 is the skill&apos;s id, such as polar.argument; the option names stay as they are.</extracomment>
        <translation>%1 pide ángulos o formas polares, que --moodle-xml y --gift no pueden pedir</translation>
    </message>
    <message>
        <source>Open the assignment in FILE in the %1 window, its time limit counting down; or write it with --worksheet, --moodle-xml and --gift.</source>
        <extracomment>FILE is the option&apos;s value as the usage writes it; %1 is the title of the Practice window.</extracomment>
        <translation>Abrir la tarea de FILE en la ventana %1, con su tiempo límite en cuenta atrás; o escribirla con --worksheet, --moodle-xml y --gift.</translation>
    </message>
    <message>
        <source>--worksheet, --moodle-xml, --gift and --paper need --assignment.</source>
        <translation>--worksheet, --moodle-xml, --gift y --paper necesitan --assignment.</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <extracomment>%1 is the folder as given.</extracomment>
        <translation>%1: no existe esa carpeta</translation>
    </message>
    <message>
        <source>Open the %1 window on the pupils&apos; results files in FOLDER: those of the assignment most of them are of, or with --assignment, of that one.</source>
        <extracomment>FOLDER is the option&apos;s value as the usage writes it; %1 is the title of the Class review window.</extracomment>
        <translation>Abre la ventana %1 con los archivos de resultados de los alumnos en FOLDER: los de la tarea a la que pertenecen la mayoría, o con --assignment, los de esa.</translation>
    </message>
    <message>
        <source>--class-review takes no --worksheet, --moodle-xml, --gift or --paper.</source>
        <translation>--class-review no admite --worksheet, --moodle-xml, --gift ni --paper.</translation>
    </message>
</context>
<context>
    <name>PlatformExport</name>
    <message>
        <source>Give each number to three decimals.</source>
        <translation>Da cada número con tres decimales.</translation>
    </message>
    <message>
        <source>Give the answers in order: the least real part first; for equal real parts, the least imaginary part first.</source>
        <translation>Da las soluciones en orden: primero la menor parte real; con partes reales iguales, primero la menor parte imaginaria.</translation>
    </message>
    <message>
        <source>Real part %1, imaginary part %2</source>
        <extracomment>%1 and %2 are the blanks where the parts are typed.</extracomment>
        <translation>Parte real %1, parte imaginaria %2</translation>
    </message>
    <message>
        <source>Answer %1: real part %2, imaginary part %3</source>
        <extracomment>%1 numbers the answer; %2 and %3 are the blanks where its parts are typed.</extracomment>
        <translation>Solución %1: parte real %2, parte imaginaria %3</translation>
    </message>
    <message>
        <source>imaginary part</source>
        <translation>parte imaginaria</translation>
    </message>
    <message>
        <source>real part</source>
        <translation>parte real</translation>
    </message>
    <message>
        <source>answer %1, imaginary part</source>
        <extracomment>%1 numbers the answer of an exercise that has two.</extracomment>
        <translation>solución %1, parte imaginaria</translation>
    </message>
    <message>
        <source>answer %1, real part</source>
        <translation>solución %1, parte real</translation>
    </message>
</context>
<context>
    <name>PracticeText</name>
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
        <source>Conjugate</source>
        <translation>Conjugado</translation>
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
        <source>A number times its conjugate</source>
        <translation>Un número por su conjugado</translation>
    </message>
    <message>
        <source>Powers of i</source>
        <translation>Potencias de i</translation>
    </message>
    <message>
        <source>Modulus</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>Square roots</source>
        <translation>Raíces cuadradas</translation>
    </message>
    <message>
        <source>Quadratic equations</source>
        <translation>Ecuaciones de segundo grado</translation>
    </message>
    <message>
        <source>Cartesian form a+bi</source>
        <translation>Forma binómica a+bi</translation>
    </message>
    <message>
        <source>Type an answer first, such as 3-4i.</source>
        <translation>Escribe primero una respuesta, por ejemplo 3-4i.</translation>
    </message>
    <message>
        <source>write a number before and after each semicolon</source>
        <translation>escribe un número antes y después de cada punto y coma</translation>
    </message>
    <message>
        <source>write numbers with digits, a sign, i, /, √ and brackets</source>
        <translation>escribe números con cifras, un signo, i, /, √ y paréntesis</translation>
    </message>
    <message>
        <source>write the imaginary unit as i</source>
        <translation>escribe la unidad imaginaria como i</translation>
    </message>
    <message>
        <source>a number is missing</source>
        <translation>falta un número</translation>
    </message>
    <message>
        <source>no bracket was opened before it</source>
        <translation>no se abrió ningún paréntesis antes</translation>
    </message>
    <message>
        <source>a bracket is never closed</source>
        <translation>un paréntesis no se cierra nunca</translation>
    </message>
    <message>
        <source>a fraction cannot have 0 below its bar</source>
        <translation>una fracción no puede tener 0 debajo de la raya</translation>
    </message>
    <message>
        <source>this number is too large</source>
        <translation>este número es demasiado grande</translation>
    </message>
    <message>
        <source>a number has one real and one imaginary part; separate answers with a semicolon</source>
        <translation>un número tiene una parte real y una imaginaria; separa las respuestas con punto y coma</translation>
    </message>
    <message>
        <source>write a fraction with whole numbers above and below its bar</source>
        <translation>escribe una fracción con números enteros encima y debajo de la raya</translation>
    </message>
    <message>
        <source>At the end, position %1: %2.</source>
        <extracomment>The answer ended early: %1 the position after its last character, %2 what was expected.</extracomment>
        <translation>Al final, posición %1: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at position %2: %3.</source>
        <extracomment>%1 the character as typed, %2 its position counted from 1, %3 what was expected there.</extracomment>
        <translation>«%1» en la posición %2: %3.</translation>
    </message>
    <message>
        <source>Combine the real parts and the imaginary parts separately.</source>
        <translation>Opera por separado las partes reales y las partes imaginarias.</translation>
    </message>
    <message>
        <source>Multiply every term by every term, then replace i² by −1.</source>
        <translation>Multiplica cada término por cada término y sustituye luego i² por −1.</translation>
    </message>
    <message>
        <source>Multiply above and below the bar by the conjugate of the divisor.</source>
        <translation>Multiplica arriba y abajo de la raya por el conjugado del divisor.</translation>
    </message>
    <message>
        <source>The conjugate keeps the real part and changes the sign of the imaginary part.</source>
        <translation>El conjugado conserva la parte real y cambia el signo de la parte imaginaria.</translation>
    </message>
    <message>
        <source>The real part is the term without i.</source>
        <translation>La parte real es el término sin i.</translation>
    </message>
    <message>
        <source>The imaginary part is the number in front of i, without the i.</source>
        <translation>La parte imaginaria es el número delante de i, sin la i.</translation>
    </message>
    <message>
        <source>A number times its conjugate is the sum of the squares of its parts.</source>
        <translation>Un número por su conjugado es la suma de los cuadrados de sus partes.</translation>
    </message>
    <message>
        <source>The powers of i repeat every four: only the remainder of the exponent divided by 4 counts.</source>
        <translation>Las potencias de i se repiten cada cuatro: solo cuenta el resto del exponente dividido entre 4.</translation>
    </message>
    <message>
        <source>The modulus is the square root of the sum of the squares of the parts.</source>
        <translation>El módulo es la raíz cuadrada de la suma de los cuadrados de las partes.</translation>
    </message>
    <message>
        <source>Write the root as x + yi, square it and compare its parts with the number&apos;s.</source>
        <translation>Escribe la raíz como x + yi, elévala al cuadrado y compara sus partes con las del número.</translation>
    </message>
    <message>
        <source>Use the formula z = (−b ± √(b² − 4ac)) / 2a.</source>
        <translation>Usa la fórmula z = (−b ± √(b² − 4ac)) / 2a.</translation>
    </message>
    <message>
        <source>The exercise</source>
        <translation>El ejercicio</translation>
    </message>
    <message>
        <source>Part by part</source>
        <translation>Parte por parte</translation>
    </message>
    <message>
        <source>Every term times every term</source>
        <translation>Cada término por cada término</translation>
    </message>
    <message>
        <source>With i squared equal to minus one</source>
        <translation>Con i al cuadrado igual a menos uno</translation>
    </message>
    <message>
        <source>The parts collected</source>
        <translation>Las partes agrupadas</translation>
    </message>
    <message>
        <source>Above and below times the divisor&apos;s conjugate</source>
        <translation>Arriba y abajo por el conjugado del divisor</translation>
    </message>
    <message>
        <source>The divisor times its conjugate</source>
        <translation>El divisor por su conjugado</translation>
    </message>
    <message>
        <source>Each part divided</source>
        <translation>Cada parte dividida</translation>
    </message>
    <message>
        <source>In lowest terms</source>
        <translation>Simplificado al máximo</translation>
    </message>
    <message>
        <source>The imaginary part&apos;s sign changed</source>
        <translation>El signo de la parte imaginaria cambiado</translation>
    </message>
    <message>
        <source>The part read off</source>
        <translation>La parte leída</translation>
    </message>
    <message>
        <source>The sum of the squares</source>
        <translation>La suma de los cuadrados</translation>
    </message>
    <message>
        <source>The exponent divided by 4</source>
        <translation>El exponente dividido entre 4</translation>
    </message>
    <message>
        <source>From the cycle of the powers of i</source>
        <translation>Del ciclo de las potencias de i</translation>
    </message>
    <message>
        <source>The square root</source>
        <translation>La raíz cuadrada</translation>
    </message>
    <message>
        <source>The root simplified</source>
        <translation>La raíz simplificada</translation>
    </message>
    <message>
        <source>The parts compared</source>
        <translation>Las partes comparadas</translation>
    </message>
    <message>
        <source>The parts solved for</source>
        <translation>Las partes despejadas</translation>
    </message>
    <message>
        <source>The discriminant</source>
        <translation>El discriminante</translation>
    </message>
    <message>
        <source>The square root of the discriminant</source>
        <translation>La raíz cuadrada del discriminante</translation>
    </message>
    <message>
        <source>Into the formula</source>
        <translation>En la fórmula</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Your answer is the product with the conjugate, not yet divided by the divisor times its conjugate.</source>
        <translation>Tu respuesta es el producto por el conjugado, aún sin dividir entre el divisor por su conjugado.</translation>
    </message>
    <message>
        <source>Your answer multiplies by the divisor where its conjugate belongs.</source>
        <translation>Tu respuesta multiplica por el divisor donde va su conjugado.</translation>
    </message>
    <message>
        <source>Your answer is the negative of the number: the conjugate changes the sign of the imaginary part only.</source>
        <translation>Tu respuesta es el opuesto del número: el conjugado solo cambia el signo de la parte imaginaria.</translation>
    </message>
    <message>
        <source>Your answer gives the other part: the real part is the term without i.</source>
        <translation>Tu respuesta da la otra parte: la parte real es el término sin i.</translation>
    </message>
    <message>
        <source>Your answer keeps the i: the imaginary part is a real number, the coefficient of i.</source>
        <translation>Tu respuesta conserva la i: la parte imaginaria es un número real, el coeficiente de i.</translation>
    </message>
    <message>
        <source>Your answer is the square of the number, not the number times its conjugate.</source>
        <translation>Tu respuesta es el cuadrado del número, no el número por su conjugado.</translation>
    </message>
    <message>
        <source>Your answer is another power of i: take the remainder of the exponent divided by 4 again.</source>
        <translation>Tu respuesta es otra potencia de i: vuelve a calcular el resto del exponente dividido entre 4.</translation>
    </message>
    <message>
        <source>Your answer takes the inverse of i as i, but 1/i = −i.</source>
        <translation>Tu respuesta toma el inverso de i como i, pero 1/i = −i.</translation>
    </message>
    <message>
        <source>Your answer is the sum of the squares: the square root is not taken yet.</source>
        <translation>Tu respuesta es la suma de los cuadrados: aún falta la raíz cuadrada.</translation>
    </message>
    <message>
        <source>Your answer adds the sizes of the parts, but the modulus is the square root of the sum of their squares.</source>
        <translation>Tu respuesta suma los valores absolutos de las partes, pero el módulo es la raíz cuadrada de la suma de sus cuadrados.</translation>
    </message>
    <message>
        <source>Your answer subtracts the square of the imaginary part: in the modulus both squares are added.</source>
        <translation>Tu respuesta resta el cuadrado de la parte imaginaria: en el módulo se suman ambos cuadrados.</translation>
    </message>
    <message>
        <source>Your answer gives one root only: there are two, separate them with a semicolon.</source>
        <translation>Tu respuesta da una sola raíz: hay dos, sepáralas con punto y coma.</translation>
    </message>
    <message>
        <source>Your answer adds 4ac in the discriminant, where it is b² − 4ac.</source>
        <translation>Tu respuesta suma 4ac en el discriminante, que es b² − 4ac.</translation>
    </message>
    <message>
        <source>Your answer takes the root of a negative number as negative, but √(−n) = i√n.</source>
        <translation>Tu respuesta toma la raíz de un número negativo como negativa, pero √(−n) = i√n.</translation>
    </message>
    <message>
        <source>Your answer has the roots&apos; signs reversed: the formula starts with −b.</source>
        <translation>Tu respuesta tiene los signos de las raíces invertidos: la fórmula empieza por −b.</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <extracomment>The sign &quot;±&quot; said aloud.</extracomment>
        <translation>más menos</translation>
    </message>
    <message>
        <source>over</source>
        <extracomment>A fraction&apos;s bar said aloud, as in &quot;3 over 4&quot;.</extracomment>
        <translation>entre</translation>
    </message>
    <message>
        <source>the square root of</source>
        <translation>la raíz cuadrada de</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>al cuadrado</translation>
    </message>
    <message>
        <source>to the power</source>
        <extracomment>Followed by the exponent, as in &quot;i to the power 7&quot;.</extracomment>
        <translation>elevado a</translation>
    </message>
    <message>
        <source>the modulus of</source>
        <translation>el módulo de</translation>
    </message>
    <message>
        <source>the conjugate of</source>
        <translation>el conjugado de</translation>
    </message>
    <message>
        <source>the real part of</source>
        <translation>la parte real de</translation>
    </message>
    <message>
        <source>the imaginary part of</source>
        <translation>la parte imaginaria de</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>igual a</translation>
    </message>
    <message>
        <source>and</source>
        <extracomment>Between two answers or two statements said aloud, as in &quot;2 plus i, and 2 minus i&quot;.</extracomment>
        <translation>y</translation>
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
        <translation>el coseno de</translation>
    </message>
    <message>
        <source>the sine of</source>
        <translation>el seno de</translation>
    </message>
    <message>
        <source>the argument of</source>
        <translation>el argumento de</translation>
    </message>
    <message>
        <source>Multiply every term by every term, then replace i squared by minus one.</source>
        <translation>Multiplica cada término por cada término y sustituye luego i al cuadrado por menos uno.</translation>
    </message>
    <message>
        <source>Write the root as x plus y i, square it and compare its parts with the number&apos;s.</source>
        <translation>Escribe la raíz como x más y i, elévala al cuadrado y compara sus partes con las del número.</translation>
    </message>
    <message>
        <source>Use the formula: z equals minus b plus or minus the square root of b squared minus 4 a c, all over 2 a.</source>
        <translation>Usa la fórmula: z igual a menos b más menos la raíz cuadrada de b al cuadrado menos 4 a c, todo entre 2 a.</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argumento</translation>
    </message>
    <message>
        <source>To polar form</source>
        <translation>A forma polar</translation>
    </message>
    <message>
        <source>To the form a+bi</source>
        <translation>A la forma a+bi</translation>
    </message>
    <message>
        <source>Products in polar form</source>
        <translation>Productos en forma polar</translation>
    </message>
    <message>
        <source>Quotients in polar form</source>
        <translation>Cocientes en forma polar</translation>
    </message>
    <message>
        <source>Powers by De Moivre</source>
        <translation>Potencias por De Moivre</translation>
    </message>
    <message>
        <source>Roots and roots of unity</source>
        <translation>Raíces y raíces de la unidad</translation>
    </message>
    <message>
        <source>Polar and exponential forms</source>
        <translation>Formas polar y exponencial</translation>
    </message>
    <message>
        <source>the cosine and the sine take the same angle</source>
        <translation>el coseno y el seno llevan el mismo ángulo</translation>
    </message>
    <message>
        <source>write an angle with π or in degrees, not both</source>
        <translation>escribe un ángulo con π o en grados, no ambos</translation>
    </message>
    <message>
        <source>Find the angle whose tangent is the imaginary part over the real part, then place it in the number&apos;s quadrant.</source>
        <translation>Halla el ángulo cuya tangente es la parte imaginaria entre la parte real y sitúalo en el cuadrante del número.</translation>
    </message>
    <message>
        <source>Find the modulus and the argument, and write the number with them.</source>
        <translation>Halla el módulo y el argumento y escribe el número con ellos.</translation>
    </message>
    <message>
        <source>The real part is the modulus times the cosine of the angle, the imaginary part the modulus times its sine.</source>
        <translation>La parte real es el módulo por el coseno del ángulo, la parte imaginaria el módulo por su seno.</translation>
    </message>
    <message>
        <source>Multiply the moduli and add the arguments.</source>
        <translation>Multiplica los módulos y suma los argumentos.</translation>
    </message>
    <message>
        <source>Divide the moduli and subtract the arguments.</source>
        <translation>Divide los módulos y resta los argumentos.</translation>
    </message>
    <message>
        <source>Raise the modulus to the power and multiply the argument by it.</source>
        <translation>Eleva el módulo a la potencia y multiplica el argumento por el exponente.</translation>
    </message>
    <message>
        <source>Take the root of the modulus; the roots&apos; angles are the argument plus whole turns, divided by the root&apos;s degree.</source>
        <translation>Saca la raíz del módulo; los ángulos de las raíces son el argumento más vueltas completas, divididos entre el índice de la raíz.</translation>
    </message>
    <message>
        <source>The reference angle</source>
        <translation>El ángulo de referencia</translation>
    </message>
    <message>
        <source>Placed in its quadrant</source>
        <translation>Situado en su cuadrante</translation>
    </message>
    <message>
        <source>The modulus</source>
        <translation>El módulo</translation>
    </message>
    <message>
        <source>In the form asked</source>
        <translation>En la forma pedida</translation>
    </message>
    <message>
        <source>The cosine and the sine of the angle</source>
        <translation>El coseno y el seno del ángulo</translation>
    </message>
    <message>
        <source>The moduli combined</source>
        <translation>Los módulos combinados</translation>
    </message>
    <message>
        <source>The arguments combined</source>
        <translation>Los argumentos combinados</translation>
    </message>
    <message>
        <source>Brought into the principal range</source>
        <translation>Llevado al intervalo principal</translation>
    </message>
    <message>
        <source>Each root</source>
        <translation>Cada raíz</translation>
    </message>
    <message>
        <source>In degrees</source>
        <translation>En grados</translation>
    </message>
    <message>
        <source>Your answer takes the arctangent as it is, but the number lies in another quadrant.</source>
        <translation>Tu respuesta toma el arcotangente tal cual, pero el número está en otro cuadrante.</translation>
    </message>
    <message>
        <source>Your answer gives degrees where radians were asked.</source>
        <translation>Tu respuesta da grados donde se pedían radianes.</translation>
    </message>
    <message>
        <source>Your answer gives radians where degrees were asked.</source>
        <translation>Tu respuesta da radianes donde se pedían grados.</translation>
    </message>
    <message>
        <source>Your answer lies outside the principal range: bring it there by whole turns.</source>
        <translation>Tu respuesta está fuera del intervalo principal: llévala a él con vueltas completas.</translation>
    </message>
    <message>
        <source>Your answer takes the sum of the squares as the modulus, without its square root.</source>
        <translation>Tu respuesta toma la suma de los cuadrados como módulo, sin su raíz cuadrada.</translation>
    </message>
    <message>
        <source>Your answer swaps the cosine and the sine.</source>
        <translation>Tu respuesta intercambia el coseno y el seno.</translation>
    </message>
    <message>
        <source>Your answer is the right number, but not in the form asked.</source>
        <translation>Tu respuesta es el número correcto, pero no en la forma pedida.</translation>
    </message>
    <message>
        <source>Your answer multiplies the arguments, but a product adds them.</source>
        <translation>Tu respuesta multiplica los argumentos, pero un producto los suma.</translation>
    </message>
    <message>
        <source>Your answer divides the arguments, but a quotient subtracts them.</source>
        <translation>Tu respuesta divide los argumentos, pero un cociente los resta.</translation>
    </message>
    <message>
        <source>Your answer adds the moduli, but a product multiplies them.</source>
        <translation>Tu respuesta suma los módulos, pero un producto los multiplica.</translation>
    </message>
    <message>
        <source>Your answer subtracts the arguments the wrong way round.</source>
        <translation>Tu respuesta resta los argumentos al revés.</translation>
    </message>
    <message>
        <source>Your answer leaves the modulus as it was: raise it to the power too.</source>
        <translation>Tu respuesta deja el módulo como estaba: elévalo también a la potencia.</translation>
    </message>
    <message>
        <source>Your answer leaves the argument as it was: multiply it by the power too.</source>
        <translation>Tu respuesta deja el argumento como estaba: multiplícalo también por el exponente.</translation>
    </message>
    <message>
        <source>Your answer gives one root several times: the roots lie a whole turn apart, divided by their number.</source>
        <translation>Tu respuesta da una raíz varias veces: las raíces distan una vuelta completa dividida entre su número.</translation>
    </message>
    <message>
        <source>Your answer does not divide the argument by the root&apos;s degree.</source>
        <translation>Tu respuesta no divide el argumento entre el índice de la raíz.</translation>
    </message>
    <message>
        <source>Your answer gives a root and its negative, but the roots are spread evenly around the circle.</source>
        <translation>Tu respuesta da una raíz y su opuesta, pero las raíces se reparten por igual en la circunferencia.</translation>
    </message>
    <message>
        <source>in radians</source>
        <translation>en radianes</translation>
    </message>
    <message>
        <source>in degrees</source>
        <translation>en grados</translation>
    </message>
    <message>
        <source>the principal value, above minus pi and up to pi</source>
        <translation>el valor principal, mayor que menos pi y hasta pi</translation>
    </message>
    <message>
        <source>any argument</source>
        <translation>cualquier argumento</translation>
    </message>
    <message>
        <source>in polar form</source>
        <translation>en forma polar</translation>
    </message>
    <message>
        <source>in exponential form</source>
        <translation>en forma exponencial</translation>
    </message>
    <message>
        <source>in the form a+bi</source>
        <translation>en la forma a+bi</translation>
    </message>
    <message>
        <source>all roots, between semicolons</source>
        <translation>todas las raíces, separadas por punto y coma</translation>
    </message>
    <message>
        <source>Asked: %1.</source>
        <extracomment>What an exercise asks beyond its question: %1 such as &quot;in degrees; the principal value&quot;.</extracomment>
        <translation>Se pide: %1.</translation>
    </message>
    <message>
        <source>degrees</source>
        <extracomment>After an angle&apos;s number, as in &quot;30 degrees&quot;.</extracomment>
        <translation>grados</translation>
    </message>
    <message>
        <source>at an angle of</source>
        <extracomment>The sign ∠ of a polar number said aloud, as in &quot;2 at an angle of pi over 3&quot;.</extracomment>
        <translation>con ángulo</translation>
    </message>
    <message>
        <source>cis</source>
        <extracomment>cis θ, short for cos θ + i sin θ, said aloud.</extracomment>
        <translation>cis</translation>
    </message>
    <message>
        <source>e to the i times</source>
        <extracomment>e^(iθ) said aloud, followed by the angle: &quot;e to the i times pi over 3&quot;.</extracomment>
        <translation>e elevado a i por</translation>
    </message>
    <message>
        <source>the arctangent of</source>
        <translation>el arcotangente de</translation>
    </message>
    <message>
        <source>the root of degree %1 of</source>
        <extracomment>The n-th root, followed by its radicand: %1 is n, as in &quot;the root of degree 3 of 8&quot;.</extracomment>
        <translation>la raíz de índice %1 de</translation>
    </message>
    <message>
        <source>in the form a plus b i</source>
        <extracomment>The form a+bi said aloud.</extracomment>
        <translation>en la forma a más b i</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>&amp;Skills</source>
        <translation>&amp;Destrezas</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Destrezas</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Destreza</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Nivel:</translation>
    </message>
    <message>
        <source>Level of the skill</source>
        <translation>Nivel de la destreza</translation>
    </message>
    <message>
        <source>&amp;Practise the chosen skills</source>
        <translation>&amp;Practicar las destrezas elegidas</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>Rep&amp;aso</translation>
    </message>
    <message>
        <source>Review the exercises that are due</source>
        <translation>Repasar los ejercicios pendientes</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>&amp;Respuesta:</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Type the answer as a+bi; several answers between semicolons. Return checks it.</source>
        <translation>Escribe la respuesta como a+bi; varias respuestas separadas por punto y coma. Intro la comprueba.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Pis&amp;ta</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>Working of the exercise</source>
        <translation>Resolución del ejercicio</translation>
    </message>
    <message>
        <source>Summary of the set</source>
        <translation>Resumen de la tanda</translation>
    </message>
    <message>
        <source>Pro&amp;gress</source>
        <translation>Pro&amp;greso</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>&amp;Skill:</source>
        <translation>&amp;Destreza:</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Destreza</translation>
    </message>
    <message>
        <source>&amp;Days</source>
        <translation>D&amp;ías</translation>
    </message>
    <message>
        <source>&amp;Weeks</source>
        <translation>&amp;Semanas</translation>
    </message>
    <message>
        <source>Answers by period</source>
        <translation>Respuestas por periodo</translation>
    </message>
    <message>
        <source>&amp;Mastery of each skill and level:</source>
        <translation>Do&amp;minio de cada destreza y nivel:</translation>
    </message>
    <message>
        <source>Mastery of each skill and level</source>
        <translation>Dominio de cada destreza y nivel</translation>
    </message>
    <message>
        <source>&amp;Export the journal…</source>
        <translation>&amp;Exportar el diario…</translation>
    </message>
    <message>
        <source>De&amp;lete the journal…</source>
        <translation>&amp;Borrar el diario…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
    <message>
        <source>&amp;More exercises of this skill</source>
        <translation>&amp;Más ejercicios de esta destreza</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Answer:</source>
        <extracomment>Before the exact answer(s) of one exercise in the answer key.</extracomment>
        <translation>Solución:</translation>
    </message>
    <message>
        <source>Time limit in minutes: %1</source>
        <extracomment>%1 is the number of minutes the assignment allows.</extracomment>
        <translation>Tiempo límite en minutos: %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Followed by a line where the pupil writes their name.</extracomment>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Write each answer exactly, such as 3/4 or 2√2, or to three decimals. Separate two answers with a semicolon.</source>
        <translation>Escribe cada solución de forma exacta, como 3/4 o 2√2, o con tres decimales. Separa dos soluciones con un punto y coma.</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <source>Answer key: %1</source>
        <extracomment>The heading of the worksheet&apos;s last pages; %1 is the assignment&apos;s title.</extracomment>
        <translation>Soluciones: %1</translation>
    </message>
</context>
<context>
    <name>velmora::ArgandPlane</name>
    <message>
        <source>Complex plane</source>
        <translation>Plano complejo</translation>
    </message>
    <message>
        <source>%1 is %2, real part %3, imaginary part %4.</source>
        <extracomment>A point of the complex plane said aloud, such as &quot;result is -1+17i, real part -1, imaginary part 17.&quot; (the numbers are then said in words).</extracomment>
        <translation>%1 es %2, parte real %3, parte imaginaria %4.</translation>
    </message>
    <message>
        <source>%1 is %2, real part %3, imaginary part %4, beyond the plane, an arrow at its edge points its way.</source>
        <extracomment>A point too far off to draw to scale, such as &quot;your answer is 300+4i, real part 300, imaginary part 4, beyond the plane, an arrow at its edge points its way.&quot;</extracomment>
        <translation>%1 es %2, parte real %3, parte imaginaria %4, fuera del plano, una flecha en su borde apunta hacia él.</translation>
    </message>
    <message>
        <source>An arc of %1 from %2 to %3 degrees, at radius %4.</source>
        <extracomment>An arc for an angle said aloud: %1 the angle, %2 and %3 where it starts and ends, in degrees at three decimals, %4 its radius.</extracomment>
        <translation>Un arco de %1 de %2 a %3 grados, de radio %4.</translation>
    </message>
    <message>
        <source>The unit circle.</source>
        <translation>La circunferencia unidad.</translation>
    </message>
    <message>
        <source>A circle about the origin of radius %1.</source>
        <translation>Una circunferencia alrededor del origen de radio %1.</translation>
    </message>
    <message>
        <source>A polygon of %1 vertices, %2.</source>
        <extracomment>%1 how many vertices, %2 the vertices in order around it, such as &quot;1, -0.5+0.866i, -0.5-0.866i&quot;.</extracomment>
        <translation>Un polígono de %1 vértices, %2.</translation>
    </message>
</context>
<context>
    <name>velmora::ClassReviewWindow</name>
    <message>
        <source>Exercise %1: %2 of %3 right</source>
        <extracomment>%1 is the exercise&apos;s number, %2 how many pupils got it right, %3 how many did it.</extracomment>
        <translation>Ejercicio %1: %2 de %3 bien</translation>
    </message>
    <message>
        <source>%1 (seed %2)</source>
        <extracomment>%1 is the assignment&apos;s title, %2 its seed.</extracomment>
        <translation>%1 (semilla %2)</translation>
    </message>
    <message>
        <source>No results of an assignment in %1</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>No hay resultados de una tarea en %1</translation>
    </message>
    <message>
        <source>Pupils: %1. Files left out: %2.</source>
        <extracomment>%1 is how many pupils&apos; results are counted, %2 how many files are left out.</extracomment>
        <translation>Alumnos: %1. Archivos dejados fuera: %2.</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <source>Right without a hint</source>
        <translation>Bien sin pista</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltados</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Tiempo (s)</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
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
        <source>Skill</source>
        <translation>Destreza</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Pupils who made it</source>
        <translation>Alumnos que lo cometieron</translation>
    </message>
    <message>
        <source>Times made</source>
        <translation>Veces</translation>
    </message>
    <message>
        <source>%1 of %2 pupils: %3</source>
        <extracomment>%1 pupils of %2 made the slip %3, such as &quot;9 of 24 pupils: Your answer takes i² as +1, but i² = -1.&quot;</extracomment>
        <translation>%1 de %2 alumnos: %3</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Ilegible</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Escrita</translation>
    </message>
    <message>
        <source>Read as</source>
        <translation>Leída como</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>%1: could not be read.</source>
        <translation>%1: no se pudo leer.</translation>
    </message>
    <message>
        <source>%1: not a results file.</source>
        <translation>%1: no es un archivo de resultados.</translation>
    </message>
    <message>
        <source>%1: written by a newer Velmora, in format %2.</source>
        <extracomment>%2 is the format number as written in the file.</extracomment>
        <translation>%1: escrito por un Velmora más reciente, en el formato %2.</translation>
    </message>
    <message>
        <source>%1: damaged, cut short.</source>
        <translation>%1: dañado, está cortado.</translation>
    </message>
    <message>
        <source>%1: damaged, changed after it was written.</source>
        <translation>%1: dañado, cambiado después de escribirse.</translation>
    </message>
    <message>
        <source>%1: damaged at line %2.</source>
        <extracomment>%2 is the number of the line.</extracomment>
        <translation>%1: dañado en la línea %2.</translation>
    </message>
    <message>
        <source>%1: results of another assignment, %2 (seed %3).</source>
        <extracomment>%2 is the other assignment&apos;s title, %3 its seed.</extracomment>
        <translation>%1: resultados de otra tarea, %2 (semilla %3).</translation>
    </message>
    <message>
        <source>%1: results of this assignment as it was before its file changed.</source>
        <translation>%1: resultados de esta tarea tal como era antes de que cambiara su archivo.</translation>
    </message>
    <message>
        <source>%1: a copy of %2.</source>
        <extracomment>%2 is the file counted in its place.</extracomment>
        <translation>%1: una copia de %2.</translation>
    </message>
    <message>
        <source>%1: the same attempt as %2.</source>
        <extracomment>%2 is the file counted in its place.</extracomment>
        <translation>%1: el mismo intento que %2.</translation>
    </message>
    <message>
        <source>%1: an earlier attempt; the later one in %2 is counted.</source>
        <extracomment>%2 is the file of the later attempt, which is counted.</extracomment>
        <translation>%1: un intento anterior; cuenta el posterior, en %2.</translation>
    </message>
    <message>
        <source>None: every file is counted.</source>
        <translation>Ninguno: cuentan todos los archivos.</translation>
    </message>
    <message>
        <source>the spreadsheet could not be made</source>
        <translation>no se pudo crear la hoja de cálculo</translation>
    </message>
    <message>
        <source>The review could not be written to %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>No se pudo escribir el repaso en %1: %2.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>No guardado</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <source>Export to spreadsheet</source>
        <translation>Exportar a hoja de cálculo</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheets (*.ods)</source>
        <translation>Hojas de cálculo OpenDocument (*.ods)</translation>
    </message>
</context>
<context>
    <name>velmora::PracticeWindow</name>
    <message>
        <source>Skill</source>
        <translation>Destreza</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Right with a hint</source>
        <translation>Bien con pista</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltados</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>The whole unit</source>
        <translation>Toda la unidad</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <extracomment>A skill in the list as a screen reader says it: %1 its name, %2 its level, such as &quot;2 of 4&quot;.</extracomment>
        <translation>%1, nivel %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A skill&apos;s level: %1 the level chosen, %2 the highest the skill has.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Exercise %1 of %2</source>
        <extracomment>The progress of the set: %1 the exercise&apos;s number, %2 how many the set has.</extracomment>
        <translation>Ejercicio %1 de %2</translation>
    </message>
    <message>
        <source>Type your answer and press Return. The working shows here once it is checked.</source>
        <translation>Escribe tu respuesta y pulsa Intro. La resolución aparece aquí cuando se compruebe.</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3</source>
        <extracomment>Said as the cursor goes into the answer: %1 the exercise&apos;s number, %2 how many the set has, %3 the exercise in words.</extracomment>
        <translation>Ejercicio %1 de %2: %3</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>First step: %1</source>
        <extracomment>The second hint: %1 the exercise&apos;s first step, as mathematics.</extracomment>
        <translation>Primer paso: %1</translation>
    </message>
    <message>
        <source>Right, with a hint.</source>
        <translation>Correcto, con pista.</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Correcto.</translation>
    </message>
    <message>
        <source>Wrong. The answer is %1.</source>
        <extracomment>%1 the exercise&apos;s answer or answers, exactly.</extracomment>
        <translation>Incorrecto. La respuesta es %1.</translation>
    </message>
    <message>
        <source>The set is finished: %1 exercises.</source>
        <extracomment>The end of a set: %1 how many exercises it had.</extracomment>
        <translation>La tanda ha terminado: %1 ejercicios.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2 veces)</translation>
    </message>
    <message>
        <source>%1: %2 right, %3 right with a hint, %4 wrong, %5 skipped.</source>
        <extracomment>A skill&apos;s line of the summary said aloud: %1 the skill, %2 right, %3 right with a hint, %4 wrong, %5 skipped.</extracomment>
        <translation>%1: %2 bien, %3 bien con pista, %4 mal, %5 saltados.</translation>
    </message>
    <message>
        <source>Review of the set:</source>
        <translation>Repaso de la tanda:</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>saltado</translation>
    </message>
    <message>
        <source>right, with a hint</source>
        <translation>correcto, con pista</translation>
    </message>
    <message>
        <source>right</source>
        <translation>correcto</translation>
    </message>
    <message>
        <source>wrong, the answer is %1</source>
        <translation>incorrecto, la respuesta es %1</translation>
    </message>
    <message>
        <source>%1. %2 — your answer %3: %4</source>
        <extracomment>A line of the review: %1 the exercise&apos;s number, %2 the exercise, %3 the answer as typed, %4 how it went.</extracomment>
        <translation>%1. %2 — tu respuesta %3: %4</translation>
    </message>
    <message>
        <source>%1 of %2 right.</source>
        <extracomment>The end of a set: %1 answers right out of %2 exercises.</extracomment>
        <translation>%1 de %2 correctos.</translation>
    </message>
    <message>
        <source>Several answers stand between semicolons, in any order. A part written exactly, as a whole number, a fraction such as 2/3 or a root such as 2√5, is right when it equals the answer&apos;s part exactly; a part written with decimals is right when it equals it rounded to three decimals.</source>
        <translation>Varias respuestas van separadas por punto y coma, en cualquier orden. Una parte escrita de forma exacta, como número entero, como fracción, por ejemplo 2/3, o como raíz, por ejemplo 2√5, es correcta si es igual exactamente a la parte de la solución; una parte con decimales es correcta si es igual a ella redondeada a tres decimales.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A skill&apos;s level and how well it is known there: %1 such as &quot;2 of 4&quot;, %2 such as &quot;secure&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Not saving: the disk is full.</source>
        <translation>No se guarda nada: el disco está lleno.</translation>
    </message>
    <message>
        <source>Not saving: the journal cannot be opened.</source>
        <translation>No se guarda nada: el diario no se puede abrir.</translation>
    </message>
    <message>
        <source>Not saving: the journal was damaged and has been moved to %1.</source>
        <extracomment>%1 the file the damaged journal was moved to.</extracomment>
        <translation>No se guarda nada: el diario estaba dañado y se ha movido a %1.</translation>
    </message>
    <message>
        <source>Not saving: the journal was written by a newer Velmora.</source>
        <translation>No se guarda nada: el diario lo escribió una versión más reciente de Velmora.</translation>
    </message>
    <message>
        <source>Not saving: the journal may not be written.</source>
        <translation>No se guarda nada: el diario no se puede escribir.</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>sin empezar</translation>
    </message>
    <message>
        <source>practised</source>
        <translation>practicado</translation>
    </message>
    <message>
        <source>secure</source>
        <translation>seguro</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>dominado</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time an assignment has left, as minutes:seconds, such as 12:05.</extracomment>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>Answer taken. How it went shows at the end.</source>
        <translation>Respuesta recogida. Cómo te ha ido se verá al final.</translation>
    </message>
    <message>
        <source>Your answer %1 is taken.</source>
        <extracomment>%1 the answer as typed, in quotes.</extracomment>
        <translation>Tu respuesta %1 queda recogida.</translation>
    </message>
    <message>
        <source>The verdicts, the slips and the working of every exercise show once the set is done.</source>
        <translation>Las valoraciones, los despistes y el desarrollo de cada ejercicio se muestran al terminar la serie.</translation>
    </message>
    <message>
        <source>Your results, as %1, go to %2 at the end.</source>
        <extracomment>%1 the pupil&apos;s name, %2 the folder the results file goes to.</extracomment>
        <translation>Tus resultados, como %1, irán a %2 al final.</translation>
    </message>
    <message>
        <source>Your results are written to %1.</source>
        <extracomment>%1 the results file written, with its folder.</extracomment>
        <translation>Tus resultados se han guardado en %1.</translation>
    </message>
    <message>
        <source>Your results cannot be written to %1: %2.</source>
        <extracomment>%1 the folder the results are for, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Tus resultados no se pueden guardar en %1: %2.</translation>
    </message>
    <message>
        <source>They are kept on this computer and written there the next time Velmora starts an assignment, or with Try again.</source>
        <translation>Se guardan en este ordenador y se escribirán allí la próxima vez que Velmora abra una tarea, o con Volver a intentar.</translation>
    </message>
    <message>
        <source>They could not be kept either: keep this window open and use Try again.</source>
        <translation>Tampoco se han podido guardar aquí: deja esta ventana abierta y usa Volver a intentar.</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>Volver a &amp;intentar</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>The progress line of a mixed Review set begins so, before &quot;Exercise 1 of 5&quot;.</extracomment>
        <translation>Repaso</translation>
    </message>
    <message>
        <source>asked again</source>
        <extracomment>On the progress line: the exercise is one missed before, shown again with the same numbers.</extracomment>
        <translation>otra vez</translation>
    </message>
    <message>
        <source>Nothing is due for review today.</source>
        <translation>Hoy no hay nada pendiente de repaso.</translation>
    </message>
</context>
<context>
    <name>velmora::ProgressChart</name>
    <message>
        <source>Chart of progress</source>
        <translation>Gráfico del progreso</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Mal</translation>
    </message>
</context>
<context>
    <name>velmora::ProgressWindow</name>
    <message>
        <source>not started</source>
        <translation>sin empezar</translation>
    </message>
    <message>
        <source>practised</source>
        <translation>practicado</translation>
    </message>
    <message>
        <source>secure</source>
        <translation>seguro</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>dominado</translation>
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
        <source>unreadable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Destreza</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>All skills</source>
        <translation>Todas las destrezas</translation>
    </message>
    <message>
        <source>week from %1</source>
        <extracomment>A week in the table of progress: %1 its Monday, such as 2027-01-04.</extracomment>
        <translation>semana desde el %1</translation>
    </message>
    <message>
        <source>Last 7 days, %1 right, %2 wrong</source>
        <extracomment>The chart&apos;s summary, said by screen readers too: %1 answers right, %2 wrong in the last seven days.</extracomment>
        <translation>Últimos 7 días, %1 correctas, %2 incorrectas</translation>
    </message>
    <message>
        <source>%1 level %2 %3</source>
        <extracomment>A level in the summary: %1 the skill, %2 its level, %3 how well it is known, such as &quot;secure&quot;.</extracomment>
        <translation>%1 nivel %2 %3</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Hora (UTC)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Escrita</translation>
    </message>
    <message>
        <source>Read as</source>
        <translation>Leída como</translation>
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
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Repaso</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milisegundos</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Export the journal</source>
        <translation>Exportar el diario</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not exported</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>No exportado</translation>
    </message>
    <message>
        <source>The journal could not be written to %1: %2.</source>
        <translation>No se pudo escribir el diario en %1: %2.</translation>
    </message>
    <message>
        <source>Delete the journal</source>
        <translation>Borrar el diario</translation>
    </message>
    <message>
        <source>Delete every saved answer of this profile? Its progress starts again from nothing, and this cannot be undone.</source>
        <translation>¿Borrar todas las respuestas guardadas de este perfil? Su progreso vuelve a empezar desde cero, y esto no se puede deshacer.</translation>
    </message>
    <message>
        <source>Not deleted</source>
        <translation>No borrado</translation>
    </message>
    <message>
        <source>The journal could not be deleted: %1.</source>
        <translation>No se pudo borrar el diario: %1.</translation>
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
        <source>Exercise %1, %2</source>
        <extracomment>Said as the cursor goes into the answer: %1 the exercise&apos;s number, %2 the exercise in words, such as &quot;4 minus 6 i, times, 2 plus i&quot;.</extracomment>
        <translation>Ejercicio %1, %2</translation>
    </message>
    <message>
        <source>Correct answers %1 of %2, success %3 percent.</source>
        <extracomment>The evaluation said aloud: %1 answers right out of %2 exercises, %3 the percentage.</extracomment>
        <translation>Aciertos %1 de %2, porcentaje de aciertos %3 por ciento.</translation>
    </message>
    <message>
        <source>Fewer than five exercises get no score, the drill starts afresh.</source>
        <extracomment>Said when Eval/Reset ends a drill of fewer than five exercises, which gets no score.</extracomment>
        <translation>Con menos de cinco ejercicios no hay evaluación, la práctica empieza de nuevo.</translation>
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
    <message>
        <source>squared</source>
        <extracomment>&quot;²&quot; said aloud after what it squares, as in &quot;i squared&quot; or &quot;13 squared&quot;.</extracomment>
        <translation>al cuadrado</translation>
    </message>
    <message>
        <source>equals</source>
        <extracomment>&quot;=&quot; said aloud, as in &quot;3 plus 2 equals 5&quot;.</extracomment>
        <translation>igual a</translation>
    </message>
    <message>
        <source>over</source>
        <extracomment>A fraction&apos;s bar &quot;/&quot; said aloud, as in &quot;40 over 53&quot;.</extracomment>
        <translation>entre</translation>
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
        <source>Your answer rounds a half in the fourth decimal away from zero, as at school, but halves go to the even digit.</source>
        <translation>Tu respuesta redondea una mitad en el cuarto decimal alejándose de cero, como en la escuela, pero las mitades van al dígito par.</translation>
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
    <message>
        <source>Working of exercise %1, %2</source>
        <extracomment>The working&apos;s name as a screen reader says it: %1 the exercise&apos;s number, %2 the exercise in words, such as &quot;4 minus 6 i, times, 2 plus i&quot;.</extracomment>
        <translation>Resolución del ejercicio %1, %2</translation>
    </message>
    <message>
        <source>Row %1 of %2. %3</source>
        <extracomment>The review&apos;s current row said aloud: %1 its number, %2 the rows, %3 its cells, each after its column&apos;s name.</extracomment>
        <translation>Fila %1 de %2. %3</translation>
    </message>
    <message>
        <source>Your answer takes i² as +1 in the divisor&apos;s c² + d² too, which makes it c² - d² = %1.</source>
        <extracomment>%1 the divisor&apos;s c² - d², such as &quot;-8&quot;.</extracomment>
        <translation>Tu respuesta toma i² como +1 también en el c² + d² del divisor, lo que lo convierte en c² - d² = %1.</translation>
    </message>
    <message>
        <source>Opens Practice with %1 exercises of %2.</source>
        <extracomment>%1 how many exercises, %2 the skill&apos;s name in Practice, such as &quot;Multiplication&quot;.</extracomment>
        <translation>Abre la Práctica con %1 ejercicios de %2.</translation>
    </message>
</context>
<context>
    <name>velmora::PupilNameDialog</name>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>&amp;Your name, as your teacher will see it with your results:</source>
        <extracomment>Above the field for the pupil&apos;s name, asked as an assignment starts.</extracomment>
        <translation>Tu &amp;nombre, tal como lo verá tu profesor con tus resultados:</translation>
    </message>
</context>
</TS>
