<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Announcements</name>
    <message>
        <source>No jump left from %1: the board ends there</source>
        <translation>Nenhum salto para a esquerda a partir de %1: o tabuleiro termina ali</translation>
    </message>
    <message>
        <source>No jump right from %1: the board ends there</source>
        <translation>Nenhum salto para a direita a partir de %1: o tabuleiro termina ali</translation>
    </message>
    <message>
        <source>No jump up from %1: the board ends there</source>
        <translation>Nenhum salto para cima a partir de %1: o tabuleiro termina ali</translation>
    </message>
    <message>
        <source>No jump down from %1: the board ends there</source>
        <translation>Nenhum salto para baixo a partir de %1: o tabuleiro termina ali</translation>
    </message>
    <message>
        <source>No jump left from %1 to %2: %2 is not empty</source>
        <translation>Nenhum salto para a esquerda de %1 para %2: %2 não está vazio</translation>
    </message>
    <message>
        <source>No jump right from %1 to %2: %2 is not empty</source>
        <translation>Nenhum salto para a direita de %1 para %2: %2 não está vazio</translation>
    </message>
    <message>
        <source>No jump up from %1 to %2: %2 is not empty</source>
        <translation>Nenhum salto para cima de %1 para %2: %2 não está vazio</translation>
    </message>
    <message>
        <source>No jump down from %1 to %2: %2 is not empty</source>
        <translation>Nenhum salto para baixo de %1 para %2: %2 não está vazio</translation>
    </message>
    <message>
        <source>No jump left from %1 to %2: no marble on %3 to jump over</source>
        <translation>Nenhum salto para a esquerda de %1 para %2: não há bolinha em %3 para pular</translation>
    </message>
    <message>
        <source>No jump right from %1 to %2: no marble on %3 to jump over</source>
        <translation>Nenhum salto para a direita de %1 para %2: não há bolinha em %3 para pular</translation>
    </message>
    <message>
        <source>No jump up from %1 to %2: no marble on %3 to jump over</source>
        <translation>Nenhum salto para cima de %1 para %2: não há bolinha em %3 para pular</translation>
    </message>
    <message>
        <source>No jump down from %1 to %2: no marble on %3 to jump over</source>
        <translation>Nenhum salto para baixo de %1 para %2: não há bolinha em %3 para pular</translation>
    </message>
    <message>
        <source>The board ends left of %1</source>
        <translation>O tabuleiro termina à esquerda de %1</translation>
    </message>
    <message>
        <source>The board ends right of %1</source>
        <translation>O tabuleiro termina à direita de %1</translation>
    </message>
    <message>
        <source>The board ends above %1</source>
        <translation>O tabuleiro termina acima de %1</translation>
    </message>
    <message>
        <source>The board ends below %1</source>
        <translation>O tabuleiro termina abaixo de %1</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <extracomment>A hole of the board by its name, D4 in the centre.</extracomment>
        <translation>%1, vazio</translation>
    </message>
    <message>
        <source>%1, marble</source>
        <extracomment>A hole of the board by its name, D4 in the centre.</extracomment>
        <translation>%1, bolinha</translation>
    </message>
    <message>
        <source>%1, marble, picked up</source>
        <extracomment>A hole of the board by its name; its marble is held by the keyboard, ready to jump.</extracomment>
        <translation>%1, bolinha, pega</translation>
    </message>
    <message numerus="yes">
        <source>%n marbles left</source>
        <extracomment>The counter&apos;s name.</extracomment>
        <translation>
            <numerusform>resta %n bolinha</numerusform>
            <numerusform>restam %n bolinhas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marbles</source>
        <extracomment>The board at a glance.</extracomment>
        <translation>
            <numerusform>%n bolinha</numerusform>
            <numerusform>%n bolinhas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marbles, centre empty</source>
        <extracomment>The board at a glance; the centre, D4, is the hole the game ends in at best.</extracomment>
        <translation>
            <numerusform>%n bolinha, centro vazio</numerusform>
            <numerusform>%n bolinhas, centro vazio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump and the count after it: the marble&apos;s hole, the hole jumped over, the hole it lands in.</extracomment>
        <translation>
            <numerusform>%1 sobre %2 até %3, resta %n bolinha</numerusform>
            <numerusform>%1 sobre %2 até %3, restam %n bolinhas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Taken back: %1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump taken back, and the count after it.</extracomment>
        <translation>
            <numerusform>Desfeito: %1 sobre %2 até %3, resta %n bolinha</numerusform>
            <numerusform>Desfeito: %1 sobre %2 até %3, restam %n bolinhas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made again: %1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump taken back and made again, and the count after it.</extracomment>
        <translation>
            <numerusform>Refeito: %1 sobre %2 até %3, resta %n bolinha</numerusform>
            <numerusform>Refeito: %1 sobre %2 até %3, restam %n bolinhas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 over %2 to %3</source>
        <extracomment>A jump: the marble&apos;s hole, the hole jumped over, the hole it lands in.</extracomment>
        <translation>%1 sobre %2 até %3</translation>
    </message>
    <message>
        <source>Made again: %1 over %2 to %3</source>
        <extracomment>The jump that ends the game, made again; the game&apos;s end and its count follow.</extracomment>
        <translation>Refeito: %1 sobre %2 até %3</translation>
    </message>
    <message>
        <source>No marble on %1 to pick up</source>
        <translation>Não há bolinha em %1 para pegar</translation>
    </message>
    <message>
        <source>Nothing to take back</source>
        <translation>Nada para desfazer</translation>
    </message>
    <message>
        <source>Nothing to make again</source>
        <translation>Nada para refazer</translation>
    </message>
    <message>
        <source>Marble put down</source>
        <extracomment>The marble picked up by the keyboard is no longer held.</extracomment>
        <translation>Bolinha solta</translation>
    </message>
    <message numerus="yes">
        <source>No moves left, %n marbles left</source>
        <translation>
            <numerusform>Sem jogadas possíveis, resta %n bolinha</numerusform>
            <numerusform>Sem jogadas possíveis, restam %n bolinhas</numerusform>
        </translation>
    </message>
    <message>
        <source>One marble left, in the centre</source>
        <translation>Resta uma bolinha, no centro</translation>
    </message>
    <message>
        <source>One marble left, at %1</source>
        <translation>Resta uma bolinha, em %1</translation>
    </message>
    <message>
        <source>New game</source>
        <extracomment>A new game begun; the board&apos;s own name says what it holds.</extracomment>
        <translation>Novo jogo</translation>
    </message>
</context>
<context>
    <name>BoxTitleBar</name>
    <message>
        <source>Close</source>
        <extracomment>The close button of a box&apos;s title bar, as a screen reader names it.</extracomment>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: velmora [OPTION]...
Peg solitaire on the 33-hole cross board.

  -h, --help          show this help and exit
  -v, --version       show the version and exit
  -display DISPLAY    show the game on the X display DISPLAY
  -platform NAME      show it through Qt&apos;s platform plugin NAME (xcb, wayland)

Qt&apos;s other options are taken as well. See velmora(6) for the keys.
</source>
        <translation>Uso: velmora [OPÇÃO]...
Resta um no tabuleiro em cruz de 33 buracos.

  -h, --help          mostra esta ajuda e sai
  -v, --version       mostra a versão e sai
  -display DISPLAY    mostra o jogo no display X DISPLAY
  -platform NOME      mostra-o pelo plugin de plataforma NOME do Qt (xcb, wayland)

As demais opções do Qt também são aceitas. As teclas estão descritas em velmora(6).
</translation>
    </message>
    <message>
        <source>Velmora %1.%2.%3
</source>
        <translation>Velmora %1.%2.%3
</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>Redo</source>
        <extracomment>The Redo item as a screen reader names it, without the mouse&apos;s way of doing it.</extracomment>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Shift+click</source>
        <extracomment>The mouse&apos;s way of redoing a move, as a screen reader tells it.</extracomment>
        <translation>Shift+clique</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>The Undo item as a screen reader names it, without the mouse&apos;s way of doing it.</extracomment>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Ctrl+click</source>
        <extracomment>The mouse&apos;s way of taking a move back, as a screen reader tells it.</extracomment>
        <translation>Ctrl+clique</translation>
    </message>
</context>
<context>
    <name>Instructions</name>
    <message>
        <source>Velmora playing instructions</source>
        <translation>Instruções do Velmora</translation>
    </message>
    <message>
        <source>Remove as many marbles as possible.<byte value="xd"/>
<byte value="xd"/>
Legal moves are horizontal or vertical jumps of one marble<byte value="xd"/>
over another to an empty hole.<byte value="xd"/>
<byte value="xd"/>
Just drag a marble and drop it in an empty hole.<byte value="xd"/>
The marble that has been jumped over is removed.<byte value="xd"/>
<byte value="xd"/>
The ultimate challange is to get one marble left<byte value="xd"/>
at the same position as the initial empty hole.<byte value="xd"/>
</source>
        <extracomment>Each line ends with a carriage return and a line feed, the last one too. The box is as wide as the longest line: keep the lines about as long as these.</extracomment>
        <translation>Remova o maior número possível de bolinhas.<byte value="xd"/>
<byte value="xd"/>
As jogadas válidas são saltos horizontais ou verticais de uma<byte value="xd"/>
bolinha sobre outra até um buraco vazio.<byte value="xd"/>
<byte value="xd"/>
Basta arrastar uma bolinha e soltá-la em um buraco vazio.<byte value="xd"/>
A bolinha que foi pulada é removida.<byte value="xd"/>
<byte value="xd"/>
O grande desafio é deixar uma só bolinha<byte value="xd"/>
na mesma posição do buraco vazio inicial.<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>MenuItemInterface</name>
    <message>
        <source>%1 menu</source>
        <extracomment>Said with the first item of a menu just opened; %1 is the menu&apos;s title, such as Game.</extracomment>
        <translation>menu %1</translation>
    </message>
</context>
<context>
    <name>UnreachableDisplay</name>
    <message>
        <source>Velmora needs a graphical desktop and could not reach one: DISPLAY is not set.</source>
        <translation>O Velmora precisa de um ambiente gráfico e não conseguiu acessar nenhum: DISPLAY não está definida.</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach one: DISPLAY is empty.</source>
        <translation>O Velmora precisa de um ambiente gráfico e não conseguiu acessar nenhum: DISPLAY está vazia.</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the display &quot;%1&quot;.</source>
        <extracomment>%1 is the X display&apos;s name, as DISPLAY gives it (&quot;:0&quot;).</extracomment>
        <translation>O Velmora precisa de um ambiente gráfico e não conseguiu acessar o display “%1”.</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the Wayland display &quot;%1&quot;.</source>
        <extracomment>%1 is the Wayland display&apos;s name, as WAYLAND_DISPLAY gives it (&quot;wayland-0&quot;).</extracomment>
        <translation>O Velmora precisa de um ambiente gráfico e não conseguiu acessar o display Wayland “%1”.</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the display &quot;%1&quot; nor the Wayland display &quot;%2&quot;.</source>
        <extracomment>%1 is the X display&apos;s name (&quot;:0&quot;), %2 the Wayland display&apos;s (&quot;wayland-0&quot;).</extracomment>
        <translation>O Velmora precisa de um ambiente gráfico e não conseguiu acessar nem o display “%1” nem o display Wayland “%2”.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>%1 Version %2</source>
        <extracomment>%1 is the program&apos;s name, %2 its version number, e.g. &quot;Velmora Version 1.0.1&quot;.</extracomment>
        <translation>%1 versão %2</translation>
    </message>
    <message>
        <source>For further information:</source>
        <translation>Mais informações:</translation>
    </message>
    <message>
        <source>Send questions and comments to:</source>
        <translation>Dúvidas e comentários para:</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The About box&apos;s one button; best the word of Qt&apos;s own OK buttons in the language.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmVelmora</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>The one menu&apos;s title; its access key opens the menu (Alt+G in English).</extracomment>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>S&amp;obre</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instruções</translation>
    </message>
    <message>
        <source>&amp;New-Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Redo        (Shift+click)</source>
        <extracomment>The blanks set the mouse&apos;s way of doing it apart from the command.</extracomment>
        <translation>&amp;Refazer        (Shift+clique)</translation>
    </message>
    <message>
        <source>&amp;Undo        (Ctrl+click)</source>
        <extracomment>The blanks set the mouse&apos;s way of doing it apart from the command.</extracomment>
        <translation>&amp;Desfazer        (Ctrl+clique)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>A checked item: the drop sound of each move on or off.</extracomment>
        <translation>&amp;Som</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>S&amp;air</translation>
    </message>
</context>
<context>
    <name>platform::UndrawableScreen</name>
    <message>
        <source>Velmora cannot draw on the %1-bit screen of the display &quot;%2&quot;.</source>
        <translation>O Velmora não consegue desenhar na tela de %1 bits do display “%2”.</translation>
    </message>
</context>
</TS>
