<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Announcements</name>
    <message>
        <source>No jump left from %1: the board ends there</source>
        <translation>Nessun salto a sinistra da %1: lì finisce la tavola</translation>
    </message>
    <message>
        <source>No jump right from %1: the board ends there</source>
        <translation>Nessun salto a destra da %1: lì finisce la tavola</translation>
    </message>
    <message>
        <source>No jump up from %1: the board ends there</source>
        <translation>Nessun salto in alto da %1: lì finisce la tavola</translation>
    </message>
    <message>
        <source>No jump down from %1: the board ends there</source>
        <translation>Nessun salto in basso da %1: lì finisce la tavola</translation>
    </message>
    <message>
        <source>No jump left from %1 to %2: %2 is not empty</source>
        <translation>Nessun salto a sinistra da %1 a %2: %2 non è vuota</translation>
    </message>
    <message>
        <source>No jump right from %1 to %2: %2 is not empty</source>
        <translation>Nessun salto a destra da %1 a %2: %2 non è vuota</translation>
    </message>
    <message>
        <source>No jump up from %1 to %2: %2 is not empty</source>
        <translation>Nessun salto in alto da %1 a %2: %2 non è vuota</translation>
    </message>
    <message>
        <source>No jump down from %1 to %2: %2 is not empty</source>
        <translation>Nessun salto in basso da %1 a %2: %2 non è vuota</translation>
    </message>
    <message>
        <source>No jump left from %1 to %2: no marble on %3 to jump over</source>
        <translation>Nessun salto a sinistra da %1 a %2: nessuna biglia da scavalcare in %3</translation>
    </message>
    <message>
        <source>No jump right from %1 to %2: no marble on %3 to jump over</source>
        <translation>Nessun salto a destra da %1 a %2: nessuna biglia da scavalcare in %3</translation>
    </message>
    <message>
        <source>No jump up from %1 to %2: no marble on %3 to jump over</source>
        <translation>Nessun salto in alto da %1 a %2: nessuna biglia da scavalcare in %3</translation>
    </message>
    <message>
        <source>No jump down from %1 to %2: no marble on %3 to jump over</source>
        <translation>Nessun salto in basso da %1 a %2: nessuna biglia da scavalcare in %3</translation>
    </message>
    <message>
        <source>The board ends left of %1</source>
        <translation>La tavola finisce a sinistra di %1</translation>
    </message>
    <message>
        <source>The board ends right of %1</source>
        <translation>La tavola finisce a destra di %1</translation>
    </message>
    <message>
        <source>The board ends above %1</source>
        <translation>La tavola finisce sopra %1</translation>
    </message>
    <message>
        <source>The board ends below %1</source>
        <translation>La tavola finisce sotto %1</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <extracomment>A hole of the board by its name, D4 in the centre.</extracomment>
        <translation>%1, vuota</translation>
    </message>
    <message>
        <source>%1, marble</source>
        <extracomment>A hole of the board by its name, D4 in the centre.</extracomment>
        <translation>%1, biglia</translation>
    </message>
    <message>
        <source>%1, marble, picked up</source>
        <extracomment>A hole of the board by its name; its marble is held by the keyboard, ready to jump.</extracomment>
        <translation>%1, biglia, presa</translation>
    </message>
    <message numerus="yes">
        <source>%n marbles left</source>
        <extracomment>The counter&apos;s name.</extracomment>
        <translation>
            <numerusform>resta %n biglia</numerusform>
            <numerusform>restano %n biglie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marbles</source>
        <extracomment>The board at a glance.</extracomment>
        <translation>
            <numerusform>%n biglia</numerusform>
            <numerusform>%n biglie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marbles, centre empty</source>
        <extracomment>The board at a glance; the centre, D4, is the hole the game ends in at best.</extracomment>
        <translation>
            <numerusform>%n biglia, centro vuoto</numerusform>
            <numerusform>%n biglie, centro vuoto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump and the count after it: the marble&apos;s hole, the hole jumped over, the hole it lands in.</extracomment>
        <translation>
            <numerusform>%1 sopra %2 fino a %3, resta %n biglia</numerusform>
            <numerusform>%1 sopra %2 fino a %3, restano %n biglie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Taken back: %1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump taken back, and the count after it.</extracomment>
        <translation>
            <numerusform>Annullata: %1 sopra %2 fino a %3, resta %n biglia</numerusform>
            <numerusform>Annullata: %1 sopra %2 fino a %3, restano %n biglie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made again: %1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump taken back and made again, and the count after it.</extracomment>
        <translation>
            <numerusform>Ripristinata: %1 sopra %2 fino a %3, resta %n biglia</numerusform>
            <numerusform>Ripristinata: %1 sopra %2 fino a %3, restano %n biglie</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 over %2 to %3</source>
        <extracomment>A jump: the marble&apos;s hole, the hole jumped over, the hole it lands in.</extracomment>
        <translation>%1 sopra %2 fino a %3</translation>
    </message>
    <message>
        <source>Made again: %1 over %2 to %3</source>
        <extracomment>The jump that ends the game, made again; the game&apos;s end and its count follow.</extracomment>
        <translation>Ripristinata: %1 sopra %2 fino a %3</translation>
    </message>
    <message>
        <source>No marble on %1 to pick up</source>
        <translation>Nessuna biglia da prendere in %1</translation>
    </message>
    <message>
        <source>Nothing to take back</source>
        <translation>Niente da annullare</translation>
    </message>
    <message>
        <source>Nothing to make again</source>
        <translation>Niente da ripristinare</translation>
    </message>
    <message>
        <source>Marble put down</source>
        <extracomment>The marble picked up by the keyboard is no longer held.</extracomment>
        <translation>Biglia posata</translation>
    </message>
    <message numerus="yes">
        <source>No moves left, %n marbles left</source>
        <translation>
            <numerusform>Nessuna mossa possibile, resta %n biglia</numerusform>
            <numerusform>Nessuna mossa possibile, restano %n biglie</numerusform>
        </translation>
    </message>
    <message>
        <source>One marble left, in the centre</source>
        <translation>Resta una biglia, al centro</translation>
    </message>
    <message>
        <source>One marble left, at %1</source>
        <translation>Resta una biglia, in %1</translation>
    </message>
    <message>
        <source>New game</source>
        <extracomment>A new game begun; the board&apos;s own name says what it holds.</extracomment>
        <translation>Nuova partita</translation>
    </message>
</context>
<context>
    <name>BoxTitleBar</name>
    <message>
        <source>Close</source>
        <extracomment>The close button of a box&apos;s title bar, as a screen reader names it.</extracomment>
        <translation>Chiudi</translation>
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
        <translation>Uso: velmora [OPZIONE]...
Solitario sulla tavola a croce con 33 buche.

  -h, --help          mostra questo aiuto ed esce
  -v, --version       mostra la versione ed esce
  -display DISPLAY    mostra il gioco sul display X DISPLAY
  -platform NOME      lo mostra tramite il plugin di piattaforma NOME di Qt (xcb, wayland)

Sono accettate anche le altre opzioni di Qt. I tasti sono descritti in velmora(6).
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
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Shift+click</source>
        <extracomment>The mouse&apos;s way of redoing a move, as a screen reader tells it.</extracomment>
        <translation>Maiusc+clic</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>The Undo item as a screen reader names it, without the mouse&apos;s way of doing it.</extracomment>
        <translation>Annulla</translation>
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
        <translation>Istruzioni di Velmora</translation>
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
        <translation>Elimina quante più biglie possibile.<byte value="xd"/>
<byte value="xd"/>
Le mosse valide sono salti orizzontali o verticali di una biglia<byte value="xd"/>
sopra un’altra fino a una buca vuota.<byte value="xd"/>
<byte value="xd"/>
Basta trascinare una biglia e rilasciarla in una buca vuota.<byte value="xd"/>
La biglia scavalcata viene eliminata.<byte value="xd"/>
<byte value="xd"/>
La sfida suprema è lasciare una sola biglia<byte value="xd"/>
nella stessa posizione della buca vuota iniziale.<byte value="xd"/>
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
        <translation>Velmora ha bisogno di un desktop grafico e non è riuscito a raggiungerne nessuno: DISPLAY non è impostata.</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach one: DISPLAY is empty.</source>
        <translation>Velmora ha bisogno di un desktop grafico e non è riuscito a raggiungerne nessuno: DISPLAY è vuota.</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the display &quot;%1&quot;.</source>
        <extracomment>%1 is the X display&apos;s name, as DISPLAY gives it (&quot;:0&quot;).</extracomment>
        <translation>Velmora ha bisogno di un desktop grafico e non è riuscito a raggiungere il display «%1».</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the Wayland display &quot;%1&quot;.</source>
        <extracomment>%1 is the Wayland display&apos;s name, as WAYLAND_DISPLAY gives it (&quot;wayland-0&quot;).</extracomment>
        <translation>Velmora ha bisogno di un desktop grafico e non è riuscito a raggiungere il display Wayland «%1».</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the display &quot;%1&quot; nor the Wayland display &quot;%2&quot;.</source>
        <extracomment>%1 is the X display&apos;s name (&quot;:0&quot;), %2 the Wayland display&apos;s (&quot;wayland-0&quot;).</extracomment>
        <translation>Velmora ha bisogno di un desktop grafico e non è riuscito a raggiungere né il display «%1» né il display Wayland «%2».</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>%1 Version %2</source>
        <extracomment>%1 is the program&apos;s name, %2 its version number, e.g. &quot;Velmora Version 1.0.1&quot;.</extracomment>
        <translation>%1 versione %2</translation>
    </message>
    <message>
        <source>For further information:</source>
        <translation>Per ulteriori informazioni:</translation>
    </message>
    <message>
        <source>Send questions and comments to:</source>
        <translation>Domande e commenti a:</translation>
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
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>Is&amp;truzioni</translation>
    </message>
    <message>
        <source>&amp;New-Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Redo        (Shift+click)</source>
        <extracomment>The blanks set the mouse&apos;s way of doing it apart from the command.</extracomment>
        <translation>&amp;Ripristina        (Maiusc+clic)</translation>
    </message>
    <message>
        <source>&amp;Undo        (Ctrl+click)</source>
        <extracomment>The blanks set the mouse&apos;s way of doing it apart from the command.</extracomment>
        <translation>&amp;Annulla        (Ctrl+clic)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>A checked item: the drop sound of each move on or off.</extracomment>
        <translation>&amp;Suono</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>platform::UndrawableScreen</name>
    <message>
        <source>Velmora cannot draw on the %1-bit screen of the display &quot;%2&quot;.</source>
        <translation>Velmora non riesce a disegnare sullo schermo a %1 bit del display «%2».</translation>
    </message>
</context>
</TS>
