<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>velmora.desktop</name>
    <message>
        <source>Velmora</source>
        <extracomment>The game&apos;s name.</extracomment>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Peg Solitaire</source>
        <translation>Steckhalma</translation>
    </message>
    <message>
        <source>Jump marbles over each other on the 33-hole cross board</source>
        <translation>Murmeln auf dem Kreuzbrett mit 33 Löchern überspringen</translation>
    </message>
    <message>
        <source>peg;solitaire;marble;puzzle;board;</source>
        <extracomment>Words a player may search the desktop&apos;s menu with, each followed by a semicolon.</extracomment>
        <translation>Solitär;Steckhalma;Murmel;Denkspiel;Brett;</translation>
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
        <translation>Steckhalma auf dem Kreuzbrett mit 33 Löchern</translation>
    </message>
    <message>
        <source>A game at its start</source>
        <translation>Ein Spiel am Anfang</translation>
    </message>
    <message>
        <source>32 glass marbles fill the cross-shaped board of 33 holes, in a round window with a blue rim; the hole in the middle is empty. Drag a marble over a neighbouring marble, across or up and down, into the empty hole just beyond it, and the marble jumped over is removed. The ultimate challenge is one marble left, in the centre.</source>
        <translation>32 Glasmurmeln füllen das kreuzförmige Brett mit 33 Löchern, in einem runden Fenster mit blauem Rand; das Loch in der Mitte ist leer. Ziehen Sie eine Murmel waagerecht oder senkrecht über eine benachbarte Murmel in das leere Loch direkt dahinter, und die übersprungene Murmel wird entfernt. Die größte Herausforderung: eine einzige Murmel übrig, in der Mitte.</translation>
    </message>
    <message>
        <source>Every move can be taken back, all the way to the start, and made again. A drop sound marks each move and can be switched off.</source>
        <translation>Jeder Zug lässt sich bis zum Anfang zurücknehmen und wieder ausführen. Ein Geräusch beim Ablegen begleitet jeden Zug und lässt sich abschalten.</translation>
    </message>
</context>
</TS>
