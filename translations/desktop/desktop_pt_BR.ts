<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>velmora.desktop</name>
    <message>
        <source>Velmora</source>
        <extracomment>The game&apos;s name.</extracomment>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Peg Solitaire</source>
        <translation>Resta um</translation>
    </message>
    <message>
        <source>Jump marbles over each other on the 33-hole cross board</source>
        <translation>Pule bolinhas umas sobre as outras no tabuleiro em cruz de 33 buracos</translation>
    </message>
    <message>
        <source>peg;solitaire;marble;puzzle;board;</source>
        <extracomment>Words a player may search the desktop&apos;s menu with, each followed by a semicolon.</extracomment>
        <translation>resta um;paciência;bolinha;quebra-cabeça;tabuleiro;</translation>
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
        <translation>Resta um no tabuleiro em cruz de 33 buracos</translation>
    </message>
    <message>
        <source>A game at its start</source>
        <translation>Um jogo no início</translation>
    </message>
    <message>
        <source>32 glass marbles fill the cross-shaped board of 33 holes, in a round window with a blue rim; the hole in the middle is empty. Drag a marble over a neighbouring marble, across or up and down, into the empty hole just beyond it, and the marble jumped over is removed. The ultimate challenge is one marble left, in the centre.</source>
        <translation>32 bolinhas de vidro enchem o tabuleiro em forma de cruz de 33 buracos, numa janela redonda com borda azul; o buraco do meio fica vazio. Arraste uma bolinha por cima de uma bolinha vizinha, na horizontal ou na vertical, até o buraco vazio logo depois dela, e a bolinha pulada é removida. O grande desafio é restar uma só bolinha, no centro.</translation>
    </message>
    <message>
        <source>Every move can be taken back, all the way to the start, and made again. A drop sound marks each move and can be switched off.</source>
        <translation>Toda jogada pode ser desfeita, até o início, e refeita. Um som marca cada jogada e pode ser desligado.</translation>
    </message>
</context>
</TS>
