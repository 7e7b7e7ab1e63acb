<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CompletionNotes</name>
    <message numerus="yes">
        <location filename="../src/game/CompletionNotes.cpp" line="+60"/>
        <source>Day&apos;s puzzle: %n day(s) in a row   Code %1</source>
        <extracomment>%1 is the level&apos;s game code.</extracomment>
        <translation>
            <numerusform>Day&apos;s puzzle: %n day in a row   Code %1</numerusform>
            <numerusform>Day&apos;s puzzle: %n days in a row   Code %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Day&apos;s puzzle: %n day(s) in a row</source>
        <translation>
            <numerusform>Day&apos;s puzzle: %n day in a row</numerusform>
            <numerusform>Day&apos;s puzzle: %n days in a row</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameReadouts</name>
    <message numerus="yes">
        <location filename="../src/game/GameReadouts.cpp" line="+69"/>
        <source>Level solved in %n move(s), time %1.</source>
        <translation>
            <numerusform>Level solved in %n move, time %1.</numerusform>
            <numerusform>Level solved in %n moves, time %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SolveChart</name>
    <message numerus="yes">
        <location filename="../src/dialogs/SolveChart.cpp" line="+146"/>
        <source>The chart shows %Ln solve(s), oldest first.</source>
        <translation>
            <numerusform>The chart shows %Ln solve.</numerusform>
            <numerusform>The chart shows %Ln solves, oldest first.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+106"/>
        <source>%Ln solve(s), oldest first</source>
        <extracomment>Beneath the chart; the solves stand left to right, oldest first.</extracomment>
        <translation>
            <numerusform>%Ln solve</numerusform>
            <numerusform>%Ln solves, oldest first</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message numerus="yes">
        <location filename="../src/dialogs/StatisticsDialog.cpp" line="+109"/>
        <source>%Ln day(s) in a row</source>
        <translation>
            <numerusform>%Ln day in a row</numerusform>
            <numerusform>%Ln days in a row</numerusform>
        </translation>
    </message>
</context>
</TS>
