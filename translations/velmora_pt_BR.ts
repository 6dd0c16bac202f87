<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AssignmentText</name>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>a linha não é texto UTF-8</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not of the form field = value</source>
        <extracomment>%1 is the line as written. &quot;field = value&quot; shows the form, and stays as it is.</extracomment>
        <translation>“%1” não tem a forma field = value</translation>
    </message>
    <message>
        <source>no such field; the fields are format, title, seed, skills, exercises, time-limit, feedback and results</source>
        <extracomment>The field names stay in English: they are what the file holds.</extracomment>
        <translation>esse campo não existe; os campos são format, title, seed, skills, exercises, time-limit, feedback e results</translation>
    </message>
    <message>
        <source>the field is given twice</source>
        <translation>o campo aparece duas vezes</translation>
    </message>
    <message>
        <source>the field is missing</source>
        <translation>o campo está faltando</translation>
    </message>
    <message>
        <source>format %1 is not known; this version of Velmora reads format %2</source>
        <extracomment>%1 is the format as written, %2 the one this version reads.</extracomment>
        <translation>o formato %1 não é conhecido; esta versão do Velmora lê o formato %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number from %2 to %3</source>
        <extracomment>%1 is the value as written, %2 and %3 the least and the greatest allowed.</extracomment>
        <translation>“%1” não é um número inteiro de %2 a %3</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>o título está vazio</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a skill and its level, such as cartesian.modulus:2</source>
        <extracomment>%1 is the item as written; &quot;cartesian.modulus:2&quot; is an example and stays as it is.</extracomment>
        <translation>“%1” não é uma habilidade com seu nível, como cartesian.modulus:2</translation>
    </message>
    <message>
        <source>no skill is called &apos;%1&apos;</source>
        <extracomment>%1 is the skill&apos;s id as written.</extracomment>
        <translation>nenhuma habilidade se chama “%1”</translation>
    </message>
    <message>
        <source>level %1 does not exist for skill %2, which has levels %3 to %4</source>
        <extracomment>%1 is the level as written, %2 the skill&apos;s id, %3 and %4 its least and greatest level.</extracomment>
        <translation>o nível %1 não existe para a habilidade %2, que tem os níveis %3 a %4</translation>
    </message>
    <message>
        <source>skill %1 is named twice</source>
        <extracomment>%1 is the skill&apos;s id.</extracomment>
        <translation>a habilidade %1 aparece duas vezes</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither each nor end</source>
        <extracomment>%1 is the value as written; &quot;each&quot; and &quot;end&quot; are what the file holds, and stay as they are.</extracomment>
        <translation>“%1” não é each nem end</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>não é possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>the file holds more than 1 MiB, far more than an assignment</source>
        <translation>o arquivo tem mais de 1 MiB, muito mais do que uma tarefa</translation>
    </message>
    <message>
        <source>the results folder is empty</source>
        <translation>a pasta de resultados está vazia</translation>
    </message>
</context>
<context>
    <name>ClassReviewWindow</name>
    <message>
        <source>Class review</source>
        <translation>Revisão da turma</translation>
    </message>
    <message>
        <source>Tables of the review</source>
        <translation>Tabelas da revisão</translation>
    </message>
    <message>
        <source>&amp;Pupils</source>
        <translation>&amp;Alunos</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alunos</translation>
    </message>
    <message>
        <source>&amp;Exercises</source>
        <translation>&amp;Exercícios</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Exercícios</translation>
    </message>
    <message>
        <source>S&amp;lips</source>
        <translation>E&amp;rros</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>&amp;Answers</source>
        <translation>Res&amp;postas</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>Right answers per e&amp;xercise</source>
        <translation>Respostas certas por e&amp;xercício</translation>
    </message>
    <message>
        <source>Right answers per exercise</source>
        <translation>Respostas certas por exercício</translation>
    </message>
    <message>
        <source>&amp;Files left out</source>
        <translation>Arqui&amp;vos deixados de fora</translation>
    </message>
    <message>
        <source>Files left out</source>
        <translation>Arquivos deixados de fora</translation>
    </message>
    <message>
        <source>Export to &amp;CSV…</source>
        <translation>Exportar para &amp;CSV…</translation>
    </message>
    <message>
        <source>Export to &amp;spreadsheet…</source>
        <translation>Exportar para p&amp;lanilha…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tick or untick an operator.</source>
        <translation>Marcar ou desmarcar uma operação.</translation>
    </message>
    <message>
        <source>Move between %1 (%2) and %3.</source>
        <extracomment>%1 is the Start button&apos;s caption, %2 the caption it has while a drill runs, %3 Solve&apos;s.</extracomment>
        <translation>Alternar entre “%1” (“%2”) e “%3”.</translation>
    </message>
    <message>
        <source>Press the button that has the focus.</source>
        <translation>Pressionar o botão que está com o foco.</translation>
    </message>
    <message>
        <source>In the answer field, press %1.</source>
        <extracomment>%1 is the Solve button&apos;s caption.</extracomment>
        <translation>No campo da resposta, pressionar “%1”.</translation>
    </message>
    <message>
        <source>Put the cursor in the answer field.</source>
        <translation>Pôr o cursor no campo da resposta.</translation>
    </message>
    <message>
        <source>Press %1.</source>
        <extracomment>%1 is a button&apos;s caption: Eval/Reset, or Quit.</extracomment>
        <translation>Pressionar “%1”.</translation>
    </message>
    <message>
        <source>Drills the four operations on complex numbers in one window: tick the operators, press %1, type the result of each exercise as a+bi and press %2. %3 shows the score.</source>
        <extracomment>%1, %2 and %3 are the captions of the buttons Start, Solve and Eval/Reset.</extracomment>
        <translation>Treina as quatro operações com números complexos em uma janela: marque as operações, clique em “%1”, digite o resultado de cada exercício como a+bi e clique em “%2”. “%3” mostra a pontuação.</translation>
    </message>
    <message>
        <source>Usage: velmora [options]</source>
        <extracomment>&quot;velmora&quot; is the command, and stays as it is.</extracomment>
        <translation>Uso: velmora [opções]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Qt options:</source>
        <translation>Opções do Qt:</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Teclas:</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>Seed the exercises with N, from 0 to 4294967295, instead of the time: the same N gives the same exercises on every machine.</source>
        <extracomment>N is the option&apos;s value as the usage writes it: --seed &lt;N&gt;.</extracomment>
        <translation>Sortear os exercícios a partir de N, de 0 a 4294967295, em vez da hora: o mesmo N dá os mesmos exercícios em qualquer computador.</translation>
    </message>
    <message>
        <source>Tick only these operators at start: characters of + - x : such as x:, or English names between commas such as multiplication,division.</source>
        <extracomment>The characters and the names are what the program takes, in every language.</extracomment>
        <translation>Marcar ao iniciar só estas operações: caracteres de + - x : como x:, ou nomes em inglês separados por vírgulas como multiplication,division.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as given.</extracomment>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <extracomment>%1 is the value as given.</extracomment>
        <translation>--seed espera um número inteiro de 0 a 4294967295, não “%1”.</translation>
    </message>
    <message>
        <source>--operators takes + - x : or addition, subtraction, multiplication, division, not &apos;%1&apos;.</source>
        <extracomment>%1 is the part of the value that names no operator.</extracomment>
        <translation>--operators espera + - x : ou addition, subtraction, multiplication, division, não “%1”.</translation>
    </message>
    <message>
        <source>Open the %1 window: the working behind each verdict.</source>
        <extracomment>%1 is the title of the window that explains each verdict.</extracomment>
        <translation>Abrir a janela “%1”: a resolução por trás de cada veredito.</translation>
    </message>
    <message>
        <source>Open the %1 window instead of the drill, with one exercise of each skill of the unit; with --seed, the same exercises on every machine.</source>
        <extracomment>%1 is the title of the Practice window.</extracomment>
        <translation>Abre a janela %1 em vez da série, com um exercício de cada habilidade da unidade; com --seed, os mesmos exercícios em qualquer computador.</translation>
    </message>
    <message>
        <source>Let %1 save nothing, for a shared login where nothing may be written; the drill never saves.</source>
        <extracomment>%1 is the title of the Practice window.</extracomment>
        <translation>Faz a %1 não salvar nada, para um login compartilhado em que nada pode ser gravado; a série nunca salva.</translation>
    </message>
    <message>
        <source>Keep %1&apos;s progress under NAME, so that several pupils can share one login; without it, the login&apos;s own.</source>
        <extracomment>NAME is the option&apos;s value as the usage writes it: --profile &lt;NAME&gt;. %1 is the title of the Practice window.</extracomment>
        <translation>Guarda o progresso da %1 sob NAME, para que vários alunos compartilhem um login; sem ela, o do próprio login.</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Write the assignment&apos;s exercises as a PDF worksheet to FILE, with the answer key and the working on the pages after them, and exit.</source>
        <translation>Gravar os exercícios da tarefa como folha de exercícios em PDF em FILE, com o gabarito e a resolução nas páginas seguintes, e sair.</translation>
    </message>
    <message>
        <source>Write the assignment&apos;s exercises as Moodle XML questions to FILE, and exit.</source>
        <translation>Gravar os exercícios da tarefa como questões Moodle XML em FILE e sair.</translation>
    </message>
    <message>
        <source>Write the assignment&apos;s exercises as GIFT questions to FILE, and exit.</source>
        <translation>Gravar os exercícios da tarefa como questões GIFT em FILE e sair.</translation>
    </message>
    <message>
        <source>Lay the worksheet out on a4 or letter paper; without it, the paper of the desktop&apos;s country.</source>
        <extracomment>&quot;a4&quot; and &quot;letter&quot; are what the program takes, in every language.</extracomment>
        <translation>Diagramar a folha em papel a4 ou letter; sem a opção, o papel do país da área de trabalho.</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not &apos;%1&apos;.</source>
        <extracomment>%1 is the value as given; &quot;a4&quot; and &quot;letter&quot; stay as they are.</extracomment>
        <translation>--paper aceita a4 ou letter, não “%1”.</translation>
    </message>
    <message>
        <source>%1 asks for angles or polar forms, which --moodle-xml and --gift cannot ask for</source>
        <extracomment>%1 is the skill&apos;s id, such as polar.argument; the option names stay as they are.</extracomment>
        <translation>%1 pede ângulos ou formas polares, que --moodle-xml e --gift não podem pedir</translation>
    </message>
    <message>
        <source>Open the assignment in FILE in the %1 window, its time limit counting down; or write it with --worksheet, --moodle-xml and --gift.</source>
        <extracomment>FILE is the option&apos;s value as the usage writes it; %1 is the title of the Practice window.</extracomment>
        <translation>Abrir a tarefa em FILE na janela %1, com o tempo limite em contagem regressiva; ou gravá-la com --worksheet, --moodle-xml e --gift.</translation>
    </message>
    <message>
        <source>--worksheet, --moodle-xml, --gift and --paper need --assignment.</source>
        <translation>--worksheet, --moodle-xml, --gift e --paper precisam de --assignment.</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <extracomment>%1 is the folder as given.</extracomment>
        <translation>%1: essa pasta não existe</translation>
    </message>
    <message>
        <source>Open the %1 window on the pupils&apos; results files in FOLDER: those of the assignment most of them are of, or with --assignment, of that one.</source>
        <extracomment>FOLDER is the option&apos;s value as the usage writes it; %1 is the title of the Class review window.</extracomment>
        <translation>Abre a janela %1 com os arquivos de resultados dos alunos em FOLDER: os da tarefa a que pertence a maioria, ou com --assignment, os dessa tarefa.</translation>
    </message>
    <message>
        <source>--class-review takes no --worksheet, --moodle-xml, --gift or --paper.</source>
        <translation>--class-review não aceita --worksheet, --moodle-xml, --gift nem --paper.</translation>
    </message>
</context>
<context>
    <name>PlatformExport</name>
    <message>
        <source>Give each number to three decimals.</source>
        <translation>Dê cada número com três casas decimais.</translation>
    </message>
    <message>
        <source>Give the answers in order: the least real part first; for equal real parts, the least imaginary part first.</source>
        <translation>Dê as respostas em ordem: primeiro a menor parte real; com partes reais iguais, primeiro a menor parte imaginária.</translation>
    </message>
    <message>
        <source>Real part %1, imaginary part %2</source>
        <extracomment>%1 and %2 are the blanks where the parts are typed.</extracomment>
        <translation>Parte real %1, parte imaginária %2</translation>
    </message>
    <message>
        <source>Answer %1: real part %2, imaginary part %3</source>
        <extracomment>%1 numbers the answer; %2 and %3 are the blanks where its parts are typed.</extracomment>
        <translation>Resposta %1: parte real %2, parte imaginária %3</translation>
    </message>
    <message>
        <source>imaginary part</source>
        <translation>parte imaginária</translation>
    </message>
    <message>
        <source>real part</source>
        <translation>parte real</translation>
    </message>
    <message>
        <source>answer %1, imaginary part</source>
        <extracomment>%1 numbers the answer of an exercise that has two.</extracomment>
        <translation>resposta %1, parte imaginária</translation>
    </message>
    <message>
        <source>answer %1, real part</source>
        <translation>resposta %1, parte real</translation>
    </message>
</context>
<context>
    <name>PracticeText</name>
    <message>
        <source>Addition</source>
        <translation>Adição</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtração</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicação</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisão</translation>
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
        <translation>Parte imaginária</translation>
    </message>
    <message>
        <source>A number times its conjugate</source>
        <translation>Um número vezes seu conjugado</translation>
    </message>
    <message>
        <source>Powers of i</source>
        <translation>Potências de i</translation>
    </message>
    <message>
        <source>Modulus</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>Square roots</source>
        <translation>Raízes quadradas</translation>
    </message>
    <message>
        <source>Quadratic equations</source>
        <translation>Equações do segundo grau</translation>
    </message>
    <message>
        <source>Cartesian form a+bi</source>
        <translation>Forma algébrica a+bi</translation>
    </message>
    <message>
        <source>Type an answer first, such as 3-4i.</source>
        <translation>Digite primeiro uma resposta, por exemplo 3-4i.</translation>
    </message>
    <message>
        <source>write a number before and after each semicolon</source>
        <translation>escreva um número antes e depois de cada ponto e vírgula</translation>
    </message>
    <message>
        <source>write numbers with digits, a sign, i, /, √ and brackets</source>
        <translation>escreva números com algarismos, um sinal, i, /, √ e parênteses</translation>
    </message>
    <message>
        <source>write the imaginary unit as i</source>
        <translation>escreva a unidade imaginária como i</translation>
    </message>
    <message>
        <source>a number is missing</source>
        <translation>falta um número</translation>
    </message>
    <message>
        <source>no bracket was opened before it</source>
        <translation>nenhum parêntese foi aberto antes</translation>
    </message>
    <message>
        <source>a bracket is never closed</source>
        <translation>um parêntese nunca é fechado</translation>
    </message>
    <message>
        <source>a fraction cannot have 0 below its bar</source>
        <translation>uma fração não pode ter 0 abaixo do traço</translation>
    </message>
    <message>
        <source>this number is too large</source>
        <translation>este número é grande demais</translation>
    </message>
    <message>
        <source>a number has one real and one imaginary part; separate answers with a semicolon</source>
        <translation>um número tem uma parte real e uma imaginária; separe as respostas com ponto e vírgula</translation>
    </message>
    <message>
        <source>write a fraction with whole numbers above and below its bar</source>
        <translation>escreva uma fração com números inteiros acima e abaixo do traço</translation>
    </message>
    <message>
        <source>At the end, position %1: %2.</source>
        <extracomment>The answer ended early: %1 the position after its last character, %2 what was expected.</extracomment>
        <translation>No fim, posição %1: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at position %2: %3.</source>
        <extracomment>%1 the character as typed, %2 its position counted from 1, %3 what was expected there.</extracomment>
        <translation>“%1” na posição %2: %3.</translation>
    </message>
    <message>
        <source>Combine the real parts and the imaginary parts separately.</source>
        <translation>Calcule separadamente as partes reais e as partes imaginárias.</translation>
    </message>
    <message>
        <source>Multiply every term by every term, then replace i² by −1.</source>
        <translation>Multiplique cada termo por cada termo e depois troque i² por −1.</translation>
    </message>
    <message>
        <source>Multiply above and below the bar by the conjugate of the divisor.</source>
        <translation>Multiplique acima e abaixo do traço pelo conjugado do divisor.</translation>
    </message>
    <message>
        <source>The conjugate keeps the real part and changes the sign of the imaginary part.</source>
        <translation>O conjugado mantém a parte real e troca o sinal da parte imaginária.</translation>
    </message>
    <message>
        <source>The real part is the term without i.</source>
        <translation>A parte real é o termo sem i.</translation>
    </message>
    <message>
        <source>The imaginary part is the number in front of i, without the i.</source>
        <translation>A parte imaginária é o número na frente de i, sem o i.</translation>
    </message>
    <message>
        <source>A number times its conjugate is the sum of the squares of its parts.</source>
        <translation>Um número vezes seu conjugado é a soma dos quadrados de suas partes.</translation>
    </message>
    <message>
        <source>The powers of i repeat every four: only the remainder of the exponent divided by 4 counts.</source>
        <translation>As potências de i se repetem a cada quatro: só conta o resto do expoente dividido por 4.</translation>
    </message>
    <message>
        <source>The modulus is the square root of the sum of the squares of the parts.</source>
        <translation>O módulo é a raiz quadrada da soma dos quadrados das partes.</translation>
    </message>
    <message>
        <source>Write the root as x + yi, square it and compare its parts with the number&apos;s.</source>
        <translation>Escreva a raiz como x + yi, eleve ao quadrado e compare suas partes com as do número.</translation>
    </message>
    <message>
        <source>Use the formula z = (−b ± √(b² − 4ac)) / 2a.</source>
        <translation>Use a fórmula z = (−b ± √(b² − 4ac)) / 2a.</translation>
    </message>
    <message>
        <source>The exercise</source>
        <translation>O exercício</translation>
    </message>
    <message>
        <source>Part by part</source>
        <translation>Parte por parte</translation>
    </message>
    <message>
        <source>Every term times every term</source>
        <translation>Cada termo vezes cada termo</translation>
    </message>
    <message>
        <source>With i squared equal to minus one</source>
        <translation>Com i ao quadrado igual a menos um</translation>
    </message>
    <message>
        <source>The parts collected</source>
        <translation>As partes agrupadas</translation>
    </message>
    <message>
        <source>Above and below times the divisor&apos;s conjugate</source>
        <translation>Em cima e embaixo vezes o conjugado do divisor</translation>
    </message>
    <message>
        <source>The divisor times its conjugate</source>
        <translation>O divisor vezes seu conjugado</translation>
    </message>
    <message>
        <source>Each part divided</source>
        <translation>Cada parte dividida</translation>
    </message>
    <message>
        <source>In lowest terms</source>
        <translation>Frações irredutíveis</translation>
    </message>
    <message>
        <source>The imaginary part&apos;s sign changed</source>
        <translation>O sinal da parte imaginária trocado</translation>
    </message>
    <message>
        <source>The part read off</source>
        <translation>A parte lida</translation>
    </message>
    <message>
        <source>The sum of the squares</source>
        <translation>A soma dos quadrados</translation>
    </message>
    <message>
        <source>The exponent divided by 4</source>
        <translation>O expoente dividido por 4</translation>
    </message>
    <message>
        <source>From the cycle of the powers of i</source>
        <translation>Pelo ciclo das potências de i</translation>
    </message>
    <message>
        <source>The square root</source>
        <translation>A raiz quadrada</translation>
    </message>
    <message>
        <source>The root simplified</source>
        <translation>A raiz simplificada</translation>
    </message>
    <message>
        <source>The parts compared</source>
        <translation>As partes comparadas</translation>
    </message>
    <message>
        <source>The parts solved for</source>
        <translation>As partes encontradas</translation>
    </message>
    <message>
        <source>The discriminant</source>
        <translation>O discriminante</translation>
    </message>
    <message>
        <source>The square root of the discriminant</source>
        <translation>A raiz quadrada do discriminante</translation>
    </message>
    <message>
        <source>Into the formula</source>
        <translation>Na fórmula</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Your answer is the product with the conjugate, not yet divided by the divisor times its conjugate.</source>
        <translation>Sua resposta é o produto pelo conjugado, ainda não dividido pelo divisor vezes seu conjugado.</translation>
    </message>
    <message>
        <source>Your answer multiplies by the divisor where its conjugate belongs.</source>
        <translation>Sua resposta multiplica pelo divisor onde vai o seu conjugado.</translation>
    </message>
    <message>
        <source>Your answer is the negative of the number: the conjugate changes the sign of the imaginary part only.</source>
        <translation>Sua resposta é o oposto do número: o conjugado troca só o sinal da parte imaginária.</translation>
    </message>
    <message>
        <source>Your answer gives the other part: the real part is the term without i.</source>
        <translation>Sua resposta dá a outra parte: a parte real é o termo sem i.</translation>
    </message>
    <message>
        <source>Your answer keeps the i: the imaginary part is a real number, the coefficient of i.</source>
        <translation>Sua resposta mantém o i: a parte imaginária é um número real, o coeficiente de i.</translation>
    </message>
    <message>
        <source>Your answer is the square of the number, not the number times its conjugate.</source>
        <translation>Sua resposta é o quadrado do número, não o número vezes seu conjugado.</translation>
    </message>
    <message>
        <source>Your answer is another power of i: take the remainder of the exponent divided by 4 again.</source>
        <translation>Sua resposta é outra potência de i: calcule de novo o resto do expoente dividido por 4.</translation>
    </message>
    <message>
        <source>Your answer takes the inverse of i as i, but 1/i = −i.</source>
        <translation>Sua resposta toma o inverso de i como i, mas 1/i = −i.</translation>
    </message>
    <message>
        <source>Your answer is the sum of the squares: the square root is not taken yet.</source>
        <translation>Sua resposta é a soma dos quadrados: ainda falta a raiz quadrada.</translation>
    </message>
    <message>
        <source>Your answer adds the sizes of the parts, but the modulus is the square root of the sum of their squares.</source>
        <translation>Sua resposta soma os valores absolutos das partes, mas o módulo é a raiz quadrada da soma de seus quadrados.</translation>
    </message>
    <message>
        <source>Your answer subtracts the square of the imaginary part: in the modulus both squares are added.</source>
        <translation>Sua resposta subtrai o quadrado da parte imaginária: no módulo os dois quadrados se somam.</translation>
    </message>
    <message>
        <source>Your answer gives one root only: there are two, separate them with a semicolon.</source>
        <translation>Sua resposta dá só uma raiz: são duas, separe-as com ponto e vírgula.</translation>
    </message>
    <message>
        <source>Your answer adds 4ac in the discriminant, where it is b² − 4ac.</source>
        <translation>Sua resposta soma 4ac no discriminante, que é b² − 4ac.</translation>
    </message>
    <message>
        <source>Your answer takes the root of a negative number as negative, but √(−n) = i√n.</source>
        <translation>Sua resposta toma a raiz de um número negativo como negativa, mas √(−n) = i√n.</translation>
    </message>
    <message>
        <source>Your answer has the roots&apos; signs reversed: the formula starts with −b.</source>
        <translation>Sua resposta tem os sinais das raízes trocados: a fórmula começa com −b.</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <extracomment>The sign &quot;±&quot; said aloud.</extracomment>
        <translation>mais ou menos</translation>
    </message>
    <message>
        <source>over</source>
        <extracomment>A fraction&apos;s bar said aloud, as in &quot;3 over 4&quot;.</extracomment>
        <translation>sobre</translation>
    </message>
    <message>
        <source>the square root of</source>
        <translation>a raiz quadrada de</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>ao quadrado</translation>
    </message>
    <message>
        <source>to the power</source>
        <extracomment>Followed by the exponent, as in &quot;i to the power 7&quot;.</extracomment>
        <translation>elevado a</translation>
    </message>
    <message>
        <source>the modulus of</source>
        <translation>o módulo de</translation>
    </message>
    <message>
        <source>the conjugate of</source>
        <translation>o conjugado de</translation>
    </message>
    <message>
        <source>the real part of</source>
        <translation>a parte real de</translation>
    </message>
    <message>
        <source>the imaginary part of</source>
        <translation>a parte imaginária de</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>igual a</translation>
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
        <translation>pi</translation>
    </message>
    <message>
        <source>e</source>
        <extracomment>Euler&apos;s number e said aloud, as in &quot;e to the power i pi&quot;.</extracomment>
        <translation>e</translation>
    </message>
    <message>
        <source>the cosine of</source>
        <translation>o cosseno de</translation>
    </message>
    <message>
        <source>the sine of</source>
        <translation>o seno de</translation>
    </message>
    <message>
        <source>the argument of</source>
        <translation>o argumento de</translation>
    </message>
    <message>
        <source>Multiply every term by every term, then replace i squared by minus one.</source>
        <translation>Multiplique cada termo por cada termo e depois troque i ao quadrado por menos um.</translation>
    </message>
    <message>
        <source>Write the root as x plus y i, square it and compare its parts with the number&apos;s.</source>
        <translation>Escreva a raiz como x mais y i, eleve ao quadrado e compare suas partes com as do número.</translation>
    </message>
    <message>
        <source>Use the formula: z equals minus b plus or minus the square root of b squared minus 4 a c, all over 2 a.</source>
        <translation>Use a fórmula: z igual a menos b mais ou menos a raiz quadrada de b ao quadrado menos 4 a c, tudo sobre 2 a.</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argumento</translation>
    </message>
    <message>
        <source>To polar form</source>
        <translation>Para a forma polar</translation>
    </message>
    <message>
        <source>To the form a+bi</source>
        <translation>Para a forma a+bi</translation>
    </message>
    <message>
        <source>Products in polar form</source>
        <translation>Produtos na forma polar</translation>
    </message>
    <message>
        <source>Quotients in polar form</source>
        <translation>Quocientes na forma polar</translation>
    </message>
    <message>
        <source>Powers by De Moivre</source>
        <translation>Potências por De Moivre</translation>
    </message>
    <message>
        <source>Roots and roots of unity</source>
        <translation>Raízes e raízes da unidade</translation>
    </message>
    <message>
        <source>Polar and exponential forms</source>
        <translation>Formas polar e exponencial</translation>
    </message>
    <message>
        <source>the cosine and the sine take the same angle</source>
        <translation>o cosseno e o seno levam o mesmo ângulo</translation>
    </message>
    <message>
        <source>write an angle with π or in degrees, not both</source>
        <translation>escreva um ângulo com π ou em graus, não ambos</translation>
    </message>
    <message>
        <source>Find the angle whose tangent is the imaginary part over the real part, then place it in the number&apos;s quadrant.</source>
        <translation>Ache o ângulo cuja tangente é a parte imaginária sobre a parte real e coloque-o no quadrante do número.</translation>
    </message>
    <message>
        <source>Find the modulus and the argument, and write the number with them.</source>
        <translation>Ache o módulo e o argumento e escreva o número com eles.</translation>
    </message>
    <message>
        <source>The real part is the modulus times the cosine of the angle, the imaginary part the modulus times its sine.</source>
        <translation>A parte real é o módulo vezes o cosseno do ângulo, a parte imaginária o módulo vezes seu seno.</translation>
    </message>
    <message>
        <source>Multiply the moduli and add the arguments.</source>
        <translation>Multiplique os módulos e some os argumentos.</translation>
    </message>
    <message>
        <source>Divide the moduli and subtract the arguments.</source>
        <translation>Divida os módulos e subtraia os argumentos.</translation>
    </message>
    <message>
        <source>Raise the modulus to the power and multiply the argument by it.</source>
        <translation>Eleve o módulo à potência e multiplique o argumento pelo expoente.</translation>
    </message>
    <message>
        <source>Take the root of the modulus; the roots&apos; angles are the argument plus whole turns, divided by the root&apos;s degree.</source>
        <translation>Tire a raiz do módulo; os ângulos das raízes são o argumento mais voltas inteiras, divididos pelo índice da raiz.</translation>
    </message>
    <message>
        <source>The reference angle</source>
        <translation>O ângulo de referência</translation>
    </message>
    <message>
        <source>Placed in its quadrant</source>
        <translation>Colocado em seu quadrante</translation>
    </message>
    <message>
        <source>The modulus</source>
        <translation>O módulo</translation>
    </message>
    <message>
        <source>In the form asked</source>
        <translation>Na forma pedida</translation>
    </message>
    <message>
        <source>The cosine and the sine of the angle</source>
        <translation>O cosseno e o seno do ângulo</translation>
    </message>
    <message>
        <source>The moduli combined</source>
        <translation>Os módulos combinados</translation>
    </message>
    <message>
        <source>The arguments combined</source>
        <translation>Os argumentos combinados</translation>
    </message>
    <message>
        <source>Brought into the principal range</source>
        <translation>Trazido ao intervalo principal</translation>
    </message>
    <message>
        <source>Each root</source>
        <translation>Cada raiz</translation>
    </message>
    <message>
        <source>In degrees</source>
        <translation>Em graus</translation>
    </message>
    <message>
        <source>Your answer takes the arctangent as it is, but the number lies in another quadrant.</source>
        <translation>Sua resposta toma o arco tangente como está, mas o número está em outro quadrante.</translation>
    </message>
    <message>
        <source>Your answer gives degrees where radians were asked.</source>
        <translation>Sua resposta dá graus onde se pediam radianos.</translation>
    </message>
    <message>
        <source>Your answer gives radians where degrees were asked.</source>
        <translation>Sua resposta dá radianos onde se pediam graus.</translation>
    </message>
    <message>
        <source>Your answer lies outside the principal range: bring it there by whole turns.</source>
        <translation>Sua resposta está fora do intervalo principal: traga-a para lá com voltas inteiras.</translation>
    </message>
    <message>
        <source>Your answer takes the sum of the squares as the modulus, without its square root.</source>
        <translation>Sua resposta toma a soma dos quadrados como módulo, sem a raiz quadrada.</translation>
    </message>
    <message>
        <source>Your answer swaps the cosine and the sine.</source>
        <translation>Sua resposta troca o cosseno e o seno.</translation>
    </message>
    <message>
        <source>Your answer is the right number, but not in the form asked.</source>
        <translation>Sua resposta é o número certo, mas não na forma pedida.</translation>
    </message>
    <message>
        <source>Your answer multiplies the arguments, but a product adds them.</source>
        <translation>Sua resposta multiplica os argumentos, mas um produto os soma.</translation>
    </message>
    <message>
        <source>Your answer divides the arguments, but a quotient subtracts them.</source>
        <translation>Sua resposta divide os argumentos, mas um quociente os subtrai.</translation>
    </message>
    <message>
        <source>Your answer adds the moduli, but a product multiplies them.</source>
        <translation>Sua resposta soma os módulos, mas um produto os multiplica.</translation>
    </message>
    <message>
        <source>Your answer subtracts the arguments the wrong way round.</source>
        <translation>Sua resposta subtrai os argumentos na ordem errada.</translation>
    </message>
    <message>
        <source>Your answer leaves the modulus as it was: raise it to the power too.</source>
        <translation>Sua resposta deixa o módulo como estava: eleve-o também à potência.</translation>
    </message>
    <message>
        <source>Your answer leaves the argument as it was: multiply it by the power too.</source>
        <translation>Sua resposta deixa o argumento como estava: multiplique-o também pelo expoente.</translation>
    </message>
    <message>
        <source>Your answer gives one root several times: the roots lie a whole turn apart, divided by their number.</source>
        <translation>Sua resposta dá uma raiz várias vezes: as raízes distam uma volta inteira dividida pelo seu número.</translation>
    </message>
    <message>
        <source>Your answer does not divide the argument by the root&apos;s degree.</source>
        <translation>Sua resposta não divide o argumento pelo índice da raiz.</translation>
    </message>
    <message>
        <source>Your answer gives a root and its negative, but the roots are spread evenly around the circle.</source>
        <translation>Sua resposta dá uma raiz e sua oposta, mas as raízes se espalham por igual no círculo.</translation>
    </message>
    <message>
        <source>in radians</source>
        <translation>em radianos</translation>
    </message>
    <message>
        <source>in degrees</source>
        <translation>em graus</translation>
    </message>
    <message>
        <source>the principal value, above minus pi and up to pi</source>
        <translation>o valor principal, acima de menos pi e até pi</translation>
    </message>
    <message>
        <source>any argument</source>
        <translation>qualquer argumento</translation>
    </message>
    <message>
        <source>in polar form</source>
        <translation>na forma polar</translation>
    </message>
    <message>
        <source>in exponential form</source>
        <translation>na forma exponencial</translation>
    </message>
    <message>
        <source>in the form a+bi</source>
        <translation>na forma a+bi</translation>
    </message>
    <message>
        <source>all roots, between semicolons</source>
        <translation>todas as raízes, entre pontos e vírgulas</translation>
    </message>
    <message>
        <source>Asked: %1.</source>
        <extracomment>What an exercise asks beyond its question: %1 such as &quot;in degrees; the principal value&quot;.</extracomment>
        <translation>Pede-se: %1.</translation>
    </message>
    <message>
        <source>degrees</source>
        <extracomment>After an angle&apos;s number, as in &quot;30 degrees&quot;.</extracomment>
        <translation>graus</translation>
    </message>
    <message>
        <source>at an angle of</source>
        <extracomment>The sign ∠ of a polar number said aloud, as in &quot;2 at an angle of pi over 3&quot;.</extracomment>
        <translation>com ângulo</translation>
    </message>
    <message>
        <source>cis</source>
        <extracomment>cis θ, short for cos θ + i sin θ, said aloud.</extracomment>
        <translation>cis</translation>
    </message>
    <message>
        <source>e to the i times</source>
        <extracomment>e^(iθ) said aloud, followed by the angle: &quot;e to the i times pi over 3&quot;.</extracomment>
        <translation>e elevado a i vezes</translation>
    </message>
    <message>
        <source>the arctangent of</source>
        <translation>o arco tangente de</translation>
    </message>
    <message>
        <source>the root of degree %1 of</source>
        <extracomment>The n-th root, followed by its radicand: %1 is n, as in &quot;the root of degree 3 of 8&quot;.</extracomment>
        <translation>a raiz de índice %1 de</translation>
    </message>
    <message>
        <source>in the form a plus b i</source>
        <extracomment>The form a+bi said aloud.</extracomment>
        <translation>na forma a mais b i</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>Prática</translation>
    </message>
    <message>
        <source>&amp;Skills</source>
        <translation>&amp;Habilidades</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Habilidades</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Habilidade</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Nível:</translation>
    </message>
    <message>
        <source>Level of the skill</source>
        <translation>Nível da habilidade</translation>
    </message>
    <message>
        <source>&amp;Practise the chosen skills</source>
        <translation>&amp;Praticar as habilidades escolhidas</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>Rev&amp;isão</translation>
    </message>
    <message>
        <source>Review the exercises that are due</source>
        <translation>Revisar os exercícios pendentes</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>&amp;Resposta:</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Type the answer as a+bi; several answers between semicolons. Return checks it.</source>
        <translation>Digite a resposta como a+bi; várias respostas separadas por ponto e vírgula. Enter a verifica.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Dica</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Pró&amp;ximo</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredito</translation>
    </message>
    <message>
        <source>Working of the exercise</source>
        <translation>Resolução do exercício</translation>
    </message>
    <message>
        <source>Summary of the set</source>
        <translation>Resumo da lista</translation>
    </message>
    <message>
        <source>Pro&amp;gress</source>
        <translation>Pro&amp;gresso</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>&amp;Skill:</source>
        <translation>&amp;Habilidade:</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Habilidade</translation>
    </message>
    <message>
        <source>&amp;Days</source>
        <translation>&amp;Dias</translation>
    </message>
    <message>
        <source>&amp;Weeks</source>
        <translation>&amp;Semanas</translation>
    </message>
    <message>
        <source>Answers by period</source>
        <translation>Respostas por período</translation>
    </message>
    <message>
        <source>&amp;Mastery of each skill and level:</source>
        <translation>Do&amp;mínio de cada habilidade e nível:</translation>
    </message>
    <message>
        <source>Mastery of each skill and level</source>
        <translation>Domínio de cada habilidade e nível</translation>
    </message>
    <message>
        <source>&amp;Export the journal…</source>
        <translation>&amp;Exportar o diário…</translation>
    </message>
    <message>
        <source>De&amp;lete the journal…</source>
        <translation>E&amp;xcluir o diário…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TEdit</name>
    <message>
        <source>Text refused: this field holds up to %1 characters (an emoji counts as two); with this text it would hold %2.</source>
        <translation>Texto recusado: este campo comporta até %1 caracteres (um emoji conta como dois); com este texto, ficaria com %2.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Complex numbers basic operations.</source>
        <translation>Cálculos com números complexos.</translation>
    </message>
    <message>
        <source>Operators:</source>
        <translation>Cálculos:</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Adição</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtração</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicação</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisão</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Eval/Reset</source>
        <translation>Avaliar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercício</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Sua resposta</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Avaliação</translation>
    </message>
    <message>
        <source>Exercise number</source>
        <translation>Número do exercício</translation>
    </message>
    <message>
        <source>Please, enter result as &quot;a+bi&quot; resp. &quot;a-bi&quot; (with 3 significant decimal digits)</source>
        <translation>Digite o resultado como &quot;a+bi&quot; ou &quot;a-bi&quot; (com 3 casas decimais)</translation>
    </message>
</context>
<context>
    <name>WorkingWindow</name>
    <message>
        <source>Working</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Working of the exercise</source>
        <translation>Resolução do exercício</translation>
    </message>
    <message>
        <source>Re&amp;view of the drill</source>
        <translation>Re&amp;visão da série</translation>
    </message>
    <message>
        <source>Review of the drill</source>
        <translation>Revisão da série</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>&amp;Salvar como CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>&amp;More exercises of this skill</source>
        <translation>&amp;Mais exercícios desta habilidade</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Answer:</source>
        <extracomment>Before the exact answer(s) of one exercise in the answer key.</extracomment>
        <translation>Resposta:</translation>
    </message>
    <message>
        <source>Time limit in minutes: %1</source>
        <extracomment>%1 is the number of minutes the assignment allows.</extracomment>
        <translation>Tempo limite em minutos: %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Followed by a line where the pupil writes their name.</extracomment>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Write each answer exactly, such as 3/4 or 2√2, or to three decimals. Separate two answers with a semicolon.</source>
        <translation>Escreva cada resposta de forma exata, como 3/4 ou 2√2, ou com três casas decimais. Separe duas respostas com ponto e vírgula.</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Exercícios</translation>
    </message>
    <message>
        <source>Answer key: %1</source>
        <extracomment>The heading of the worksheet&apos;s last pages; %1 is the assignment&apos;s title.</extracomment>
        <translation>Gabarito: %1</translation>
    </message>
</context>
<context>
    <name>velmora::ArgandPlane</name>
    <message>
        <source>Complex plane</source>
        <translation>Plano complexo</translation>
    </message>
    <message>
        <source>%1 is %2, real part %3, imaginary part %4.</source>
        <extracomment>A point of the complex plane said aloud, such as &quot;result is -1+17i, real part -1, imaginary part 17.&quot; (the numbers are then said in words).</extracomment>
        <translation>%1 é %2, parte real %3, parte imaginária %4.</translation>
    </message>
    <message>
        <source>%1 is %2, real part %3, imaginary part %4, beyond the plane, an arrow at its edge points its way.</source>
        <extracomment>A point too far off to draw to scale, such as &quot;your answer is 300+4i, real part 300, imaginary part 4, beyond the plane, an arrow at its edge points its way.&quot;</extracomment>
        <translation>%1 é %2, parte real %3, parte imaginária %4, fora do plano, uma seta na borda aponta na direção dele.</translation>
    </message>
    <message>
        <source>An arc of %1 from %2 to %3 degrees, at radius %4.</source>
        <extracomment>An arc for an angle said aloud: %1 the angle, %2 and %3 where it starts and ends, in degrees at three decimals, %4 its radius.</extracomment>
        <translation>Um arco de %1 de %2 a %3 graus, de raio %4.</translation>
    </message>
    <message>
        <source>The unit circle.</source>
        <translation>A circunferência unitária.</translation>
    </message>
    <message>
        <source>A circle about the origin of radius %1.</source>
        <translation>Uma circunferência em torno da origem de raio %1.</translation>
    </message>
    <message>
        <source>A polygon of %1 vertices, %2.</source>
        <extracomment>%1 how many vertices, %2 the vertices in order around it, such as &quot;1, -0.5+0.866i, -0.5-0.866i&quot;.</extracomment>
        <translation>Um polígono de %1 vértices, %2.</translation>
    </message>
</context>
<context>
    <name>velmora::ClassReviewWindow</name>
    <message>
        <source>Exercise %1: %2 of %3 right</source>
        <extracomment>%1 is the exercise&apos;s number, %2 how many pupils got it right, %3 how many did it.</extracomment>
        <translation>Exercício %1: %2 de %3 certos</translation>
    </message>
    <message>
        <source>%1 (seed %2)</source>
        <extracomment>%1 is the assignment&apos;s title, %2 its seed.</extracomment>
        <translation>%1 (semente %2)</translation>
    </message>
    <message>
        <source>No results of an assignment in %1</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>Nenhum resultado de tarefa em %1</translation>
    </message>
    <message>
        <source>Pupils: %1. Files left out: %2.</source>
        <extracomment>%1 is how many pupils&apos; results are counted, %2 how many files are left out.</extracomment>
        <translation>Alunos: %1. Arquivos deixados de fora: %2.</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Certos</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Exercícios</translation>
    </message>
    <message>
        <source>Right without a hint</source>
        <translation>Certos sem dica</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Errados</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Pulados</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Dicas</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Tempo (s)</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercício</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Habilidade</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alunos</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Pupils who made it</source>
        <translation>Alunos que o cometeram</translation>
    </message>
    <message>
        <source>Times made</source>
        <translation>Vezes</translation>
    </message>
    <message>
        <source>%1 of %2 pupils: %3</source>
        <extracomment>%1 pupils of %2 made the slip %3, such as &quot;9 of 24 pupils: Your answer takes i² as +1, but i² = -1.&quot;</extracomment>
        <translation>%1 de %2 alunos: %3</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Ilegível</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Digitada</translation>
    </message>
    <message>
        <source>Read as</source>
        <translation>Lida como</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredito</translation>
    </message>
    <message>
        <source>%1: could not be read.</source>
        <translation>%1: não foi possível ler.</translation>
    </message>
    <message>
        <source>%1: not a results file.</source>
        <translation>%1: não é um arquivo de resultados.</translation>
    </message>
    <message>
        <source>%1: written by a newer Velmora, in format %2.</source>
        <extracomment>%2 is the format number as written in the file.</extracomment>
        <translation>%1: escrito por um Velmora mais novo, no formato %2.</translation>
    </message>
    <message>
        <source>%1: damaged, cut short.</source>
        <translation>%1: danificado, cortado.</translation>
    </message>
    <message>
        <source>%1: damaged, changed after it was written.</source>
        <translation>%1: danificado, alterado depois de escrito.</translation>
    </message>
    <message>
        <source>%1: damaged at line %2.</source>
        <extracomment>%2 is the number of the line.</extracomment>
        <translation>%1: danificado na linha %2.</translation>
    </message>
    <message>
        <source>%1: results of another assignment, %2 (seed %3).</source>
        <extracomment>%2 is the other assignment&apos;s title, %3 its seed.</extracomment>
        <translation>%1: resultados de outra tarefa, %2 (semente %3).</translation>
    </message>
    <message>
        <source>%1: results of this assignment as it was before its file changed.</source>
        <translation>%1: resultados desta tarefa como era antes de seu arquivo mudar.</translation>
    </message>
    <message>
        <source>%1: a copy of %2.</source>
        <extracomment>%2 is the file counted in its place.</extracomment>
        <translation>%1: uma cópia de %2.</translation>
    </message>
    <message>
        <source>%1: the same attempt as %2.</source>
        <extracomment>%2 is the file counted in its place.</extracomment>
        <translation>%1: a mesma tentativa que %2.</translation>
    </message>
    <message>
        <source>%1: an earlier attempt; the later one in %2 is counted.</source>
        <extracomment>%2 is the file of the later attempt, which is counted.</extracomment>
        <translation>%1: uma tentativa anterior; conta a posterior, em %2.</translation>
    </message>
    <message>
        <source>None: every file is counted.</source>
        <translation>Nenhum: todos os arquivos contam.</translation>
    </message>
    <message>
        <source>the spreadsheet could not be made</source>
        <translation>não foi possível criar a planilha</translation>
    </message>
    <message>
        <source>The review could not be written to %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Não foi possível gravar a revisão em %1: %2.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Não salvo</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar para CSV</translation>
    </message>
    <message>
        <source>Export to spreadsheet</source>
        <translation>Exportar para planilha</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheets (*.ods)</source>
        <translation>Planilhas OpenDocument (*.ods)</translation>
    </message>
</context>
<context>
    <name>velmora::PracticeWindow</name>
    <message>
        <source>Skill</source>
        <translation>Habilidade</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Certos</translation>
    </message>
    <message>
        <source>Right with a hint</source>
        <translation>Certos com dica</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Errados</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Pulados</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>The whole unit</source>
        <translation>A unidade inteira</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <extracomment>A skill in the list as a screen reader says it: %1 its name, %2 its level, such as &quot;2 of 4&quot;.</extracomment>
        <translation>%1, nível %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A skill&apos;s level: %1 the level chosen, %2 the highest the skill has.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Exercise %1 of %2</source>
        <extracomment>The progress of the set: %1 the exercise&apos;s number, %2 how many the set has.</extracomment>
        <translation>Exercício %1 de %2</translation>
    </message>
    <message>
        <source>Type your answer and press Return. The working shows here once it is checked.</source>
        <translation>Digite sua resposta e pressione Enter. A resolução aparece aqui depois da verificação.</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3</source>
        <extracomment>Said as the cursor goes into the answer: %1 the exercise&apos;s number, %2 how many the set has, %3 the exercise in words.</extracomment>
        <translation>Exercício %1 de %2: %3</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Dica: %1</translation>
    </message>
    <message>
        <source>First step: %1</source>
        <extracomment>The second hint: %1 the exercise&apos;s first step, as mathematics.</extracomment>
        <translation>Primeiro passo: %1</translation>
    </message>
    <message>
        <source>Right, with a hint.</source>
        <translation>Certo, com dica.</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Certo.</translation>
    </message>
    <message>
        <source>Wrong. The answer is %1.</source>
        <extracomment>%1 the exercise&apos;s answer or answers, exactly.</extracomment>
        <translation>Errado. A resposta é %1.</translation>
    </message>
    <message>
        <source>The set is finished: %1 exercises.</source>
        <extracomment>The end of a set: %1 how many exercises it had.</extracomment>
        <translation>A lista terminou: %1 exercícios.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2 vezes)</translation>
    </message>
    <message>
        <source>%1: %2 right, %3 right with a hint, %4 wrong, %5 skipped.</source>
        <extracomment>A skill&apos;s line of the summary said aloud: %1 the skill, %2 right, %3 right with a hint, %4 wrong, %5 skipped.</extracomment>
        <translation>%1: %2 certos, %3 certos com dica, %4 errados, %5 pulados.</translation>
    </message>
    <message>
        <source>Review of the set:</source>
        <translation>Revisão da lista:</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>pulado</translation>
    </message>
    <message>
        <source>right, with a hint</source>
        <translation>certo, com dica</translation>
    </message>
    <message>
        <source>right</source>
        <translation>certo</translation>
    </message>
    <message>
        <source>wrong, the answer is %1</source>
        <translation>errado, a resposta é %1</translation>
    </message>
    <message>
        <source>%1. %2 — your answer %3: %4</source>
        <extracomment>A line of the review: %1 the exercise&apos;s number, %2 the exercise, %3 the answer as typed, %4 how it went.</extracomment>
        <translation>%1. %2 — sua resposta %3: %4</translation>
    </message>
    <message>
        <source>%1 of %2 right.</source>
        <extracomment>The end of a set: %1 answers right out of %2 exercises.</extracomment>
        <translation>%1 de %2 certos.</translation>
    </message>
    <message>
        <source>Several answers stand between semicolons, in any order. A part written exactly, as a whole number, a fraction such as 2/3 or a root such as 2√5, is right when it equals the answer&apos;s part exactly; a part written with decimals is right when it equals it rounded to three decimals.</source>
        <translation>Várias respostas ficam entre pontos e vírgulas, em qualquer ordem. Uma parte escrita de forma exata, como número inteiro, fração como 2/3 ou raiz como 2√5, está certa quando é exatamente igual à parte da solução; uma parte escrita com decimais está certa quando é igual a ela arredondada a três casas decimais.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A skill&apos;s level and how well it is known there: %1 such as &quot;2 of 4&quot;, %2 such as &quot;secure&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Not saving: the disk is full.</source>
        <translation>Nada é salvo: o disco está cheio.</translation>
    </message>
    <message>
        <source>Not saving: the journal cannot be opened.</source>
        <translation>Nada é salvo: o diário não pode ser aberto.</translation>
    </message>
    <message>
        <source>Not saving: the journal was damaged and has been moved to %1.</source>
        <extracomment>%1 the file the damaged journal was moved to.</extracomment>
        <translation>Nada é salvo: o diário estava danificado e foi movido para %1.</translation>
    </message>
    <message>
        <source>Not saving: the journal was written by a newer Velmora.</source>
        <translation>Nada é salvo: o diário foi gravado por uma versão mais nova do Velmora.</translation>
    </message>
    <message>
        <source>Not saving: the journal may not be written.</source>
        <translation>Nada é salvo: o diário não pode ser gravado.</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>não iniciado</translation>
    </message>
    <message>
        <source>practised</source>
        <translation>praticado</translation>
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
        <translation>faltam %1</translation>
    </message>
    <message>
        <source>Answer taken. How it went shows at the end.</source>
        <translation>Resposta registrada. Como foi aparece no final.</translation>
    </message>
    <message>
        <source>Your answer %1 is taken.</source>
        <extracomment>%1 the answer as typed, in quotes.</extracomment>
        <translation>Sua resposta %1 foi registrada.</translation>
    </message>
    <message>
        <source>The verdicts, the slips and the working of every exercise show once the set is done.</source>
        <translation>As avaliações, os deslizes e a resolução de cada exercício aparecem quando a série termina.</translation>
    </message>
    <message>
        <source>Your results, as %1, go to %2 at the end.</source>
        <extracomment>%1 the pupil&apos;s name, %2 the folder the results file goes to.</extracomment>
        <translation>Seus resultados, como %1, vão para %2 no final.</translation>
    </message>
    <message>
        <source>Your results are written to %1.</source>
        <extracomment>%1 the results file written, with its folder.</extracomment>
        <translation>Seus resultados foram gravados em %1.</translation>
    </message>
    <message>
        <source>Your results cannot be written to %1: %2.</source>
        <extracomment>%1 the folder the results are for, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Seus resultados não podem ser gravados em %1: %2.</translation>
    </message>
    <message>
        <source>They are kept on this computer and written there the next time Velmora starts an assignment, or with Try again.</source>
        <translation>Eles ficam guardados neste computador e serão gravados lá na próxima vez que o Velmora abrir uma tarefa, ou com Tentar de novo.</translation>
    </message>
    <message>
        <source>They could not be kept either: keep this window open and use Try again.</source>
        <translation>Também não foi possível guardá-los: deixe esta janela aberta e use Tentar de novo.</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Tentar de novo</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>The progress line of a mixed Review set begins so, before &quot;Exercise 1 of 5&quot;.</extracomment>
        <translation>Revisão</translation>
    </message>
    <message>
        <source>asked again</source>
        <extracomment>On the progress line: the exercise is one missed before, shown again with the same numbers.</extracomment>
        <translation>de novo</translation>
    </message>
    <message>
        <source>Nothing is due for review today.</source>
        <translation>Nada para revisar hoje.</translation>
    </message>
</context>
<context>
    <name>velmora::ProgressChart</name>
    <message>
        <source>Chart of progress</source>
        <translation>Gráfico do progresso</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Certos</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Errados</translation>
    </message>
</context>
<context>
    <name>velmora::ProgressWindow</name>
    <message>
        <source>not started</source>
        <translation>não iniciado</translation>
    </message>
    <message>
        <source>practised</source>
        <translation>praticado</translation>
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
        <translation>certo</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>errado</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegível</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Certos</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Errados</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Domínio</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Habilidade</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>All skills</source>
        <translation>Todas as habilidades</translation>
    </message>
    <message>
        <source>week from %1</source>
        <extracomment>A week in the table of progress: %1 its Monday, such as 2027-01-04.</extracomment>
        <translation>semana de %1</translation>
    </message>
    <message>
        <source>Last 7 days, %1 right, %2 wrong</source>
        <extracomment>The chart&apos;s summary, said by screen readers too: %1 answers right, %2 wrong in the last seven days.</extracomment>
        <translation>Últimos 7 dias, %1 certas, %2 erradas</translation>
    </message>
    <message>
        <source>%1 level %2 %3</source>
        <extracomment>A level in the summary: %1 the skill, %2 its level, %3 how well it is known, such as &quot;secure&quot;.</extracomment>
        <translation>%1 nível %2 %3</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Hora (UTC)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercício</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Digitada</translation>
    </message>
    <message>
        <source>Read as</source>
        <translation>Lida como</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredito</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Dicas</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisão</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milissegundos</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Export the journal</source>
        <translation>Exportar o diário</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not exported</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Não exportado</translation>
    </message>
    <message>
        <source>The journal could not be written to %1: %2.</source>
        <translation>Não foi possível gravar o diário em %1: %2.</translation>
    </message>
    <message>
        <source>Delete the journal</source>
        <translation>Excluir o diário</translation>
    </message>
    <message>
        <source>Delete every saved answer of this profile? Its progress starts again from nothing, and this cannot be undone.</source>
        <translation>Excluir todas as respostas salvas deste perfil? O progresso recomeça do nada, e isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Not deleted</source>
        <translation>Não excluído</translation>
    </message>
    <message>
        <source>The journal could not be deleted: %1.</source>
        <translation>Não foi possível excluir o diário: %1.</translation>
    </message>
</context>
<context>
    <name>velmora::SpokenDrill</name>
    <message>
        <source>point</source>
        <extracomment>The decimal point of a number said aloud, as in &quot;2 point 5&quot;; the window writes numbers with a point in every language.</extracomment>
        <translation>vírgula</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The sign and the operator &quot;+&quot; said aloud.</extracomment>
        <translation>mais</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The sign and the operator &quot;-&quot; said aloud.</extracomment>
        <translation>menos</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication operator &quot;x&quot; said aloud.</extracomment>
        <translation>vezes</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division operator &quot;:&quot; said aloud.</extracomment>
        <translation>dividido por</translation>
    </message>
    <message>
        <source>i</source>
        <extracomment>The imaginary unit &quot;i&quot; said aloud, as in &quot;3 plus 4 i&quot;.</extracomment>
        <translation>i</translation>
    </message>
    <message>
        <source>Exercise %1, %2</source>
        <extracomment>Said as the cursor goes into the answer: %1 the exercise&apos;s number, %2 the exercise in words, such as &quot;4 minus 6 i, times, 2 plus i&quot;.</extracomment>
        <translation>Exercício %1, %2</translation>
    </message>
    <message>
        <source>Correct answers %1 of %2, success %3 percent.</source>
        <extracomment>The evaluation said aloud: %1 answers right out of %2 exercises, %3 the percentage.</extracomment>
        <translation>Respostas certas %1 de %2, aproveitamento %3 por cento.</translation>
    </message>
    <message>
        <source>Fewer than five exercises get no score, the drill starts afresh.</source>
        <extracomment>Said when Eval/Reset ends a drill of fewer than five exercises, which gets no score.</extracomment>
        <translation>Com menos de cinco exercícios não há avaliação, o treino recomeça do zero.</translation>
    </message>
    <message>
        <source>%1 begins a new drill.</source>
        <extracomment>%1 is the caption of the Start button.</extracomment>
        <translation>%1 começa um novo treino.</translation>
    </message>
    <message>
        <source>%1, checked</source>
        <extracomment>A ticked operator box said aloud: %1 is its name, such as &quot;Division&quot;.</extracomment>
        <translation>%1, marcada</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>An unticked operator box said aloud: %1 is its name, such as &quot;Division&quot;.</extracomment>
        <translation>%1, desmarcada</translation>
    </message>
    <message>
        <source>squared</source>
        <extracomment>&quot;²&quot; said aloud after what it squares, as in &quot;i squared&quot; or &quot;13 squared&quot;.</extracomment>
        <translation>ao quadrado</translation>
    </message>
    <message>
        <source>equals</source>
        <extracomment>&quot;=&quot; said aloud, as in &quot;3 plus 2 equals 5&quot;.</extracomment>
        <translation>igual a</translation>
    </message>
    <message>
        <source>over</source>
        <extracomment>A fraction&apos;s bar &quot;/&quot; said aloud, as in &quot;40 over 53&quot;.</extracomment>
        <translation>sobre</translation>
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
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Invalid selection</source>
        <translation>Seleção inválida</translation>
    </message>
    <message>
        <source>You must choose at least 1 operator!</source>
        <translation>Você precisa escolher pelo menos 1 operação!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Operation </source>
        <extracomment>Comes before the exercise&apos;s number, as in &quot;Operation 3&quot;; keep the blank at its end.</extracomment>
        <translation>Exercício </translation>
    </message>
    <message>
        <source>Your solution is correct!</source>
        <translation>Sua solução está correta!</translation>
    </message>
    <message>
        <source>False! Correct solution is: </source>
        <extracomment>The correct result follows, such as &quot;-2.5+0.333i&quot;; keep the blank at the end.</extracomment>
        <translation>Errado! A solução correta é: </translation>
    </message>
    <message>
        <source>Correct answers = %1 / %2; Success = %3%</source>
        <extracomment>%1 answers right out of %2 exercises, %3 the percentage right.</extracomment>
        <translation>Respostas certas = %1 / %2; Aproveitamento = %3%</translation>
    </message>
    <message>
        <source>Practise additions (%1)</source>
        <translation>Praticar adição (%1)</translation>
    </message>
    <message>
        <source>Practise subtractions (%1)</source>
        <translation>Praticar subtração (%1)</translation>
    </message>
    <message>
        <source>Practise multiplications (%1)</source>
        <translation>Praticar multiplicação (%1)</translation>
    </message>
    <message>
        <source>Practise divisions (%1)</source>
        <translation>Praticar divisão (%1)</translation>
    </message>
    <message>
        <source>Show the score and start afresh (%1)</source>
        <translation>Mostrar a pontuação e recomeçar (%1)</translation>
    </message>
    <message>
        <source>End the program (%1)</source>
        <translation>Sair do programa (%1)</translation>
    </message>
    <message>
        <source>Type the result as a+bi or a-bi; Return solves it (%1)</source>
        <translation>Digite o resultado como a+bi ou a-bi; Enter verifica (%1)</translation>
    </message>
    <message>
        <source>The verdict; the working behind it opens in a window of its own (%1)</source>
        <translation>O veredito; a resolução por trás dele abre numa janela própria (%1)</translation>
    </message>
</context>
<context>
    <name>velmora::WorkingWindow</name>
    <message>
        <source>Right.</source>
        <translation>Certo.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Errado.</translation>
    </message>
    <message>
        <source>%1: not a number, read as 0; the correct part is %2. %3</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the correct part, %3 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1: não é um número, lido como 0; a parte correta é %2. %3</translation>
    </message>
    <message>
        <source>%1: nothing written, read as 0; the correct part is %2. %3</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the correct part, %3 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1: nada escrito, lido como 0; a parte correta é %2. %3</translation>
    </message>
    <message>
        <source>%1: read as %2, which has no value to three decimals; the correct part is %3. %4</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the number read, %3 the correct part, %4 &quot;Wrong.&quot;</extracomment>
        <translation>%1: lido como %2, que não tem valor com três casas decimais; a parte correta é %3. %4</translation>
    </message>
    <message>
        <source>%1: read as %2, which is %3 to three decimals; the correct part is %4. %5</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the number read, %3 it to three decimals, %4 the correct part to three decimals, %5 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1: lido como %2, que com três casas decimais é %3; a parte correta é %4. %5</translation>
    </message>
    <message>
        <source>Real part</source>
        <translation>Parte real</translation>
    </message>
    <message>
        <source>Imaginary part</source>
        <translation>Parte imaginária</translation>
    </message>
    <message>
        <source>Real parts: %1</source>
        <extracomment>The real parts of both operands added or subtracted, such as &quot;3 + (-2) = 1&quot;.</extracomment>
        <translation>Partes reais: %1</translation>
    </message>
    <message>
        <source>Imaginary parts: %1</source>
        <extracomment>The imaginary parts of both operands added or subtracted, such as &quot;-1 + 5 = 4&quot;.</extracomment>
        <translation>Partes imaginárias: %1</translation>
    </message>
    <message>
        <source>Since i² = -1: %1</source>
        <extracomment>%1 the product&apos;s terms with i² written as -1, such as &quot;-6 + 5 + 17i&quot;.</extracomment>
        <translation>Como i² = -1: %1</translation>
    </message>
    <message>
        <source>Multiply both by the divisor&apos;s conjugate %1:</source>
        <extracomment>%1 the divisor&apos;s conjugate, such as &quot;(-19-13i)&quot;.</extracomment>
        <translation>Multiplique ambos pelo conjugado do divisor %1:</translation>
    </message>
    <message>
        <source>The divisor&apos;s c² + d²: %1</source>
        <extracomment>%1 the divisor&apos;s real part squared plus its imaginary part squared, such as &quot;(-19)² + 13² = 361 + 169 = 530&quot;.</extracomment>
        <translation>c² + d² do divisor: %1</translation>
    </message>
    <message>
        <source>As exact fractions: %1</source>
        <extracomment>%1 the quotient as exact fractions in lowest terms, such as &quot;(-400-190i) / 530 = -40/53 - (19/53)i&quot;.</extracomment>
        <translation>Em frações exatas: %1</translation>
    </message>
    <message>
        <source>To three decimals: %1</source>
        <extracomment>%1 the result rounded to three decimals, as the verdict shows it.</extracomment>
        <translation>Com três casas decimais: %1</translation>
    </message>
    <message>
        <source>Your answer keeps the sign of the subtracted imaginary part: subtract both parts.</source>
        <translation>Sua resposta mantém o sinal da parte imaginária subtraída: subtraia as duas partes.</translation>
    </message>
    <message>
        <source>Your answer takes i² as +1, but i² = -1.</source>
        <translation>Sua resposta toma i² como +1, mas i² = -1.</translation>
    </message>
    <message>
        <source>Your answer multiplies the parts pairwise, but each part of one factor multiplies both parts of the other.</source>
        <translation>Sua resposta multiplica as partes par a par, mas cada parte de um fator multiplica as duas partes do outro.</translation>
    </message>
    <message>
        <source>Your answer is the product with the conjugate, not yet divided by c² + d² = %1.</source>
        <extracomment>%1 the divisor&apos;s c² + d², such as &quot;530&quot;.</extracomment>
        <translation>Sua resposta é o produto pelo conjugado, ainda não dividido por c² + d² = %1.</translation>
    </message>
    <message>
        <source>Your answer multiplies by the divisor %1 where its conjugate %2 belongs.</source>
        <extracomment>%1 the divisor, such as &quot;(-19+13i)&quot;, %2 its conjugate, such as &quot;(-19-13i)&quot;.</extracomment>
        <translation>Sua resposta multiplica pelo divisor %1 onde cabe o seu conjugado %2.</translation>
    </message>
    <message>
        <source>Your answer divides the parts pairwise, but a quotient takes the conjugate of the divisor.</source>
        <translation>Sua resposta divide as partes par a par, mas um quociente usa o conjugado do divisor.</translation>
    </message>
    <message>
        <source>Your answer is the conjugate of the result: its imaginary part has the wrong sign.</source>
        <translation>Sua resposta é o conjugado do resultado: a parte imaginária tem o sinal errado.</translation>
    </message>
    <message>
        <source>Your answer has the real and the imaginary part swapped.</source>
        <translation>Na sua resposta, a parte real e a imaginária estão trocadas.</translation>
    </message>
    <message>
        <source>Your answer rounds a half in the fourth decimal away from zero, as at school, but halves go to the even digit.</source>
        <translation>Sua resposta arredonda uma metade na quarta casa decimal para longe do zero, como na escola, mas as metades vão para o dígito par.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercício</translation>
    </message>
    <message>
        <source>Your answer, as read</source>
        <translation>Sua resposta, como lida</translation>
    </message>
    <message>
        <source>Correct result</source>
        <translation>Resultado correto</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredito</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>still open</source>
        <translation>ainda em aberto</translation>
    </message>
    <message>
        <source>open</source>
        <translation>em aberto</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>pulado</translation>
    </message>
    <message>
        <source>right</source>
        <translation>certo</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>errado</translation>
    </message>
    <message>
        <source>No exercise yet</source>
        <translation>Ainda não há exercício</translation>
    </message>
    <message>
        <source>Press Start in the drill window. The working of each exercise shows here once you have solved it or moved on.</source>
        <translation>Pressione Iniciar na janela de exercícios. A resolução de cada exercício aparece aqui assim que você o resolver ou seguir adiante.</translation>
    </message>
    <message>
        <source>Exercise %1: %2</source>
        <extracomment>%1 the exercise&apos;s number, %2 the exercise, such as &quot;(3-i) x (-2+5i)&quot;.</extracomment>
        <translation>Exercício %1: %2</translation>
    </message>
    <message>
        <source>This exercise is still open to be solved. Its result and its steps show here once you have solved it or moved on.</source>
        <translation>Este exercício ainda está por resolver. O resultado e os passos aparecem aqui assim que você o resolver ou seguir adiante.</translation>
    </message>
    <message>
        <source>Your answer %1 is right.</source>
        <extracomment>%1 the answer as typed.</extracomment>
        <translation>Sua resposta %1 está certa.</translation>
    </message>
    <message>
        <source>Your answer %1 is wrong.</source>
        <translation>Sua resposta %1 está errada.</translation>
    </message>
    <message>
        <source>How it was read:</source>
        <translation>Como foi lida:</translation>
    </message>
    <message>
        <source>result</source>
        <translation>resultado</translation>
    </message>
    <message>
        <source>your answer</source>
        <translation>sua resposta</translation>
    </message>
    <message>
        <source>You moved on without solving it.</source>
        <translation>Você seguiu adiante sem resolvê-lo.</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Passos:</translation>
    </message>
    <message>
        <source>Save the review</source>
        <translation>Salvar a revisão</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Não salvo</translation>
    </message>
    <message>
        <source>The review could not be written to %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Não foi possível gravar a revisão em %1: %2.</translation>
    </message>
    <message>
        <source>Working of exercise %1, %2</source>
        <extracomment>The working&apos;s name as a screen reader says it: %1 the exercise&apos;s number, %2 the exercise in words, such as &quot;4 minus 6 i, times, 2 plus i&quot;.</extracomment>
        <translation>Resolução do exercício %1, %2</translation>
    </message>
    <message>
        <source>Row %1 of %2. %3</source>
        <extracomment>The review&apos;s current row said aloud: %1 its number, %2 the rows, %3 its cells, each after its column&apos;s name.</extracomment>
        <translation>Linha %1 de %2. %3</translation>
    </message>
    <message>
        <source>Your answer takes i² as +1 in the divisor&apos;s c² + d² too, which makes it c² - d² = %1.</source>
        <extracomment>%1 the divisor&apos;s c² - d², such as &quot;-8&quot;.</extracomment>
        <translation>Sua resposta toma i² como +1 também no c² + d² do divisor, o que o torna c² - d² = %1.</translation>
    </message>
    <message>
        <source>Opens Practice with %1 exercises of %2.</source>
        <extracomment>%1 how many exercises, %2 the skill&apos;s name in Practice, such as &quot;Multiplication&quot;.</extracomment>
        <translation>Abre a Prática com %1 exercícios de %2.</translation>
    </message>
</context>
<context>
    <name>velmora::PupilNameDialog</name>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>&amp;Your name, as your teacher will see it with your results:</source>
        <extracomment>Above the field for the pupil&apos;s name, asked as an assignment starts.</extracomment>
        <translation>Seu &amp;nome, como seu professor o verá com seus resultados:</translation>
    </message>
</context>
</TS>
