<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>velmora.desktop</name>
    <message>
        <source>Velmora</source>
        <extracomment>The game&apos;s name.</extracomment>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Peg Solitaire</source>
        <translation>ペグソリティア</translation>
    </message>
    <message>
        <source>Jump marbles over each other on the 33-hole cross board</source>
        <translation>33 穴の十字盤でビー玉を跳び越えさせるパズル</translation>
    </message>
    <message>
        <source>peg;solitaire;marble;puzzle;board;</source>
        <extracomment>Words a player may search the desktop&apos;s menu with, each followed by a semicolon.</extracomment>
        <translation>ペグソリティア;ソリティア;ビー玉;パズル;ボード;</translation>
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
        <translation>33 穴の十字盤で遊ぶペグソリティア</translation>
    </message>
    <message>
        <source>A game at its start</source>
        <translation>始めたばかりのゲーム</translation>
    </message>
    <message>
        <source>32 glass marbles fill the cross-shaped board of 33 holes, in a round window with a blue rim; the hole in the middle is empty. Drag a marble over a neighbouring marble, across or up and down, into the empty hole just beyond it, and the marble jumped over is removed. The ultimate challenge is one marble left, in the centre.</source>
        <translation>青い縁の丸いウィンドウの中、33 個の穴がある十字形の盤を 32 個のガラスのビー玉が埋め、真ん中の穴だけが空いています。ビー玉を縦か横に隣のビー玉を跳び越えさせ、すぐ先の空いた穴へドラッグすると、跳び越えられたビー玉が取り除かれます。究極の目標は、真ん中にビー玉を 1 個だけ残すことです。</translation>
    </message>
    <message>
        <source>Every move can be taken back, all the way to the start, and made again. A drop sound marks each move and can be switched off.</source>
        <translation>どの手も最初まで戻すことができ、もう一度やり直せます。手を打つたびに効果音が鳴り、オフにもできます。</translation>
    </message>
</context>
</TS>
