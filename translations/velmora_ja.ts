<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Announcements</name>
    <message>
        <source>No jump left from %1: the board ends there</source>
        <translation>%1 から左へは跳べません：盤の端です</translation>
    </message>
    <message>
        <source>No jump right from %1: the board ends there</source>
        <translation>%1 から右へは跳べません：盤の端です</translation>
    </message>
    <message>
        <source>No jump up from %1: the board ends there</source>
        <translation>%1 から上へは跳べません：盤の端です</translation>
    </message>
    <message>
        <source>No jump down from %1: the board ends there</source>
        <translation>%1 から下へは跳べません：盤の端です</translation>
    </message>
    <message>
        <source>No jump left from %1 to %2: %2 is not empty</source>
        <translation>%1 から左の %2 へは跳べません：%2 は空いていません</translation>
    </message>
    <message>
        <source>No jump right from %1 to %2: %2 is not empty</source>
        <translation>%1 から右の %2 へは跳べません：%2 は空いていません</translation>
    </message>
    <message>
        <source>No jump up from %1 to %2: %2 is not empty</source>
        <translation>%1 から上の %2 へは跳べません：%2 は空いていません</translation>
    </message>
    <message>
        <source>No jump down from %1 to %2: %2 is not empty</source>
        <translation>%1 から下の %2 へは跳べません：%2 は空いていません</translation>
    </message>
    <message>
        <source>No jump left from %1 to %2: no marble on %3 to jump over</source>
        <translation>%1 から左の %2 へは跳べません：%3 に跳び越えるビー玉がありません</translation>
    </message>
    <message>
        <source>No jump right from %1 to %2: no marble on %3 to jump over</source>
        <translation>%1 から右の %2 へは跳べません：%3 に跳び越えるビー玉がありません</translation>
    </message>
    <message>
        <source>No jump up from %1 to %2: no marble on %3 to jump over</source>
        <translation>%1 から上の %2 へは跳べません：%3 に跳び越えるビー玉がありません</translation>
    </message>
    <message>
        <source>No jump down from %1 to %2: no marble on %3 to jump over</source>
        <translation>%1 から下の %2 へは跳べません：%3 に跳び越えるビー玉がありません</translation>
    </message>
    <message>
        <source>The board ends left of %1</source>
        <translation>%1 の左で盤が終わります</translation>
    </message>
    <message>
        <source>The board ends right of %1</source>
        <translation>%1 の右で盤が終わります</translation>
    </message>
    <message>
        <source>The board ends above %1</source>
        <translation>%1 の上で盤が終わります</translation>
    </message>
    <message>
        <source>The board ends below %1</source>
        <translation>%1 の下で盤が終わります</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <extracomment>A hole of the board by its name, D4 in the centre.</extracomment>
        <translation>%1、空き</translation>
    </message>
    <message>
        <source>%1, marble</source>
        <extracomment>A hole of the board by its name, D4 in the centre.</extracomment>
        <translation>%1、ビー玉</translation>
    </message>
    <message>
        <source>%1, marble, picked up</source>
        <extracomment>A hole of the board by its name; its marble is held by the keyboard, ready to jump.</extracomment>
        <translation>%1、ビー玉、持ち上げ中</translation>
    </message>
    <message numerus="yes">
        <source>%n marbles left</source>
        <extracomment>The counter&apos;s name.</extracomment>
        <translation>
            <numerusform>残り %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marbles</source>
        <extracomment>The board at a glance.</extracomment>
        <translation>
            <numerusform>%n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marbles, centre empty</source>
        <extracomment>The board at a glance; the centre, D4, is the hole the game ends in at best.</extracomment>
        <translation>
            <numerusform>%n 個、中央は空き</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump and the count after it: the marble&apos;s hole, the hole jumped over, the hole it lands in.</extracomment>
        <translation>
            <numerusform>%1 から %2 を越えて %3 へ、残り %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Taken back: %1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump taken back, and the count after it.</extracomment>
        <translation>
            <numerusform>取り消し：%1 から %2 を越えて %3 へ、残り %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made again: %1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump taken back and made again, and the count after it.</extracomment>
        <translation>
            <numerusform>やり直し：%1 から %2 を越えて %3 へ、残り %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 over %2 to %3</source>
        <extracomment>A jump: the marble&apos;s hole, the hole jumped over, the hole it lands in.</extracomment>
        <translation>%1 から %2 を越えて %3 へ</translation>
    </message>
    <message>
        <source>Made again: %1 over %2 to %3</source>
        <extracomment>The jump that ends the game, made again; the game&apos;s end and its count follow.</extracomment>
        <translation>やり直し：%1 から %2 を越えて %3 へ</translation>
    </message>
    <message>
        <source>No marble on %1 to pick up</source>
        <translation>%1 には持ち上げるビー玉がありません</translation>
    </message>
    <message>
        <source>Nothing to take back</source>
        <translation>取り消す手がありません</translation>
    </message>
    <message>
        <source>Nothing to make again</source>
        <translation>やり直す手がありません</translation>
    </message>
    <message>
        <source>Marble put down</source>
        <extracomment>The marble picked up by the keyboard is no longer held.</extracomment>
        <translation>ビー玉を置きました</translation>
    </message>
    <message numerus="yes">
        <source>No moves left, %n marbles left</source>
        <translation>
            <numerusform>もう動かせません、残り %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>One marble left, in the centre</source>
        <translation>ビー玉が 1 個残りました、中央です</translation>
    </message>
    <message>
        <source>One marble left, at %1</source>
        <translation>ビー玉が 1 個残りました、%1 です</translation>
    </message>
    <message>
        <source>New game</source>
        <extracomment>A new game begun; the board&apos;s own name says what it holds.</extracomment>
        <translation>新しいゲーム</translation>
    </message>
</context>
<context>
    <name>BoxTitleBar</name>
    <message>
        <source>Close</source>
        <extracomment>The close button of a box&apos;s title bar, as a screen reader names it.</extracomment>
        <translation>閉じる</translation>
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
        <translation>使い方: velmora [オプション]...
33 穴の十字盤で遊ぶペグソリティア。

  -h, --help          このヘルプを表示して終了する
  -v, --version       バージョンを表示して終了する
  -display DISPLAY    X ディスプレイ DISPLAY にゲームを表示する
  -platform NAME      Qt のプラットフォームプラグイン NAME (xcb, wayland) で表示する

Qt のその他のオプションも使えます。キー操作は velmora(6) を参照してください。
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
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Shift+click</source>
        <extracomment>The mouse&apos;s way of redoing a move, as a screen reader tells it.</extracomment>
        <translation>Shift+クリック</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>The Undo item as a screen reader names it, without the mouse&apos;s way of doing it.</extracomment>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Ctrl+click</source>
        <extracomment>The mouse&apos;s way of taking a move back, as a screen reader tells it.</extracomment>
        <translation>Ctrl+クリック</translation>
    </message>
</context>
<context>
    <name>Instructions</name>
    <message>
        <source>Velmora playing instructions</source>
        <translation>Velmora の遊び方</translation>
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
        <translation>できるだけ多くのビー玉を取り除いてください。<byte value="xd"/>
<byte value="xd"/>
ビー玉を縦か横に隣のビー玉を跳び越えさせ、<byte value="xd"/>
その先の空いた穴に入れるのが正しい手です。<byte value="xd"/>
<byte value="xd"/>
ビー玉をドラッグして、空いた穴にドロップするだけです。<byte value="xd"/>
跳び越えられたビー玉は取り除かれます。<byte value="xd"/>
<byte value="xd"/>
究極の目標は、ビー玉を 1 個だけ残し、<byte value="xd"/>
それを最初に空いていた穴の位置に置くことです。<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>MenuItemInterface</name>
    <message>
        <source>%1 menu</source>
        <extracomment>Said with the first item of a menu just opened; %1 is the menu&apos;s title, such as Game.</extracomment>
        <translation>%1 メニュー</translation>
    </message>
</context>
<context>
    <name>UnreachableDisplay</name>
    <message>
        <source>Velmora needs a graphical desktop and could not reach one: DISPLAY is not set.</source>
        <translation>Velmora にはグラフィカルなデスクトップが必要ですが、接続先がありません：DISPLAY が設定されていません。</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach one: DISPLAY is empty.</source>
        <translation>Velmora にはグラフィカルなデスクトップが必要ですが、接続先がありません：DISPLAY が空です。</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the display &quot;%1&quot;.</source>
        <extracomment>%1 is the X display&apos;s name, as DISPLAY gives it (&quot;:0&quot;).</extracomment>
        <translation>Velmora にはグラフィカルなデスクトップが必要ですが、ディスプレイ「%1」に接続できませんでした。</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the Wayland display &quot;%1&quot;.</source>
        <extracomment>%1 is the Wayland display&apos;s name, as WAYLAND_DISPLAY gives it (&quot;wayland-0&quot;).</extracomment>
        <translation>Velmora にはグラフィカルなデスクトップが必要ですが、Wayland ディスプレイ「%1」に接続できませんでした。</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the display &quot;%1&quot; nor the Wayland display &quot;%2&quot;.</source>
        <extracomment>%1 is the X display&apos;s name (&quot;:0&quot;), %2 the Wayland display&apos;s (&quot;wayland-0&quot;).</extracomment>
        <translation>Velmora にはグラフィカルなデスクトップが必要ですが、ディスプレイ「%1」にも Wayland ディスプレイ「%2」にも接続できませんでした。</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>%1 Version %2</source>
        <extracomment>%1 is the program&apos;s name, %2 its version number, e.g. &quot;Velmora Version 1.0.1&quot;.</extracomment>
        <translation>%1 バージョン %2</translation>
    </message>
    <message>
        <source>For further information:</source>
        <translation>詳しい情報：</translation>
    </message>
    <message>
        <source>Send questions and comments to:</source>
        <translation>ご質問・ご意見の送り先：</translation>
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
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>遊び方(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;New-Game</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Redo        (Shift+click)</source>
        <extracomment>The blanks set the mouse&apos;s way of doing it apart from the command.</extracomment>
        <translation>やり直し(&amp;R)        (Shift+クリック)</translation>
    </message>
    <message>
        <source>&amp;Undo        (Ctrl+click)</source>
        <extracomment>The blanks set the mouse&apos;s way of doing it apart from the command.</extracomment>
        <translation>元に戻す(&amp;U)        (Ctrl+クリック)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>A checked item: the drop sound of each move on or off.</extracomment>
        <translation>サウンド(&amp;S)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
</context>
<context>
    <name>platform::UndrawableScreen</name>
    <message>
        <source>Velmora cannot draw on the %1-bit screen of the display &quot;%2&quot;.</source>
        <translation>Velmora はディスプレイ「%2」の %1 ビット画面には描画できません。</translation>
    </message>
</context>
</TS>
