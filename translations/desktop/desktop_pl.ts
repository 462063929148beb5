<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>velmora.desktop</name>
    <message>
        <source>Velmora</source>
        <extracomment>The game&apos;s name.</extracomment>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Peg Solitaire</source>
        <translation>Samotnik</translation>
    </message>
    <message>
        <source>Jump marbles over each other on the 33-hole cross board</source>
        <translation>Przeskakuj kulkami nad innymi kulkami na krzyżowej planszy z 33 otworami</translation>
    </message>
    <message>
        <source>peg;solitaire;marble;puzzle;board;</source>
        <extracomment>Words a player may search the desktop&apos;s menu with, each followed by a semicolon.</extracomment>
        <translation>samotnik;pasjans;kulka;łamigłówka;plansza;</translation>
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
        <translation>Samotnik na krzyżowej planszy z 33 otworami</translation>
    </message>
    <message>
        <source>A game at its start</source>
        <translation>Gra na początku</translation>
    </message>
    <message>
        <source>32 glass marbles fill the cross-shaped board of 33 holes, in a round window with a blue rim; the hole in the middle is empty. Drag a marble over a neighbouring marble, across or up and down, into the empty hole just beyond it, and the marble jumped over is removed. The ultimate challenge is one marble left, in the centre.</source>
        <translation>32 szklane kulki wypełniają planszę w kształcie krzyża z 33 otworami, w okrągłym oknie z niebieskim obramowaniem; otwór pośrodku jest pusty. Przeciągnij kulkę nad sąsiednią kulką, w poziomie lub w pionie, do pustego otworu tuż za nią, a przeskoczona kulka zostanie usunięta. Największym wyzwaniem jest jedna kulka pozostawiona na środku.</translation>
    </message>
    <message>
        <source>Every move can be taken back, all the way to the start, and made again. A drop sound marks each move and can be switched off.</source>
        <translation>Każdy ruch można cofnąć, aż do początku, i wykonać ponownie. Każdemu ruchowi towarzyszy dźwięk, który można wyłączyć.</translation>
    </message>
</context>
</TS>
