<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Announcements</name>
    <message numerus="yes">
        <source>%n marbles left</source>
        <extracomment>The counter&apos;s name.</extracomment>
        <translation>
            <numerusform>%n marble left</numerusform>
            <numerusform>%n marbles left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marbles</source>
        <extracomment>The board at a glance.</extracomment>
        <translation>
            <numerusform>%n marble</numerusform>
            <numerusform>%n marbles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n marbles, centre empty</source>
        <extracomment>The board at a glance; the centre, D4, is the hole the game ends in at best.</extracomment>
        <translation>
            <numerusform>%n marble, centre empty</numerusform>
            <numerusform>%n marbles, centre empty</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump and the count after it: the marble&apos;s hole, the hole jumped over, the hole it lands in.</extracomment>
        <translation>
            <numerusform>%1 over %2 to %3, %n marble left</numerusform>
            <numerusform>%1 over %2 to %3, %n marbles left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Taken back: %1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump taken back, and the count after it.</extracomment>
        <translation>
            <numerusform>Taken back: %1 over %2 to %3, %n marble left</numerusform>
            <numerusform>Taken back: %1 over %2 to %3, %n marbles left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made again: %1 over %2 to %3, %n marbles left</source>
        <extracomment>A jump taken back and made again, and the count after it.</extracomment>
        <translation>
            <numerusform>Made again: %1 over %2 to %3, %n marble left</numerusform>
            <numerusform>Made again: %1 over %2 to %3, %n marbles left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No moves left, %n marbles left</source>
        <translation>
            <numerusform>No moves left, %n marble left</numerusform>
            <numerusform>No moves left, %n marbles left</numerusform>
        </translation>
    </message>
</context>
</TS>
