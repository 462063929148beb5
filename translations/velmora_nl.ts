<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Announcements</name>
    <message>
        <source>No jump left from %1: the board ends there</source>
        <translation>Geen sprong naar links vanaf %1: daar houdt het bord op</translation>
    </message>
    <message>
        <source>No jump right from %1: the board ends there</source>
        <translation>Geen sprong naar rechts vanaf %1: daar houdt het bord op</translation>
    </message>
    <message>
        <source>No jump up from %1: the board ends there</source>
        <translation>Geen sprong omhoog vanaf %1: daar houdt het bord op</translation>
    </message>
    <message>
        <source>No jump down from %1: the board ends there</source>
        <translation>Geen sprong omlaag vanaf %1: daar houdt het bord op</translation>
    </message>
    <message>
        <source>No jump left from %1 to %2: %2 is not empty</source>
        <translation>Geen sprong naar links van %1 naar %2: %2 is niet leeg</translation>
    </message>
    <message>
        <source>No jump right from %1 to %2: %2 is not empty</source>
        <translation>Geen sprong naar rechts van %1 naar %2: %2 is niet leeg</translation>
    </message>
    <message>
        <source>No jump up from %1 to %2: %2 is not empty</source>
        <translation>Geen sprong omhoog van %1 naar %2: %2 is niet leeg</translation>
    </message>
    <message>
        <source>No jump down from %1 to %2: %2 is not empty</source>
        <translation>Geen sprong omlaag van %1 naar %2: %2 is niet leeg</translation>
    </message>
    <message>
        <source>No jump left from %1 to %2: no marble on %3 to jump over</source>
        <translation>Geen sprong naar links van %1 naar %2: geen knikker op %3 om over te springen</translation>
    </message>
    <message>
        <source>No jump right from %1 to %2: no marble on %3 to jump over</source>
        <translation>Geen sprong naar rechts van %1 naar %2: geen knikker op %3 om over te springen</translation>
    </message>
    <message>
        <source>No jump up from %1 to %2: no marble on %3 to jump over</source>
        <translation>Geen sprong omhoog van %1 naar %2: geen knikker op %3 om over te springen</translation>
    </message>
    <message>
        <source>No jump down from %1 to %2: no marble on %3 to jump over</source>
        <translation>Geen sprong omlaag van %1 naar %2: geen knikker op %3 om over te springen</translation>
    </message>
    <message>
        <source>The board ends left of %1</source>
        <translation>Links van %1 houdt het bord op</translation>
    </message>
    <message>
        <source>The board ends right of %1</source>
        <translation>Rechts van %1 houdt het bord op</translation>
    </message>
    <message>
        <source>The board ends above %1</source>
        <translation>Boven %1 houdt het bord op</translation>
    </message>
    <message>
        <source>The board ends below %1</source>
        <translation>Onder %1 houdt het bord op</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <extracomment>A hole of the board by its name, D4 in the centre.</extracomment>
        <translation>%1, leeg</translation>
    </message>
    <message>
        <source>%1, marble</source>
        <extracomment>A hole of the board by its name, D4 in the centre.</extracomment>
        <translation>%1, knikker</translation>
    </message>
    <message>
        <source>%1, marble, picked up</source>
        <extracomment>A hole of the board by its name; its marble is held by the keyboard, ready to jump.</extracomment>
        <translation>%1, knikker, opgepakt</translation>
    </message>
    <message numerus="yes">
        <source>%n marbles left</source>
        <extracomment>The counter&apos;s name.</extracomment>
        <translation>
            <numerusform>nog %n knikker</numerusform>
            <numerusform>nog %n knikkers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marbles</source>
        <extracomment>The board at a glance.</extracomment>
        <translation>
            <numerusform>%n knikker</numerusform>
            <numerusform>%n knikkers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marbles, centre empty</source>
        <extracomment>The board at a glance; the centre, D4, is the hole the game ends in at best.</extracomment>
        <translation>
            <numerusform>%n knikker, midden leeg</numerusform>
            <numerusform>%n knikkers, midden leeg</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump and the count after it: the marble&apos;s hole, the hole jumped over, the hole it lands in.</extracomment>
        <translation>
            <numerusform>%1 over %2 naar %3, nog %n knikker</numerusform>
            <numerusform>%1 over %2 naar %3, nog %n knikkers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Taken back: %1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump taken back, and the count after it.</extracomment>
        <translation>
            <numerusform>Teruggenomen: %1 over %2 naar %3, nog %n knikker</numerusform>
            <numerusform>Teruggenomen: %1 over %2 naar %3, nog %n knikkers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made again: %1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump taken back and made again, and the count after it.</extracomment>
        <translation>
            <numerusform>Opnieuw gedaan: %1 over %2 naar %3, nog %n knikker</numerusform>
            <numerusform>Opnieuw gedaan: %1 over %2 naar %3, nog %n knikkers</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 over %2 to %3</source>
        <extracomment>A jump: the marble&apos;s hole, the hole jumped over, the hole it lands in.</extracomment>
        <translation>%1 over %2 naar %3</translation>
    </message>
    <message>
        <source>Made again: %1 over %2 to %3</source>
        <extracomment>The jump that ends the game, made again; the game&apos;s end and its count follow.</extracomment>
        <translation>Opnieuw gedaan: %1 over %2 naar %3</translation>
    </message>
    <message>
        <source>No marble on %1 to pick up</source>
        <translation>Geen knikker op %1 om op te pakken</translation>
    </message>
    <message>
        <source>Nothing to take back</source>
        <translation>Niets om terug te nemen</translation>
    </message>
    <message>
        <source>Nothing to make again</source>
        <translation>Niets om opnieuw te doen</translation>
    </message>
    <message>
        <source>Marble put down</source>
        <extracomment>The marble picked up by the keyboard is no longer held.</extracomment>
        <translation>Knikker neergelegd</translation>
    </message>
    <message numerus="yes">
        <source>No moves left, %n marbles left</source>
        <translation>
            <numerusform>Geen zetten meer, nog %n knikker</numerusform>
            <numerusform>Geen zetten meer, nog %n knikkers</numerusform>
        </translation>
    </message>
    <message>
        <source>One marble left, in the centre</source>
        <translation>Eén knikker over, in het midden</translation>
    </message>
    <message>
        <source>One marble left, at %1</source>
        <translation>Eén knikker over, op %1</translation>
    </message>
    <message>
        <source>New game</source>
        <extracomment>A new game begun; the board&apos;s own name says what it holds.</extracomment>
        <translation>Nieuw spel</translation>
    </message>
</context>
<context>
    <name>BoxTitleBar</name>
    <message>
        <source>Close</source>
        <extracomment>The close button of a box&apos;s title bar, as a screen reader names it.</extracomment>
        <translation>Sluiten</translation>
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
        <translation>Gebruik: velmora [OPTIE]...
Solitaire op het kruisvormige bord met 33 gaten.

  -h, --help          deze hulp tonen en afsluiten
  -v, --version       de versie tonen en afsluiten
  -display SCHERM     het spel tonen op X-beeldscherm SCHERM
  -platform NAAM      het tonen via Qt&apos;s platformplug-in NAAM (xcb, wayland)

Ook de andere opties van Qt worden aanvaard. De toetsen staan in velmora(6).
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
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Shift+click</source>
        <extracomment>The mouse&apos;s way of redoing a move, as a screen reader tells it.</extracomment>
        <translation>Shift+klik</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>The Undo item as a screen reader names it, without the mouse&apos;s way of doing it.</extracomment>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Ctrl+click</source>
        <extracomment>The mouse&apos;s way of taking a move back, as a screen reader tells it.</extracomment>
        <translation>Ctrl+klik</translation>
    </message>
</context>
<context>
    <name>Instructions</name>
    <message>
        <source>Velmora playing instructions</source>
        <translation>Spelregels van Velmora</translation>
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
        <translation>Verwijder zoveel mogelijk knikkers.<byte value="xd"/>
<byte value="xd"/>
Een zet is een horizontale of verticale sprong<byte value="xd"/>
van een knikker over een andere naar een leeg gat.<byte value="xd"/>
<byte value="xd"/>
Sleep een knikker en laat hem los boven een leeg gat.<byte value="xd"/>
De knikker waarover gesprongen is, wordt verwijderd.<byte value="xd"/>
<byte value="xd"/>
De ultieme uitdaging is om één knikker over te houden,<byte value="xd"/>
op de plek van het gat dat aan het begin leeg was.<byte value="xd"/>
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
        <translation>Velmora heeft een grafische desktop nodig en kon er geen bereiken: DISPLAY is niet ingesteld.</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach one: DISPLAY is empty.</source>
        <translation>Velmora heeft een grafische desktop nodig en kon er geen bereiken: DISPLAY is leeg.</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the display &quot;%1&quot;.</source>
        <extracomment>%1 is the X display&apos;s name, as DISPLAY gives it (&quot;:0&quot;).</extracomment>
        <translation>Velmora heeft een grafische desktop nodig en kon het beeldscherm ‘%1’ niet bereiken.</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the Wayland display &quot;%1&quot;.</source>
        <extracomment>%1 is the Wayland display&apos;s name, as WAYLAND_DISPLAY gives it (&quot;wayland-0&quot;).</extracomment>
        <translation>Velmora heeft een grafische desktop nodig en kon het Wayland-beeldscherm ‘%1’ niet bereiken.</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the display &quot;%1&quot; nor the Wayland display &quot;%2&quot;.</source>
        <extracomment>%1 is the X display&apos;s name (&quot;:0&quot;), %2 the Wayland display&apos;s (&quot;wayland-0&quot;).</extracomment>
        <translation>Velmora heeft een grafische desktop nodig en kon het beeldscherm ‘%1’ noch het Wayland-beeldscherm ‘%2’ bereiken.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>%1 Version %2</source>
        <extracomment>%1 is the program&apos;s name, %2 its version number, e.g. &quot;Velmora Version 1.0.1&quot;.</extracomment>
        <translation>%1 versie %2</translation>
    </message>
    <message>
        <source>For further information:</source>
        <translation>Meer informatie:</translation>
    </message>
    <message>
        <source>Send questions and comments to:</source>
        <translation>Vragen en opmerkingen naar:</translation>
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
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instructies</translation>
    </message>
    <message>
        <source>&amp;New-Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Redo        (Shift+click)</source>
        <extracomment>The blanks set the mouse&apos;s way of doing it apart from the command.</extracomment>
        <translation>&amp;Herhalen        (Shift+klik)</translation>
    </message>
    <message>
        <source>&amp;Undo        (Ctrl+click)</source>
        <extracomment>The blanks set the mouse&apos;s way of doing it apart from the command.</extracomment>
        <translation>Onge&amp;daan maken        (Ctrl+klik)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>A checked item: the drop sound of each move on or off.</extracomment>
        <translation>&amp;Geluid</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
</context>
<context>
    <name>platform::UndrawableScreen</name>
    <message>
        <source>Velmora cannot draw on the %1-bit screen of the display &quot;%2&quot;.</source>
        <translation>Velmora kan niet tekenen op het %1-bits scherm van beeldscherm ‘%2’.</translation>
    </message>
</context>
</TS>
