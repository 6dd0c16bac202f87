<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <source>Exercise %1: %2</source>
        <extracomment>Said as the cursor goes into the answer: %1 the exercise&apos;s number, %2 the exercise in words, such as &quot;4 minus 6 i, times, 2 plus i&quot;.</extracomment>
        <translation>Exercice %1 : %2</translation>
    </message>
    <message>
        <source>Correct answers: %1 of %2; success: %3 percent.</source>
        <extracomment>The evaluation said aloud: %1 answers right out of %2 exercises, %3 the percentage.</extracomment>
        <translation>Bonnes réponses : %1 sur %2 ; réussite : %3 pour cent.</translation>
    </message>
    <message>
        <source>Fewer than five exercises get no score; the drill starts afresh.</source>
        <extracomment>Said when Eval/Reset ends a drill of fewer than five exercises, which gets no score.</extracomment>
        <translation>En dessous de cinq exercices, pas de bilan ; l’entraînement reprend à zéro.</translation>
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
</context>
</TS>
