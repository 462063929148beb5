<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>velmora.desktop</name>
    <message>
        <source>Velmora</source>
        <extracomment>The game&apos;s name.</extracomment>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Peg Solitaire</source>
        <translation>孔明棋</translation>
    </message>
    <message>
        <source>Jump marbles over each other on the 33-hole cross board</source>
        <translation>在 33 孔十字棋盘上让弹珠互相跳过</translation>
    </message>
    <message>
        <source>peg;solitaire;marble;puzzle;board;</source>
        <extracomment>Words a player may search the desktop&apos;s menu with, each followed by a semicolon.</extracomment>
        <translation>孔明棋;单人跳棋;弹珠;益智;棋盘;</translation>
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
        <translation>在 33 孔十字棋盘上玩孔明棋</translation>
    </message>
    <message>
        <source>A game at its start</source>
        <translation>刚开始的一局</translation>
    </message>
    <message>
        <source>32 glass marbles fill the cross-shaped board of 33 holes, in a round window with a blue rim; the hole in the middle is empty. Drag a marble over a neighbouring marble, across or up and down, into the empty hole just beyond it, and the marble jumped over is removed. The ultimate challenge is one marble left, in the centre.</source>
        <translation>在带蓝色边框的圆形窗口中，32 颗玻璃弹珠填满了有 33 个孔的十字形棋盘，只有中间的孔是空的。把一颗弹珠沿水平或垂直方向拖过相邻的弹珠，放进紧挨着的空孔，被跳过的弹珠就会被移走。终极挑战是最后只剩一颗弹珠，并且位于正中央。</translation>
    </message>
    <message>
        <source>Every move can be taken back, all the way to the start, and made again. A drop sound marks each move and can be switched off.</source>
        <translation>每一步都可以一直撤销到开局，也可以重做。每走一步都会有落子声，声音可以关闭。</translation>
    </message>
</context>
</TS>
