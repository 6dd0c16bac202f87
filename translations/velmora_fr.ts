<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AssignmentText</name>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>la ligne n’est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not of the form field = value</source>
        <extracomment>%1 is the line as written. &quot;field = value&quot; shows the form, and stays as it is.</extracomment>
        <translation>« %1 » n’a pas la forme field = value</translation>
    </message>
    <message>
        <source>no such field; the fields are format, title, seed, skills, exercises, time-limit, feedback and results</source>
        <extracomment>The field names stay in English: they are what the file holds.</extracomment>
        <translation>ce champ n’existe pas ; les champs sont format, title, seed, skills, exercises, time-limit, feedback et results</translation>
    </message>
    <message>
        <source>the field is given twice</source>
        <translation>le champ figure deux fois</translation>
    </message>
    <message>
        <source>the field is missing</source>
        <translation>le champ manque</translation>
    </message>
    <message>
        <source>format %1 is not known; this version of Velmora reads format %2</source>
        <extracomment>%1 is the format as written, %2 the one this version reads.</extracomment>
        <translation>le format %1 est inconnu ; cette version de Velmora lit le format %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number from %2 to %3</source>
        <extracomment>%1 is the value as written, %2 and %3 the least and the greatest allowed.</extracomment>
        <translation>« %1 » n’est pas un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>le titre est vide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a skill and its level, such as cartesian.modulus:2</source>
        <extracomment>%1 is the item as written; &quot;cartesian.modulus:2&quot; is an example and stays as it is.</extracomment>
        <translation>« %1 » n’est pas une compétence et son niveau, comme cartesian.modulus:2</translation>
    </message>
    <message>
        <source>no skill is called &apos;%1&apos;</source>
        <extracomment>%1 is the skill&apos;s id as written.</extracomment>
        <translation>aucune compétence ne s’appelle « %1 »</translation>
    </message>
    <message>
        <source>level %1 does not exist for skill %2, which has levels %3 to %4</source>
        <extracomment>%1 is the level as written, %2 the skill&apos;s id, %3 and %4 its least and greatest level.</extracomment>
        <translation>le niveau %1 n’existe pas pour la compétence %2, qui a les niveaux %3 à %4</translation>
    </message>
    <message>
        <source>skill %1 is named twice</source>
        <extracomment>%1 is the skill&apos;s id.</extracomment>
        <translation>la compétence %1 figure deux fois</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither each nor end</source>
        <extracomment>%1 is the value as written; &quot;each&quot; and &quot;end&quot; are what the file holds, and stay as they are.</extracomment>
        <translation>« %1 » n’est ni each ni end</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>impossible de lire le fichier : %1</translation>
    </message>
    <message>
        <source>the file holds more than 1 MiB, far more than an assignment</source>
        <translation>le fichier contient plus de 1 Mio, bien plus qu’un devoir</translation>
    </message>
    <message>
        <source>the results folder is empty</source>
        <translation>le dossier des résultats est vide</translation>
    </message>
</context>
<context>
    <name>ClassReviewWindow</name>
    <message>
        <source>Class review</source>
        <translation>Bilan de la classe</translation>
    </message>
    <message>
        <source>Tables of the review</source>
        <translation>Tableaux du bilan</translation>
    </message>
    <message>
        <source>&amp;Pupils</source>
        <translation>É&amp;lèves</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>&amp;Exercises</source>
        <translation>&amp;Exercices</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>S&amp;lips</source>
        <translation>Er&amp;reurs</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>&amp;Answers</source>
        <translation>Ré&amp;ponses</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Right answers per e&amp;xercise</source>
        <translation>Réponses justes par e&amp;xercice</translation>
    </message>
    <message>
        <source>Right answers per exercise</source>
        <translation>Réponses justes par exercice</translation>
    </message>
    <message>
        <source>&amp;Files left out</source>
        <translation>&amp;Fichiers écartés</translation>
    </message>
    <message>
        <source>Files left out</source>
        <translation>Fichiers écartés</translation>
    </message>
    <message>
        <source>Export to &amp;CSV…</source>
        <translation>Exporter en &amp;CSV…</translation>
    </message>
    <message>
        <source>Export to &amp;spreadsheet…</source>
        <translation>Exporter en feuille de calc&amp;ul…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tick or untick an operator.</source>
        <translation>Cocher ou décocher une opération.</translation>
    </message>
    <message>
        <source>Move between %1 (%2) and %3.</source>
        <extracomment>%1 is the Start button&apos;s caption, %2 the caption it has while a drill runs, %3 Solve&apos;s.</extracomment>
        <translation>Aller et venir entre «&#xa0;%1&#xa0;» («&#xa0;%2&#xa0;») et «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>Press the button that has the focus.</source>
        <translation>Appuyer sur le bouton qui a le focus.</translation>
    </message>
    <message>
        <source>In the answer field, press %1.</source>
        <extracomment>%1 is the Solve button&apos;s caption.</extracomment>
        <translation>Dans le champ de réponse, appuyer sur «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Put the cursor in the answer field.</source>
        <translation>Placer le curseur dans le champ de réponse.</translation>
    </message>
    <message>
        <source>Press %1.</source>
        <extracomment>%1 is a button&apos;s caption: Eval/Reset, or Quit.</extracomment>
        <translation>Appuyer sur «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Drills the four operations on complex numbers in one window: tick the operators, press %1, type the result of each exercise as a+bi and press %2. %3 shows the score.</source>
        <extracomment>%1, %2 and %3 are the captions of the buttons Start, Solve and Eval/Reset.</extracomment>
        <translation>Entraîne aux quatre opérations sur les nombres complexes dans une seule fenêtre&#xa0;: cocher les opérations, appuyer sur «&#xa0;%1&#xa0;», saisir le résultat de chaque exercice sous la forme a+bi et appuyer sur «&#xa0;%2&#xa0;». «&#xa0;%3&#xa0;» affiche le score.</translation>
    </message>
    <message>
        <source>Usage: velmora [options]</source>
        <extracomment>&quot;velmora&quot; is the command, and stays as it is.</extracomment>
        <translation>Utilisation&#xa0;: velmora [options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Qt options:</source>
        <translation>Options de Qt&#xa0;:</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Touches&#xa0;:</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Seed the exercises with N, from 0 to 4294967295, instead of the time: the same N gives the same exercises on every machine.</source>
        <extracomment>N is the option&apos;s value as the usage writes it: --seed &lt;N&gt;.</extracomment>
        <translation>Tirer les exercices de N, de 0 à 4294967295, au lieu de l’heure&#xa0;: le même N donne les mêmes exercices sur toutes les machines.</translation>
    </message>
    <message>
        <source>Tick only these operators at start: characters of + - x : such as x:, or English names between commas such as multiplication,division.</source>
        <extracomment>The characters and the names are what the program takes, in every language.</extracomment>
        <translation>Ne cocher au départ que ces opérations&#xa0;: des caractères parmi + - x : comme x:, ou des noms anglais séparés par des virgules comme multiplication,division.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as given.</extracomment>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <extracomment>%1 is the value as given.</extracomment>
        <translation>--seed attend un nombre entier de 0 à 4294967295, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--operators takes + - x : or addition, subtraction, multiplication, division, not &apos;%1&apos;.</source>
        <extracomment>%1 is the part of the value that names no operator.</extracomment>
        <translation>--operators attend + - x : ou addition, subtraction, multiplication, division, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Open the %1 window: the working behind each verdict.</source>
        <extracomment>%1 is the title of the window that explains each verdict.</extracomment>
        <translation>Ouvrir la fenêtre «&#xa0;%1&#xa0;»&#xa0;: la résolution derrière chaque verdict.</translation>
    </message>
    <message>
        <source>Open the %1 window instead of the drill, with one exercise of each skill of the unit; with --seed, the same exercises on every machine.</source>
        <extracomment>%1 is the title of the Practice window.</extracomment>
        <translation>Ouvre la fenêtre %1 au lieu de la série, avec un exercice de chaque compétence de l’unité&#xa0;; avec --seed, les mêmes exercices sur chaque machine.</translation>
    </message>
    <message>
        <source>Let %1 save nothing, for a shared login where nothing may be written; the drill never saves.</source>
        <extracomment>%1 is the title of the Practice window.</extracomment>
        <translation>Fait que %1 n’enregistre rien, pour une session partagée où rien ne doit être écrit&#xa0;; la série n’enregistre jamais rien.</translation>
    </message>
    <message>
        <source>Keep %1&apos;s progress under NAME, so that several pupils can share one login; without it, the login&apos;s own.</source>
        <extracomment>NAME is the option&apos;s value as the usage writes it: --profile &lt;NAME&gt;. %1 is the title of the Practice window.</extracomment>
        <translation>Garde la progression de %1 sous NAME, pour que plusieurs élèves partagent une session&#xa0;; sans elle, celle de la session.</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>Write the assignment&apos;s exercises as a PDF worksheet to FILE, with the answer key and the working on the pages after them, and exit.</source>
        <translation>Écrire les exercices du devoir en fiche PDF dans FILE, avec le corrigé et la démarche sur les pages suivantes, puis quitter.</translation>
    </message>
    <message>
        <source>Write the assignment&apos;s exercises as Moodle XML questions to FILE, and exit.</source>
        <translation>Écrire les exercices du devoir en questions Moodle XML dans FILE, puis quitter.</translation>
    </message>
    <message>
        <source>Write the assignment&apos;s exercises as GIFT questions to FILE, and exit.</source>
        <translation>Écrire les exercices du devoir en questions GIFT dans FILE, puis quitter.</translation>
    </message>
    <message>
        <source>Lay the worksheet out on a4 or letter paper; without it, the paper of the desktop&apos;s country.</source>
        <extracomment>&quot;a4&quot; and &quot;letter&quot; are what the program takes, in every language.</extracomment>
        <translation>Mettre la fiche en page sur du papier a4 ou letter ; sans l’option, le papier du pays du bureau.</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not &apos;%1&apos;.</source>
        <extracomment>%1 is the value as given; &quot;a4&quot; and &quot;letter&quot; stay as they are.</extracomment>
        <translation>--paper accepte a4 ou letter, pas « %1 ».</translation>
    </message>
    <message>
        <source>%1 asks for angles or polar forms, which --moodle-xml and --gift cannot ask for</source>
        <extracomment>%1 is the skill&apos;s id, such as polar.argument; the option names stay as they are.</extracomment>
        <translation>%1 demande des angles ou des formes polaires, que --moodle-xml et --gift ne peuvent pas demander</translation>
    </message>
    <message>
        <source>Open the assignment in FILE in the %1 window, its time limit counting down; or write it with --worksheet, --moodle-xml and --gift.</source>
        <extracomment>FILE is the option&apos;s value as the usage writes it; %1 is the title of the Practice window.</extracomment>
        <translation>Ouvrir le devoir de FILE dans la fenêtre %1, son temps limite décompté ; ou l’écrire avec --worksheet, --moodle-xml et --gift.</translation>
    </message>
    <message>
        <source>--worksheet, --moodle-xml, --gift and --paper need --assignment.</source>
        <translation>--worksheet, --moodle-xml, --gift et --paper demandent --assignment.</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <extracomment>%1 is the folder as given.</extracomment>
        <translation>%1&#xa0;: ce dossier n’existe pas</translation>
    </message>
    <message>
        <source>Open the %1 window on the pupils&apos; results files in FOLDER: those of the assignment most of them are of, or with --assignment, of that one.</source>
        <extracomment>FOLDER is the option&apos;s value as the usage writes it; %1 is the title of the Class review window.</extracomment>
        <translation>Ouvre la fenêtre %1 sur les fichiers de résultats des élèves dans FOLDER&#xa0;: ceux du devoir auquel la plupart appartiennent, ou avec --assignment, ceux de celui-là.</translation>
    </message>
    <message>
        <source>--class-review takes no --worksheet, --moodle-xml, --gift or --paper.</source>
        <translation>--class-review n’accepte ni --worksheet, ni --moodle-xml, ni --gift, ni --paper.</translation>
    </message>
</context>
<context>
    <name>PlatformExport</name>
    <message>
        <source>Give each number to three decimals.</source>
        <translation>Donnez chaque nombre avec trois décimales.</translation>
    </message>
    <message>
        <source>Give the answers in order: the least real part first; for equal real parts, the least imaginary part first.</source>
        <translation>Donnez les solutions dans l’ordre : la plus petite partie réelle d’abord ; à parties réelles égales, la plus petite partie imaginaire d’abord.</translation>
    </message>
    <message>
        <source>Real part %1, imaginary part %2</source>
        <extracomment>%1 and %2 are the blanks where the parts are typed.</extracomment>
        <translation>Partie réelle %1, partie imaginaire %2</translation>
    </message>
    <message>
        <source>Answer %1: real part %2, imaginary part %3</source>
        <extracomment>%1 numbers the answer; %2 and %3 are the blanks where its parts are typed.</extracomment>
        <translation>Solution %1 : partie réelle %2, partie imaginaire %3</translation>
    </message>
    <message>
        <source>imaginary part</source>
        <translation>partie imaginaire</translation>
    </message>
    <message>
        <source>real part</source>
        <translation>partie réelle</translation>
    </message>
    <message>
        <source>answer %1, imaginary part</source>
        <extracomment>%1 numbers the answer of an exercise that has two.</extracomment>
        <translation>solution %1, partie imaginaire</translation>
    </message>
    <message>
        <source>answer %1, real part</source>
        <translation>solution %1, partie réelle</translation>
    </message>
</context>
<context>
    <name>PracticeText</name>
    <message>
        <source>Addition</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Conjugate</source>
        <translation>Conjugué</translation>
    </message>
    <message>
        <source>Real part</source>
        <translation>Partie réelle</translation>
    </message>
    <message>
        <source>Imaginary part</source>
        <translation>Partie imaginaire</translation>
    </message>
    <message>
        <source>A number times its conjugate</source>
        <translation>Un nombre fois son conjugué</translation>
    </message>
    <message>
        <source>Powers of i</source>
        <translation>Puissances de i</translation>
    </message>
    <message>
        <source>Modulus</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Square roots</source>
        <translation>Racines carrées</translation>
    </message>
    <message>
        <source>Quadratic equations</source>
        <translation>Équations du second degré</translation>
    </message>
    <message>
        <source>Cartesian form a+bi</source>
        <translation>Forme algébrique a+bi</translation>
    </message>
    <message>
        <source>Type an answer first, such as 3-4i.</source>
        <translation>Tape d’abord une réponse, par exemple 3-4i.</translation>
    </message>
    <message>
        <source>write a number before and after each semicolon</source>
        <translation>écris un nombre avant et après chaque point-virgule</translation>
    </message>
    <message>
        <source>write numbers with digits, a sign, i, /, √ and brackets</source>
        <translation>écris des nombres avec des chiffres, un signe, i, /, √ et des parenthèses</translation>
    </message>
    <message>
        <source>write the imaginary unit as i</source>
        <translation>écris l’unité imaginaire i</translation>
    </message>
    <message>
        <source>a number is missing</source>
        <translation>il manque un nombre</translation>
    </message>
    <message>
        <source>no bracket was opened before it</source>
        <translation>aucune parenthèse n’a été ouverte avant</translation>
    </message>
    <message>
        <source>a bracket is never closed</source>
        <translation>une parenthèse n’est jamais fermée</translation>
    </message>
    <message>
        <source>a fraction cannot have 0 below its bar</source>
        <translation>une fraction ne peut pas avoir 0 sous sa barre</translation>
    </message>
    <message>
        <source>this number is too large</source>
        <translation>ce nombre est trop grand</translation>
    </message>
    <message>
        <source>a number has one real and one imaginary part; separate answers with a semicolon</source>
        <translation>un nombre a une partie réelle et une partie imaginaire&#xa0;; sépare les réponses par un point-virgule</translation>
    </message>
    <message>
        <source>write a fraction with whole numbers above and below its bar</source>
        <translation>écris une fraction avec des nombres entiers au-dessus et au-dessous de sa barre</translation>
    </message>
    <message>
        <source>At the end, position %1: %2.</source>
        <extracomment>The answer ended early: %1 the position after its last character, %2 what was expected.</extracomment>
        <translation>À la fin, position %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at position %2: %3.</source>
        <extracomment>%1 the character as typed, %2 its position counted from 1, %3 what was expected there.</extracomment>
        <translation>«&#xa0;%1&#xa0;» à la position %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Combine the real parts and the imaginary parts separately.</source>
        <translation>Calcule séparément les parties réelles et les parties imaginaires.</translation>
    </message>
    <message>
        <source>Multiply every term by every term, then replace i² by −1.</source>
        <translation>Multiplie chaque terme par chaque terme, puis remplace i² par −1.</translation>
    </message>
    <message>
        <source>Multiply above and below the bar by the conjugate of the divisor.</source>
        <translation>Multiplie au-dessus et au-dessous de la barre par le conjugué du diviseur.</translation>
    </message>
    <message>
        <source>The conjugate keeps the real part and changes the sign of the imaginary part.</source>
        <translation>Le conjugué garde la partie réelle et change le signe de la partie imaginaire.</translation>
    </message>
    <message>
        <source>The real part is the term without i.</source>
        <translation>La partie réelle est le terme sans i.</translation>
    </message>
    <message>
        <source>The imaginary part is the number in front of i, without the i.</source>
        <translation>La partie imaginaire est le nombre devant i, sans le i.</translation>
    </message>
    <message>
        <source>A number times its conjugate is the sum of the squares of its parts.</source>
        <translation>Un nombre fois son conjugué est la somme des carrés de ses parties.</translation>
    </message>
    <message>
        <source>The powers of i repeat every four: only the remainder of the exponent divided by 4 counts.</source>
        <translation>Les puissances de i se répètent tous les quatre rangs&#xa0;: seul compte le reste de l’exposant divisé par 4.</translation>
    </message>
    <message>
        <source>The modulus is the square root of the sum of the squares of the parts.</source>
        <translation>Le module est la racine carrée de la somme des carrés des parties.</translation>
    </message>
    <message>
        <source>Write the root as x + yi, square it and compare its parts with the number&apos;s.</source>
        <translation>Écris la racine x + yi, élève-la au carré et compare ses parties à celles du nombre.</translation>
    </message>
    <message>
        <source>Use the formula z = (−b ± √(b² − 4ac)) / 2a.</source>
        <translation>Utilise la formule z = (−b ± √(b² − 4ac)) / 2a.</translation>
    </message>
    <message>
        <source>The exercise</source>
        <translation>L’exercice</translation>
    </message>
    <message>
        <source>Part by part</source>
        <translation>Partie par partie</translation>
    </message>
    <message>
        <source>Every term times every term</source>
        <translation>Chaque terme fois chaque terme</translation>
    </message>
    <message>
        <source>With i squared equal to minus one</source>
        <translation>Avec i au carré égal à moins un</translation>
    </message>
    <message>
        <source>The parts collected</source>
        <translation>Les parties regroupées</translation>
    </message>
    <message>
        <source>Above and below times the divisor&apos;s conjugate</source>
        <translation>En haut et en bas fois le conjugué du diviseur</translation>
    </message>
    <message>
        <source>The divisor times its conjugate</source>
        <translation>Le diviseur fois son conjugué</translation>
    </message>
    <message>
        <source>Each part divided</source>
        <translation>Chaque partie divisée</translation>
    </message>
    <message>
        <source>In lowest terms</source>
        <translation>Fractions irréductibles</translation>
    </message>
    <message>
        <source>The imaginary part&apos;s sign changed</source>
        <translation>Le signe de la partie imaginaire changé</translation>
    </message>
    <message>
        <source>The part read off</source>
        <translation>La partie lue</translation>
    </message>
    <message>
        <source>The sum of the squares</source>
        <translation>La somme des carrés</translation>
    </message>
    <message>
        <source>The exponent divided by 4</source>
        <translation>L’exposant divisé par 4</translation>
    </message>
    <message>
        <source>From the cycle of the powers of i</source>
        <translation>D’après le cycle des puissances de i</translation>
    </message>
    <message>
        <source>The square root</source>
        <translation>La racine carrée</translation>
    </message>
    <message>
        <source>The root simplified</source>
        <translation>La racine simplifiée</translation>
    </message>
    <message>
        <source>The parts compared</source>
        <translation>Les parties comparées</translation>
    </message>
    <message>
        <source>The parts solved for</source>
        <translation>Les parties trouvées</translation>
    </message>
    <message>
        <source>The discriminant</source>
        <translation>Le discriminant</translation>
    </message>
    <message>
        <source>The square root of the discriminant</source>
        <translation>La racine carrée du discriminant</translation>
    </message>
    <message>
        <source>Into the formula</source>
        <translation>Dans la formule</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Your answer is the product with the conjugate, not yet divided by the divisor times its conjugate.</source>
        <translation>Ta réponse est le produit par le conjugué, pas encore divisé par le diviseur fois son conjugué.</translation>
    </message>
    <message>
        <source>Your answer multiplies by the divisor where its conjugate belongs.</source>
        <translation>Ta réponse multiplie par le diviseur là où il faut son conjugué.</translation>
    </message>
    <message>
        <source>Your answer is the negative of the number: the conjugate changes the sign of the imaginary part only.</source>
        <translation>Ta réponse est l’opposé du nombre&#xa0;: le conjugué ne change que le signe de la partie imaginaire.</translation>
    </message>
    <message>
        <source>Your answer gives the other part: the real part is the term without i.</source>
        <translation>Ta réponse donne l’autre partie&#xa0;: la partie réelle est le terme sans i.</translation>
    </message>
    <message>
        <source>Your answer keeps the i: the imaginary part is a real number, the coefficient of i.</source>
        <translation>Ta réponse garde le i&#xa0;: la partie imaginaire est un nombre réel, le coefficient de i.</translation>
    </message>
    <message>
        <source>Your answer is the square of the number, not the number times its conjugate.</source>
        <translation>Ta réponse est le carré du nombre, pas le nombre fois son conjugué.</translation>
    </message>
    <message>
        <source>Your answer is another power of i: take the remainder of the exponent divided by 4 again.</source>
        <translation>Ta réponse est une autre puissance de i&#xa0;: reprends le reste de l’exposant divisé par 4.</translation>
    </message>
    <message>
        <source>Your answer takes the inverse of i as i, but 1/i = −i.</source>
        <translation>Ta réponse prend l’inverse de i pour i, mais 1/i = −i.</translation>
    </message>
    <message>
        <source>Your answer is the sum of the squares: the square root is not taken yet.</source>
        <translation>Ta réponse est la somme des carrés&#xa0;: il manque encore la racine carrée.</translation>
    </message>
    <message>
        <source>Your answer adds the sizes of the parts, but the modulus is the square root of the sum of their squares.</source>
        <translation>Ta réponse additionne les valeurs absolues des parties, mais le module est la racine carrée de la somme de leurs carrés.</translation>
    </message>
    <message>
        <source>Your answer subtracts the square of the imaginary part: in the modulus both squares are added.</source>
        <translation>Ta réponse soustrait le carré de la partie imaginaire&#xa0;: dans le module, les deux carrés s’additionnent.</translation>
    </message>
    <message>
        <source>Your answer gives one root only: there are two, separate them with a semicolon.</source>
        <translation>Ta réponse ne donne qu’une racine&#xa0;: il y en a deux, sépare-les par un point-virgule.</translation>
    </message>
    <message>
        <source>Your answer adds 4ac in the discriminant, where it is b² − 4ac.</source>
        <translation>Ta réponse ajoute 4ac dans le discriminant, qui vaut b² − 4ac.</translation>
    </message>
    <message>
        <source>Your answer takes the root of a negative number as negative, but √(−n) = i√n.</source>
        <translation>Ta réponse prend la racine d’un nombre négatif pour un nombre négatif, mais √(−n) = i√n.</translation>
    </message>
    <message>
        <source>Your answer has the roots&apos; signs reversed: the formula starts with −b.</source>
        <translation>Ta réponse inverse les signes des racines&#xa0;: la formule commence par −b.</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <extracomment>The sign &quot;±&quot; said aloud.</extracomment>
        <translation>plus ou moins</translation>
    </message>
    <message>
        <source>over</source>
        <extracomment>A fraction&apos;s bar said aloud, as in &quot;3 over 4&quot;.</extracomment>
        <translation>sur</translation>
    </message>
    <message>
        <source>the square root of</source>
        <translation>la racine carrée de</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>au carré</translation>
    </message>
    <message>
        <source>to the power</source>
        <extracomment>Followed by the exponent, as in &quot;i to the power 7&quot;.</extracomment>
        <translation>puissance</translation>
    </message>
    <message>
        <source>the modulus of</source>
        <translation>le module de</translation>
    </message>
    <message>
        <source>the conjugate of</source>
        <translation>le conjugué de</translation>
    </message>
    <message>
        <source>the real part of</source>
        <translation>la partie réelle de</translation>
    </message>
    <message>
        <source>the imaginary part of</source>
        <translation>la partie imaginaire de</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>égale</translation>
    </message>
    <message>
        <source>and</source>
        <extracomment>Between two answers or two statements said aloud, as in &quot;2 plus i, and 2 minus i&quot;.</extracomment>
        <translation>et</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the working: %1 what it does, %2 its mathematics.</extracomment>
        <translation>%1&#xa0;: %2</translation>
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
        <translation>le cosinus de</translation>
    </message>
    <message>
        <source>the sine of</source>
        <translation>le sinus de</translation>
    </message>
    <message>
        <source>the argument of</source>
        <translation>l’argument de</translation>
    </message>
    <message>
        <source>Multiply every term by every term, then replace i squared by minus one.</source>
        <translation>Multiplie chaque terme par chaque terme, puis remplace i au carré par moins un.</translation>
    </message>
    <message>
        <source>Write the root as x plus y i, square it and compare its parts with the number&apos;s.</source>
        <translation>Écris la racine x plus y i, élève-la au carré et compare ses parties à celles du nombre.</translation>
    </message>
    <message>
        <source>Use the formula: z equals minus b plus or minus the square root of b squared minus 4 a c, all over 2 a.</source>
        <translation>Utilise la formule&#xa0;: z égale moins b plus ou moins la racine carrée de b au carré moins 4 a c, le tout sur 2 a.</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argument</translation>
    </message>
    <message>
        <source>To polar form</source>
        <translation>Vers la forme polaire</translation>
    </message>
    <message>
        <source>To the form a+bi</source>
        <translation>Vers la forme a+bi</translation>
    </message>
    <message>
        <source>Products in polar form</source>
        <translation>Produits en forme polaire</translation>
    </message>
    <message>
        <source>Quotients in polar form</source>
        <translation>Quotients en forme polaire</translation>
    </message>
    <message>
        <source>Powers by De Moivre</source>
        <translation>Puissances par De Moivre</translation>
    </message>
    <message>
        <source>Roots and roots of unity</source>
        <translation>Racines et racines de l’unité</translation>
    </message>
    <message>
        <source>Polar and exponential forms</source>
        <translation>Formes polaire et exponentielle</translation>
    </message>
    <message>
        <source>the cosine and the sine take the same angle</source>
        <translation>le cosinus et le sinus prennent le même angle</translation>
    </message>
    <message>
        <source>write an angle with π or in degrees, not both</source>
        <translation>écris un angle avec π ou en degrés, pas les deux</translation>
    </message>
    <message>
        <source>Find the angle whose tangent is the imaginary part over the real part, then place it in the number&apos;s quadrant.</source>
        <translation>Trouve l’angle dont la tangente est la partie imaginaire sur la partie réelle, puis place-le dans le quadrant du nombre.</translation>
    </message>
    <message>
        <source>Find the modulus and the argument, and write the number with them.</source>
        <translation>Trouve le module et l’argument, et écris le nombre avec eux.</translation>
    </message>
    <message>
        <source>The real part is the modulus times the cosine of the angle, the imaginary part the modulus times its sine.</source>
        <translation>La partie réelle est le module fois le cosinus de l’angle, la partie imaginaire le module fois son sinus.</translation>
    </message>
    <message>
        <source>Multiply the moduli and add the arguments.</source>
        <translation>Multiplie les modules et additionne les arguments.</translation>
    </message>
    <message>
        <source>Divide the moduli and subtract the arguments.</source>
        <translation>Divise les modules et soustrais les arguments.</translation>
    </message>
    <message>
        <source>Raise the modulus to the power and multiply the argument by it.</source>
        <translation>Élève le module à la puissance et multiplie l’argument par l’exposant.</translation>
    </message>
    <message>
        <source>Take the root of the modulus; the roots&apos; angles are the argument plus whole turns, divided by the root&apos;s degree.</source>
        <translation>Prends la racine du module&#xa0;; les angles des racines sont l’argument plus des tours entiers, divisés par l’indice de la racine.</translation>
    </message>
    <message>
        <source>The reference angle</source>
        <translation>L’angle de référence</translation>
    </message>
    <message>
        <source>Placed in its quadrant</source>
        <translation>Placé dans son quadrant</translation>
    </message>
    <message>
        <source>The modulus</source>
        <translation>Le module</translation>
    </message>
    <message>
        <source>In the form asked</source>
        <translation>Dans la forme demandée</translation>
    </message>
    <message>
        <source>The cosine and the sine of the angle</source>
        <translation>Le cosinus et le sinus de l’angle</translation>
    </message>
    <message>
        <source>The moduli combined</source>
        <translation>Les modules combinés</translation>
    </message>
    <message>
        <source>The arguments combined</source>
        <translation>Les arguments combinés</translation>
    </message>
    <message>
        <source>Brought into the principal range</source>
        <translation>Ramené dans l’intervalle principal</translation>
    </message>
    <message>
        <source>Each root</source>
        <translation>Chaque racine</translation>
    </message>
    <message>
        <source>In degrees</source>
        <translation>En degrés</translation>
    </message>
    <message>
        <source>Your answer takes the arctangent as it is, but the number lies in another quadrant.</source>
        <translation>Ta réponse prend l’arctangente telle quelle, mais le nombre est dans un autre quadrant.</translation>
    </message>
    <message>
        <source>Your answer gives degrees where radians were asked.</source>
        <translation>Ta réponse donne des degrés là où on demandait des radians.</translation>
    </message>
    <message>
        <source>Your answer gives radians where degrees were asked.</source>
        <translation>Ta réponse donne des radians là où on demandait des degrés.</translation>
    </message>
    <message>
        <source>Your answer lies outside the principal range: bring it there by whole turns.</source>
        <translation>Ta réponse est hors de l’intervalle principal&#xa0;: ramène-la par des tours entiers.</translation>
    </message>
    <message>
        <source>Your answer takes the sum of the squares as the modulus, without its square root.</source>
        <translation>Ta réponse prend la somme des carrés pour le module, sans sa racine carrée.</translation>
    </message>
    <message>
        <source>Your answer swaps the cosine and the sine.</source>
        <translation>Ta réponse échange le cosinus et le sinus.</translation>
    </message>
    <message>
        <source>Your answer is the right number, but not in the form asked.</source>
        <translation>Ta réponse est le bon nombre, mais pas dans la forme demandée.</translation>
    </message>
    <message>
        <source>Your answer multiplies the arguments, but a product adds them.</source>
        <translation>Ta réponse multiplie les arguments, mais un produit les additionne.</translation>
    </message>
    <message>
        <source>Your answer divides the arguments, but a quotient subtracts them.</source>
        <translation>Ta réponse divise les arguments, mais un quotient les soustrait.</translation>
    </message>
    <message>
        <source>Your answer adds the moduli, but a product multiplies them.</source>
        <translation>Ta réponse additionne les modules, mais un produit les multiplie.</translation>
    </message>
    <message>
        <source>Your answer subtracts the arguments the wrong way round.</source>
        <translation>Ta réponse soustrait les arguments dans le mauvais sens.</translation>
    </message>
    <message>
        <source>Your answer leaves the modulus as it was: raise it to the power too.</source>
        <translation>Ta réponse laisse le module tel quel&#xa0;: élève-le aussi à la puissance.</translation>
    </message>
    <message>
        <source>Your answer leaves the argument as it was: multiply it by the power too.</source>
        <translation>Ta réponse laisse l’argument tel quel&#xa0;: multiplie-le aussi par l’exposant.</translation>
    </message>
    <message>
        <source>Your answer gives one root several times: the roots lie a whole turn apart, divided by their number.</source>
        <translation>Ta réponse donne une racine plusieurs fois&#xa0;: les racines sont espacées d’un tour entier divisé par leur nombre.</translation>
    </message>
    <message>
        <source>Your answer does not divide the argument by the root&apos;s degree.</source>
        <translation>Ta réponse ne divise pas l’argument par l’indice de la racine.</translation>
    </message>
    <message>
        <source>Your answer gives a root and its negative, but the roots are spread evenly around the circle.</source>
        <translation>Ta réponse donne une racine et son opposée, mais les racines se répartissent régulièrement sur le cercle.</translation>
    </message>
    <message>
        <source>in radians</source>
        <translation>en radians</translation>
    </message>
    <message>
        <source>in degrees</source>
        <translation>en degrés</translation>
    </message>
    <message>
        <source>the principal value, above minus pi and up to pi</source>
        <translation>la valeur principale, au-dessus de moins pi et jusqu’à pi</translation>
    </message>
    <message>
        <source>any argument</source>
        <translation>un argument quelconque</translation>
    </message>
    <message>
        <source>in polar form</source>
        <translation>sous forme polaire</translation>
    </message>
    <message>
        <source>in exponential form</source>
        <translation>sous forme exponentielle</translation>
    </message>
    <message>
        <source>in the form a+bi</source>
        <translation>sous la forme a+bi</translation>
    </message>
    <message>
        <source>all roots, between semicolons</source>
        <translation>toutes les racines, séparées par des points-virgules</translation>
    </message>
    <message>
        <source>Asked: %1.</source>
        <extracomment>What an exercise asks beyond its question: %1 such as &quot;in degrees; the principal value&quot;.</extracomment>
        <translation>Demandé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>degrees</source>
        <extracomment>After an angle&apos;s number, as in &quot;30 degrees&quot;.</extracomment>
        <translation>degrés</translation>
    </message>
    <message>
        <source>at an angle of</source>
        <extracomment>The sign ∠ of a polar number said aloud, as in &quot;2 at an angle of pi over 3&quot;.</extracomment>
        <translation>d’angle</translation>
    </message>
    <message>
        <source>cis</source>
        <extracomment>cis θ, short for cos θ + i sin θ, said aloud.</extracomment>
        <translation>cis</translation>
    </message>
    <message>
        <source>e to the i times</source>
        <extracomment>e^(iθ) said aloud, followed by the angle: &quot;e to the i times pi over 3&quot;.</extracomment>
        <translation>e puissance i fois</translation>
    </message>
    <message>
        <source>the arctangent of</source>
        <translation>l’arctangente de</translation>
    </message>
    <message>
        <source>the root of degree %1 of</source>
        <extracomment>The n-th root, followed by its radicand: %1 is n, as in &quot;the root of degree 3 of 8&quot;.</extracomment>
        <translation>la racine %1-ième de</translation>
    </message>
    <message>
        <source>in the form a plus b i</source>
        <extracomment>The form a+bi said aloud.</extracomment>
        <translation>sous la forme a plus b i</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>&amp;Skills</source>
        <translation>&amp;Compétences</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Compétences</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Compétence</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Level of the skill</source>
        <translation>Niveau de la compétence</translation>
    </message>
    <message>
        <source>&amp;Practise the chosen skills</source>
        <translation>&amp;Travailler les compétences choisies</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>Révisi&amp;on</translation>
    </message>
    <message>
        <source>Review the exercises that are due</source>
        <translation>Réviser les exercices à revoir</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>&amp;Réponse&#xa0;:</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Type the answer as a+bi; several answers between semicolons. Return checks it.</source>
        <translation>Tape la réponse sous la forme a+bi&#xa0;; plusieurs réponses séparées par des points-virgules. Entrée la vérifie.</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Working of the exercise</source>
        <translation>Résolution de l’exercice</translation>
    </message>
    <message>
        <source>Summary of the set</source>
        <translation>Résumé de la série</translation>
    </message>
    <message>
        <source>Pro&amp;gress</source>
        <translation>Pro&amp;grès</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>&amp;Skill:</source>
        <translation>&amp;Compétence&#xa0;:</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Compétence</translation>
    </message>
    <message>
        <source>&amp;Days</source>
        <translation>&amp;Jours</translation>
    </message>
    <message>
        <source>&amp;Weeks</source>
        <translation>&amp;Semaines</translation>
    </message>
    <message>
        <source>Answers by period</source>
        <translation>Réponses par période</translation>
    </message>
    <message>
        <source>&amp;Mastery of each skill and level:</source>
        <translation>&amp;Maîtrise de chaque compétence et niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Mastery of each skill and level</source>
        <translation>Maîtrise de chaque compétence et niveau</translation>
    </message>
    <message>
        <source>&amp;Export the journal…</source>
        <translation>&amp;Exporter le journal…</translation>
    </message>
    <message>
        <source>De&amp;lete the journal…</source>
        <translation>Supprimer &amp;le journal…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TEdit</name>
    <message>
        <source>Text refused: this field holds up to %1 characters (an emoji counts as two); with this text it would hold %2.</source>
        <translation>Texte refusé : ce champ contient au plus %1 caractères (un emoji compte pour deux) ; avec ce texte, il en contiendrait %2.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Complex numbers basic operations.</source>
        <translation>Calcul sur les nombres complexes.</translation>
    </message>
    <message>
        <source>Operators:</source>
        <translation>Calculs&#xa0;:</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Eval/Reset</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ta réponse</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Exercise number</source>
        <translation>Numéro de l’exercice</translation>
    </message>
    <message>
        <source>Please, enter result as &quot;a+bi&quot; resp. &quot;a-bi&quot; (with 3 significant decimal digits)</source>
        <translation>Saisis le résultat sous la forme «&#xa0;a+bi&#xa0;» ou «&#xa0;a-bi&#xa0;» (avec 3 décimales)</translation>
    </message>
</context>
<context>
    <name>WorkingWindow</name>
    <message>
        <source>Working</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Working of the exercise</source>
        <translation>Résolution de l’exercice</translation>
    </message>
    <message>
        <source>Re&amp;view of the drill</source>
        <translation>&amp;Bilan de la série</translation>
    </message>
    <message>
        <source>Review of the drill</source>
        <translation>Bilan de la série</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>&amp;Enregistrer en CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;More exercises of this skill</source>
        <translation>&amp;Plus d’exercices de cette compétence</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Answer:</source>
        <extracomment>Before the exact answer(s) of one exercise in the answer key.</extracomment>
        <translation>Solution :</translation>
    </message>
    <message>
        <source>Time limit in minutes: %1</source>
        <extracomment>%1 is the number of minutes the assignment allows.</extracomment>
        <translation>Temps limite en minutes : %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Followed by a line where the pupil writes their name.</extracomment>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Write each answer exactly, such as 3/4 or 2√2, or to three decimals. Separate two answers with a semicolon.</source>
        <translation>Écrivez chaque solution exactement, comme 3/4 ou 2√2, ou avec trois décimales. Séparez deux solutions par un point-virgule.</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>Answer key: %1</source>
        <extracomment>The heading of the worksheet&apos;s last pages; %1 is the assignment&apos;s title.</extracomment>
        <translation>Corrigé : %1</translation>
    </message>
</context>
<context>
    <name>velmora::ArgandPlane</name>
    <message>
        <source>Complex plane</source>
        <translation>Plan complexe</translation>
    </message>
    <message>
        <source>%1 is %2, real part %3, imaginary part %4.</source>
        <extracomment>A point of the complex plane said aloud, such as &quot;result is -1+17i, real part -1, imaginary part 17.&quot; (the numbers are then said in words).</extracomment>
        <translation>%1 vaut %2, partie réelle %3, partie imaginaire %4.</translation>
    </message>
    <message>
        <source>%1 is %2, real part %3, imaginary part %4, beyond the plane, an arrow at its edge points its way.</source>
        <extracomment>A point too far off to draw to scale, such as &quot;your answer is 300+4i, real part 300, imaginary part 4, beyond the plane, an arrow at its edge points its way.&quot;</extracomment>
        <translation>%1 est %2, partie réelle %3, partie imaginaire %4, hors du plan, une flèche à son bord indique sa direction.</translation>
    </message>
    <message>
        <source>An arc of %1 from %2 to %3 degrees, at radius %4.</source>
        <extracomment>An arc for an angle said aloud: %1 the angle, %2 and %3 where it starts and ends, in degrees at three decimals, %4 its radius.</extracomment>
        <translation>Un arc de %1 de %2 à %3 degrés, de rayon %4.</translation>
    </message>
    <message>
        <source>The unit circle.</source>
        <translation>Le cercle unité.</translation>
    </message>
    <message>
        <source>A circle about the origin of radius %1.</source>
        <translation>Un cercle autour de l&apos;origine de rayon %1.</translation>
    </message>
    <message>
        <source>A polygon of %1 vertices, %2.</source>
        <extracomment>%1 how many vertices, %2 the vertices in order around it, such as &quot;1, -0.5+0.866i, -0.5-0.866i&quot;.</extracomment>
        <translation>Un polygone de %1 sommets, %2.</translation>
    </message>
</context>
<context>
    <name>velmora::ClassReviewWindow</name>
    <message>
        <source>Exercise %1: %2 of %3 right</source>
        <extracomment>%1 is the exercise&apos;s number, %2 how many pupils got it right, %3 how many did it.</extracomment>
        <translation>Exercice %1&#xa0;: %2 sur %3 justes</translation>
    </message>
    <message>
        <source>%1 (seed %2)</source>
        <extracomment>%1 is the assignment&apos;s title, %2 its seed.</extracomment>
        <translation>%1 (graine %2)</translation>
    </message>
    <message>
        <source>No results of an assignment in %1</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>Aucun résultat de devoir dans %1</translation>
    </message>
    <message>
        <source>Pupils: %1. Files left out: %2.</source>
        <extracomment>%1 is how many pupils&apos; results are counted, %2 how many files are left out.</extracomment>
        <translation>Élèves&#xa0;: %1. Fichiers écartés&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>Right without a hint</source>
        <translation>Juste sans indice</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Passés</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Temps (s)</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Compétence</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Pupils who made it</source>
        <translation>Élèves qui l’ont faite</translation>
    </message>
    <message>
        <source>Times made</source>
        <translation>Fois</translation>
    </message>
    <message>
        <source>%1 of %2 pupils: %3</source>
        <extracomment>%1 pupils of %2 made the slip %3, such as &quot;9 of 24 pupils: Your answer takes i² as +1, but i² = -1.&quot;</extracomment>
        <translation>%1 élèves sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Illisible</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Read as</source>
        <translation>Lue comme</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>%1: could not be read.</source>
        <translation>%1&#xa0;: illisible.</translation>
    </message>
    <message>
        <source>%1: not a results file.</source>
        <translation>%1&#xa0;: ce n’est pas un fichier de résultats.</translation>
    </message>
    <message>
        <source>%1: written by a newer Velmora, in format %2.</source>
        <extracomment>%2 is the format number as written in the file.</extracomment>
        <translation>%1&#xa0;: écrit par un Velmora plus récent, au format %2.</translation>
    </message>
    <message>
        <source>%1: damaged, cut short.</source>
        <translation>%1&#xa0;: endommagé, tronqué.</translation>
    </message>
    <message>
        <source>%1: damaged, changed after it was written.</source>
        <translation>%1&#xa0;: endommagé, modifié après son écriture.</translation>
    </message>
    <message>
        <source>%1: damaged at line %2.</source>
        <extracomment>%2 is the number of the line.</extracomment>
        <translation>%1&#xa0;: endommagé à la ligne %2.</translation>
    </message>
    <message>
        <source>%1: results of another assignment, %2 (seed %3).</source>
        <extracomment>%2 is the other assignment&apos;s title, %3 its seed.</extracomment>
        <translation>%1&#xa0;: résultats d’un autre devoir, %2 (graine %3).</translation>
    </message>
    <message>
        <source>%1: results of this assignment as it was before its file changed.</source>
        <translation>%1&#xa0;: résultats de ce devoir tel qu’il était avant que son fichier change.</translation>
    </message>
    <message>
        <source>%1: a copy of %2.</source>
        <extracomment>%2 is the file counted in its place.</extracomment>
        <translation>%1&#xa0;: une copie de %2.</translation>
    </message>
    <message>
        <source>%1: the same attempt as %2.</source>
        <extracomment>%2 is the file counted in its place.</extracomment>
        <translation>%1&#xa0;: la même tentative que %2.</translation>
    </message>
    <message>
        <source>%1: an earlier attempt; the later one in %2 is counted.</source>
        <extracomment>%2 is the file of the later attempt, which is counted.</extracomment>
        <translation>%1&#xa0;: une tentative antérieure&#xa0;; la suivante, dans %2, est comptée.</translation>
    </message>
    <message>
        <source>None: every file is counted.</source>
        <translation>Aucun&#xa0;: tous les fichiers sont comptés.</translation>
    </message>
    <message>
        <source>the spreadsheet could not be made</source>
        <translation>la feuille de calcul n’a pas pu être créée</translation>
    </message>
    <message>
        <source>The review could not be written to %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Le bilan n’a pas pu être écrit dans %1 : %2.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Export to spreadsheet</source>
        <translation>Exporter en feuille de calcul</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheets (*.ods)</source>
        <translation>Feuilles de calcul OpenDocument (*.ods)</translation>
    </message>
</context>
<context>
    <name>velmora::PracticeWindow</name>
    <message>
        <source>Skill</source>
        <translation>Compétence</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Right with a hint</source>
        <translation>Juste avec indice</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Passés</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>The whole unit</source>
        <translation>Toute l’unité</translation>
    </message>
    <message>
        <source>%1, level %2</source>
        <extracomment>A skill in the list as a screen reader says it: %1 its name, %2 its level, such as &quot;2 of 4&quot;.</extracomment>
        <translation>%1, niveau %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A skill&apos;s level: %1 the level chosen, %2 the highest the skill has.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Exercise %1 of %2</source>
        <extracomment>The progress of the set: %1 the exercise&apos;s number, %2 how many the set has.</extracomment>
        <translation>Exercice %1 sur %2</translation>
    </message>
    <message>
        <source>Type your answer and press Return. The working shows here once it is checked.</source>
        <translation>Tape ta réponse et appuie sur Entrée. La résolution s’affiche ici une fois la réponse vérifiée.</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3</source>
        <extracomment>Said as the cursor goes into the answer: %1 the exercise&apos;s number, %2 how many the set has, %3 the exercise in words.</extracomment>
        <translation>Exercice %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Indice&#xa0;: %1</translation>
    </message>
    <message>
        <source>First step: %1</source>
        <extracomment>The second hint: %1 the exercise&apos;s first step, as mathematics.</extracomment>
        <translation>Première étape&#xa0;: %1</translation>
    </message>
    <message>
        <source>Right, with a hint.</source>
        <translation>Juste, avec un indice.</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Juste.</translation>
    </message>
    <message>
        <source>Wrong. The answer is %1.</source>
        <extracomment>%1 the exercise&apos;s answer or answers, exactly.</extracomment>
        <translation>Faux. La réponse est %1.</translation>
    </message>
    <message>
        <source>The set is finished: %1 exercises.</source>
        <extracomment>The end of a set: %1 how many exercises it had.</extracomment>
        <translation>La série est terminée&#xa0;: %1 exercices.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2 fois)</translation>
    </message>
    <message>
        <source>%1: %2 right, %3 right with a hint, %4 wrong, %5 skipped.</source>
        <extracomment>A skill&apos;s line of the summary said aloud: %1 the skill, %2 right, %3 right with a hint, %4 wrong, %5 skipped.</extracomment>
        <translation>%1&#xa0;: %2 justes, %3 justes avec indice, %4 faux, %5 passés.</translation>
    </message>
    <message>
        <source>Review of the set:</source>
        <translation>Bilan de la série&#xa0;:</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>passé</translation>
    </message>
    <message>
        <source>right, with a hint</source>
        <translation>juste, avec un indice</translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong, the answer is %1</source>
        <translation>faux, la réponse est %1</translation>
    </message>
    <message>
        <source>%1. %2 — your answer %3: %4</source>
        <extracomment>A line of the review: %1 the exercise&apos;s number, %2 the exercise, %3 the answer as typed, %4 how it went.</extracomment>
        <translation>%1. %2 — ta réponse %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1 of %2 right.</source>
        <extracomment>The end of a set: %1 answers right out of %2 exercises.</extracomment>
        <translation>%1 sur %2 justes.</translation>
    </message>
    <message>
        <source>Several answers stand between semicolons, in any order. A part written exactly, as a whole number, a fraction such as 2/3 or a root such as 2√5, is right when it equals the answer&apos;s part exactly; a part written with decimals is right when it equals it rounded to three decimals.</source>
        <translation>Plusieurs réponses se séparent par des points-virgules, dans n’importe quel ordre. Une partie écrite exactement, en nombre entier, en fraction comme 2/3 ou en racine comme 2√5, est juste quand elle est exactement égale à la partie de la solution&#xa0;; une partie écrite avec des décimales est juste quand elle lui est égale arrondie à trois décimales.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A skill&apos;s level and how well it is known there: %1 such as &quot;2 of 4&quot;, %2 such as &quot;secure&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Not saving: the disk is full.</source>
        <translation>Rien n’est enregistré&#xa0;: le disque est plein.</translation>
    </message>
    <message>
        <source>Not saving: the journal cannot be opened.</source>
        <translation>Rien n’est enregistré&#xa0;: le journal ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>Not saving: the journal was damaged and has been moved to %1.</source>
        <extracomment>%1 the file the damaged journal was moved to.</extracomment>
        <translation>Rien n’est enregistré&#xa0;: le journal était endommagé et a été déplacé vers %1.</translation>
    </message>
    <message>
        <source>Not saving: the journal was written by a newer Velmora.</source>
        <translation>Rien n’est enregistré&#xa0;: le journal a été écrit par une version plus récente de Velmora.</translation>
    </message>
    <message>
        <source>Not saving: the journal may not be written.</source>
        <translation>Rien n’est enregistré&#xa0;: le journal n’est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>pas commencé</translation>
    </message>
    <message>
        <source>practised</source>
        <translation>pratiqué</translation>
    </message>
    <message>
        <source>secure</source>
        <translation>acquis</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>maîtrisé</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time an assignment has left, as minutes:seconds, such as 12:05.</extracomment>
        <translation>reste %1</translation>
    </message>
    <message>
        <source>Answer taken. How it went shows at the end.</source>
        <translation>Réponse enregistrée. Le résultat s’affiche à la fin.</translation>
    </message>
    <message>
        <source>Your answer %1 is taken.</source>
        <extracomment>%1 the answer as typed, in quotes.</extracomment>
        <translation>Ta réponse %1 est enregistrée.</translation>
    </message>
    <message>
        <source>The verdicts, the slips and the working of every exercise show once the set is done.</source>
        <translation>Les verdicts, les erreurs et le détail de chaque exercice s’affichent une fois la série terminée.</translation>
    </message>
    <message>
        <source>Your results, as %1, go to %2 at the end.</source>
        <extracomment>%1 the pupil&apos;s name, %2 the folder the results file goes to.</extracomment>
        <translation>Tes résultats, au nom de %1, iront dans %2 à la fin.</translation>
    </message>
    <message>
        <source>Your results are written to %1.</source>
        <extracomment>%1 the results file written, with its folder.</extracomment>
        <translation>Tes résultats sont enregistrés dans %1.</translation>
    </message>
    <message>
        <source>Your results cannot be written to %1: %2.</source>
        <extracomment>%1 the folder the results are for, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Tes résultats ne peuvent pas être enregistrés dans %1 : %2.</translation>
    </message>
    <message>
        <source>They are kept on this computer and written there the next time Velmora starts an assignment, or with Try again.</source>
        <translation>Ils sont gardés sur cet ordinateur et y seront écrits la prochaine fois que Velmora ouvrira un devoir, ou avec Réessayer.</translation>
    </message>
    <message>
        <source>They could not be kept either: keep this window open and use Try again.</source>
        <translation>Ils n’ont pas pu être gardés non plus : laisse cette fenêtre ouverte et utilise Réessayer.</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>Réess&amp;ayer</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>The progress line of a mixed Review set begins so, before &quot;Exercise 1 of 5&quot;.</extracomment>
        <translation>Révision</translation>
    </message>
    <message>
        <source>asked again</source>
        <extracomment>On the progress line: the exercise is one missed before, shown again with the same numbers.</extracomment>
        <translation>posé à nouveau</translation>
    </message>
    <message>
        <source>Nothing is due for review today.</source>
        <translation>Rien à réviser aujourd’hui.</translation>
    </message>
</context>
<context>
    <name>velmora::ProgressChart</name>
    <message>
        <source>Chart of progress</source>
        <translation>Graphique des progrès</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
</context>
<context>
    <name>velmora::ProgressWindow</name>
    <message>
        <source>not started</source>
        <translation>pas commencé</translation>
    </message>
    <message>
        <source>practised</source>
        <translation>pratiqué</translation>
    </message>
    <message>
        <source>secure</source>
        <translation>acquis</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>maîtrisé</translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Maîtrise</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Compétence</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>All skills</source>
        <translation>Toutes les compétences</translation>
    </message>
    <message>
        <source>week from %1</source>
        <extracomment>A week in the table of progress: %1 its Monday, such as 2027-01-04.</extracomment>
        <translation>semaine du %1</translation>
    </message>
    <message>
        <source>Last 7 days, %1 right, %2 wrong</source>
        <extracomment>The chart&apos;s summary, said by screen readers too: %1 answers right, %2 wrong in the last seven days.</extracomment>
        <translation>7 derniers jours, %1 justes, %2 fausses</translation>
    </message>
    <message>
        <source>%1 level %2 %3</source>
        <extracomment>A level in the summary: %1 the skill, %2 its level, %3 how well it is known, such as &quot;secure&quot;.</extracomment>
        <translation>%1 niveau %2 %3</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Heure (UTC)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Read as</source>
        <translation>Lue comme</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Révision</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisecondes</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Export the journal</source>
        <translation>Exporter le journal</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not exported</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Non exporté</translation>
    </message>
    <message>
        <source>The journal could not be written to %1: %2.</source>
        <translation>Le journal n’a pas pu être écrit dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Delete the journal</source>
        <translation>Supprimer le journal</translation>
    </message>
    <message>
        <source>Delete every saved answer of this profile? Its progress starts again from nothing, and this cannot be undone.</source>
        <translation>Supprimer toutes les réponses enregistrées de ce profil&#xa0;? Ses progrès repartent de rien, et cela ne peut pas être annulé.</translation>
    </message>
    <message>
        <source>Not deleted</source>
        <translation>Non supprimé</translation>
    </message>
    <message>
        <source>The journal could not be deleted: %1.</source>
        <translation>Le journal n’a pas pu être supprimé&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>velmora::SpokenDrill</name>
    <message>
        <source>point</source>
        <extracomment>The decimal point of a number said aloud, as in &quot;2 point 5&quot;; the window writes numbers with a point in every language.</extracomment>
        <translation>virgule</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The sign and the operator &quot;+&quot; said aloud.</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The sign and the operator &quot;-&quot; said aloud.</extracomment>
        <translation>moins</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The multiplication operator &quot;x&quot; said aloud.</extracomment>
        <translation>fois</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The division operator &quot;:&quot; said aloud.</extracomment>
        <translation>divisé par</translation>
    </message>
    <message>
        <source>i</source>
        <extracomment>The imaginary unit &quot;i&quot; said aloud, as in &quot;3 plus 4 i&quot;.</extracomment>
        <translation>i</translation>
    </message>
    <message>
        <source>Exercise %1, %2</source>
        <extracomment>Said as the cursor goes into the answer: %1 the exercise&apos;s number, %2 the exercise in words, such as &quot;4 minus 6 i, times, 2 plus i&quot;.</extracomment>
        <translation>Exercice %1, %2</translation>
    </message>
    <message>
        <source>Correct answers %1 of %2, success %3 percent.</source>
        <extracomment>The evaluation said aloud: %1 answers right out of %2 exercises, %3 the percentage.</extracomment>
        <translation>Bonnes réponses %1 sur %2, réussite %3 pour cent.</translation>
    </message>
    <message>
        <source>Fewer than five exercises get no score, the drill starts afresh.</source>
        <extracomment>Said when Eval/Reset ends a drill of fewer than five exercises, which gets no score.</extracomment>
        <translation>En dessous de cinq exercices, pas de bilan, l’entraînement reprend à zéro.</translation>
    </message>
    <message>
        <source>%1 begins a new drill.</source>
        <extracomment>%1 is the caption of the Start button.</extracomment>
        <translation>%1 lance un nouvel entraînement.</translation>
    </message>
    <message>
        <source>%1, checked</source>
        <extracomment>A ticked operator box said aloud: %1 is its name, such as &quot;Division&quot;.</extracomment>
        <translation>%1, coché</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>An unticked operator box said aloud: %1 is its name, such as &quot;Division&quot;.</extracomment>
        <translation>%1, non coché</translation>
    </message>
    <message>
        <source>squared</source>
        <extracomment>&quot;²&quot; said aloud after what it squares, as in &quot;i squared&quot; or &quot;13 squared&quot;.</extracomment>
        <translation>au carré</translation>
    </message>
    <message>
        <source>equals</source>
        <extracomment>&quot;=&quot; said aloud, as in &quot;3 plus 2 equals 5&quot;.</extracomment>
        <translation>égale</translation>
    </message>
    <message>
        <source>over</source>
        <extracomment>A fraction&apos;s bar &quot;/&quot; said aloud, as in &quot;40 over 53&quot;.</extracomment>
        <translation>sur</translation>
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
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Invalid selection</source>
        <translation>Choix non valide</translation>
    </message>
    <message>
        <source>You must choose at least 1 operator!</source>
        <translation>Tu dois choisir au moins 1 opération&#xa0;!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Operation </source>
        <extracomment>Comes before the exercise&apos;s number, as in &quot;Operation 3&quot;; keep the blank at its end.</extracomment>
        <translation>Exercice </translation>
    </message>
    <message>
        <source>Your solution is correct!</source>
        <translation>Ta solution est juste&#xa0;!</translation>
    </message>
    <message>
        <source>False! Correct solution is: </source>
        <extracomment>The correct result follows, such as &quot;-2.5+0.333i&quot;; keep the blank at the end.</extracomment>
        <translation>Faux&#xa0;! La bonne solution est&#xa0;: </translation>
    </message>
    <message>
        <source>Correct answers = %1 / %2; Success = %3%</source>
        <extracomment>%1 answers right out of %2 exercises, %3 the percentage right.</extracomment>
        <translation>Bonnes réponses = %1 / %2&#xa0;; réussite = %3&#xa0;%</translation>
    </message>
    <message>
        <source>Practise additions (%1)</source>
        <translation>S’entraîner aux additions (%1)</translation>
    </message>
    <message>
        <source>Practise subtractions (%1)</source>
        <translation>S’entraîner aux soustractions (%1)</translation>
    </message>
    <message>
        <source>Practise multiplications (%1)</source>
        <translation>S’entraîner aux multiplications (%1)</translation>
    </message>
    <message>
        <source>Practise divisions (%1)</source>
        <translation>S’entraîner aux divisions (%1)</translation>
    </message>
    <message>
        <source>Show the score and start afresh (%1)</source>
        <translation>Afficher le bilan et recommencer (%1)</translation>
    </message>
    <message>
        <source>End the program (%1)</source>
        <translation>Quitter le programme (%1)</translation>
    </message>
    <message>
        <source>Type the result as a+bi or a-bi; Return solves it (%1)</source>
        <translation>Saisis le résultat sous la forme a+bi ou a-bi&#xa0;; la touche Entrée le vérifie (%1)</translation>
    </message>
    <message>
        <source>The verdict; the working behind it opens in a window of its own (%1)</source>
        <translation>Le verdict&#xa0;; sa résolution s’ouvre dans une fenêtre à part (%1)</translation>
    </message>
</context>
<context>
    <name>velmora::WorkingWindow</name>
    <message>
        <source>Right.</source>
        <translation>Juste.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Faux.</translation>
    </message>
    <message>
        <source>%1: not a number, read as 0; the correct part is %2. %3</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the correct part, %3 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1&#xa0;: pas un nombre, lu comme 0&#xa0;; la bonne partie est %2. %3</translation>
    </message>
    <message>
        <source>%1: nothing written, read as 0; the correct part is %2. %3</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the correct part, %3 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1&#xa0;: rien d’écrit, lu comme 0&#xa0;; la bonne partie est %2. %3</translation>
    </message>
    <message>
        <source>%1: read as %2, which has no value to three decimals; the correct part is %3. %4</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the number read, %3 the correct part, %4 &quot;Wrong.&quot;</extracomment>
        <translation>%1&#xa0;: lu comme %2, qui n’a pas de valeur à trois décimales&#xa0;; la bonne partie est %3. %4</translation>
    </message>
    <message>
        <source>%1: read as %2, which is %3 to three decimals; the correct part is %4. %5</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the number read, %3 it to three decimals, %4 the correct part to three decimals, %5 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1&#xa0;: lu comme %2, soit %3 à trois décimales&#xa0;; la bonne partie est %4. %5</translation>
    </message>
    <message>
        <source>Real part</source>
        <translation>Partie réelle</translation>
    </message>
    <message>
        <source>Imaginary part</source>
        <translation>Partie imaginaire</translation>
    </message>
    <message>
        <source>Real parts: %1</source>
        <extracomment>The real parts of both operands added or subtracted, such as &quot;3 + (-2) = 1&quot;.</extracomment>
        <translation>Parties réelles&#xa0;: %1</translation>
    </message>
    <message>
        <source>Imaginary parts: %1</source>
        <extracomment>The imaginary parts of both operands added or subtracted, such as &quot;-1 + 5 = 4&quot;.</extracomment>
        <translation>Parties imaginaires&#xa0;: %1</translation>
    </message>
    <message>
        <source>Since i² = -1: %1</source>
        <extracomment>%1 the product&apos;s terms with i² written as -1, such as &quot;-6 + 5 + 17i&quot;.</extracomment>
        <translation>Comme i² = -1&#xa0;: %1</translation>
    </message>
    <message>
        <source>Multiply both by the divisor&apos;s conjugate %1:</source>
        <extracomment>%1 the divisor&apos;s conjugate, such as &quot;(-19-13i)&quot;.</extracomment>
        <translation>Multiplier les deux par le conjugué du diviseur %1&#xa0;:</translation>
    </message>
    <message>
        <source>The divisor&apos;s c² + d²: %1</source>
        <extracomment>%1 the divisor&apos;s real part squared plus its imaginary part squared, such as &quot;(-19)² + 13² = 361 + 169 = 530&quot;.</extracomment>
        <translation>c² + d² du diviseur&#xa0;: %1</translation>
    </message>
    <message>
        <source>As exact fractions: %1</source>
        <extracomment>%1 the quotient as exact fractions in lowest terms, such as &quot;(-400-190i) / 530 = -40/53 - (19/53)i&quot;.</extracomment>
        <translation>En fractions exactes&#xa0;: %1</translation>
    </message>
    <message>
        <source>To three decimals: %1</source>
        <extracomment>%1 the result rounded to three decimals, as the verdict shows it.</extracomment>
        <translation>À trois décimales&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your answer keeps the sign of the subtracted imaginary part: subtract both parts.</source>
        <translation>Ta réponse garde le signe de la partie imaginaire soustraite&#xa0;: soustrais les deux parties.</translation>
    </message>
    <message>
        <source>Your answer takes i² as +1, but i² = -1.</source>
        <translation>Ta réponse prend i² pour +1, mais i² = -1.</translation>
    </message>
    <message>
        <source>Your answer multiplies the parts pairwise, but each part of one factor multiplies both parts of the other.</source>
        <translation>Ta réponse multiplie les parties deux à deux, mais chaque partie d’un facteur multiplie les deux parties de l’autre.</translation>
    </message>
    <message>
        <source>Your answer is the product with the conjugate, not yet divided by c² + d² = %1.</source>
        <extracomment>%1 the divisor&apos;s c² + d², such as &quot;530&quot;.</extracomment>
        <translation>Ta réponse est le produit par le conjugué, pas encore divisé par c² + d² = %1.</translation>
    </message>
    <message>
        <source>Your answer multiplies by the divisor %1 where its conjugate %2 belongs.</source>
        <extracomment>%1 the divisor, such as &quot;(-19+13i)&quot;, %2 its conjugate, such as &quot;(-19-13i)&quot;.</extracomment>
        <translation>Ta réponse multiplie par le diviseur %1 là où il faut son conjugué %2.</translation>
    </message>
    <message>
        <source>Your answer divides the parts pairwise, but a quotient takes the conjugate of the divisor.</source>
        <translation>Ta réponse divise les parties deux à deux, mais un quotient passe par le conjugué du diviseur.</translation>
    </message>
    <message>
        <source>Your answer is the conjugate of the result: its imaginary part has the wrong sign.</source>
        <translation>Ta réponse est le conjugué du résultat&#xa0;: sa partie imaginaire a le mauvais signe.</translation>
    </message>
    <message>
        <source>Your answer has the real and the imaginary part swapped.</source>
        <translation>Dans ta réponse, la partie réelle et la partie imaginaire sont inversées.</translation>
    </message>
    <message>
        <source>Your answer rounds a half in the fourth decimal away from zero, as at school, but halves go to the even digit.</source>
        <translation>Ta réponse arrondit une moitié à la quatrième décimale en s’éloignant de zéro, comme à l’école, mais les moitiés vont au chiffre pair.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Your answer, as read</source>
        <translation>Ta réponse, telle que lue</translation>
    </message>
    <message>
        <source>Correct result</source>
        <translation>Résultat correct</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Slip</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>still open</source>
        <translation>encore ouvert</translation>
    </message>
    <message>
        <source>open</source>
        <translation>ouvert</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>passé</translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>No exercise yet</source>
        <translation>Pas encore d’exercice</translation>
    </message>
    <message>
        <source>Press Start in the drill window. The working of each exercise shows here once you have solved it or moved on.</source>
        <translation>Appuie sur Démarrer dans la fenêtre d’exercices. La résolution de chaque exercice s’affiche ici dès que tu l’as résolu ou que tu es passé au suivant.</translation>
    </message>
    <message>
        <source>Exercise %1: %2</source>
        <extracomment>%1 the exercise&apos;s number, %2 the exercise, such as &quot;(3-i) x (-2+5i)&quot;.</extracomment>
        <translation>Exercice %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>This exercise is still open to be solved. Its result and its steps show here once you have solved it or moved on.</source>
        <translation>Cet exercice reste à résoudre. Son résultat et ses étapes s’affichent ici dès que tu l’as résolu ou que tu es passé au suivant.</translation>
    </message>
    <message>
        <source>Your answer %1 is right.</source>
        <extracomment>%1 the answer as typed.</extracomment>
        <translation>Ta réponse %1 est juste.</translation>
    </message>
    <message>
        <source>Your answer %1 is wrong.</source>
        <translation>Ta réponse %1 est fausse.</translation>
    </message>
    <message>
        <source>How it was read:</source>
        <translation>Comment elle a été lue&#xa0;:</translation>
    </message>
    <message>
        <source>result</source>
        <translation>résultat</translation>
    </message>
    <message>
        <source>your answer</source>
        <translation>ta réponse</translation>
    </message>
    <message>
        <source>You moved on without solving it.</source>
        <translation>Tu es passé au suivant sans le résoudre.</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Étapes&#xa0;:</translation>
    </message>
    <message>
        <source>Save the review</source>
        <translation>Enregistrer le bilan</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>The review could not be written to %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Le bilan n’a pas pu être écrit dans %1 : %2.</translation>
    </message>
    <message>
        <source>Working of exercise %1, %2</source>
        <extracomment>The working&apos;s name as a screen reader says it: %1 the exercise&apos;s number, %2 the exercise in words, such as &quot;4 minus 6 i, times, 2 plus i&quot;.</extracomment>
        <translation>Résolution de l’exercice %1, %2</translation>
    </message>
    <message>
        <source>Row %1 of %2. %3</source>
        <extracomment>The review&apos;s current row said aloud: %1 its number, %2 the rows, %3 its cells, each after its column&apos;s name.</extracomment>
        <translation>Ligne %1 sur %2. %3</translation>
    </message>
    <message>
        <source>Your answer takes i² as +1 in the divisor&apos;s c² + d² too, which makes it c² - d² = %1.</source>
        <extracomment>%1 the divisor&apos;s c² - d², such as &quot;-8&quot;.</extracomment>
        <translation>Ta réponse prend aussi i² pour +1 dans le c² + d² du diviseur, ce qui en fait c² - d² = %1.</translation>
    </message>
    <message>
        <source>Opens Practice with %1 exercises of %2.</source>
        <extracomment>%1 how many exercises, %2 the skill&apos;s name in Practice, such as &quot;Multiplication&quot;.</extracomment>
        <translation>Ouvre l’Entraînement avec %1 exercices de %2.</translation>
    </message>
</context>
<context>
    <name>velmora::PupilNameDialog</name>
    <message>
        <source>Your name</source>
        <translation>Ton nom</translation>
    </message>
    <message>
        <source>&amp;Your name, as your teacher will see it with your results:</source>
        <extracomment>Above the field for the pupil&apos;s name, asked as an assignment starts.</extracomment>
        <translation>Ton &amp;nom, tel que ton professeur le verra avec tes résultats :</translation>
    </message>
</context>
</TS>
