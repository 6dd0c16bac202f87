<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Contas com números complexos.</translation>
    </message>
    <message>
        <source>Operators:</source>
        <translation>Contas:</translation>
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
        <translation>Praticar adições (%1)</translation>
    </message>
    <message>
        <source>Practise subtractions (%1)</source>
        <translation>Praticar subtrações (%1)</translation>
    </message>
    <message>
        <source>Practise multiplications (%1)</source>
        <translation>Praticar multiplicações (%1)</translation>
    </message>
    <message>
        <source>Practise divisions (%1)</source>
        <translation>Praticar divisões (%1)</translation>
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
</context>
</TS>
