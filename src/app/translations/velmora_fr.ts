<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Bilan</translation>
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
</context>
<context>
    <name>velmora::ArgandPlane</name>
    <message>
        <source>Complex plane</source>
        <translation>Plan complexe</translation>
    </message>
    <message>
        <source>%1 is %2: real part %3, imaginary part %4.</source>
        <extracomment>A point of the complex plane, such as &quot;result is -1+17i: real part -1, imaginary part 17.&quot;</extracomment>
        <translation>%1 vaut %2 : partie réelle %3, partie imaginaire %4.</translation>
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
        <translation>Le verdict ; sa résolution s’ouvre dans une fenêtre à part (%1)</translation>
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
        <translation>%1 : pas un nombre, lu comme 0 ; la bonne partie est %2. %3</translation>
    </message>
    <message>
        <source>%1: nothing written, read as 0; the correct part is %2. %3</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the correct part, %3 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1 : rien d’écrit, lu comme 0 ; la bonne partie est %2. %3</translation>
    </message>
    <message>
        <source>%1: read as %2, which has no value to three decimals; the correct part is %3. %4</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the number read, %3 the correct part, %4 &quot;Wrong.&quot;</extracomment>
        <translation>%1 : lu comme %2, qui n’a pas de valeur à trois décimales ; la bonne partie est %3. %4</translation>
    </message>
    <message>
        <source>%1: read as %2, which is %3 to three decimals; the correct part is %4. %5</source>
        <extracomment>%1 &quot;Real part&quot; or &quot;Imaginary part&quot;, %2 the number read, %3 it to three decimals, %4 the correct part to three decimals, %5 &quot;Right.&quot; or &quot;Wrong.&quot;</extracomment>
        <translation>%1 : lu comme %2, soit %3 à trois décimales ; la bonne partie est %4. %5</translation>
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
        <translation>Parties réelles : %1</translation>
    </message>
    <message>
        <source>Imaginary parts: %1</source>
        <extracomment>The imaginary parts of both operands added or subtracted, such as &quot;-1 + 5 = 4&quot;.</extracomment>
        <translation>Parties imaginaires : %1</translation>
    </message>
    <message>
        <source>Since i² = -1: %1</source>
        <extracomment>%1 the product&apos;s terms with i² written as -1, such as &quot;-6 + 5 + 17i&quot;.</extracomment>
        <translation>Comme i² = -1 : %1</translation>
    </message>
    <message>
        <source>Multiply both by the divisor&apos;s conjugate %1:</source>
        <extracomment>%1 the divisor&apos;s conjugate, such as &quot;(-19-13i)&quot;.</extracomment>
        <translation>Multiplier les deux par le conjugué du diviseur %1 :</translation>
    </message>
    <message>
        <source>The divisor&apos;s c² + d²: %1</source>
        <extracomment>%1 the divisor&apos;s real part squared plus its imaginary part squared, such as &quot;(-19)² + 13² = 361 + 169 = 530&quot;.</extracomment>
        <translation>c² + d² du diviseur : %1</translation>
    </message>
    <message>
        <source>As exact fractions: %1</source>
        <extracomment>%1 the quotient as exact fractions in lowest terms, such as &quot;(-400-190i) / 530 = -40/53 - (19/53)i&quot;.</extracomment>
        <translation>En fractions exactes : %1</translation>
    </message>
    <message>
        <source>To three decimals: %1</source>
        <extracomment>%1 the result rounded to three decimals, as the verdict shows it.</extracomment>
        <translation>À trois décimales : %1</translation>
    </message>
    <message>
        <source>Your answer keeps the sign of the subtracted imaginary part: subtract both parts.</source>
        <translation>Ta réponse garde le signe de la partie imaginaire soustraite : soustrais les deux parties.</translation>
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
        <translation>Ta réponse est le conjugué du résultat : sa partie imaginaire a le mauvais signe.</translation>
    </message>
    <message>
        <source>Your answer has the real and the imaginary part swapped.</source>
        <translation>Dans ta réponse, la partie réelle et la partie imaginaire sont inversées.</translation>
    </message>
    <message>
        <source>Your answer rounds a half in the fourth decimal up, as at school, but halves go to the even digit.</source>
        <translation>Ta réponse arrondit une moitié à la quatrième décimale vers le haut, comme à l’école, mais les moitiés vont au chiffre pair.</translation>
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
        <translation>Exercice %1 : %2</translation>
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
        <translation>Comment elle a été lue :</translation>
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
        <translation>Étapes :</translation>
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
        <extracomment>%1 the file&apos;s path.</extracomment>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>The review could not be written to %1.</source>
        <translation>Le bilan n’a pas pu être écrit dans %1.</translation>
    </message>
</context>
</TS>
