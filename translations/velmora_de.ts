<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Announcements</name>
    <message>
        <source>No jump left from %1: the board ends there</source>
        <translation>Kein Sprung nach links von %1: Dort endet das Brett</translation>
    </message>
    <message>
        <source>No jump right from %1: the board ends there</source>
        <translation>Kein Sprung nach rechts von %1: Dort endet das Brett</translation>
    </message>
    <message>
        <source>No jump up from %1: the board ends there</source>
        <translation>Kein Sprung nach oben von %1: Dort endet das Brett</translation>
    </message>
    <message>
        <source>No jump down from %1: the board ends there</source>
        <translation>Kein Sprung nach unten von %1: Dort endet das Brett</translation>
    </message>
    <message>
        <source>No jump left from %1 to %2: %2 is not empty</source>
        <translation>Kein Sprung nach links von %1 nach %2: %2 ist nicht leer</translation>
    </message>
    <message>
        <source>No jump right from %1 to %2: %2 is not empty</source>
        <translation>Kein Sprung nach rechts von %1 nach %2: %2 ist nicht leer</translation>
    </message>
    <message>
        <source>No jump up from %1 to %2: %2 is not empty</source>
        <translation>Kein Sprung nach oben von %1 nach %2: %2 ist nicht leer</translation>
    </message>
    <message>
        <source>No jump down from %1 to %2: %2 is not empty</source>
        <translation>Kein Sprung nach unten von %1 nach %2: %2 ist nicht leer</translation>
    </message>
    <message>
        <source>No jump left from %1 to %2: no marble on %3 to jump over</source>
        <translation>Kein Sprung nach links von %1 nach %2: Auf %3 liegt keine Murmel zum Überspringen</translation>
    </message>
    <message>
        <source>No jump right from %1 to %2: no marble on %3 to jump over</source>
        <translation>Kein Sprung nach rechts von %1 nach %2: Auf %3 liegt keine Murmel zum Überspringen</translation>
    </message>
    <message>
        <source>No jump up from %1 to %2: no marble on %3 to jump over</source>
        <translation>Kein Sprung nach oben von %1 nach %2: Auf %3 liegt keine Murmel zum Überspringen</translation>
    </message>
    <message>
        <source>No jump down from %1 to %2: no marble on %3 to jump over</source>
        <translation>Kein Sprung nach unten von %1 nach %2: Auf %3 liegt keine Murmel zum Überspringen</translation>
    </message>
    <message>
        <source>The board ends left of %1</source>
        <translation>Links von %1 endet das Brett</translation>
    </message>
    <message>
        <source>The board ends right of %1</source>
        <translation>Rechts von %1 endet das Brett</translation>
    </message>
    <message>
        <source>The board ends above %1</source>
        <translation>Über %1 endet das Brett</translation>
    </message>
    <message>
        <source>The board ends below %1</source>
        <translation>Unter %1 endet das Brett</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <extracomment>A hole of the board by its name, D4 in the centre.</extracomment>
        <translation>%1, leer</translation>
    </message>
    <message>
        <source>%1, marble</source>
        <extracomment>A hole of the board by its name, D4 in the centre.</extracomment>
        <translation>%1, Murmel</translation>
    </message>
    <message>
        <source>%1, marble, picked up</source>
        <extracomment>A hole of the board by its name; its marble is held by the keyboard, ready to jump.</extracomment>
        <translation>%1, Murmel, aufgenommen</translation>
    </message>
    <message numerus="yes">
        <source>%n marbles left</source>
        <extracomment>The counter&apos;s name.</extracomment>
        <translation>
            <numerusform>noch %n Murmel</numerusform>
            <numerusform>noch %n Murmeln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marbles</source>
        <extracomment>The board at a glance.</extracomment>
        <translation>
            <numerusform>%n Murmel</numerusform>
            <numerusform>%n Murmeln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marbles, centre empty</source>
        <extracomment>The board at a glance; the centre, D4, is the hole the game ends in at best.</extracomment>
        <translation>
            <numerusform>%n Murmel, Mitte leer</numerusform>
            <numerusform>%n Murmeln, Mitte leer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump and the count after it: the marble&apos;s hole, the hole jumped over, the hole it lands in.</extracomment>
        <translation>
            <numerusform>%1 über %2 nach %3, noch %n Murmel</numerusform>
            <numerusform>%1 über %2 nach %3, noch %n Murmeln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Taken back: %1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump taken back, and the count after it.</extracomment>
        <translation>
            <numerusform>Zurückgenommen: %1 über %2 nach %3, noch %n Murmel</numerusform>
            <numerusform>Zurückgenommen: %1 über %2 nach %3, noch %n Murmeln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made again: %1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump taken back and made again, and the count after it.</extracomment>
        <translation>
            <numerusform>Wiederholt: %1 über %2 nach %3, noch %n Murmel</numerusform>
            <numerusform>Wiederholt: %1 über %2 nach %3, noch %n Murmeln</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 over %2 to %3</source>
        <extracomment>A jump: the marble&apos;s hole, the hole jumped over, the hole it lands in.</extracomment>
        <translation>%1 über %2 nach %3</translation>
    </message>
    <message>
        <source>Made again: %1 over %2 to %3</source>
        <extracomment>The jump that ends the game, made again; the game&apos;s end and its count follow.</extracomment>
        <translation>Wiederholt: %1 über %2 nach %3</translation>
    </message>
    <message>
        <source>No marble on %1 to pick up</source>
        <translation>Auf %1 liegt keine Murmel zum Aufnehmen</translation>
    </message>
    <message>
        <source>Nothing to take back</source>
        <translation>Nichts zurückzunehmen</translation>
    </message>
    <message>
        <source>Nothing to make again</source>
        <translation>Nichts zu wiederholen</translation>
    </message>
    <message>
        <source>Marble put down</source>
        <extracomment>The marble picked up by the keyboard is no longer held.</extracomment>
        <translation>Murmel abgelegt</translation>
    </message>
    <message numerus="yes">
        <source>No moves left, %n marbles left</source>
        <translation>
            <numerusform>Keine Züge mehr, noch %n Murmel</numerusform>
            <numerusform>Keine Züge mehr, noch %n Murmeln</numerusform>
        </translation>
    </message>
    <message>
        <source>One marble left, in the centre</source>
        <translation>Eine Murmel übrig, in der Mitte</translation>
    </message>
    <message>
        <source>One marble left, at %1</source>
        <translation>Eine Murmel übrig, auf %1</translation>
    </message>
    <message>
        <source>New game</source>
        <extracomment>A new game begun; the board&apos;s own name says what it holds.</extracomment>
        <translation>Neues Spiel</translation>
    </message>
</context>
<context>
    <name>BoxTitleBar</name>
    <message>
        <source>Close</source>
        <extracomment>The close button of a box&apos;s title bar, as a screen reader names it.</extracomment>
        <translation>Schließen</translation>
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
        <translation>Aufruf: velmora [OPTION]...
Steckhalma auf dem Kreuzbrett mit 33 Löchern.

  -h, --help          diese Hilfe zeigen und beenden
  -v, --version       die Version zeigen und beenden
  -display ANZEIGE    das Spiel auf der X-Anzeige ANZEIGE zeigen
  -platform NAME      es über Qts Plattform-Plugin NAME zeigen (xcb, wayland)

Qts übrige Optionen gelten ebenso. Die Tasten stehen in velmora(6).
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
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Shift+click</source>
        <extracomment>The mouse&apos;s way of redoing a move, as a screen reader tells it.</extracomment>
        <translation>Umschalt+Klick</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>The Undo item as a screen reader names it, without the mouse&apos;s way of doing it.</extracomment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Ctrl+click</source>
        <extracomment>The mouse&apos;s way of taking a move back, as a screen reader tells it.</extracomment>
        <translation>Strg+Klick</translation>
    </message>
</context>
<context>
    <name>Instructions</name>
    <message>
        <source>Velmora playing instructions</source>
        <translation>Velmora-Spielanleitung</translation>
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
        <translation>Entfernen Sie so viele Murmeln wie möglich.<byte value="xd"/>
<byte value="xd"/>
Erlaubt sind waagerechte oder senkrechte Sprünge<byte value="xd"/>
einer Murmel über eine andere in ein leeres Loch.<byte value="xd"/>
<byte value="xd"/>
Ziehen Sie eine Murmel einfach in ein leeres Loch.<byte value="xd"/>
Die übersprungene Murmel wird entfernt.<byte value="xd"/>
<byte value="xd"/>
Die größte Herausforderung: Am Ende bleibt nur<byte value="xd"/>
eine Murmel übrig, genau dort, wo anfangs das Loch war.<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>MenuItemInterface</name>
    <message>
        <source>%1 menu</source>
        <extracomment>Said with the first item of a menu just opened; %1 is the menu&apos;s title, such as Game.</extracomment>
        <translation>Menü %1</translation>
    </message>
</context>
<context>
    <name>UnreachableDisplay</name>
    <message>
        <source>Velmora needs a graphical desktop and could not reach one: DISPLAY is not set.</source>
        <translation>Velmora braucht eine grafische Arbeitsumgebung und konnte keine erreichen: DISPLAY ist nicht gesetzt.</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach one: DISPLAY is empty.</source>
        <translation>Velmora braucht eine grafische Arbeitsumgebung und konnte keine erreichen: DISPLAY ist leer.</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the display &quot;%1&quot;.</source>
        <extracomment>%1 is the X display&apos;s name, as DISPLAY gives it (&quot;:0&quot;).</extracomment>
        <translation>Velmora braucht eine grafische Arbeitsumgebung und konnte die Anzeige „%1“ nicht erreichen.</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the Wayland display &quot;%1&quot;.</source>
        <extracomment>%1 is the Wayland display&apos;s name, as WAYLAND_DISPLAY gives it (&quot;wayland-0&quot;).</extracomment>
        <translation>Velmora braucht eine grafische Arbeitsumgebung und konnte die Wayland-Anzeige „%1“ nicht erreichen.</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the display &quot;%1&quot; nor the Wayland display &quot;%2&quot;.</source>
        <extracomment>%1 is the X display&apos;s name (&quot;:0&quot;), %2 the Wayland display&apos;s (&quot;wayland-0&quot;).</extracomment>
        <translation>Velmora braucht eine grafische Arbeitsumgebung und konnte weder die Anzeige „%1“ noch die Wayland-Anzeige „%2“ erreichen.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>%1 Version %2</source>
        <extracomment>%1 is the program&apos;s name, %2 its version number, e.g. &quot;Velmora Version 1.0.1&quot;.</extracomment>
        <translation>%1 Version %2</translation>
    </message>
    <message>
        <source>For further information:</source>
        <translation>Weitere Informationen:</translation>
    </message>
    <message>
        <source>Send questions and comments to:</source>
        <translation>Fragen und Hinweise an:</translation>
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
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;New-Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Redo        (Shift+click)</source>
        <extracomment>The blanks set the mouse&apos;s way of doing it apart from the command.</extracomment>
        <translation>&amp;Wiederholen        (Umschalt+Klick)</translation>
    </message>
    <message>
        <source>&amp;Undo        (Ctrl+click)</source>
        <extracomment>The blanks set the mouse&apos;s way of doing it apart from the command.</extracomment>
        <translation>&amp;Rückgängig        (Strg+Klick)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>A checked item: the drop sound of each move on or off.</extracomment>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>platform::UndrawableScreen</name>
    <message>
        <source>Velmora cannot draw on the %1-bit screen of the display &quot;%2&quot;.</source>
        <translation>Velmora kann auf dem %1-Bit-Bildschirm der Anzeige „%2“ nicht zeichnen.</translation>
    </message>
</context>
</TS>
