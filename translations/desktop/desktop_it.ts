<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>velmora.desktop</name>
    <message>
        <source>Velmora</source>
        <extracomment>The game&apos;s name.</extracomment>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Peg Solitaire</source>
        <translation>Solitario</translation>
    </message>
    <message>
        <source>Jump marbles over each other on the 33-hole cross board</source>
        <translation>Fai saltare le biglie l’una sull’altra sulla tavola a croce con 33 buche</translation>
    </message>
    <message>
        <source>peg;solitaire;marble;puzzle;board;</source>
        <extracomment>Words a player may search the desktop&apos;s menu with, each followed by a semicolon.</extracomment>
        <translation>solitario;biglia;rompicapo;tavola;logica;</translation>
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
        <translation>Il solitario sulla tavola a croce con 33 buche</translation>
    </message>
    <message>
        <source>A game at its start</source>
        <translation>Una partita all’inizio</translation>
    </message>
    <message>
        <source>32 glass marbles fill the cross-shaped board of 33 holes, in a round window with a blue rim; the hole in the middle is empty. Drag a marble over a neighbouring marble, across or up and down, into the empty hole just beyond it, and the marble jumped over is removed. The ultimate challenge is one marble left, in the centre.</source>
        <translation>32 biglie di vetro riempiono la tavola a forma di croce con 33 buche, in una finestra rotonda dal bordo blu; la buca al centro è vuota. Trascina una biglia sopra una biglia vicina, in orizzontale o in verticale, fino alla buca vuota subito oltre, e la biglia scavalcata viene eliminata. La sfida suprema è una sola biglia rimasta, al centro.</translation>
    </message>
    <message>
        <source>Every move can be taken back, all the way to the start, and made again. A drop sound marks each move and can be switched off.</source>
        <translation>Ogni mossa si può annullare, fino all’inizio, e ripetere. Un suono accompagna ogni mossa e si può disattivare.</translation>
    </message>
</context>
</TS>
