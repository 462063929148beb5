<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Announcements</name>
    <message>
        <source>No jump left from %1: the board ends there</source>
        <translation>不能从 %1 向左跳：棋盘到头了</translation>
    </message>
    <message>
        <source>No jump right from %1: the board ends there</source>
        <translation>不能从 %1 向右跳：棋盘到头了</translation>
    </message>
    <message>
        <source>No jump up from %1: the board ends there</source>
        <translation>不能从 %1 向上跳：棋盘到头了</translation>
    </message>
    <message>
        <source>No jump down from %1: the board ends there</source>
        <translation>不能从 %1 向下跳：棋盘到头了</translation>
    </message>
    <message>
        <source>No jump left from %1 to %2: %2 is not empty</source>
        <translation>不能从 %1 向左跳到 %2：%2 不是空的</translation>
    </message>
    <message>
        <source>No jump right from %1 to %2: %2 is not empty</source>
        <translation>不能从 %1 向右跳到 %2：%2 不是空的</translation>
    </message>
    <message>
        <source>No jump up from %1 to %2: %2 is not empty</source>
        <translation>不能从 %1 向上跳到 %2：%2 不是空的</translation>
    </message>
    <message>
        <source>No jump down from %1 to %2: %2 is not empty</source>
        <translation>不能从 %1 向下跳到 %2：%2 不是空的</translation>
    </message>
    <message>
        <source>No jump left from %1 to %2: no marble on %3 to jump over</source>
        <translation>不能从 %1 向左跳到 %2：%3 上没有可跳过的弹珠</translation>
    </message>
    <message>
        <source>No jump right from %1 to %2: no marble on %3 to jump over</source>
        <translation>不能从 %1 向右跳到 %2：%3 上没有可跳过的弹珠</translation>
    </message>
    <message>
        <source>No jump up from %1 to %2: no marble on %3 to jump over</source>
        <translation>不能从 %1 向上跳到 %2：%3 上没有可跳过的弹珠</translation>
    </message>
    <message>
        <source>No jump down from %1 to %2: no marble on %3 to jump over</source>
        <translation>不能从 %1 向下跳到 %2：%3 上没有可跳过的弹珠</translation>
    </message>
    <message>
        <source>The board ends left of %1</source>
        <translation>%1 的左边是棋盘边缘</translation>
    </message>
    <message>
        <source>The board ends right of %1</source>
        <translation>%1 的右边是棋盘边缘</translation>
    </message>
    <message>
        <source>The board ends above %1</source>
        <translation>%1 的上边是棋盘边缘</translation>
    </message>
    <message>
        <source>The board ends below %1</source>
        <translation>%1 的下边是棋盘边缘</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <extracomment>A hole of the board by its name, D4 in the centre.</extracomment>
        <translation>%1，空</translation>
    </message>
    <message>
        <source>%1, marble</source>
        <extracomment>A hole of the board by its name, D4 in the centre.</extracomment>
        <translation>%1，弹珠</translation>
    </message>
    <message>
        <source>%1, marble, picked up</source>
        <extracomment>A hole of the board by its name; its marble is held by the keyboard, ready to jump.</extracomment>
        <translation>%1，弹珠，已拿起</translation>
    </message>
    <message numerus="yes">
        <source>%n marbles left</source>
        <extracomment>The counter&apos;s name.</extracomment>
        <translation>
            <numerusform>剩余 %n 颗</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marbles</source>
        <extracomment>The board at a glance.</extracomment>
        <translation>
            <numerusform>%n 颗</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marbles, centre empty</source>
        <extracomment>The board at a glance; the centre, D4, is the hole the game ends in at best.</extracomment>
        <translation>
            <numerusform>%n 颗，中心为空</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump and the count after it: the marble&apos;s hole, the hole jumped over, the hole it lands in.</extracomment>
        <translation>
            <numerusform>%1 跳过 %2 到 %3，剩余 %n 颗</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Taken back: %1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump taken back, and the count after it.</extracomment>
        <translation>
            <numerusform>已撤销：%1 跳过 %2 到 %3，剩余 %n 颗</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made again: %1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump taken back and made again, and the count after it.</extracomment>
        <translation>
            <numerusform>已重做：%1 跳过 %2 到 %3，剩余 %n 颗</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 over %2 to %3</source>
        <extracomment>A jump: the marble&apos;s hole, the hole jumped over, the hole it lands in.</extracomment>
        <translation>%1 跳过 %2 到 %3</translation>
    </message>
    <message>
        <source>Made again: %1 over %2 to %3</source>
        <extracomment>The jump that ends the game, made again; the game&apos;s end and its count follow.</extracomment>
        <translation>已重做：%1 跳过 %2 到 %3</translation>
    </message>
    <message>
        <source>No marble on %1 to pick up</source>
        <translation>%1 上没有可拿起的弹珠</translation>
    </message>
    <message>
        <source>Nothing to take back</source>
        <translation>没有可撤销的步</translation>
    </message>
    <message>
        <source>Nothing to make again</source>
        <translation>没有可重做的步</translation>
    </message>
    <message>
        <source>Marble put down</source>
        <extracomment>The marble picked up by the keyboard is no longer held.</extracomment>
        <translation>弹珠已放下</translation>
    </message>
    <message numerus="yes">
        <source>No moves left, %n marbles left</source>
        <translation>
            <numerusform>无棋可走，剩余 %n 颗</numerusform>
        </translation>
    </message>
    <message>
        <source>One marble left, in the centre</source>
        <translation>只剩一颗弹珠，在中心</translation>
    </message>
    <message>
        <source>One marble left, at %1</source>
        <translation>只剩一颗弹珠，在 %1</translation>
    </message>
    <message>
        <source>New game</source>
        <extracomment>A new game begun; the board&apos;s own name says what it holds.</extracomment>
        <translation>新游戏</translation>
    </message>
</context>
<context>
    <name>BoxTitleBar</name>
    <message>
        <source>Close</source>
        <extracomment>The close button of a box&apos;s title bar, as a screen reader names it.</extracomment>
        <translation>关闭</translation>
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
        <translation>用法：velmora [选项]...
在 33 孔十字棋盘上玩的孔明棋。

  -h, --help          显示此帮助并退出
  -v, --version       显示版本并退出
  -display DISPLAY    在 X 显示 DISPLAY 上显示游戏
  -platform NAME      通过 Qt 平台插件 NAME（xcb、wayland）显示

也接受 Qt 的其他选项。按键说明见 velmora(6)。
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
        <translation>重做</translation>
    </message>
    <message>
        <source>Shift+click</source>
        <extracomment>The mouse&apos;s way of redoing a move, as a screen reader tells it.</extracomment>
        <translation>Shift+单击</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>The Undo item as a screen reader names it, without the mouse&apos;s way of doing it.</extracomment>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Ctrl+click</source>
        <extracomment>The mouse&apos;s way of taking a move back, as a screen reader tells it.</extracomment>
        <translation>Ctrl+单击</translation>
    </message>
</context>
<context>
    <name>Instructions</name>
    <message>
        <source>Velmora playing instructions</source>
        <translation>Velmora 游戏说明</translation>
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
        <translation>尽可能多地移走弹珠。<byte value="xd"/>
<byte value="xd"/>
合法的走法是让一颗弹珠沿水平或垂直方向<byte value="xd"/>
跳过另一颗弹珠，落入空洞。<byte value="xd"/>
<byte value="xd"/>
只需拖动一颗弹珠，放进空洞即可。<byte value="xd"/>
被跳过的弹珠会被移走。<byte value="xd"/>
<byte value="xd"/>
终极挑战是最后只剩一颗弹珠，<byte value="xd"/>
而且正好位于开局时空洞的位置。<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>MenuItemInterface</name>
    <message>
        <source>%1 menu</source>
        <extracomment>Said with the first item of a menu just opened; %1 is the menu&apos;s title, such as Game.</extracomment>
        <translation>%1 菜单</translation>
    </message>
</context>
<context>
    <name>UnreachableDisplay</name>
    <message>
        <source>Velmora needs a graphical desktop and could not reach one: DISPLAY is not set.</source>
        <translation>Velmora 需要图形桌面，但没有可连接的桌面：未设置 DISPLAY。</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach one: DISPLAY is empty.</source>
        <translation>Velmora 需要图形桌面，但没有可连接的桌面：DISPLAY 为空。</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the display &quot;%1&quot;.</source>
        <extracomment>%1 is the X display&apos;s name, as DISPLAY gives it (&quot;:0&quot;).</extracomment>
        <translation>Velmora 需要图形桌面，但无法连接到显示“%1”。</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the Wayland display &quot;%1&quot;.</source>
        <extracomment>%1 is the Wayland display&apos;s name, as WAYLAND_DISPLAY gives it (&quot;wayland-0&quot;).</extracomment>
        <translation>Velmora 需要图形桌面，但无法连接到 Wayland 显示“%1”。</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the display &quot;%1&quot; nor the Wayland display &quot;%2&quot;.</source>
        <extracomment>%1 is the X display&apos;s name (&quot;:0&quot;), %2 the Wayland display&apos;s (&quot;wayland-0&quot;).</extracomment>
        <translation>Velmora 需要图形桌面，但既无法连接到显示“%1”，也无法连接到 Wayland 显示“%2”。</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>%1 Version %2</source>
        <extracomment>%1 is the program&apos;s name, %2 its version number, e.g. &quot;Velmora Version 1.0.1&quot;.</extracomment>
        <translation>%1 版本 %2</translation>
    </message>
    <message>
        <source>For further information:</source>
        <translation>更多信息：</translation>
    </message>
    <message>
        <source>Send questions and comments to:</source>
        <translation>问题和意见请发送至：</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The About box&apos;s one button; best the word of Qt&apos;s own OK buttons in the language.</extracomment>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>frmVelmora</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>The one menu&apos;s title; its access key opens the menu (Alt+G in English).</extracomment>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>游戏说明(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;New-Game</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Redo        (Shift+click)</source>
        <extracomment>The blanks set the mouse&apos;s way of doing it apart from the command.</extracomment>
        <translation>重做(&amp;R)        (Shift+单击)</translation>
    </message>
    <message>
        <source>&amp;Undo        (Ctrl+click)</source>
        <extracomment>The blanks set the mouse&apos;s way of doing it apart from the command.</extracomment>
        <translation>撤销(&amp;U)        (Ctrl+单击)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>A checked item: the drop sound of each move on or off.</extracomment>
        <translation>声音(&amp;S)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
</context>
<context>
    <name>platform::UndrawableScreen</name>
    <message>
        <source>Velmora cannot draw on the %1-bit screen of the display &quot;%2&quot;.</source>
        <translation>Velmora 无法在显示“%2”的 %1 位屏幕上绘图。</translation>
    </message>
</context>
</TS>
