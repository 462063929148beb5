<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Announcements</name>
    <message>
        <source>No jump left from %1: the board ends there</source>
        <translation>No hay salto a la izquierda desde %1: ahí termina el tablero</translation>
    </message>
    <message>
        <source>No jump right from %1: the board ends there</source>
        <translation>No hay salto a la derecha desde %1: ahí termina el tablero</translation>
    </message>
    <message>
        <source>No jump up from %1: the board ends there</source>
        <translation>No hay salto hacia arriba desde %1: ahí termina el tablero</translation>
    </message>
    <message>
        <source>No jump down from %1: the board ends there</source>
        <translation>No hay salto hacia abajo desde %1: ahí termina el tablero</translation>
    </message>
    <message>
        <source>No jump left from %1 to %2: %2 is not empty</source>
        <translation>No hay salto a la izquierda de %1 a %2: %2 no está vacío</translation>
    </message>
    <message>
        <source>No jump right from %1 to %2: %2 is not empty</source>
        <translation>No hay salto a la derecha de %1 a %2: %2 no está vacío</translation>
    </message>
    <message>
        <source>No jump up from %1 to %2: %2 is not empty</source>
        <translation>No hay salto hacia arriba de %1 a %2: %2 no está vacío</translation>
    </message>
    <message>
        <source>No jump down from %1 to %2: %2 is not empty</source>
        <translation>No hay salto hacia abajo de %1 a %2: %2 no está vacío</translation>
    </message>
    <message>
        <source>No jump left from %1 to %2: no marble on %3 to jump over</source>
        <translation>No hay salto a la izquierda de %1 a %2: no hay canica en %3 que saltar</translation>
    </message>
    <message>
        <source>No jump right from %1 to %2: no marble on %3 to jump over</source>
        <translation>No hay salto a la derecha de %1 a %2: no hay canica en %3 que saltar</translation>
    </message>
    <message>
        <source>No jump up from %1 to %2: no marble on %3 to jump over</source>
        <translation>No hay salto hacia arriba de %1 a %2: no hay canica en %3 que saltar</translation>
    </message>
    <message>
        <source>No jump down from %1 to %2: no marble on %3 to jump over</source>
        <translation>No hay salto hacia abajo de %1 a %2: no hay canica en %3 que saltar</translation>
    </message>
    <message>
        <source>The board ends left of %1</source>
        <translation>El tablero termina a la izquierda de %1</translation>
    </message>
    <message>
        <source>The board ends right of %1</source>
        <translation>El tablero termina a la derecha de %1</translation>
    </message>
    <message>
        <source>The board ends above %1</source>
        <translation>El tablero termina encima de %1</translation>
    </message>
    <message>
        <source>The board ends below %1</source>
        <translation>El tablero termina debajo de %1</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <extracomment>A hole of the board by its name, D4 in the centre.</extracomment>
        <translation>%1, vacío</translation>
    </message>
    <message>
        <source>%1, marble</source>
        <extracomment>A hole of the board by its name, D4 in the centre.</extracomment>
        <translation>%1, canica</translation>
    </message>
    <message>
        <source>%1, marble, picked up</source>
        <extracomment>A hole of the board by its name; its marble is held by the keyboard, ready to jump.</extracomment>
        <translation>%1, canica, levantada</translation>
    </message>
    <message numerus="yes">
        <source>%n marbles left</source>
        <extracomment>The counter&apos;s name.</extracomment>
        <translation>
            <numerusform>queda %n canica</numerusform>
            <numerusform>quedan %n canicas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marbles</source>
        <extracomment>The board at a glance.</extracomment>
        <translation>
            <numerusform>%n canica</numerusform>
            <numerusform>%n canicas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marbles, centre empty</source>
        <extracomment>The board at a glance; the centre, D4, is the hole the game ends in at best.</extracomment>
        <translation>
            <numerusform>%n canica, centro vacío</numerusform>
            <numerusform>%n canicas, centro vacío</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump and the count after it: the marble&apos;s hole, the hole jumped over, the hole it lands in.</extracomment>
        <translation>
            <numerusform>%1 sobre %2 hasta %3, queda %n canica</numerusform>
            <numerusform>%1 sobre %2 hasta %3, quedan %n canicas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Taken back: %1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump taken back, and the count after it.</extracomment>
        <translation>
            <numerusform>Deshecho: %1 sobre %2 hasta %3, queda %n canica</numerusform>
            <numerusform>Deshecho: %1 sobre %2 hasta %3, quedan %n canicas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made again: %1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump taken back and made again, and the count after it.</extracomment>
        <translation>
            <numerusform>Rehecho: %1 sobre %2 hasta %3, queda %n canica</numerusform>
            <numerusform>Rehecho: %1 sobre %2 hasta %3, quedan %n canicas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 over %2 to %3</source>
        <extracomment>A jump: the marble&apos;s hole, the hole jumped over, the hole it lands in.</extracomment>
        <translation>%1 sobre %2 hasta %3</translation>
    </message>
    <message>
        <source>Made again: %1 over %2 to %3</source>
        <extracomment>The jump that ends the game, made again; the game&apos;s end and its count follow.</extracomment>
        <translation>Rehecho: %1 sobre %2 hasta %3</translation>
    </message>
    <message>
        <source>No marble on %1 to pick up</source>
        <translation>No hay canica en %1 que levantar</translation>
    </message>
    <message>
        <source>Nothing to take back</source>
        <translation>Nada que deshacer</translation>
    </message>
    <message>
        <source>Nothing to make again</source>
        <translation>Nada que rehacer</translation>
    </message>
    <message>
        <source>Marble put down</source>
        <extracomment>The marble picked up by the keyboard is no longer held.</extracomment>
        <translation>Canica soltada</translation>
    </message>
    <message numerus="yes">
        <source>No moves left, %n marbles left</source>
        <translation>
            <numerusform>No quedan movimientos, queda %n canica</numerusform>
            <numerusform>No quedan movimientos, quedan %n canicas</numerusform>
        </translation>
    </message>
    <message>
        <source>One marble left, in the centre</source>
        <translation>Queda una canica, en el centro</translation>
    </message>
    <message>
        <source>One marble left, at %1</source>
        <translation>Queda una canica, en %1</translation>
    </message>
    <message>
        <source>New game</source>
        <extracomment>A new game begun; the board&apos;s own name says what it holds.</extracomment>
        <translation>Nueva partida</translation>
    </message>
</context>
<context>
    <name>BoxTitleBar</name>
    <message>
        <source>Close</source>
        <extracomment>The close button of a box&apos;s title bar, as a screen reader names it.</extracomment>
        <translation>Cerrar</translation>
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
        <translation>Uso: velmora [OPCIÓN]...
Solitario en el tablero en cruz de 33 huecos.

  -h, --help          muestra esta ayuda y sale
  -v, --version       muestra la versión y sale
  -display PANTALLA   muestra el juego en la pantalla X PANTALLA
  -platform NOMBRE    lo muestra con el complemento de plataforma NOMBRE de Qt (xcb, wayland)

También se aceptan las demás opciones de Qt. Las teclas se describen en velmora(6).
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
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Shift+click</source>
        <extracomment>The mouse&apos;s way of redoing a move, as a screen reader tells it.</extracomment>
        <translation>Mayús+clic</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>The Undo item as a screen reader names it, without the mouse&apos;s way of doing it.</extracomment>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Ctrl+click</source>
        <extracomment>The mouse&apos;s way of taking a move back, as a screen reader tells it.</extracomment>
        <translation>Ctrl+clic</translation>
    </message>
</context>
<context>
    <name>Instructions</name>
    <message>
        <source>Velmora playing instructions</source>
        <translation>Instrucciones de Velmora</translation>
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
        <translation>Retira tantas canicas como puedas.<byte value="xd"/>
<byte value="xd"/>
Los movimientos válidos son saltos horizontales o verticales<byte value="xd"/>
de una canica sobre otra hasta un hueco vacío.<byte value="xd"/>
<byte value="xd"/>
Basta con arrastrar una canica y soltarla en un hueco vacío.<byte value="xd"/>
La canica saltada se retira.<byte value="xd"/>
<byte value="xd"/>
El reto definitivo es que quede una sola canica<byte value="xd"/>
en la misma posición que el hueco vacío inicial.<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>MenuItemInterface</name>
    <message>
        <source>%1 menu</source>
        <extracomment>Said with the first item of a menu just opened; %1 is the menu&apos;s title, such as Game.</extracomment>
        <translation>menú %1</translation>
    </message>
</context>
<context>
    <name>UnreachableDisplay</name>
    <message>
        <source>Velmora needs a graphical desktop and could not reach one: DISPLAY is not set.</source>
        <translation>Velmora necesita un escritorio gráfico y no pudo acceder a ninguno: DISPLAY no está definida.</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach one: DISPLAY is empty.</source>
        <translation>Velmora necesita un escritorio gráfico y no pudo acceder a ninguno: DISPLAY está vacía.</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the display &quot;%1&quot;.</source>
        <extracomment>%1 is the X display&apos;s name, as DISPLAY gives it (&quot;:0&quot;).</extracomment>
        <translation>Velmora necesita un escritorio gráfico y no pudo acceder a la pantalla «%1».</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the Wayland display &quot;%1&quot;.</source>
        <extracomment>%1 is the Wayland display&apos;s name, as WAYLAND_DISPLAY gives it (&quot;wayland-0&quot;).</extracomment>
        <translation>Velmora necesita un escritorio gráfico y no pudo acceder a la pantalla Wayland «%1».</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the display &quot;%1&quot; nor the Wayland display &quot;%2&quot;.</source>
        <extracomment>%1 is the X display&apos;s name (&quot;:0&quot;), %2 the Wayland display&apos;s (&quot;wayland-0&quot;).</extracomment>
        <translation>Velmora necesita un escritorio gráfico y no pudo acceder ni a la pantalla «%1» ni a la pantalla Wayland «%2».</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>%1 Version %2</source>
        <extracomment>%1 is the program&apos;s name, %2 its version number, e.g. &quot;Velmora Version 1.0.1&quot;.</extracomment>
        <translation>%1 versión %2</translation>
    </message>
    <message>
        <source>For further information:</source>
        <translation>Más información:</translation>
    </message>
    <message>
        <source>Send questions and comments to:</source>
        <translation>Preguntas y comentarios a:</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The About box&apos;s one button; best the word of Qt&apos;s own OK buttons in the language.</extracomment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>frmVelmora</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>The one menu&apos;s title; its access key opens the menu (Alt+G in English).</extracomment>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrucciones</translation>
    </message>
    <message>
        <source>&amp;New-Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Redo        (Shift+click)</source>
        <extracomment>The blanks set the mouse&apos;s way of doing it apart from the command.</extracomment>
        <translation>&amp;Rehacer        (Mayús+clic)</translation>
    </message>
    <message>
        <source>&amp;Undo        (Ctrl+click)</source>
        <extracomment>The blanks set the mouse&apos;s way of doing it apart from the command.</extracomment>
        <translation>&amp;Deshacer        (Ctrl+clic)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>A checked item: the drop sound of each move on or off.</extracomment>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
</context>
<context>
    <name>platform::UndrawableScreen</name>
    <message>
        <source>Velmora cannot draw on the %1-bit screen of the display &quot;%2&quot;.</source>
        <translation>Velmora no puede dibujar en la pantalla de %1 bits de «%2».</translation>
    </message>
</context>
</TS>
