<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ScreenArt</name>
    <message>
        <source>PLAY
GAME</source>
        <translation>SPIEL
STARTEN</translation>
    </message>
    <message>
        <source>PLAY
LEVEL</source>
        <translation>LEVEL
SPIELEN</translation>
    </message>
    <message>
        <source>LOAD
GAME</source>
        <translation>SPIEL
LADEN</translation>
    </message>
    <message>
        <source>update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>records</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>day&apos;s
puzzle</source>
        <translation>Tages-
rätsel</translation>
    </message>
    <message>
        <source>level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Drag along a line to turn it end for end.</source>
        <translation>Zieh entlang einer Linie, um sie umzudrehen.</translation>
    </message>
    <message>
        <source>Press on a tile</source>
        <translation>Drück auf ein Plättchen</translation>
    </message>
    <message>
        <source>Press the mouse button on any tile of the board and keep it held down.</source>
        <translation>Drück die Maustaste auf einem beliebigen Plättchen des Spielfelds und halte sie gedrückt.</translation>
    </message>
    <message>
        <source>Drag along a line</source>
        <translation>Zieh entlang einer Linie</translation>
    </message>
    <message>
        <source>Arrows show the ways you can go: along a row, a column or a diagonal. Drag to another tile; its line lights up.</source>
        <translation>Pfeile zeigen, wohin es geht: entlang einer Reihe, einer Spalte oder einer Diagonale. Zieh zu einem anderen Plättchen; seine Linie leuchtet auf.</translation>
    </message>
    <message>
        <source>Let go</source>
        <translation>Lass los</translation>
    </message>
    <message>
        <source>The whole line is reversed end for end: the first tile goes to the last place, the last to the first.</source>
        <translation>Die ganze Linie wird umgedreht: Das erste Plättchen kommt an den letzten Platz, das letzte an den ersten.</translation>
    </message>
    <message>
        <source>Put every tile home</source>
        <translation>Alle Plättchen an ihren Platz</translation>
    </message>
    <message>
        <source>Rebuild the picture, or match every colour to solve the level. The clock runs, pause stops it, the preview shows the goal.</source>
        <translation>Setz das Bild wieder zusammen oder ordne jede Farbe, um das Level zu lösen. Die Zeit läuft, Pause hält sie an, die Vorschau zeigt das Ziel.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Click anywhere or press Return to start</source>
        <translation>Klick irgendwo oder drück die Eingabetaste</translation>
    </message>
    <message>
        <source>Keys: arrows move, Space takes a tile, a direction key lights its line, Return moves it</source>
        <translation>Tasten: Pfeile bewegen, Leertaste nimmt ein Plättchen, eine Richtung zeigt die Linie, Eingabetaste zieht</translation>
    </message>
    <message>
        <source>Hexagons: Up/Down straight, Left/Right zig-zag. Triangles: Up/Down to the tile above/below</source>
        <translation>Sechsecke: Hoch/Runter gerade, Links/Rechts im Zickzack. Dreiecke: Hoch/Runter zum Nachbarplättchen</translation>
    </message>
    <message>
        <source>a tile puzzle</source>
        <translation>ein Plättchen-Puzzle</translation>
    </message>
    <message>
        <source>turn the lines, put every tile home</source>
        <translation>dreh die Linien, bring jedes Plättchen an seinen Platz</translation>
    </message>
    <message>
        <source>Game paused</source>
        <translation>Spiel pausiert</translation>
    </message>
    <message>
        <source>Click to continue</source>
        <translation>Klick, um weiterzuspielen</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Gut gemacht!</translation>
    </message>
    <message>
        <source>You have solved this level.</source>
        <translation>Du hast dieses Level gelöst.</translation>
    </message>
    <message>
        <source>click to return to the start screen</source>
        <translation>Klick, um zum Hauptmenü zurückzukehren</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <source>Level complete.</source>
        <translation>Level geschafft.</translation>
    </message>
    <message>
        <source>click to go on to the next level</source>
        <translation>Klick, um zum nächsten Level zu gehen</translation>
    </message>
    <message>
        <source>Champion!</source>
        <translation>Meisterhaft!</translation>
    </message>
    <message>
        <source>You have beaten every level.</source>
        <translation>Du hast jedes Level geschafft.</translation>
    </message>
    <message>
        <source>Ready?</source>
        <translation>Bereit?</translation>
    </message>
    <message>
        <source>Click on the board to start</source>
        <translation>Klick auf das Spielfeld, um zu beginnen</translation>
    </message>
</context>
</TS>
