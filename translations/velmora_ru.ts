<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Announcements</name>
    <message>
        <source>No jump left from %1: the board ends there</source>
        <translation>Нет прыжка влево с %1: там кончается доска</translation>
    </message>
    <message>
        <source>No jump right from %1: the board ends there</source>
        <translation>Нет прыжка вправо с %1: там кончается доска</translation>
    </message>
    <message>
        <source>No jump up from %1: the board ends there</source>
        <translation>Нет прыжка вверх с %1: там кончается доска</translation>
    </message>
    <message>
        <source>No jump down from %1: the board ends there</source>
        <translation>Нет прыжка вниз с %1: там кончается доска</translation>
    </message>
    <message>
        <source>No jump left from %1 to %2: %2 is not empty</source>
        <translation>Нет прыжка влево с %1 на %2: %2 не пуста</translation>
    </message>
    <message>
        <source>No jump right from %1 to %2: %2 is not empty</source>
        <translation>Нет прыжка вправо с %1 на %2: %2 не пуста</translation>
    </message>
    <message>
        <source>No jump up from %1 to %2: %2 is not empty</source>
        <translation>Нет прыжка вверх с %1 на %2: %2 не пуста</translation>
    </message>
    <message>
        <source>No jump down from %1 to %2: %2 is not empty</source>
        <translation>Нет прыжка вниз с %1 на %2: %2 не пуста</translation>
    </message>
    <message>
        <source>No jump left from %1 to %2: no marble on %3 to jump over</source>
        <translation>Нет прыжка влево с %1 на %2: на %3 нет шарика, чтобы его перепрыгнуть</translation>
    </message>
    <message>
        <source>No jump right from %1 to %2: no marble on %3 to jump over</source>
        <translation>Нет прыжка вправо с %1 на %2: на %3 нет шарика, чтобы его перепрыгнуть</translation>
    </message>
    <message>
        <source>No jump up from %1 to %2: no marble on %3 to jump over</source>
        <translation>Нет прыжка вверх с %1 на %2: на %3 нет шарика, чтобы его перепрыгнуть</translation>
    </message>
    <message>
        <source>No jump down from %1 to %2: no marble on %3 to jump over</source>
        <translation>Нет прыжка вниз с %1 на %2: на %3 нет шарика, чтобы его перепрыгнуть</translation>
    </message>
    <message>
        <source>The board ends left of %1</source>
        <translation>Слева от %1 доска кончается</translation>
    </message>
    <message>
        <source>The board ends right of %1</source>
        <translation>Справа от %1 доска кончается</translation>
    </message>
    <message>
        <source>The board ends above %1</source>
        <translation>Над %1 доска кончается</translation>
    </message>
    <message>
        <source>The board ends below %1</source>
        <translation>Под %1 доска кончается</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <extracomment>A hole of the board by its name, D4 in the centre.</extracomment>
        <translation>%1, пусто</translation>
    </message>
    <message>
        <source>%1, marble</source>
        <extracomment>A hole of the board by its name, D4 in the centre.</extracomment>
        <translation>%1, шарик</translation>
    </message>
    <message>
        <source>%1, marble, picked up</source>
        <extracomment>A hole of the board by its name; its marble is held by the keyboard, ready to jump.</extracomment>
        <translation>%1, шарик, взят</translation>
    </message>
    <message numerus="yes">
        <source>%n marbles left</source>
        <extracomment>The counter&apos;s name.</extracomment>
        <translation>
            <numerusform>остался %n шарик</numerusform>
            <numerusform>осталось %n шарика</numerusform>
            <numerusform>осталось %n шариков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marbles</source>
        <extracomment>The board at a glance.</extracomment>
        <translation>
            <numerusform>%n шарик</numerusform>
            <numerusform>%n шарика</numerusform>
            <numerusform>%n шариков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marbles, centre empty</source>
        <extracomment>The board at a glance; the centre, D4, is the hole the game ends in at best.</extracomment>
        <translation>
            <numerusform>%n шарик, центр пуст</numerusform>
            <numerusform>%n шарика, центр пуст</numerusform>
            <numerusform>%n шариков, центр пуст</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump and the count after it: the marble&apos;s hole, the hole jumped over, the hole it lands in.</extracomment>
        <translation>
            <numerusform>%1 через %2 на %3, остался %n шарик</numerusform>
            <numerusform>%1 через %2 на %3, осталось %n шарика</numerusform>
            <numerusform>%1 через %2 на %3, осталось %n шариков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Taken back: %1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump taken back, and the count after it.</extracomment>
        <translation>
            <numerusform>Отменено: %1 через %2 на %3, остался %n шарик</numerusform>
            <numerusform>Отменено: %1 через %2 на %3, осталось %n шарика</numerusform>
            <numerusform>Отменено: %1 через %2 на %3, осталось %n шариков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made again: %1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump taken back and made again, and the count after it.</extracomment>
        <translation>
            <numerusform>Повторено: %1 через %2 на %3, остался %n шарик</numerusform>
            <numerusform>Повторено: %1 через %2 на %3, осталось %n шарика</numerusform>
            <numerusform>Повторено: %1 через %2 на %3, осталось %n шариков</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 over %2 to %3</source>
        <extracomment>A jump: the marble&apos;s hole, the hole jumped over, the hole it lands in.</extracomment>
        <translation>%1 через %2 на %3</translation>
    </message>
    <message>
        <source>Made again: %1 over %2 to %3</source>
        <extracomment>The jump that ends the game, made again; the game&apos;s end and its count follow.</extracomment>
        <translation>Повторено: %1 через %2 на %3</translation>
    </message>
    <message>
        <source>No marble on %1 to pick up</source>
        <translation>На %1 нет шарика, чтобы его взять</translation>
    </message>
    <message>
        <source>Nothing to take back</source>
        <translation>Нечего отменять</translation>
    </message>
    <message>
        <source>Nothing to make again</source>
        <translation>Нечего повторять</translation>
    </message>
    <message>
        <source>Marble put down</source>
        <extracomment>The marble picked up by the keyboard is no longer held.</extracomment>
        <translation>Шарик положен</translation>
    </message>
    <message numerus="yes">
        <source>No moves left, %n marbles left</source>
        <translation>
            <numerusform>Ходов больше нет, остался %n шарик</numerusform>
            <numerusform>Ходов больше нет, осталось %n шарика</numerusform>
            <numerusform>Ходов больше нет, осталось %n шариков</numerusform>
        </translation>
    </message>
    <message>
        <source>One marble left, in the centre</source>
        <translation>Остался один шарик, в центре</translation>
    </message>
    <message>
        <source>One marble left, at %1</source>
        <translation>Остался один шарик, на %1</translation>
    </message>
    <message>
        <source>New game</source>
        <extracomment>A new game begun; the board&apos;s own name says what it holds.</extracomment>
        <translation>Новая игра</translation>
    </message>
</context>
<context>
    <name>BoxTitleBar</name>
    <message>
        <source>Close</source>
        <extracomment>The close button of a box&apos;s title bar, as a screen reader names it.</extracomment>
        <translation>Закрыть</translation>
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
        <translation>Использование: velmora [ПАРАМЕТР]...
Солитер на крестообразной доске с 33 лунками.

  -h, --help          показать эту справку и выйти
  -v, --version       показать версию и выйти
  -display ДИСПЛЕЙ    показать игру на X-дисплее ДИСПЛЕЙ
  -platform ИМЯ       показать её через платформенный модуль Qt ИМЯ (xcb, wayland)

Другие параметры Qt также принимаются. Клавиши описаны в velmora(6).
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
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Shift+click</source>
        <extracomment>The mouse&apos;s way of redoing a move, as a screen reader tells it.</extracomment>
        <translation>Shift+щелчок</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>The Undo item as a screen reader names it, without the mouse&apos;s way of doing it.</extracomment>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Ctrl+click</source>
        <extracomment>The mouse&apos;s way of taking a move back, as a screen reader tells it.</extracomment>
        <translation>Ctrl+щелчок</translation>
    </message>
</context>
<context>
    <name>Instructions</name>
    <message>
        <source>Velmora playing instructions</source>
        <translation>Правила игры Velmora</translation>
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
        <translation>Снимите с доски как можно больше шариков.<byte value="xd"/>
<byte value="xd"/>
Ход — прыжок шарика по горизонтали или вертикали<byte value="xd"/>
через соседний шарик в пустую лунку.<byte value="xd"/>
<byte value="xd"/>
Перетащите шарик и отпустите его над пустой лункой.<byte value="xd"/>
Перепрыгнутый шарик снимается с доски.<byte value="xd"/>
<byte value="xd"/>
Высшее мастерство — оставить один шарик,<byte value="xd"/>
и именно там, где в начале была пустая лунка.<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>MenuItemInterface</name>
    <message>
        <source>%1 menu</source>
        <extracomment>Said with the first item of a menu just opened; %1 is the menu&apos;s title, such as Game.</extracomment>
        <translation>меню %1</translation>
    </message>
</context>
<context>
    <name>UnreachableDisplay</name>
    <message>
        <source>Velmora needs a graphical desktop and could not reach one: DISPLAY is not set.</source>
        <translation>Velmora нужен графический рабочий стол, но подключиться не к чему: переменная DISPLAY не задана.</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach one: DISPLAY is empty.</source>
        <translation>Velmora нужен графический рабочий стол, но подключиться не к чему: переменная DISPLAY пуста.</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the display &quot;%1&quot;.</source>
        <extracomment>%1 is the X display&apos;s name, as DISPLAY gives it (&quot;:0&quot;).</extracomment>
        <translation>Velmora нужен графический рабочий стол, но не удалось подключиться к дисплею «%1».</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the Wayland display &quot;%1&quot;.</source>
        <extracomment>%1 is the Wayland display&apos;s name, as WAYLAND_DISPLAY gives it (&quot;wayland-0&quot;).</extracomment>
        <translation>Velmora нужен графический рабочий стол, но не удалось подключиться к дисплею Wayland «%1».</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the display &quot;%1&quot; nor the Wayland display &quot;%2&quot;.</source>
        <extracomment>%1 is the X display&apos;s name (&quot;:0&quot;), %2 the Wayland display&apos;s (&quot;wayland-0&quot;).</extracomment>
        <translation>Velmora нужен графический рабочий стол, но не удалось подключиться ни к дисплею «%1», ни к дисплею Wayland «%2».</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>%1 Version %2</source>
        <extracomment>%1 is the program&apos;s name, %2 its version number, e.g. &quot;Velmora Version 1.0.1&quot;.</extracomment>
        <translation>%1, версия %2</translation>
    </message>
    <message>
        <source>For further information:</source>
        <translation>Подробнее:</translation>
    </message>
    <message>
        <source>Send questions and comments to:</source>
        <translation>Вопросы и отзывы:</translation>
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
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Правила</translation>
    </message>
    <message>
        <source>&amp;New-Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Redo        (Shift+click)</source>
        <extracomment>The blanks set the mouse&apos;s way of doing it apart from the command.</extracomment>
        <translation>Повто&amp;рить        (Shift+щелчок)</translation>
    </message>
    <message>
        <source>&amp;Undo        (Ctrl+click)</source>
        <extracomment>The blanks set the mouse&apos;s way of doing it apart from the command.</extracomment>
        <translation>Отм&amp;енить        (Ctrl+щелчок)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>A checked item: the drop sound of each move on or off.</extracomment>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
</context>
<context>
    <name>platform::UndrawableScreen</name>
    <message>
        <source>Velmora cannot draw on the %1-bit screen of the display &quot;%2&quot;.</source>
        <translation>Velmora не может рисовать на %1-битном экране дисплея «%2».</translation>
    </message>
</context>
</TS>
