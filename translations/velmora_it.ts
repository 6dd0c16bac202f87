<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AssignmentText</name>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>la riga non è testo UTF-8</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not of the form field = value</source>
        <extracomment>%1 is the line as written. &quot;field = value&quot; shows the form, and stays as it is.</extracomment>
        <translation>«%1» non ha la forma field = value</translation>
    </message>
    <message>
        <source>no such field; the fields are format, title, seed, skills, exercises, time-limit, feedback and results</source>
        <extracomment>The field names stay in English: they are what the file holds.</extracomment>
        <translation>questo campo non esiste; i campi sono format, title, seed, skills, exercises, time-limit, feedback e results</translation>
    </message>
    <message>
        <source>the field is given twice</source>
        <translation>il campo compare due volte</translation>
    </message>
    <message>
        <source>the field is missing</source>
        <translation>manca il campo</translation>
    </message>
    <message>
        <source>format %1 is not known; this version of Velmora reads format %2</source>
        <extracomment>%1 is the format as written, %2 the one this version reads.</extracomment>
        <translation>il formato %1 non è noto; questa versione di Velmora legge il formato %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number from %2 to %3</source>
        <extracomment>%1 is the value as written, %2 and %3 the least and the greatest allowed.</extracomment>
        <translation>«%1» non è un numero intero da %2 a %3</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>il titolo è vuoto</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a skill and its level, such as cartesian.modulus:2</source>
        <extracomment>%1 is the item as written; &quot;cartesian.modulus:2&quot; is an example and stays as it is.</extracomment>
        <translation>«%1» non è un’abilità con il suo livello, come cartesian.modulus:2</translation>
    </message>
    <message>
        <source>no skill is called &apos;%1&apos;</source>
        <extracomment>%1 is the skill&apos;s id as written.</extracomment>
        <translation>nessuna abilità si chiama «%1»</translation>
    </message>
    <message>
        <source>level %1 does not exist for skill %2, which has levels %3 to %4</source>
        <extracomment>%1 is the level as written, %2 the skill&apos;s id, %3 and %4 its least and greatest level.</extracomment>
        <translation>il livello %1 non esiste per l’abilità %2, che ha i livelli da %3 a %4</translation>
    </message>
    <message>
        <source>skill %1 is named twice</source>
        <extracomment>%1 is the skill&apos;s id.</extracomment>
        <translation>l’abilità %1 compare due volte</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither each nor end</source>
        <extracomment>%1 is the value as written; &quot;each&quot; and &quot;end&quot; are what the file holds, and stay as they are.</extracomment>
        <translation>«%1» non è né each né end</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>the file holds more than 1 MiB, far more than an assignment</source>
        <translation>il file contiene più di 1 MiB, molto più di un compito</translation>
    </message>
    <message>
        <source>the results folder is empty</source>
        <translation>la cartella dei risultati è vuota</translation>
    </message>
</context>
<context>
    <name>ClassReviewWindow</name>
    <message>
        <source>Class review</source>
        <translation>Riepilogo della classe</translation>
    </message>
    <message>
        <source>Tables of the review</source>
        <translation>Tabelle del riepilogo</translation>
    </message>
    <message>
        <source>&amp;Pupils</source>
        <translation>A&amp;lunni</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alunni</translation>
    </message>
    <message>
        <source>&amp;Exercises</source>
        <translation>&amp;Esercizi</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Esercizi</translation>
    </message>
    <message>
        <source>S&amp;lips</source>
        <translation>E&amp;rrori</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>&amp;Answers</source>
        <translation>Ris&amp;poste</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Risposte</translation>
    </message>
    <message>
        <source>Right answers per e&amp;xercise</source>
        <translation>Risposte giuste per eserci&amp;zio</translation>
    </message>
    <message>
        <source>Right answers per exercise</source>
        <translation>Risposte giuste per esercizio</translation>
    </message>
    <message>
        <source>&amp;Files left out</source>
        <translation>&amp;File esclusi</translation>
    </message>
    <message>
        <source>Files left out</source>
        <translation>File esclusi</translation>
    </message>
    <message>
        <source>Export to &amp;CSV…</source>
        <translation>Esporta in &amp;CSV…</translation>
    </message>
    <message>
        <source>Export to &amp;spreadsheet…</source>
        <translation>Esporta in fo&amp;glio di calcolo…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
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
    <message>
        <source>Open the %1 window: the working behind each verdict.</source>
        <extracomment>%1 is the title of the window that explains each verdict.</extracomment>
        <translation>Apri la finestra «%1»: lo svolgimento dietro ogni esito.</translation>
    </message>
    <message>
        <source>Open the %1 window instead of the drill, with one exercise of each skill of the unit; with --seed, the same exercises on every machine.</source>
        <extracomment>%1 is the title of the Practice window.</extracomment>
        <translation>Apre la finestra %1 al posto della serie, con un esercizio per ogni abilità dell’unità; con --seed, gli stessi esercizi su ogni computer.</translation>
    </message>
    <message>
        <source>Let %1 save nothing, for a shared login where nothing may be written; the drill never saves.</source>
        <extracomment>%1 is the title of the Practice window.</extracomment>
        <translation>Fa sì che %1 non salvi nulla, per un accesso condiviso in cui non si può scrivere nulla; la serie non salva mai.</translation>
    </message>
    <message>
        <source>Keep %1&apos;s progress under NAME, so that several pupils can share one login; without it, the login&apos;s own.</source>
        <extracomment>NAME is the option&apos;s value as the usage writes it: --profile &lt;NAME&gt;. %1 is the title of the Practice window.</extracomment>
        <translation>Conserva i progressi di %1 sotto NAME, perché più alunni possano condividere un accesso; senza, quelli dell’accesso stesso.</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Write the assignment&apos;s exercises as a PDF worksheet to FILE, with the answer key and the working on the pages after them, and exit.</source>
        <translation>Scrivere gli esercizi del compito come scheda PDF in FILE, con le soluzioni e lo svolgimento nelle pagine seguenti, e uscire.</translation>
    </message>
    <message>
        <source>Write the assignment&apos;s exercises as Moodle XML questions to FILE, and exit.</source>
        <translation>Scrivere gli esercizi del compito come domande Moodle XML in FILE e uscire.</translation>
    </message>
    <message>
        <source>Write the assignment&apos;s exercises as GIFT questions to FILE, and exit.</source>
        <translation>Scrivere gli esercizi del compito come domande GIFT in FILE e uscire.</translation>
    </message>
    <message>
        <source>Lay the worksheet out on a4 or letter paper; without it, the paper of the desktop&apos;s country.</source>
        <extracomment>&quot;a4&quot; and &quot;letter&quot; are what the program takes, in every language.</extracomment>
        <translation>Impaginare la scheda su carta a4 o letter; senza l’opzione, la carta del paese del desktop.</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not &apos;%1&apos;.</source>
        <extracomment>%1 is the value as given; &quot;a4&quot; and &quot;letter&quot; stay as they are.</extracomment>
        <translation>--paper accetta a4 o letter, non «%1».</translation>
    </message>
    <message>
        <source>%1 asks for angles or polar forms, which --moodle-xml and --gift cannot ask for</source>
        <extracomment>%1 is the skill&apos;s id, such as polar.argument; the option names stay as they are.</extracomment>
        <translation>%1 chiede angoli o forme polari, che --moodle-xml e --gift non possono chiedere</translation>
    </message>
    <message>
        <source>Open the assignment in FILE in the %1 window, its time limit counting down; or write it with --worksheet, --moodle-xml and --gift.</source>
        <extracomment>FILE is the option&apos;s value as the usage writes it; %1 is the title of the Practice window.</extracomment>
        <translation>Aprire il compito in FILE nella finestra %1, con il tempo limite che scorre; oppure scriverlo con --worksheet, --moodle-xml e --gift.</translation>
    </message>
    <message>
        <source>--worksheet, --moodle-xml, --gift and --paper need --assignment.</source>
        <translation>--worksheet, --moodle-xml, --gift e --paper richiedono --assignment.</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <extracomment>%1 is the folder as given.</extracomment>
        <translation>%1: questa cartella non esiste</translation>
    </message>
    <message>
        <source>Open the %1 window on the pupils&apos; results files in FOLDER: those of the assignment most of them are of, or with --assignment, of that one.</source>
        <extracomment>FOLDER is the option&apos;s value as the usage writes it; %1 is the title of the Class review window.</extracomment>
        <translation>Apre la finestra %1 sui file dei risultati degli alunni in FOLDER: quelli del compito a cui appartiene la maggior parte, o con --assignment, quelli di quel compito.</translation>
    </message>
    <message>
        <source>--class-review takes no --worksheet, --moodle-xml, --gift or --paper.</source>
        <translation>--class-review non accetta --worksheet, --moodle-xml, --gift o --paper.</translation>
    </message>
</context>
<context>
    <name>PlatformExport</name>
    <message>
        <source>Give each number to three decimals.</source>
        <translation>Scrivi ogni numero con tre decimali.</translation>
    </message>
    <message>
        <source>Give the answers in order: the least real part first; for equal real parts, the least imaginary part first.</source>
        <translation>Scrivi le soluzioni in ordine: prima la parte reale minore; a parità di parte reale, prima la parte immaginaria minore.</translation>
    </message>
    <message>
        <source>Real part %1, imaginary part %2</source>
        <extracomment>%1 and %2 are the blanks where the parts are typed.</extracomment>
        <translation>Parte reale %1, parte immaginaria %2</translation>
    </message>
    <message>
        <source>Answer %1: real part %2, imaginary part %3</source>
        <extracomment>%1 numbers the answer; %2 and %3 are the blanks where its parts are typed.</extracomment>
        <translation>Soluzione %1: parte reale %2, parte immaginaria %3</translation>
    </message>
    <message>
        <source>imaginary part</source>
        <translation>parte immaginaria</translation>
    </message>
    <message>
        <source>real part</source>
        <translation>parte reale</translation>
    </message>
    <message>
        <source>answer %1, imaginary part</source>
        <extracomment>%1 numbers the answer of an exercise that has two.</extracomment>
        <translation>soluzione %1, parte immaginaria</translation>
    </message>
    <message>
        <source>answer %1, real part</source>
        <translation>soluzione %1, parte reale</translation>
    </message>
</context>
<context>
    <name>PracticeText</name>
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
        <source>Conjugate</source>
        <translation>Coniugato</translation>
    </message>
    <message>
        <source>Real part</source>
        <translation>Parte reale</translation>
    </message>
    <message>
        <source>Imaginary part</source>
        <translation>Parte immaginaria</translation>
    </message>
    <message>
        <source>A number times its conjugate</source>
        <translation>Un numero per il suo coniugato</translation>
    </message>
    <message>
        <source>Powers of i</source>
        <translation>Potenze di i</translation>
    </message>
    <message>
        <source>Modulus</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Square roots</source>
        <translation>Radici quadrate</translation>
    </message>
    <message>
        <source>Quadratic equations</source>
        <translation>Equazioni di secondo grado</translation>
    </message>
    <message>
        <source>Cartesian form a+bi</source>
        <translation>Forma algebrica a+bi</translation>
    </message>
    <message>
        <source>Type an answer first, such as 3-4i.</source>
        <translation>Scrivi prima una risposta, per esempio 3-4i.</translation>
    </message>
    <message>
        <source>write a number before and after each semicolon</source>
        <translation>scrivi un numero prima e dopo ogni punto e virgola</translation>
    </message>
    <message>
        <source>write numbers with digits, a sign, i, /, √ and brackets</source>
        <translation>scrivi i numeri con cifre, un segno, i, /, √ e parentesi</translation>
    </message>
    <message>
        <source>write the imaginary unit as i</source>
        <translation>scrivi l’unità immaginaria come i</translation>
    </message>
    <message>
        <source>a number is missing</source>
        <translation>manca un numero</translation>
    </message>
    <message>
        <source>no bracket was opened before it</source>
        <translation>prima non è stata aperta nessuna parentesi</translation>
    </message>
    <message>
        <source>a bracket is never closed</source>
        <translation>una parentesi non viene mai chiusa</translation>
    </message>
    <message>
        <source>a fraction cannot have 0 below its bar</source>
        <translation>una frazione non può avere 0 sotto la linea</translation>
    </message>
    <message>
        <source>this number is too large</source>
        <translation>questo numero è troppo grande</translation>
    </message>
    <message>
        <source>a number has one real and one imaginary part; separate answers with a semicolon</source>
        <translation>un numero ha una parte reale e una immaginaria; separa le risposte con un punto e virgola</translation>
    </message>
    <message>
        <source>write a fraction with whole numbers above and below its bar</source>
        <translation>scrivi una frazione con numeri interi sopra e sotto la linea</translation>
    </message>
    <message>
        <source>At the end, position %1: %2.</source>
        <extracomment>The answer ended early: %1 the position after its last character, %2 what was expected.</extracomment>
        <translation>Alla fine, posizione %1: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at position %2: %3.</source>
        <extracomment>%1 the character as typed, %2 its position counted from 1, %3 what was expected there.</extracomment>
        <translation>«%1» alla posizione %2: %3.</translation>
    </message>
    <message>
        <source>Combine the real parts and the imaginary parts separately.</source>
        <translation>Calcola separatamente le parti reali e le parti immaginarie.</translation>
    </message>
    <message>
        <source>Multiply every term by every term, then replace i² by −1.</source>
        <translation>Moltiplica ogni termine per ogni termine, poi sostituisci i² con −1.</translation>
    </message>
    <message>
        <source>Multiply above and below the bar by the conjugate of the divisor.</source>
        <translation>Moltiplica sopra e sotto la linea per il coniugato del divisore.</translation>
    </message>
    <message>
        <source>The conjugate keeps the real part and changes the sign of the imaginary part.</source>
        <translation>Il coniugato mantiene la parte reale e cambia il segno della parte immaginaria.</translation>
    </message>
    <message>
        <source>The real part is the term without i.</source>
        <translation>La parte reale è il termine senza i.</translation>
    </message>
    <message>
        <source>The imaginary part is the number in front of i, without the i.</source>
        <translation>La parte immaginaria è il numero davanti a i, senza la i.</translation>
    </message>
    <message>
        <source>A number times its conjugate is the sum of the squares of its parts.</source>
        <translation>Un numero per il suo coniugato è la somma dei quadrati delle sue parti.</translation>
    </message>
    <message>
        <source>The powers of i repeat every four: only the remainder of the exponent divided by 4 counts.</source>
        <translation>Le potenze di i si ripetono ogni quattro: conta solo il resto dell’esponente diviso 4.</translation>
    </message>
    <message>
        <source>The modulus is the square root of the sum of the squares of the parts.</source>
        <translation>Il modulo è la radice quadrata della somma dei quadrati delle parti.</translation>
    </message>
    <message>
        <source>Write the root as x + yi, square it and compare its parts with the number&apos;s.</source>
        <translation>Scrivi la radice come x + yi, elevala al quadrato e confronta le sue parti con quelle del numero.</translation>
    </message>
    <message>
        <source>Use the formula z = (−b ± √(b² − 4ac)) / 2a.</source>
        <translation>Usa la formula z = (−b ± √(b² − 4ac)) / 2a.</translation>
    </message>
    <message>
        <source>The exercise</source>
        <translation>L’esercizio</translation>
    </message>
    <message>
        <source>Part by part</source>
        <translation>Parte per parte</translation>
    </message>
    <message>
        <source>Every term times every term</source>
        <translation>Ogni termine per ogni termine</translation>
    </message>
    <message>
        <source>With i squared equal to minus one</source>
        <translation>Con i al quadrato uguale a meno uno</translation>
    </message>
    <message>
        <source>The parts collected</source>
        <translation>Le parti raccolte</translation>
    </message>
    <message>
        <source>Above and below times the divisor&apos;s conjugate</source>
        <translation>Sopra e sotto per il coniugato del divisore</translation>
    </message>
    <message>
        <source>The divisor times its conjugate</source>
        <translation>Il divisore per il suo coniugato</translation>
    </message>
    <message>
        <source>Each part divided</source>
        <translation>Ogni parte divisa</translation>
    </message>
    <message>
        <source>In lowest terms</source>
        <translation>Ridotto ai minimi termini</translation>
    </message>
    <message>
        <source>The imaginary part&apos;s sign changed</source>
        <translation>Il segno della parte immaginaria cambiato</translation>
    </message>
    <message>
        <source>The part read off</source>
        <translation>La parte letta</translation>
    </message>
    <message>
        <source>The sum of the squares</source>
        <translation>La somma dei quadrati</translation>
    </message>
    <message>
        <source>The exponent divided by 4</source>
        <translation>L’esponente diviso 4</translation>
    </message>
    <message>
        <source>From the cycle of the powers of i</source>
        <translation>Dal ciclo delle potenze di i</translation>
    </message>
    <message>
        <source>The square root</source>
        <translation>La radice quadrata</translation>
    </message>
    <message>
        <source>The root simplified</source>
        <translation>La radice semplificata</translation>
    </message>
    <message>
        <source>The parts compared</source>
        <translation>Le parti confrontate</translation>
    </message>
    <message>
        <source>The parts solved for</source>
        <translation>Le parti ricavate</translation>
    </message>
    <message>
        <source>The discriminant</source>
        <translation>Il discriminante</translation>
    </message>
    <message>
        <source>The square root of the discriminant</source>
        <translation>La radice quadrata del discriminante</translation>
    </message>
    <message>
        <source>Into the formula</source>
        <translation>Nella formula</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Your answer is the product with the conjugate, not yet divided by the divisor times its conjugate.</source>
        <translation>La tua risposta è il prodotto con il coniugato, non ancora diviso per il divisore per il suo coniugato.</translation>
    </message>
    <message>
        <source>Your answer multiplies by the divisor where its conjugate belongs.</source>
        <translation>La tua risposta moltiplica per il divisore dove va il suo coniugato.</translation>
    </message>
    <message>
        <source>Your answer is the negative of the number: the conjugate changes the sign of the imaginary part only.</source>
        <translation>La tua risposta è l’opposto del numero: il coniugato cambia solo il segno della parte immaginaria.</translation>
    </message>
    <message>
        <source>Your answer gives the other part: the real part is the term without i.</source>
        <translation>La tua risposta dà l’altra parte: la parte reale è il termine senza i.</translation>
    </message>
    <message>
        <source>Your answer keeps the i: the imaginary part is a real number, the coefficient of i.</source>
        <translation>La tua risposta tiene la i: la parte immaginaria è un numero reale, il coefficiente di i.</translation>
    </message>
    <message>
        <source>Your answer is the square of the number, not the number times its conjugate.</source>
        <translation>La tua risposta è il quadrato del numero, non il numero per il suo coniugato.</translation>
    </message>
    <message>
        <source>Your answer is another power of i: take the remainder of the exponent divided by 4 again.</source>
        <translation>La tua risposta è un’altra potenza di i: ricalcola il resto dell’esponente diviso 4.</translation>
    </message>
    <message>
        <source>Your answer takes the inverse of i as i, but 1/i = −i.</source>
        <translation>La tua risposta prende l’inverso di i come i, ma 1/i = −i.</translation>
    </message>
    <message>
        <source>Your answer is the sum of the squares: the square root is not taken yet.</source>
        <translation>La tua risposta è la somma dei quadrati: manca ancora la radice quadrata.</translation>
    </message>
    <message>
        <source>Your answer adds the sizes of the parts, but the modulus is the square root of the sum of their squares.</source>
        <translation>La tua risposta somma i valori assoluti delle parti, ma il modulo è la radice quadrata della somma dei loro quadrati.</translation>
    </message>
    <message>
        <source>Your answer subtracts the square of the imaginary part: in the modulus both squares are added.</source>
        <translation>La tua risposta sottrae il quadrato della parte immaginaria: nel modulo i due quadrati si sommano.</translation>
    </message>
    <message>
        <source>Your answer gives one root only: there are two, separate them with a semicolon.</source>
        <translation>La tua risposta dà una sola radice: sono due, separale con un punto e virgola.</translation>
    </message>
    <message>
        <source>Your answer adds 4ac in the discriminant, where it is b² − 4ac.</source>
        <translation>La tua risposta aggiunge 4ac nel discriminante, che è b² − 4ac.</translation>
    </message>
    <message>
        <source>Your answer takes the root of a negative number as negative, but √(−n) = i√n.</source>
        <translation>La tua risposta prende la radice di un numero negativo come negativa, ma √(−n) = i√n.</translation>
    </message>
    <message>
        <source>Your answer has the roots&apos; signs reversed: the formula starts with −b.</source>
        <translation>La tua risposta ha i segni delle radici invertiti: la formula comincia con −b.</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <extracomment>The sign &quot;±&quot; said aloud.</extracomment>
        <translation>più o meno</translation>
    </message>
    <message>
        <source>over</source>
        <extracomment>A fraction&apos;s bar said aloud, as in &quot;3 over 4&quot;.</extracomment>
        <translation>fratto</translation>
    </message>
    <message>
        <source>the square root of</source>
        <translation>la radice quadrata di</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>al quadrato</translation>
    </message>
    <message>
        <source>to the power</source>
        <extracomment>Followed by the exponent, as in &quot;i to the power 7&quot;.</extracomment>
        <translation>elevato alla</translation>
    </message>
    <message>
        <source>the modulus of</source>
        <translation>il modulo di</translation>
    </message>
    <message>
        <source>the conjugate of</source>
        <translation>il coniugato di</translation>
    </message>
    <message>
        <source>the real part of</source>
        <translation>la parte reale di</translation>
    </message>
    <message>
        <source>the imaginary part of</source>
        <translation>la parte immaginaria di</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>uguale</translation>
    </message>
    <message>
        <source>and</source>
        <extracomment>Between two answers or two statements said aloud, as in &quot;2 plus i, and 2 minus i&quot;.</extracomment>
        <translation>e</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the working: %1 what it does, %2 its mathematics.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>pi</source>
        <extracomment>The number π said aloud.</extracomment>
        <translation>pi greco</translation>
    </message>
    <message>
        <source>e</source>
        <extracomment>Euler&apos;s number e said aloud, as in &quot;e to the power i pi&quot;.</extracomment>
        <translation>e</translation>
    </message>
    <message>
        <source>the cosine of</source>
        <translation>il coseno di</translation>
    </message>
    <message>
        <source>the sine of</source>
        <translation>il seno di</translation>
    </message>
    <message>
        <source>the argument of</source>
        <translation>l’argomento di</translation>
    </message>
    <message>
        <source>Multiply every term by every term, then replace i squared by minus one.</source>
        <translation>Moltiplica ogni termine per ogni termine, poi sostituisci i al quadrato con meno uno.</translation>
    </message>
    <message>
        <source>Write the root as x plus y i, square it and compare its parts with the number&apos;s.</source>
        <translation>Scrivi la radice come x più y i, elevala al quadrato e confronta le sue parti con quelle del numero.</translation>
    </message>
    <message>
        <source>Use the formula: z equals minus b plus or minus the square root of b squared minus 4 a c, all over 2 a.</source>
        <translation>Usa la formula: z uguale meno b più o meno la radice quadrata di b al quadrato meno 4 a c, tutto fratto 2 a.</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argomento</translation>
    </message>
    <message>
        <source>To polar form</source>
        <translation>In forma polare</translation>
    </message>
    <message>
        <source>To the form a+bi</source>
        <translation>Nella forma a+bi</translation>
    </message>
    <message>
        <source>Products in polar form</source>
        <translation>Prodotti in forma polare</translation>
    </message>
    <message>
        <source>Quotients in polar form</source>
        <translation>Quozienti in forma polare</translation>
    </message>
    <message>
        <source>Powers by De Moivre</source>
        <translation>Potenze con De Moivre</translation>
    </message>
    <message>
        <source>Roots and roots of unity</source>
        <translation>Radici e radici dell’unità</translation>
    </message>
    <message>
        <source>Polar and exponential forms</source>
        <translation>Forme polare ed esponenziale</translation>
    </message>
    <message>
        <source>the cosine and the sine take the same angle</source>
        <translation>il coseno e il seno hanno lo stesso angolo</translation>
    </message>
    <message>
        <source>write an angle with π or in degrees, not both</source>
        <translation>scrivi un angolo con π o in gradi, non entrambi</translation>
    </message>
    <message>
        <source>Find the angle whose tangent is the imaginary part over the real part, then place it in the number&apos;s quadrant.</source>
        <translation>Trova l’angolo la cui tangente è la parte immaginaria fratto la parte reale, poi collocalo nel quadrante del numero.</translation>
    </message>
    <message>
        <source>Find the modulus and the argument, and write the number with them.</source>
        <translation>Trova il modulo e l’argomento e scrivi il numero con essi.</translation>
    </message>
    <message>
        <source>The real part is the modulus times the cosine of the angle, the imaginary part the modulus times its sine.</source>
        <translation>La parte reale è il modulo per il coseno dell’angolo, la parte immaginaria il modulo per il suo seno.</translation>
    </message>
    <message>
        <source>Multiply the moduli and add the arguments.</source>
        <translation>Moltiplica i moduli e somma gli argomenti.</translation>
    </message>
    <message>
        <source>Divide the moduli and subtract the arguments.</source>
        <translation>Dividi i moduli e sottrai gli argomenti.</translation>
    </message>
    <message>
        <source>Raise the modulus to the power and multiply the argument by it.</source>
        <translation>Eleva il modulo alla potenza e moltiplica l’argomento per l’esponente.</translation>
    </message>
    <message>
        <source>Take the root of the modulus; the roots&apos; angles are the argument plus whole turns, divided by the root&apos;s degree.</source>
        <translation>Estrai la radice del modulo; gli angoli delle radici sono l’argomento più giri interi, divisi per l’indice della radice.</translation>
    </message>
    <message>
        <source>The reference angle</source>
        <translation>L’angolo di riferimento</translation>
    </message>
    <message>
        <source>Placed in its quadrant</source>
        <translation>Collocato nel suo quadrante</translation>
    </message>
    <message>
        <source>The modulus</source>
        <translation>Il modulo</translation>
    </message>
    <message>
        <source>In the form asked</source>
        <translation>Nella forma richiesta</translation>
    </message>
    <message>
        <source>The cosine and the sine of the angle</source>
        <translation>Il coseno e il seno dell’angolo</translation>
    </message>
    <message>
        <source>The moduli combined</source>
        <translation>I moduli combinati</translation>
    </message>
    <message>
        <source>The arguments combined</source>
        <translation>Gli argomenti combinati</translation>
    </message>
    <message>
        <source>Brought into the principal range</source>
        <translation>Riportato nell’intervallo principale</translation>
    </message>
    <message>
        <source>Each root</source>
        <translation>Ogni radice</translation>
    </message>
    <message>
        <source>In degrees</source>
        <translation>In gradi</translation>
    </message>
    <message>
        <source>Your answer takes the arctangent as it is, but the number lies in another quadrant.</source>
        <translation>La tua risposta prende l’arcotangente così com’è, ma il numero sta in un altro quadrante.</translation>
    </message>
    <message>
        <source>Your answer gives degrees where radians were asked.</source>
        <translation>La tua risposta dà gradi dove erano chiesti radianti.</translation>
    </message>
    <message>
        <source>Your answer gives radians where degrees were asked.</source>
        <translation>La tua risposta dà radianti dove erano chiesti gradi.</translation>
    </message>
    <message>
        <source>Your answer lies outside the principal range: bring it there by whole turns.</source>
        <translation>La tua risposta sta fuori dall’intervallo principale: riportala con giri interi.</translation>
    </message>
    <message>
        <source>Your answer takes the sum of the squares as the modulus, without its square root.</source>
        <translation>La tua risposta prende la somma dei quadrati come modulo, senza la sua radice quadrata.</translation>
    </message>
    <message>
        <source>Your answer swaps the cosine and the sine.</source>
        <translation>La tua risposta scambia il coseno e il seno.</translation>
    </message>
    <message>
        <source>Your answer is the right number, but not in the form asked.</source>
        <translation>La tua risposta è il numero giusto, ma non nella forma richiesta.</translation>
    </message>
    <message>
        <source>Your answer multiplies the arguments, but a product adds them.</source>
        <translation>La tua risposta moltiplica gli argomenti, ma un prodotto li somma.</translation>
    </message>
    <message>
        <source>Your answer divides the arguments, but a quotient subtracts them.</source>
        <translation>La tua risposta divide gli argomenti, ma un quoziente li sottrae.</translation>
    </message>
    <message>
        <source>Your answer adds the moduli, but a product multiplies them.</source>
        <translation>La tua risposta somma i moduli, ma un prodotto li moltiplica.</translation>
    </message>
    <message>
        <source>Your answer subtracts the arguments the wrong way round.</source>
        <translation>La tua risposta sottrae gli argomenti al contrario.</translation>
    </message>
    <message>
        <source>Your answer leaves the modulus as it was: raise it to the power too.</source>
        <translation>La tua risposta lascia il modulo com’era: elevalo anche lui alla potenza.</translation>
    </message>
    <message>
        <source>Your answer leaves the argument as it was: multiply it by the power too.</source>
        <translation>La tua risposta lascia l’argomento com’era: moltiplicalo anche lui per l’esponente.</translation>
    </message>
    <message>
        <source>Your answer gives one root several times: the roots lie a whole turn apart, divided by their number.</source>
        <translation>La tua risposta dà una radice più volte: le radici distano un giro intero diviso per il loro numero.</translation>
    </message>
    <message>
        <source>Your answer does not divide the argument by the root&apos;s degree.</source>
        <translation>La tua risposta non divide l’argomento per l’indice della radice.</translation>
    </message>
    <message>
        <source>Your answer gives a root and its negative, but the roots are spread evenly around the circle.</source>
        <translation>La tua risposta dà una radice e la sua opposta, ma le radici si distribuiscono in modo uniforme sulla circonferenza.</translation>
    </message>
    <message>
        <source>in radians</source>
        <translation>in radianti</translation>
    </message>
    <message>
        <source>in degrees</source>
        <translation>in gradi</translation>
    </message>
    <message>
        <source>the principal value, above minus pi and up to pi</source>
        <translation>il valore principale, oltre meno pi greco e fino a pi greco</translation>
    </message>
    <message>
        <source>any argument</source>
        <translation>un argomento qualsiasi</translation>
    </message>
    <message>
        <source>in polar form</source>
        <translation>in forma polare</translation>
    </message>
    <message>
        <source>in exponential form</source>
        <translation>in forma esponenziale</translation>
    </message>
    <message>
        <source>in the form a+bi</source>
        <translation>nella forma a+bi</translation>
    </message>
    <message>
        <source>all roots, between semicolons</source>
        <translation>tutte le radici, separate da punto e virgola</translation>
    </message>
    <message>
        <source>Asked: %1.</source>
        <extracomment>What an exercise asks beyond its question: %1 such as &quot;in degrees; the principal value&quot;.</extracomment>
        <translation>Richiesto: %1.</translation>
    </message>
    <message>
        <source>degrees</source>
        <extracomment>After an angle&apos;s number, as in &quot;30 degrees&quot;.</extracomment>
        <translation>gradi</translation>
    </message>
    <message>
        <source>at an angle of</source>
        <extracomment>The sign ∠ of a polar number said aloud, as in &quot;2 at an angle of pi over 3&quot;.</extracomment>
        <translation>con angolo</translation>
    </message>
    <message>
        <source>cis</source>
        <extracomment>cis θ, short for cos θ + i sin θ, said aloud.</extracomment>
        <translation>cis</translation>
    </message>
    <message>
        <source>e to the i times</source>
        <extracomment>e^(iθ) said aloud, followed by the angle: &quot;e to the i times pi over 3&quot;.</extracomment>
        <translation>e elevato alla i per</translation>
    </message>
    <message>
        <source>the arctangent of</source>
        <translation>l’arcotangente di</translation>
    </message>
    <message>
        <source>the root of degree %1 of</source>
        <extracomment>The n-th root, followed by its radicand: %1 is n, as in &quot;the root of degree 3 of 8&quot;.</extracomment>
        <translation>la radice di indice %1 di</translation>
    </message>
    <message>
        <source>in the form a plus b i</source>
        <extracomment>The form a+bi said aloud.</extracomment>
        <translation>nella forma a più b i</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>Esercitazione</translation>
    </message>
    <message>
        <source>&amp;Skills</source>
        <translation>&amp;Abilità</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Abilità</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Abilità</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Livello:</translation>
    </message>
    <message>
        <source>Level of the skill</source>
        <translation>Livello dell’abilità</translation>
    </message>
    <message>
        <source>&amp;Practise the chosen skills</source>
        <translation>&amp;Esercita le abilità scelte</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>Ri&amp;passo</translation>
    </message>
    <message>
        <source>Review the exercises that are due</source>
        <translation>Ripassa gli esercizi in scadenza</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>&amp;Risposta:</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Type the answer as a+bi; several answers between semicolons. Return checks it.</source>
        <translation>Scrivi la risposta come a+bi; più risposte separate da punto e virgola. Invio la controlla.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Controlla</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>A&amp;vanti</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdetto</translation>
    </message>
    <message>
        <source>Working of the exercise</source>
        <translation>Svolgimento dell’esercizio</translation>
    </message>
    <message>
        <source>Summary of the set</source>
        <translation>Riepilogo della serie</translation>
    </message>
    <message>
        <source>Pro&amp;gress</source>
        <translation>Pro&amp;gressi</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>&amp;Skill:</source>
        <translation>&amp;Abilità:</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Abilità</translation>
    </message>
    <message>
        <source>&amp;Days</source>
        <translation>&amp;Giorni</translation>
    </message>
    <message>
        <source>&amp;Weeks</source>
        <translation>&amp;Settimane</translation>
    </message>
    <message>
        <source>Answers by period</source>
        <translation>Risposte per periodo</translation>
    </message>
    <message>
        <source>&amp;Mastery of each skill and level:</source>
        <translation>&amp;Padronanza di ogni abilità e livello:</translation>
    </message>
    <message>
        <source>Mastery of each skill and level</source>
        <translation>Padronanza di ogni abilità e livello</translation>
    </message>
    <message>
        <source>&amp;Export the journal…</source>
        <translation>&amp;Esporta il diario…</translation>
    </message>
    <message>
        <source>De&amp;lete the journal…</source>
        <translation>E&amp;limina il diario…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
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
    <name>WorkingWindow</name>
    <message>
        <source>Working</source>
        <translation>Svolgimento</translation>
    </message>
    <message>
        <source>Working of the exercise</source>
        <translation>Svolgimento dell’esercizio</translation>
    </message>
    <message>
        <source>Re&amp;view of the drill</source>
        <translation>Rie&amp;pilogo della serie</translation>
    </message>
    <message>
        <source>Review of the drill</source>
        <translation>Riepilogo della serie</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>&amp;Salva come CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>&amp;More exercises of this skill</source>
        <translation>&amp;Altri esercizi di questa abilità</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Answer:</source>
        <extracomment>Before the exact answer(s) of one exercise in the answer key.</extracomment>
        <translation>Soluzione:</translation>
    </message>
    <message>
        <source>Time limit in minutes: %1</source>
        <extracomment>%1 is the number of minutes the assignment allows.</extracomment>
        <translation>Tempo limite in minuti: %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Followed by a line where the pupil writes their name.</extracomment>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Write each answer exactly, such as 3/4 or 2√2, or to three decimals. Separate two answers with a semicolon.</source>
        <translation>Scrivi ogni soluzione in modo esatto, come 3/4 o 2√2, oppure con tre decimali. Separa due soluzioni con un punto e virgola.</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Esercizi</translation>
    </message>
    <message>
        <source>Answer key: %1</source>
        <extracomment>The heading of the worksheet&apos;s last pages; %1 is the assignment&apos;s title.</extracomment>
        <translation>Soluzioni: %1</translation>
    </message>
</context>
<context>
    <name>velmora::ArgandPlane</name>
    <message>
        <source>Complex plane</source>
        <translation>Piano complesso</translation>
    </message>
    <message>
        <source>%1 is %2, real part %3, imaginary part %4.</source>
        <extracomment>A point of the complex plane said aloud, such as &quot;result is -1+17i, real part -1, imaginary part 17.&quot; (the numbers are then said in words).</extracomment>
        <translation>%1 è %2, parte reale %3, parte immaginaria %4.</translation>
    </message>
    <message>
        <source>%1 is %2, real part %3, imaginary part %4, beyond the plane, an arrow at its edge points its way.</source>
        <extracomment>A point too far off to draw to scale, such as &quot;your answer is 300+4i, real part 300, imaginary part 4, beyond the plane, an arrow at its edge points its way.&quot;</extracomment>
        <translation>%1 è %2, parte reale %3, parte immaginaria %4, fuori dal piano, una freccia sul suo bordo ne indica la direzione.</translation>
    </message>
    <message>
        <source>An arc of %1 from %2 to %3 degrees, at radius %4.</source>
        <extracomment>An arc for an angle said aloud: %1 the angle, %2 and %3 where it starts and ends, in degrees at three decimals, %4 its radius.</extracomment>
        <translation>Un arco di %1 da %2 a %3 gradi, di raggio %4.</translation>
    </message>
    <message>
        <source>The unit circle.</source>
        <translation>La circonferenza unitaria.</translation>
    </message>
    <message>
        <source>A circle about the origin of radius %1.</source>
        <translation>Una circonferenza attorno all&apos;origine di raggio %1.</translation>
    </message>
    <message>
        <source>A polygon of %1 vertices, %2.</source>
        <extracomment>%1 how many vertices, %2 the vertices in order around it, such as &quot;1, -0.5+0.866i, -0.5-0.866i&quot;.</extracomment>
        <translation>Un poligono di %1 vertici, %2.</translation>
    </message>
</context>
<context>
    <name>velmora::ClassReviewWindow</name>
    <message>
        <source>Exercise %1: %2 of %3 right</source>
        <extracomment>%1 is the exercise&apos;s number, %2 how many pupils got it right, %3 how many did it.</extracomment>
        <translation>Esercizio %1: %2 su %3 giuste</translation>
    </message>
    <message>
        <source>%1 (seed %2)</source>
        <extracomment>%1 is the assignment&apos;s title, %2 its seed.</extracomment>
        <translation>%1 (seme %2)</translation>
    </message>
    <message>
        <source>No results of an assignment in %1</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>Nessun risultato di un compito in %1</translation>
    </message>
    <message>
        <source>Pupils: %1. Files left out: %2.</source>
        <extracomment>%1 is how many pupils&apos; results are counted, %2 how many files are left out.</extracomment>
        <translation>Alunni: %1. File esclusi: %2.</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alunno</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Giuste</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Esercizi</translation>
    </message>
    <message>
        <source>Right without a hint</source>
        <translation>Giuste senza suggerimento</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Sbagliate</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltate</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Tempo (s)</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finito</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Esercizio</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Abilità</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alunni</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Pupils who made it</source>
        <translation>Alunni che l’hanno commesso</translation>
    </message>
    <message>
        <source>Times made</source>
        <translation>Volte</translation>
    </message>
    <message>
        <source>%1 of %2 pupils: %3</source>
        <extracomment>%1 pupils of %2 made the slip %3, such as &quot;9 of 24 pupils: Your answer takes i² as +1, but i² = -1.&quot;</extracomment>
        <translation>%1 alunni su %2: %3</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Illeggibile</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Scritta</translation>
    </message>
    <message>
        <source>Read as</source>
        <translation>Letta come</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdetto</translation>
    </message>
    <message>
        <source>%1: could not be read.</source>
        <translation>%1: non è stato possibile leggerlo.</translation>
    </message>
    <message>
        <source>%1: not a results file.</source>
        <translation>%1: non è un file di risultati.</translation>
    </message>
    <message>
        <source>%1: written by a newer Velmora, in format %2.</source>
        <extracomment>%2 is the format number as written in the file.</extracomment>
        <translation>%1: scritto da un Velmora più recente, nel formato %2.</translation>
    </message>
    <message>
        <source>%1: damaged, cut short.</source>
        <translation>%1: danneggiato, troncato.</translation>
    </message>
    <message>
        <source>%1: damaged, changed after it was written.</source>
        <translation>%1: danneggiato, modificato dopo la scrittura.</translation>
    </message>
    <message>
        <source>%1: damaged at line %2.</source>
        <extracomment>%2 is the number of the line.</extracomment>
        <translation>%1: danneggiato alla riga %2.</translation>
    </message>
    <message>
        <source>%1: results of another assignment, %2 (seed %3).</source>
        <extracomment>%2 is the other assignment&apos;s title, %3 its seed.</extracomment>
        <translation>%1: risultati di un altro compito, %2 (seme %3).</translation>
    </message>
    <message>
        <source>%1: results of this assignment as it was before its file changed.</source>
        <translation>%1: risultati di questo compito com’era prima che il suo file cambiasse.</translation>
    </message>
    <message>
        <source>%1: a copy of %2.</source>
        <extracomment>%2 is the file counted in its place.</extracomment>
        <translation>%1: una copia di %2.</translation>
    </message>
    <message>
        <source>%1: the same attempt as %2.</source>
        <extracomment>%2 is the file counted in its place.</extracomment>
        <translation>%1: lo stesso tentativo di %2.</translation>
    </message>
    <message>
        <source>%1: an earlier attempt; the later one in %2 is counted.</source>
        <extracomment>%2 is the file of the later attempt, which is counted.</extracomment>
        <translation>%1: un tentativo precedente; conta quello successivo in %2.</translation>
    </message>
    <message>
        <source>None: every file is counted.</source>
        <translation>Nessuno: ogni file è contato.</translation>
    </message>
    <message>
        <source>the spreadsheet could not be made</source>
        <translation>non è stato possibile creare il foglio di calcolo</translation>
    </message>
    <message>
        <source>The review could not be written to %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Impossibile scrivere il riepilogo in %1: %2.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Non salvato</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Esporta in CSV</translation>
    </message>
    <message>
        <source>Export to spreadsheet</source>
        <translation>Esporta in foglio di calcolo</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheets (*.ods)</source>
        <translation>Fogli di calcolo OpenDocument (*.ods)</translation>
    </message>
</context>
<context>
    <name>velmora::PracticeWindow</name>
    <message>
        <source>Skill</source>
        <translation>Abilità</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Giuste</translation>
    </message>
    <message>
        <source>Right with a hint</source>
        <translation>Giuste con suggerimento</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Sbagliate</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltate</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>The whole unit</source>
        <translation>Tutta l’unità</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <extracomment>A skill in the list as a screen reader says it: %1 its name, %2 its level, such as &quot;2 of 4&quot;.</extracomment>
        <translation>%1, livello %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A skill&apos;s level: %1 the level chosen, %2 the highest the skill has.</extracomment>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Exercise %1 of %2</source>
        <extracomment>The progress of the set: %1 the exercise&apos;s number, %2 how many the set has.</extracomment>
        <translation>Esercizio %1 di %2</translation>
    </message>
    <message>
        <source>Type your answer and press Return. The working shows here once it is checked.</source>
        <translation>Scrivi la risposta e premi Invio. Lo svolgimento compare qui dopo il controllo.</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3</source>
        <extracomment>Said as the cursor goes into the answer: %1 the exercise&apos;s number, %2 how many the set has, %3 the exercise in words.</extracomment>
        <translation>Esercizio %1 di %2: %3</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Suggerimento: %1</translation>
    </message>
    <message>
        <source>First step: %1</source>
        <extracomment>The second hint: %1 the exercise&apos;s first step, as mathematics.</extracomment>
        <translation>Primo passaggio: %1</translation>
    </message>
    <message>
        <source>Right, with a hint.</source>
        <translation>Giusto, con un suggerimento.</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Giusto.</translation>
    </message>
    <message>
        <source>Wrong. The answer is %1.</source>
        <extracomment>%1 the exercise&apos;s answer or answers, exactly.</extracomment>
        <translation>Sbagliato. La risposta è %1.</translation>
    </message>
    <message>
        <source>The set is finished: %1 exercises.</source>
        <extracomment>The end of a set: %1 how many exercises it had.</extracomment>
        <translation>La serie è finita: %1 esercizi.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2 volte)</translation>
    </message>
    <message>
        <source>%1: %2 right, %3 right with a hint, %4 wrong, %5 skipped.</source>
        <extracomment>A skill&apos;s line of the summary said aloud: %1 the skill, %2 right, %3 right with a hint, %4 wrong, %5 skipped.</extracomment>
        <translation>%1: %2 giuste, %3 giuste con suggerimento, %4 sbagliate, %5 saltate.</translation>
    </message>
    <message>
        <source>Review of the set:</source>
        <translation>Riepilogo degli esercizi:</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>saltato</translation>
    </message>
    <message>
        <source>right, with a hint</source>
        <translation>giusto, con un suggerimento</translation>
    </message>
    <message>
        <source>right</source>
        <translation>giusto</translation>
    </message>
    <message>
        <source>wrong, the answer is %1</source>
        <translation>sbagliato, la risposta è %1</translation>
    </message>
    <message>
        <source>%1. %2 — your answer %3: %4</source>
        <extracomment>A line of the review: %1 the exercise&apos;s number, %2 the exercise, %3 the answer as typed, %4 how it went.</extracomment>
        <translation>%1. %2 — la tua risposta %3: %4</translation>
    </message>
    <message>
        <source>%1 of %2 right.</source>
        <extracomment>The end of a set: %1 answers right out of %2 exercises.</extracomment>
        <translation>%1 su %2 giuste.</translation>
    </message>
    <message>
        <source>Several answers stand between semicolons, in any order. A part written exactly, as a whole number, a fraction such as 2/3 or a root such as 2√5, is right when it equals the answer&apos;s part exactly; a part written with decimals is right when it equals it rounded to three decimals.</source>
        <translation>Più risposte stanno tra punti e virgola, in qualsiasi ordine. Una parte scritta in modo esatto, come numero intero, come frazione quale 2/3 o come radice quale 2√5, è giusta se è esattamente uguale alla parte della soluzione; una parte scritta con i decimali è giusta se le è uguale arrotondata a tre decimali.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A skill&apos;s level and how well it is known there: %1 such as &quot;2 of 4&quot;, %2 such as &quot;secure&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Not saving: the disk is full.</source>
        <translation>Nessun salvataggio: il disco è pieno.</translation>
    </message>
    <message>
        <source>Not saving: the journal cannot be opened.</source>
        <translation>Nessun salvataggio: il diario non si può aprire.</translation>
    </message>
    <message>
        <source>Not saving: the journal was damaged and has been moved to %1.</source>
        <extracomment>%1 the file the damaged journal was moved to.</extracomment>
        <translation>Nessun salvataggio: il diario era danneggiato ed è stato spostato in %1.</translation>
    </message>
    <message>
        <source>Not saving: the journal was written by a newer Velmora.</source>
        <translation>Nessun salvataggio: il diario è stato scritto da una versione più recente di Velmora.</translation>
    </message>
    <message>
        <source>Not saving: the journal may not be written.</source>
        <translation>Nessun salvataggio: il diario non si può scrivere.</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>non iniziato</translation>
    </message>
    <message>
        <source>practised</source>
        <translation>esercitato</translation>
    </message>
    <message>
        <source>secure</source>
        <translation>sicuro</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>padroneggiato</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time an assignment has left, as minutes:seconds, such as 12:05.</extracomment>
        <translation>restano %1</translation>
    </message>
    <message>
        <source>Answer taken. How it went shows at the end.</source>
        <translation>Risposta registrata. Com’è andata si vedrà alla fine.</translation>
    </message>
    <message>
        <source>Your answer %1 is taken.</source>
        <extracomment>%1 the answer as typed, in quotes.</extracomment>
        <translation>La tua risposta %1 è registrata.</translation>
    </message>
    <message>
        <source>The verdicts, the slips and the working of every exercise show once the set is done.</source>
        <translation>I giudizi, gli errori e lo svolgimento di ogni esercizio si vedono quando la serie è finita.</translation>
    </message>
    <message>
        <source>Your results, as %1, go to %2 at the end.</source>
        <extracomment>%1 the pupil&apos;s name, %2 the folder the results file goes to.</extracomment>
        <translation>I tuoi risultati, come %1, andranno in %2 alla fine.</translation>
    </message>
    <message>
        <source>Your results are written to %1.</source>
        <extracomment>%1 the results file written, with its folder.</extracomment>
        <translation>I tuoi risultati sono salvati in %1.</translation>
    </message>
    <message>
        <source>Your results cannot be written to %1: %2.</source>
        <extracomment>%1 the folder the results are for, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>I tuoi risultati non possono essere salvati in %1: %2.</translation>
    </message>
    <message>
        <source>They are kept on this computer and written there the next time Velmora starts an assignment, or with Try again.</source>
        <translation>Restano su questo computer e verranno scritti lì la prossima volta che Velmora apre un compito, oppure con Riprova.</translation>
    </message>
    <message>
        <source>They could not be kept either: keep this window open and use Try again.</source>
        <translation>Non è stato possibile nemmeno conservarli: lascia aperta questa finestra e usa Riprova.</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>Ri&amp;prova</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>The progress line of a mixed Review set begins so, before &quot;Exercise 1 of 5&quot;.</extracomment>
        <translation>Ripasso</translation>
    </message>
    <message>
        <source>asked again</source>
        <extracomment>On the progress line: the exercise is one missed before, shown again with the same numbers.</extracomment>
        <translation>di nuovo</translation>
    </message>
    <message>
        <source>Nothing is due for review today.</source>
        <translation>Oggi non c’è niente da ripassare.</translation>
    </message>
</context>
<context>
    <name>velmora::ProgressChart</name>
    <message>
        <source>Chart of progress</source>
        <translation>Grafico dei progressi</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Giuste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Sbagliate</translation>
    </message>
</context>
<context>
    <name>velmora::ProgressWindow</name>
    <message>
        <source>not started</source>
        <translation>non iniziato</translation>
    </message>
    <message>
        <source>practised</source>
        <translation>esercitato</translation>
    </message>
    <message>
        <source>secure</source>
        <translation>sicuro</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>padroneggiato</translation>
    </message>
    <message>
        <source>right</source>
        <translation>giusto</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>sbagliato</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Giuste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Sbagliate</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Padronanza</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Abilità</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>All skills</source>
        <translation>Tutte le abilità</translation>
    </message>
    <message>
        <source>week from %1</source>
        <extracomment>A week in the table of progress: %1 its Monday, such as 2027-01-04.</extracomment>
        <translation>settimana dal %1</translation>
    </message>
    <message>
        <source>Last 7 days, %1 right, %2 wrong</source>
        <extracomment>The chart&apos;s summary, said by screen readers too: %1 answers right, %2 wrong in the last seven days.</extracomment>
        <translation>Ultimi 7 giorni, %1 giuste, %2 sbagliate</translation>
    </message>
    <message>
        <source>%1 level %2 %3</source>
        <extracomment>A level in the summary: %1 the skill, %2 its level, %3 how well it is known, such as &quot;secure&quot;.</extracomment>
        <translation>%1 livello %2 %3</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Ora (UTC)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Esercizio</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Scritta</translation>
    </message>
    <message>
        <source>Read as</source>
        <translation>Letta come</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdetto</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Ripasso</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisecondi</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Export the journal</source>
        <translation>Esporta il diario</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not exported</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Non esportato</translation>
    </message>
    <message>
        <source>The journal could not be written to %1: %2.</source>
        <translation>Non è stato possibile scrivere il diario in %1: %2.</translation>
    </message>
    <message>
        <source>Delete the journal</source>
        <translation>Elimina il diario</translation>
    </message>
    <message>
        <source>Delete every saved answer of this profile? Its progress starts again from nothing, and this cannot be undone.</source>
        <translation>Eliminare tutte le risposte salvate di questo profilo? I suoi progressi ripartono da zero, e non si può annullare.</translation>
    </message>
    <message>
        <source>Not deleted</source>
        <translation>Non eliminato</translation>
    </message>
    <message>
        <source>The journal could not be deleted: %1.</source>
        <translation>Non è stato possibile eliminare il diario: %1.</translation>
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
        <source>Exercise %1, %2</source>
        <extracomment>Said as the cursor goes into the answer: %1 the exercise&apos;s number, %2 the exercise in words, such as &quot;4 minus 6 i, times, 2 plus i&quot;.</extracomment>
        <translation>Esercizio %1, %2</translation>
    </message>
    <message>
        <source>Correct answers %1 of %2, success %3 percent.</source>
        <extracomment>The evaluation said aloud: %1 answers right out of %2 exercises, %3 the percentage.</extracomment>
        <translation>Risposte corrette %1 su %2, percentuale %3 per cento.</translation>
    </message>
    <message>
        <source>Fewer than five exercises get no score, the drill starts afresh.</source>
        <extracomment>Said when Eval/Reset ends a drill of fewer than five exercises, which gets no score.</extracomment>
        <translation>Sotto i cinque esercizi non c’è valutazione, l’esercitazione ricomincia da capo.</translation>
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
    <message>
        <source>squared</source>
        <extracomment>&quot;²&quot; said aloud after what it squares, as in &quot;i squared&quot; or &quot;13 squared&quot;.</extracomment>
        <translation>al quadrato</translation>
    </message>
    <message>
        <source>equals</source>
        <extracomment>&quot;=&quot; said aloud, as in &quot;3 plus 2 equals 5&quot;.</extracomment>
        <translation>uguale</translation>
    </message>
    <message>
        <source>over</source>
        <extracomment>A fraction&apos;s bar &quot;/&quot; said aloud, as in &quot;40 over 53&quot;.</extracomment>
        <translation>fratto</translation>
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
    <message>
        <source>The verdict; the working behind it opens in a window of its own (%1)</source>
        <translation>Il verdetto; il suo svolgimento si apre in una finestra a parte (%1)</translation>
    </message>
</context>
<context>
    <name>velmora::WorkingWindow</name>
    <message>
        <source>Right.</source>
        <translation>Giusto.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Sbagliato.</translation>
    </message>
    <message>
        <source>%1: not a number, read as 0; the correct part is %2. %3</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the correct part, %3 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1: non è un numero, letto come 0; la parte corretta è %2. %3</translation>
    </message>
    <message>
        <source>%1: nothing written, read as 0; the correct part is %2. %3</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the correct part, %3 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1: non scritta, letta come 0; la parte corretta è %2. %3</translation>
    </message>
    <message>
        <source>%1: read as %2, which has no value to three decimals; the correct part is %3. %4</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the number read, %3 the correct part, %4 &quot;Wrong.&quot;</extracomment>
        <translation>%1: letto come %2, che non ha valore a tre decimali; la parte corretta è %3. %4</translation>
    </message>
    <message>
        <source>%1: read as %2, which is %3 to three decimals; the correct part is %4. %5</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the number read, %3 it to three decimals, %4 the correct part to three decimals, %5 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1: letto come %2, cioè %3 a tre decimali; la parte corretta è %4. %5</translation>
    </message>
    <message>
        <source>Real part</source>
        <translation>Parte reale</translation>
    </message>
    <message>
        <source>Imaginary part</source>
        <translation>Parte immaginaria</translation>
    </message>
    <message>
        <source>Real parts: %1</source>
        <extracomment>The real parts of both operands added or subtracted, such as &quot;3 + (-2) = 1&quot;.</extracomment>
        <translation>Parti reali: %1</translation>
    </message>
    <message>
        <source>Imaginary parts: %1</source>
        <extracomment>The imaginary parts of both operands added or subtracted, such as &quot;-1 + 5 = 4&quot;.</extracomment>
        <translation>Parti immaginarie: %1</translation>
    </message>
    <message>
        <source>Since i² = -1: %1</source>
        <extracomment>%1 the product&apos;s terms with i² written as -1, such as &quot;-6 + 5 + 17i&quot;.</extracomment>
        <translation>Poiché i² = -1: %1</translation>
    </message>
    <message>
        <source>Multiply both by the divisor&apos;s conjugate %1:</source>
        <extracomment>%1 the divisor&apos;s conjugate, such as &quot;(-19-13i)&quot;.</extracomment>
        <translation>Moltiplica entrambi per il coniugato del divisore %1:</translation>
    </message>
    <message>
        <source>The divisor&apos;s c² + d²: %1</source>
        <extracomment>%1 the divisor&apos;s real part squared plus its imaginary part squared, such as &quot;(-19)² + 13² = 361 + 169 = 530&quot;.</extracomment>
        <translation>c² + d² del divisore: %1</translation>
    </message>
    <message>
        <source>As exact fractions: %1</source>
        <extracomment>%1 the quotient as exact fractions in lowest terms, such as &quot;(-400-190i) / 530 = -40/53 - (19/53)i&quot;.</extracomment>
        <translation>Come frazioni esatte: %1</translation>
    </message>
    <message>
        <source>To three decimals: %1</source>
        <extracomment>%1 the result rounded to three decimals, as the verdict shows it.</extracomment>
        <translation>A tre decimali: %1</translation>
    </message>
    <message>
        <source>Your answer keeps the sign of the subtracted imaginary part: subtract both parts.</source>
        <translation>La tua risposta mantiene il segno della parte immaginaria sottratta: sottrai entrambe le parti.</translation>
    </message>
    <message>
        <source>Your answer takes i² as +1, but i² = -1.</source>
        <translation>La tua risposta prende i² come +1, ma i² = -1.</translation>
    </message>
    <message>
        <source>Your answer multiplies the parts pairwise, but each part of one factor multiplies both parts of the other.</source>
        <translation>La tua risposta moltiplica le parti a coppie, ma ogni parte di un fattore moltiplica entrambe le parti dell’altro.</translation>
    </message>
    <message>
        <source>Your answer is the product with the conjugate, not yet divided by c² + d² = %1.</source>
        <extracomment>%1 the divisor&apos;s c² + d², such as &quot;530&quot;.</extracomment>
        <translation>La tua risposta è il prodotto per il coniugato, non ancora diviso per c² + d² = %1.</translation>
    </message>
    <message>
        <source>Your answer multiplies by the divisor %1 where its conjugate %2 belongs.</source>
        <extracomment>%1 the divisor, such as &quot;(-19+13i)&quot;, %2 its conjugate, such as &quot;(-19-13i)&quot;.</extracomment>
        <translation>La tua risposta moltiplica per il divisore %1 dove va il suo coniugato %2.</translation>
    </message>
    <message>
        <source>Your answer divides the parts pairwise, but a quotient takes the conjugate of the divisor.</source>
        <translation>La tua risposta divide le parti a coppie, ma un quoziente richiede il coniugato del divisore.</translation>
    </message>
    <message>
        <source>Your answer is the conjugate of the result: its imaginary part has the wrong sign.</source>
        <translation>La tua risposta è il coniugato del risultato: la sua parte immaginaria ha il segno sbagliato.</translation>
    </message>
    <message>
        <source>Your answer has the real and the imaginary part swapped.</source>
        <translation>Nella tua risposta la parte reale e quella immaginaria sono scambiate.</translation>
    </message>
    <message>
        <source>Your answer rounds a half in the fourth decimal away from zero, as at school, but halves go to the even digit.</source>
        <translation>La tua risposta arrotonda una metà alla quarta cifra decimale allontanandosi dallo zero, come a scuola, ma le metà vanno alla cifra pari.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Esercizio</translation>
    </message>
    <message>
        <source>Your answer, as read</source>
        <translation>La tua risposta, come letta</translation>
    </message>
    <message>
        <source>Correct result</source>
        <translation>Risultato corretto</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdetto</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>still open</source>
        <translation>ancora aperto</translation>
    </message>
    <message>
        <source>open</source>
        <translation>aperto</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>saltato</translation>
    </message>
    <message>
        <source>right</source>
        <translation>giusto</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>sbagliato</translation>
    </message>
    <message>
        <source>No exercise yet</source>
        <translation>Ancora nessun esercizio</translation>
    </message>
    <message>
        <source>Press Start in the drill window. The working of each exercise shows here once you have solved it or moved on.</source>
        <translation>Premi Inizia nella finestra degli esercizi. Lo svolgimento di ogni esercizio appare qui quando l’hai risolto o sei andato avanti.</translation>
    </message>
    <message>
        <source>Exercise %1: %2</source>
        <extracomment>%1 the exercise&apos;s number, %2 the exercise, such as &quot;(3-i) x (-2+5i)&quot;.</extracomment>
        <translation>Esercizio %1: %2</translation>
    </message>
    <message>
        <source>This exercise is still open to be solved. Its result and its steps show here once you have solved it or moved on.</source>
        <translation>Questo esercizio è ancora da risolvere. Il risultato e i passaggi appaiono qui quando l’hai risolto o sei andato avanti.</translation>
    </message>
    <message>
        <source>Your answer %1 is right.</source>
        <extracomment>%1 the answer as typed.</extracomment>
        <translation>La tua risposta %1 è giusta.</translation>
    </message>
    <message>
        <source>Your answer %1 is wrong.</source>
        <translation>La tua risposta %1 è sbagliata.</translation>
    </message>
    <message>
        <source>How it was read:</source>
        <translation>Come è stata letta:</translation>
    </message>
    <message>
        <source>result</source>
        <translation>risultato</translation>
    </message>
    <message>
        <source>your answer</source>
        <translation>la tua risposta</translation>
    </message>
    <message>
        <source>You moved on without solving it.</source>
        <translation>Sei andato avanti senza risolverlo.</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Passaggi:</translation>
    </message>
    <message>
        <source>Save the review</source>
        <translation>Salva il riepilogo</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Non salvato</translation>
    </message>
    <message>
        <source>The review could not be written to %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Impossibile scrivere il riepilogo in %1: %2.</translation>
    </message>
    <message>
        <source>Working of exercise %1, %2</source>
        <extracomment>The working&apos;s name as a screen reader says it: %1 the exercise&apos;s number, %2 the exercise in words, such as &quot;4 minus 6 i, times, 2 plus i&quot;.</extracomment>
        <translation>Svolgimento dell’esercizio %1, %2</translation>
    </message>
    <message>
        <source>Row %1 of %2. %3</source>
        <extracomment>The review&apos;s current row said aloud: %1 its number, %2 the rows, %3 its cells, each after its column&apos;s name.</extracomment>
        <translation>Riga %1 di %2. %3</translation>
    </message>
    <message>
        <source>Your answer takes i² as +1 in the divisor&apos;s c² + d² too, which makes it c² - d² = %1.</source>
        <extracomment>%1 the divisor&apos;s c² - d², such as &quot;-8&quot;.</extracomment>
        <translation>La tua risposta prende i² come +1 anche nel c² + d² del divisore, che diventa così c² - d² = %1.</translation>
    </message>
    <message>
        <source>Opens Practice with %1 exercises of %2.</source>
        <extracomment>%1 how many exercises, %2 the skill&apos;s name in Practice, such as &quot;Multiplication&quot;.</extracomment>
        <translation>Apre l’Esercitazione con %1 esercizi di %2.</translation>
    </message>
</context>
<context>
    <name>velmora::PupilNameDialog</name>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>&amp;Your name, as your teacher will see it with your results:</source>
        <extracomment>Above the field for the pupil&apos;s name, asked as an assignment starts.</extracomment>
        <translation>Il tuo &amp;nome, come l’insegnante lo vedrà con i tuoi risultati:</translation>
    </message>
</context>
</TS>
