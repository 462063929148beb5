<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Salta canicas unas sobre otras en el tablero en cruz de 33 huecos</translation>
    </message>
    <message>
        <source>peg;solitaire;marble;puzzle;board;</source>
        <extracomment>Words a player may search the desktop&apos;s menu with, each followed by a semicolon.</extracomment>
        <translation>solitario;canica;rompecabezas;tablero;lógica;</translation>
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
        <translation>El solitario en el tablero en cruz de 33 huecos</translation>
    </message>
    <message>
        <source>A game at its start</source>
        <translation>Una partida al empezar</translation>
    </message>
    <message>
        <source>32 glass marbles fill the cross-shaped board of 33 holes, in a round window with a blue rim; the hole in the middle is empty. Drag a marble over a neighbouring marble, across or up and down, into the empty hole just beyond it, and the marble jumped over is removed. The ultimate challenge is one marble left, in the centre.</source>
        <translation>32 canicas de cristal llenan el tablero en forma de cruz de 33 huecos, en una ventana redonda con borde azul; el hueco del centro está vacío. Arrastra una canica sobre una canica vecina, en horizontal o en vertical, hasta el hueco vacío que hay justo detrás, y la canica saltada se retira. El reto definitivo es que quede una sola canica, en el centro.</translation>
    </message>
    <message>
        <source>Every move can be taken back, all the way to the start, and made again. A drop sound marks each move and can be switched off.</source>
        <translation>Cada movimiento se puede deshacer, hasta el principio, y volver a hacer. Un sonido acompaña cada movimiento y se puede desactivar.</translation>
    </message>
</context>
</TS>
