<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
