<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>velmora.desktop</name>
    <message>
        <source>Velmora</source>
        <extracomment>The game&apos;s name.</extracomment>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Peg Solitaire</source>
        <translation>Солитер</translation>
    </message>
    <message>
        <source>Jump marbles over each other on the 33-hole cross board</source>
        <translation>Прыгайте шариками друг через друга на крестообразной доске с 33 лунками</translation>
    </message>
    <message>
        <source>peg;solitaire;marble;puzzle;board;</source>
        <extracomment>Words a player may search the desktop&apos;s menu with, each followed by a semicolon.</extracomment>
        <translation>солитер;шарик;головоломка;доска;пасьянс;</translation>
    </message>
</context>
<context>
    <name>metainfo</name>
    <message>
        <source>Velmora</source>
        <extracomment>The game&apos;s name.</extracomment>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Peg solitaire on the 33-hole cross board</source>
        <translation>Солитер на крестообразной доске с 33 лунками</translation>
    </message>
    <message>
        <source>A game at its start</source>
        <translation>Игра в самом начале</translation>
    </message>
    <message>
        <source>32 glass marbles fill the cross-shaped board of 33 holes, in a round window with a blue rim; the hole in the middle is empty. Drag a marble over a neighbouring marble, across or up and down, into the empty hole just beyond it, and the marble jumped over is removed. The ultimate challenge is one marble left, in the centre.</source>
        <translation>32 стеклянных шарика заполняют крестообразную доску с 33 лунками в круглом окне с синей каймой; лунка в центре пуста. Перетащите шарик через соседний шарик, по горизонтали или по вертикали, в пустую лунку сразу за ним, и шарик, через который перепрыгнули, снимается с доски. Высшее мастерство — один шарик, оставшийся в центре.</translation>
    </message>
    <message>
        <source>Every move can be taken back, all the way to the start, and made again. A drop sound marks each move and can be switched off.</source>
        <translation>Любой ход можно отменить, вплоть до начала игры, и повторить снова. Каждый ход сопровождается звуком, который можно выключить.</translation>
    </message>
</context>
</TS>
