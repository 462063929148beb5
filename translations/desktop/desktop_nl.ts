<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>velmora.desktop</name>
    <message>
        <source>Velmora</source>
        <extracomment>The game&apos;s name.</extracomment>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Peg Solitaire</source>
        <translation>Solitaire</translation>
    </message>
    <message>
        <source>Jump marbles over each other on the 33-hole cross board</source>
        <translation>Spring met knikkers over elkaar op het kruisvormige bord met 33 gaten</translation>
    </message>
    <message>
        <source>peg;solitaire;marble;puzzle;board;</source>
        <extracomment>Words a player may search the desktop&apos;s menu with, each followed by a semicolon.</extracomment>
        <translation>solitaire;knikker;puzzel;bord;denkspel;</translation>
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
        <translation>Solitaire op het kruisvormige bord met 33 gaten</translation>
    </message>
    <message>
        <source>A game at its start</source>
        <translation>Een spel bij het begin</translation>
    </message>
    <message>
        <source>32 glass marbles fill the cross-shaped board of 33 holes, in a round window with a blue rim; the hole in the middle is empty. Drag a marble over a neighbouring marble, across or up and down, into the empty hole just beyond it, and the marble jumped over is removed. The ultimate challenge is one marble left, in the centre.</source>
        <translation>32 glazen knikkers vullen het kruisvormige bord met 33 gaten, in een rond venster met een blauwe rand; het gat in het midden is leeg. Sleep een knikker horizontaal of verticaal over een naburige knikker naar het lege gat er direct achter, en de knikker waar overheen gesprongen is, wordt verwijderd. De ultieme uitdaging is één knikker over te houden, in het midden.</translation>
    </message>
    <message>
        <source>Every move can be taken back, all the way to the start, and made again. A drop sound marks each move and can be switched off.</source>
        <translation>Elke zet kan worden teruggenomen, helemaal tot het begin, en opnieuw gedaan. Een geluid markeert elke zet en kan worden uitgezet.</translation>
    </message>
</context>
</TS>
