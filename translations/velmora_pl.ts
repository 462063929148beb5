<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Announcements</name>
    <message>
        <source>No jump left from %1: the board ends there</source>
        <translation>Brak skoku w lewo z %1: tam kończy się plansza</translation>
    </message>
    <message>
        <source>No jump right from %1: the board ends there</source>
        <translation>Brak skoku w prawo z %1: tam kończy się plansza</translation>
    </message>
    <message>
        <source>No jump up from %1: the board ends there</source>
        <translation>Brak skoku w górę z %1: tam kończy się plansza</translation>
    </message>
    <message>
        <source>No jump down from %1: the board ends there</source>
        <translation>Brak skoku w dół z %1: tam kończy się plansza</translation>
    </message>
    <message>
        <source>No jump left from %1 to %2: %2 is not empty</source>
        <translation>Brak skoku w lewo z %1 na %2: %2 nie jest puste</translation>
    </message>
    <message>
        <source>No jump right from %1 to %2: %2 is not empty</source>
        <translation>Brak skoku w prawo z %1 na %2: %2 nie jest puste</translation>
    </message>
    <message>
        <source>No jump up from %1 to %2: %2 is not empty</source>
        <translation>Brak skoku w górę z %1 na %2: %2 nie jest puste</translation>
    </message>
    <message>
        <source>No jump down from %1 to %2: %2 is not empty</source>
        <translation>Brak skoku w dół z %1 na %2: %2 nie jest puste</translation>
    </message>
    <message>
        <source>No jump left from %1 to %2: no marble on %3 to jump over</source>
        <translation>Brak skoku w lewo z %1 na %2: na %3 nie ma kulki do przeskoczenia</translation>
    </message>
    <message>
        <source>No jump right from %1 to %2: no marble on %3 to jump over</source>
        <translation>Brak skoku w prawo z %1 na %2: na %3 nie ma kulki do przeskoczenia</translation>
    </message>
    <message>
        <source>No jump up from %1 to %2: no marble on %3 to jump over</source>
        <translation>Brak skoku w górę z %1 na %2: na %3 nie ma kulki do przeskoczenia</translation>
    </message>
    <message>
        <source>No jump down from %1 to %2: no marble on %3 to jump over</source>
        <translation>Brak skoku w dół z %1 na %2: na %3 nie ma kulki do przeskoczenia</translation>
    </message>
    <message>
        <source>The board ends left of %1</source>
        <translation>Plansza kończy się na lewo od %1</translation>
    </message>
    <message>
        <source>The board ends right of %1</source>
        <translation>Plansza kończy się na prawo od %1</translation>
    </message>
    <message>
        <source>The board ends above %1</source>
        <translation>Plansza kończy się nad %1</translation>
    </message>
    <message>
        <source>The board ends below %1</source>
        <translation>Plansza kończy się pod %1</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <extracomment>A hole of the board by its name, D4 in the centre.</extracomment>
        <translation>%1, puste</translation>
    </message>
    <message>
        <source>%1, marble</source>
        <extracomment>A hole of the board by its name, D4 in the centre.</extracomment>
        <translation>%1, kulka</translation>
    </message>
    <message>
        <source>%1, marble, picked up</source>
        <extracomment>A hole of the board by its name; its marble is held by the keyboard, ready to jump.</extracomment>
        <translation>%1, kulka, podniesiona</translation>
    </message>
    <message numerus="yes">
        <source>%n marbles left</source>
        <extracomment>The counter&apos;s name.</extracomment>
        <translation>
            <numerusform>została %n kulka</numerusform>
            <numerusform>zostały %n kulki</numerusform>
            <numerusform>zostało %n kulek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marbles</source>
        <extracomment>The board at a glance.</extracomment>
        <translation>
            <numerusform>%n kulka</numerusform>
            <numerusform>%n kulki</numerusform>
            <numerusform>%n kulek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marbles, centre empty</source>
        <extracomment>The board at a glance; the centre, D4, is the hole the game ends in at best.</extracomment>
        <translation>
            <numerusform>%n kulka, środek pusty</numerusform>
            <numerusform>%n kulki, środek pusty</numerusform>
            <numerusform>%n kulek, środek pusty</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump and the count after it: the marble&apos;s hole, the hole jumped over, the hole it lands in.</extracomment>
        <translation>
            <numerusform>%1 nad %2 na %3, została %n kulka</numerusform>
            <numerusform>%1 nad %2 na %3, zostały %n kulki</numerusform>
            <numerusform>%1 nad %2 na %3, zostało %n kulek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Taken back: %1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump taken back, and the count after it.</extracomment>
        <translation>
            <numerusform>Cofnięto: %1 nad %2 na %3, została %n kulka</numerusform>
            <numerusform>Cofnięto: %1 nad %2 na %3, zostały %n kulki</numerusform>
            <numerusform>Cofnięto: %1 nad %2 na %3, zostało %n kulek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made again: %1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump taken back and made again, and the count after it.</extracomment>
        <translation>
            <numerusform>Ponowiono: %1 nad %2 na %3, została %n kulka</numerusform>
            <numerusform>Ponowiono: %1 nad %2 na %3, zostały %n kulki</numerusform>
            <numerusform>Ponowiono: %1 nad %2 na %3, zostało %n kulek</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 over %2 to %3</source>
        <extracomment>A jump: the marble&apos;s hole, the hole jumped over, the hole it lands in.</extracomment>
        <translation>%1 nad %2 na %3</translation>
    </message>
    <message>
        <source>Made again: %1 over %2 to %3</source>
        <extracomment>The jump that ends the game, made again; the game&apos;s end and its count follow.</extracomment>
        <translation>Ponowiono: %1 nad %2 na %3</translation>
    </message>
    <message>
        <source>No marble on %1 to pick up</source>
        <translation>Na %1 nie ma kulki do podniesienia</translation>
    </message>
    <message>
        <source>Nothing to take back</source>
        <translation>Nie ma czego cofnąć</translation>
    </message>
    <message>
        <source>Nothing to make again</source>
        <translation>Nie ma czego ponowić</translation>
    </message>
    <message>
        <source>Marble put down</source>
        <extracomment>The marble picked up by the keyboard is no longer held.</extracomment>
        <translation>Kulka odłożona</translation>
    </message>
    <message numerus="yes">
        <source>No moves left, %n marbles left</source>
        <translation>
            <numerusform>Brak ruchów, została %n kulka</numerusform>
            <numerusform>Brak ruchów, zostały %n kulki</numerusform>
            <numerusform>Brak ruchów, zostało %n kulek</numerusform>
        </translation>
    </message>
    <message>
        <source>One marble left, in the centre</source>
        <translation>Została jedna kulka, na środku</translation>
    </message>
    <message>
        <source>One marble left, at %1</source>
        <translation>Została jedna kulka, na %1</translation>
    </message>
    <message>
        <source>New game</source>
        <extracomment>A new game begun; the board&apos;s own name says what it holds.</extracomment>
        <translation>Nowa gra</translation>
    </message>
</context>
<context>
    <name>BoxTitleBar</name>
    <message>
        <source>Close</source>
        <extracomment>The close button of a box&apos;s title bar, as a screen reader names it.</extracomment>
        <translation>Zamknij</translation>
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
        <translation>Użycie: velmora [OPCJA]...
Samotnik na krzyżowej planszy z 33 otworami.

  -h, --help          wyświetla tę pomoc i kończy działanie
  -v, --version       wyświetla wersję i kończy działanie
  -display EKRAN      wyświetla grę na ekranie X o nazwie EKRAN
  -platform NAZWA     wyświetla ją przez wtyczkę platformy Qt NAZWA (xcb, wayland)

Pozostałe opcje Qt są również przyjmowane. Klawisze opisuje velmora(6).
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
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Shift+click</source>
        <extracomment>The mouse&apos;s way of redoing a move, as a screen reader tells it.</extracomment>
        <translation>Shift+klik</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>The Undo item as a screen reader names it, without the mouse&apos;s way of doing it.</extracomment>
        <translation>Cofnij</translation>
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
        <translation>Instrukcja gry Velmora</translation>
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
        <translation>Usuń jak najwięcej kulek.<byte value="xd"/>
<byte value="xd"/>
Dozwolone ruchy to poziome lub pionowe skoki jednej kulki<byte value="xd"/>
nad drugą do pustego otworu.<byte value="xd"/>
<byte value="xd"/>
Wystarczy przeciągnąć kulkę i upuścić ją w pustym otworze.<byte value="xd"/>
Przeskoczona kulka zostaje usunięta.<byte value="xd"/>
<byte value="xd"/>
Największym wyzwaniem jest pozostawienie jednej kulki<byte value="xd"/>
w miejscu, w którym na początku był pusty otwór.<byte value="xd"/>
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
        <translation>Velmora wymaga środowiska graficznego i nie mogła połączyć się z żadnym: zmienna DISPLAY nie jest ustawiona.</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach one: DISPLAY is empty.</source>
        <translation>Velmora wymaga środowiska graficznego i nie mogła połączyć się z żadnym: zmienna DISPLAY jest pusta.</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the display &quot;%1&quot;.</source>
        <extracomment>%1 is the X display&apos;s name, as DISPLAY gives it (&quot;:0&quot;).</extracomment>
        <translation>Velmora wymaga środowiska graficznego i nie mogła połączyć się z ekranem „%1”.</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the Wayland display &quot;%1&quot;.</source>
        <extracomment>%1 is the Wayland display&apos;s name, as WAYLAND_DISPLAY gives it (&quot;wayland-0&quot;).</extracomment>
        <translation>Velmora wymaga środowiska graficznego i nie mogła połączyć się z ekranem Wayland „%1”.</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the display &quot;%1&quot; nor the Wayland display &quot;%2&quot;.</source>
        <extracomment>%1 is the X display&apos;s name (&quot;:0&quot;), %2 the Wayland display&apos;s (&quot;wayland-0&quot;).</extracomment>
        <translation>Velmora wymaga środowiska graficznego i nie mogła połączyć się ani z ekranem „%1”, ani z ekranem Wayland „%2”.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>%1 Version %2</source>
        <extracomment>%1 is the program&apos;s name, %2 its version number, e.g. &quot;Velmora Version 1.0.1&quot;.</extracomment>
        <translation>%1 wersja %2</translation>
    </message>
    <message>
        <source>For further information:</source>
        <translation>Więcej informacji:</translation>
    </message>
    <message>
        <source>Send questions and comments to:</source>
        <translation>Pytania i uwagi na adres:</translation>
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
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrukcja</translation>
    </message>
    <message>
        <source>&amp;New-Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Redo        (Shift+click)</source>
        <extracomment>The blanks set the mouse&apos;s way of doing it apart from the command.</extracomment>
        <translation>&amp;Ponów        (Shift+klik)</translation>
    </message>
    <message>
        <source>&amp;Undo        (Ctrl+click)</source>
        <extracomment>The blanks set the mouse&apos;s way of doing it apart from the command.</extracomment>
        <translation>&amp;Cofnij        (Ctrl+klik)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>A checked item: the drop sound of each move on or off.</extracomment>
        <translation>&amp;Dźwięk</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
</context>
<context>
    <name>platform::UndrawableScreen</name>
    <message>
        <source>Velmora cannot draw on the %1-bit screen of the display &quot;%2&quot;.</source>
        <translation>Velmora nie może rysować na %1-bitowym ekranie wyświetlacza „%2”.</translation>
    </message>
</context>
</TS>
