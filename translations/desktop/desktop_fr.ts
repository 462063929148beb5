<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Faites sauter des billes les unes par-dessus les autres sur le plateau en croix de 33 trous</translation>
    </message>
    <message>
        <source>peg;solitaire;marble;puzzle;board;</source>
        <extracomment>Words a player may search the desktop&apos;s menu with, each followed by a semicolon.</extracomment>
        <translation>solitaire;bille;casse-tête;réflexion;plateau;</translation>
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
        <translation>Le solitaire sur le plateau en croix de 33 trous</translation>
    </message>
    <message>
        <source>A game at its start</source>
        <translation>Une partie à son début</translation>
    </message>
    <message>
        <source>32 glass marbles fill the cross-shaped board of 33 holes, in a round window with a blue rim; the hole in the middle is empty. Drag a marble over a neighbouring marble, across or up and down, into the empty hole just beyond it, and the marble jumped over is removed. The ultimate challenge is one marble left, in the centre.</source>
        <translation>32 billes de verre remplissent le plateau en croix de 33 trous, dans une fenêtre ronde au bord bleu ; le trou du milieu est vide. Faites passer une bille par-dessus une bille voisine, horizontalement ou verticalement, jusqu’au trou vide juste derrière, et la bille sautée est retirée. Le défi ultime : une seule bille restante, au centre.</translation>
    </message>
    <message>
        <source>Every move can be taken back, all the way to the start, and made again. A drop sound marks each move and can be switched off.</source>
        <translation>Chaque coup peut être annulé, jusqu’au début de la partie, puis rejoué. Un son marque chaque coup et peut être coupé.</translation>
    </message>
</context>
</TS>
