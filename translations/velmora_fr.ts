<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Announcements</name>
    <message>
        <source>No jump left from %1: the board ends there</source>
        <translation>Aucun saut vers la gauche depuis %1&#xa0;: le plateau s’arrête là</translation>
    </message>
    <message>
        <source>No jump right from %1: the board ends there</source>
        <translation>Aucun saut vers la droite depuis %1&#xa0;: le plateau s’arrête là</translation>
    </message>
    <message>
        <source>No jump up from %1: the board ends there</source>
        <translation>Aucun saut vers le haut depuis %1&#xa0;: le plateau s’arrête là</translation>
    </message>
    <message>
        <source>No jump down from %1: the board ends there</source>
        <translation>Aucun saut vers le bas depuis %1&#xa0;: le plateau s’arrête là</translation>
    </message>
    <message>
        <source>No jump left from %1 to %2: %2 is not empty</source>
        <translation>Aucun saut vers la gauche de %1 à %2&#xa0;: %2 n’est pas vide</translation>
    </message>
    <message>
        <source>No jump right from %1 to %2: %2 is not empty</source>
        <translation>Aucun saut vers la droite de %1 à %2&#xa0;: %2 n’est pas vide</translation>
    </message>
    <message>
        <source>No jump up from %1 to %2: %2 is not empty</source>
        <translation>Aucun saut vers le haut de %1 à %2&#xa0;: %2 n’est pas vide</translation>
    </message>
    <message>
        <source>No jump down from %1 to %2: %2 is not empty</source>
        <translation>Aucun saut vers le bas de %1 à %2&#xa0;: %2 n’est pas vide</translation>
    </message>
    <message>
        <source>No jump left from %1 to %2: no marble on %3 to jump over</source>
        <translation>Aucun saut vers la gauche de %1 à %2&#xa0;: aucune bille à sauter sur %3</translation>
    </message>
    <message>
        <source>No jump right from %1 to %2: no marble on %3 to jump over</source>
        <translation>Aucun saut vers la droite de %1 à %2&#xa0;: aucune bille à sauter sur %3</translation>
    </message>
    <message>
        <source>No jump up from %1 to %2: no marble on %3 to jump over</source>
        <translation>Aucun saut vers le haut de %1 à %2&#xa0;: aucune bille à sauter sur %3</translation>
    </message>
    <message>
        <source>No jump down from %1 to %2: no marble on %3 to jump over</source>
        <translation>Aucun saut vers le bas de %1 à %2&#xa0;: aucune bille à sauter sur %3</translation>
    </message>
    <message>
        <source>The board ends left of %1</source>
        <translation>Le plateau s’arrête à gauche de %1</translation>
    </message>
    <message>
        <source>The board ends right of %1</source>
        <translation>Le plateau s’arrête à droite de %1</translation>
    </message>
    <message>
        <source>The board ends above %1</source>
        <translation>Le plateau s’arrête au-dessus de %1</translation>
    </message>
    <message>
        <source>The board ends below %1</source>
        <translation>Le plateau s’arrête en dessous de %1</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <extracomment>A hole of the board by its name, D4 in the centre.</extracomment>
        <translation>%1, vide</translation>
    </message>
    <message>
        <source>%1, marble</source>
        <extracomment>A hole of the board by its name, D4 in the centre.</extracomment>
        <translation>%1, bille</translation>
    </message>
    <message>
        <source>%1, marble, picked up</source>
        <extracomment>A hole of the board by its name; its marble is held by the keyboard, ready to jump.</extracomment>
        <translation>%1, bille, prise</translation>
    </message>
    <message numerus="yes">
        <source>%n marbles left</source>
        <extracomment>The counter&apos;s name.</extracomment>
        <translation>
            <numerusform>%n bille restante</numerusform>
            <numerusform>%n billes restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marbles</source>
        <extracomment>The board at a glance.</extracomment>
        <translation>
            <numerusform>%n bille</numerusform>
            <numerusform>%n billes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marbles, centre empty</source>
        <extracomment>The board at a glance; the centre, D4, is the hole the game ends in at best.</extracomment>
        <translation>
            <numerusform>%n bille, centre vide</numerusform>
            <numerusform>%n billes, centre vide</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump and the count after it: the marble&apos;s hole, the hole jumped over, the hole it lands in.</extracomment>
        <translation>
            <numerusform>%1 par-dessus %2 vers %3, %n bille restante</numerusform>
            <numerusform>%1 par-dessus %2 vers %3, %n billes restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Taken back: %1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump taken back, and the count after it.</extracomment>
        <translation>
            <numerusform>Annulé&#xa0;: %1 par-dessus %2 vers %3, %n bille restante</numerusform>
            <numerusform>Annulé&#xa0;: %1 par-dessus %2 vers %3, %n billes restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made again: %1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump taken back and made again, and the count after it.</extracomment>
        <translation>
            <numerusform>Rejoué&#xa0;: %1 par-dessus %2 vers %3, %n bille restante</numerusform>
            <numerusform>Rejoué&#xa0;: %1 par-dessus %2 vers %3, %n billes restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 over %2 to %3</source>
        <extracomment>A jump: the marble&apos;s hole, the hole jumped over, the hole it lands in.</extracomment>
        <translation>%1 par-dessus %2 vers %3</translation>
    </message>
    <message>
        <source>Made again: %1 over %2 to %3</source>
        <extracomment>The jump that ends the game, made again; the game&apos;s end and its count follow.</extracomment>
        <translation>Rejoué&#xa0;: %1 par-dessus %2 vers %3</translation>
    </message>
    <message>
        <source>No marble on %1 to pick up</source>
        <translation>Aucune bille à prendre sur %1</translation>
    </message>
    <message>
        <source>Nothing to take back</source>
        <translation>Rien à annuler</translation>
    </message>
    <message>
        <source>Nothing to make again</source>
        <translation>Rien à rejouer</translation>
    </message>
    <message>
        <source>Marble put down</source>
        <extracomment>The marble picked up by the keyboard is no longer held.</extracomment>
        <translation>Bille reposée</translation>
    </message>
    <message numerus="yes">
        <source>No moves left, %n marbles left</source>
        <translation>
            <numerusform>Plus aucun coup, %n bille restante</numerusform>
            <numerusform>Plus aucun coup, %n billes restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>One marble left, in the centre</source>
        <translation>Une seule bille restante, au centre</translation>
    </message>
    <message>
        <source>One marble left, at %1</source>
        <translation>Une seule bille restante, en %1</translation>
    </message>
    <message>
        <source>New game</source>
        <extracomment>A new game begun; the board&apos;s own name says what it holds.</extracomment>
        <translation>Nouvelle partie</translation>
    </message>
</context>
<context>
    <name>BoxTitleBar</name>
    <message>
        <source>Close</source>
        <extracomment>The close button of a box&apos;s title bar, as a screen reader names it.</extracomment>
        <translation>Fermer</translation>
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
        <translation>Utilisation : velmora [OPTION]...
Solitaire sur le plateau en croix de 33 trous.

  -h, --help          afficher cette aide et quitter
  -v, --version       afficher la version et quitter
  -display AFFICHAGE  afficher le jeu sur l’affichage X AFFICHAGE
  -platform NOM       l’afficher par le greffon de plateforme Qt NOM (xcb, wayland)

Les autres options de Qt sont acceptées aussi. Les touches sont décrites dans velmora(6).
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
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Shift+click</source>
        <extracomment>The mouse&apos;s way of redoing a move, as a screen reader tells it.</extracomment>
        <translation>Maj+clic</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>The Undo item as a screen reader names it, without the mouse&apos;s way of doing it.</extracomment>
        <translation>Annuler</translation>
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
        <translation>Règles du jeu Velmora</translation>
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
        <translation>Retirez autant de billes que possible.<byte value="xd"/>
<byte value="xd"/>
Un coup consiste à faire sauter une bille, horizontalement ou<byte value="xd"/>
verticalement, par-dessus une autre jusqu’à un trou vide.<byte value="xd"/>
<byte value="xd"/>
Faites glisser une bille et lâchez-la dans un trou vide.<byte value="xd"/>
La bille sautée est retirée.<byte value="xd"/>
<byte value="xd"/>
Le défi ultime&#xa0;: qu’il ne reste qu’une seule bille,<byte value="xd"/>
à l’emplacement du trou vide du départ.<byte value="xd"/>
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
        <translation>Velmora a besoin d’un bureau graphique et n’a pu en joindre aucun&#xa0;: DISPLAY n’est pas défini.</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach one: DISPLAY is empty.</source>
        <translation>Velmora a besoin d’un bureau graphique et n’a pu en joindre aucun&#xa0;: DISPLAY est vide.</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the display &quot;%1&quot;.</source>
        <extracomment>%1 is the X display&apos;s name, as DISPLAY gives it (&quot;:0&quot;).</extracomment>
        <translation>Velmora a besoin d’un bureau graphique et n’a pas pu joindre l’affichage «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the Wayland display &quot;%1&quot;.</source>
        <extracomment>%1 is the Wayland display&apos;s name, as WAYLAND_DISPLAY gives it (&quot;wayland-0&quot;).</extracomment>
        <translation>Velmora a besoin d’un bureau graphique et n’a pas pu joindre l’affichage Wayland «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Velmora needs a graphical desktop and could not reach the display &quot;%1&quot; nor the Wayland display &quot;%2&quot;.</source>
        <extracomment>%1 is the X display&apos;s name (&quot;:0&quot;), %2 the Wayland display&apos;s (&quot;wayland-0&quot;).</extracomment>
        <translation>Velmora a besoin d’un bureau graphique et n’a pu joindre ni l’affichage «&#xa0;%1&#xa0;» ni l’affichage Wayland «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>%1 Version %2</source>
        <extracomment>%1 is the program&apos;s name, %2 its version number, e.g. &quot;Velmora Version 1.0.1&quot;.</extracomment>
        <translation>%1 version %2</translation>
    </message>
    <message>
        <source>For further information:</source>
        <translation>Pour en savoir plus&#xa0;:</translation>
    </message>
    <message>
        <source>Send questions and comments to:</source>
        <translation>Questions et remarques à&#xa0;:</translation>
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
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instructions</translation>
    </message>
    <message>
        <source>&amp;New-Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Redo        (Shift+click)</source>
        <extracomment>The blanks set the mouse&apos;s way of doing it apart from the command.</extracomment>
        <translation>&amp;Rétablir        (Maj+clic)</translation>
    </message>
    <message>
        <source>&amp;Undo        (Ctrl+click)</source>
        <extracomment>The blanks set the mouse&apos;s way of doing it apart from the command.</extracomment>
        <translation>&amp;Annuler        (Ctrl+clic)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <extracomment>A checked item: the drop sound of each move on or off.</extracomment>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>platform::UndrawableScreen</name>
    <message>
        <source>Velmora cannot draw on the %1-bit screen of the display &quot;%2&quot;.</source>
        <translation>Velmora ne peut pas dessiner sur l’écran %1 bits de l’affichage « %2 ».</translation>
    </message>
</context>
</TS>
