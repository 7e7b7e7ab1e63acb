<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="+41"/>
        <source>zelvo: one picture at a time (&apos;%1&apos;)
</source>
        <translation>zelvo: nur ein Bild auf einmal („%1“)
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>zelvo: unknown option &apos;%1&apos; (try &apos;zelvo --help&apos;)
</source>
        <translation>zelvo: unbekannte Option „%1“ (versuch „zelvo --help“)
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>zelvo: a game code and a picture cannot be played at once
</source>
        <translation>zelvo: ein Spielcode und ein Bild können nicht zugleich gespielt werden
</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Usage: zelvo [OPTION] [PICTURE]
A tile-puzzle game: drag along a line of tiles to reverse it.

  -h, --help       show this help and exit
      --version    show the version and exit
      --game CODE  play the game of a code, as a finished game shows it
  PICTURE          a picture file (JPEG, PNG, GIF, TIFF, BMP, WebP) to play:
                   PLAY LEVEL opens with it chosen

In the game, Ctrl++ and Ctrl+- make the window larger and smaller.
Settings and the saved game live in ~/.config/Vantrope/Zelvo.conf.
</source>
        <extracomment>The options and their spelling stay as they are; only their descriptions change.</extracomment>
        <translation>Aufruf: zelvo [OPTION] [BILD]
Ein Plättchen-Puzzle: Zieh an einer Linie von Plättchen entlang, um sie umzudrehen.

  -h, --help       diese Hilfe zeigen und beenden
      --version    die Version zeigen und beenden
      --game CODE  das Spiel eines Spielcodes spielen, wie ihn ein beendetes
                   Spiel zeigt
  BILD             eine Bilddatei (JPEG, PNG, GIF, TIFF, BMP, WebP) zum Spielen:
                   LEVEL SPIELEN öffnet sich mit diesem Bild

Im Spiel machen Ctrl++ und Ctrl+- das Fenster größer und kleiner.
Optionen und gespeichertes Spiel liegen in ~/.config/Vantrope/Zelvo.conf.
</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>zelvo: --game needs a game code (try &apos;zelvo --help&apos;)
</source>
        <translation>zelvo: --game braucht einen Spielcode (versuch „zelvo --help“)
</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>zelvo: bad game code: %1
</source>
        <translation>zelvo: ungültiger Spielcode: %1
</translation>
    </message>
</context>
<context>
    <name>CompletionNotes</name>
    <message>
        <location filename="../src/game/CompletionNotes.cpp" line="+38"/>
        <source>Best time %1   Fewest moves %2</source>
        <extracomment>The three spaces part the two records on one line.</extracomment>
        <translation>Bestzeit %1   Wenigste Züge %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solved with help: no record.</source>
        <translation>Mit Hilfe gelöst: kein Rekord.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>New best time!  Fewest moves yet!</source>
        <translation>Neue Bestzeit!  So wenige Züge wie nie!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New best time!</source>
        <translation>Neue Bestzeit!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fewest moves yet!</source>
        <translation>So wenige Züge wie nie!</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Day&apos;s puzzle: %n day(s) in a row   Code %1</source>
        <extracomment>%1 is the level&apos;s game code.</extracomment>
        <translation>
            <numerusform>Tagesrätsel: %n Tag in Folge   Code %1</numerusform>
            <numerusform>Tagesrätsel: %n Tage in Folge   Code %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Day&apos;s puzzle: %n day(s) in a row</source>
        <translation>
            <numerusform>Tagesrätsel: %n Tag in Folge</numerusform>
            <numerusform>Tagesrätsel: %n Tage in Folge</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game code %1</source>
        <translation>Spielcode %1</translation>
    </message>
</context>
<context>
    <name>CustomChoiceNames</name>
    <message>
        <location filename="../src/dialogs/CustomChoiceNames.h" line="+9"/>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hexagon</source>
        <translation>Sechseck</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/dialogs/NewGameDialog.cpp" line="+42"/>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/dialogs/NewGameDialog.cpp" line="-1"/>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/dialogs/NewGameDialog.cpp" line="-1"/>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/dialogs/NewGameDialog.cpp" line="-1"/>
        <source>Extra Large</source>
        <translation>Sehr groß</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Colored</source>
        <translation>Farben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portal</source>
        <translation>Portal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forest Floor</source>
        <translation>Waldboden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hoover Dam</source>
        <translation>Hoover-Damm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sidewalk</source>
        <translation>Gehweg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ruins</source>
        <translation>Ruinen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waterfall</source>
        <translation>Wasserfall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dragon</source>
        <translation>Drache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swirl</source>
        <translation>Wirbel</translation>
    </message>
</context>
<context>
    <name>FrameDialog</name>
    <message>
        <location filename="../src/dialogs/FrameDialog.cpp" line="+14"/>
        <source>Frame your picture</source>
        <translation>Bild einrahmen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose the square of “%1” to play. Drag the frame, or move it with the arrow keys (Shift: faster); + and − or the mouse wheel change its size, Home centres it.</source>
        <extracomment>%1 is the picture&apos;s file name. Shift, +, − and Home are keys.</extracomment>
        <translation>Wähle das Quadrat von „%1“, das du spielen willst. Zieh den Rahmen oder bewege ihn mit den Pfeiltasten (Shift: schneller); + und − oder das Mausrad ändern seine Größe, Pos1 setzt ihn in die Mitte.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The board:</source>
        <translation>Das Spielfeld:</translation>
    </message>
</context>
<context>
    <name>FramePreview</name>
    <message>
        <location filename="../src/dialogs/FramePreview.cpp" line="+23"/>
        <source>Square frame over the picture</source>
        <translation>Quadratischer Rahmen über dem Bild</translation>
    </message>
</context>
<context>
    <name>GameCodeWords</name>
    <message>
        <location filename="../src/app/GameCodeWords.cpp" line="+14"/>
        <source>A game code has %1 letters and digits; this one has more.</source>
        <translation>Ein Spielcode hat %1 Buchstaben und Ziffern; dieser hat mehr.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A game code has %1 letters and digits; this one has %2.</source>
        <translation>Ein Spielcode hat %1 Buchstaben und Ziffern; dieser hat %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No game code was given.</source>
        <translation>Es wurde kein Spielcode angegeben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A game code never has the letter U.</source>
        <translation>Ein Spielcode enthält nie den Buchstaben U.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A game code has only the letters A to Z and the digits 0 to 9.</source>
        <translation>Ein Spielcode enthält nur die Buchstaben A bis Z und die Ziffern 0 bis 9.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A game code has only the letters A to Z and the digits 0 to 9, never &apos;%1&apos;.</source>
        <translation>Ein Spielcode enthält nur die Buchstaben A bis Z und die Ziffern 0 bis 9, nie „%1“.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This game code is of version %1, which this zelvo does not know (it reads version %2).</source>
        <translation>Dieser Spielcode hat die Version %1, die dieses zelvo nicht kennt (es liest Version %2).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This game code has a mistyped letter or digit.</source>
        <translation>In diesem Spielcode ist ein Buchstabe oder eine Ziffer falsch getippt.</translation>
    </message>
</context>
<context>
    <name>GameMessages</name>
    <message>
        <location filename="../src/game/GameMessages.cpp" line="+19"/>
        <source>Show a hint? The level will set no record.</source>
        <translation>Einen Tipp zeigen? Das Level stellt dann keinen Rekord auf.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show hint?</source>
        <translation>Tipp zeigen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the solution from here? The level will set no record.</source>
        <translation>Die Lösung von hier aus zeigen? Das Level stellt dann keinen Rekord auf.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show solution?</source>
        <translation>Lösung zeigen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restart this level from its scrambled start?</source>
        <translation>Dieses Level vom gemischten Anfang neu starten?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart level?</source>
        <translation>Level neu starten?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to quit zelvo?</source>
        <translation>Möchtest du zelvo wirklich beenden?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit zelvo?</source>
        <translation>zelvo beenden?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save your progress before exiting?</source>
        <translation>Deinen Fortschritt vor dem Beenden speichern?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save game?</source>
        <translation>Spiel speichern?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>zelvo could not write your saved game.  Do you still wish to exit your game?</source>
        <extracomment>Two spaces between sentences and &quot;Can not&quot; are the game&apos;s own.</extracomment>
        <translation>zelvo konnte dein gespeichertes Spiel nicht schreiben. Möchtest du das Spiel trotzdem verlassen?</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+7"/>
        <source>Can not save.  Exit anyway?</source>
        <translation>Speichern nicht möglich. Trotzdem beenden?</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>There is not enough memory to save your game.  You may try to save your game again after you close any other applications you may have open.  Do you still wish to exit your game?</source>
        <translation>Es ist nicht genug Speicher frei, um dein Spiel zu speichern. Du kannst es erneut versuchen, nachdem du andere offene Programme geschlossen hast. Möchtest du das Spiel trotzdem verlassen?</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Failed to create puzzle: Invalid Shape.</source>
        <translation>Das Puzzle konnte nicht erstellt werden: ungültige Form.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location line="+11"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Failed to create puzzle: Invalid Size.</source>
        <translation>Das Puzzle konnte nicht erstellt werden: ungültige Größe.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot create hexagon puzzle: Invalid size.</source>
        <extracomment>The caption names the game screen, as the game has always put it.</extracomment>
        <translation>Das Sechseck-Puzzle kann nicht erstellt werden: ungültige Größe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PuzzleView</source>
        <translation>Spielansicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot create square puzzle: Invalid Size.</source>
        <translation>Das Quadrat-Puzzle kann nicht erstellt werden: ungültige Größe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot create triangle puzzle: Invalid Size.</source>
        <translation>Das Dreieck-Puzzle kann nicht erstellt werden: ungültige Größe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzle View</source>
        <translation>Spielansicht</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The picture this game was played on is no longer among your pictures (it was removed or its file is gone). The level starts afresh with colored tiles.</source>
        <translation>Das Bild, mit dem dieses Spiel gespielt wurde, ist nicht mehr unter deinen Bildern (es wurde entfernt oder seine Datei fehlt). Das Level beginnt neu mit farbigen Plättchen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Picture not found</source>
        <translation>Bild nicht gefunden</translation>
    </message>
</context>
<context>
    <name>GameReadouts</name>
    <message>
        <location filename="../src/game/GameReadouts.cpp" line="+14"/>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>disc</source>
        <translation>Scheibe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Row %1, column %2: empty</source>
        <translation>Reihe %1, Spalte %2: leer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Row %1, column %2: %3, %4</source>
        <extracomment>%3 is the tile&apos;s colour, %4 the symbol that marks it: &quot;red, disc&quot;.</extracomment>
        <translation>Reihe %1, Spalte %2: %3, %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Row %1, column %2: in place</source>
        <translation>Reihe %1, Spalte %2: am richtigen Platz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Row %1, column %2</source>
        <translation>Reihe %1, Spalte %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hint: reverse the line from row %1, column %2 to row %3, column %4.</source>
        <translation>Tipp: Dreh die Linie von Reihe %1, Spalte %2 bis Reihe %3, Spalte %4 um.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Paused. Press P or click the board to go on.</source>
        <extracomment>P is the key.</extracomment>
        <translation>Pausiert. Drück P oder klick auf das Spielfeld, um weiterzuspielen.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Level solved in %n move(s), time %1.</source>
        <translation>
            <numerusform>Level in %n Zug gelöst, Zeit %1.</numerusform>
            <numerusform>Level in %n Zügen gelöst, Zeit %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click the board or press Return for the next level.</source>
        <extracomment>Return is the key.</extracomment>
        <translation>Klick auf das Spielfeld oder drück die Eingabetaste für das nächste Level.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click the board or press Return to start the level.</source>
        <translation>Klick auf das Spielfeld oder drück die Eingabetaste, um das Level zu starten.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Board, taken: %1</source>
        <extracomment>%1 is the cell under the cursor: &quot;Row 2, column 5: in place&quot;.</extracomment>
        <translation>Spielfeld, genommen: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Board: %1</source>
        <translation>Spielfeld: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Level name: %1</source>
        <translation>Levelname: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level: %1</source>
        <translation>Level: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moves: %1</source>
        <translation>Züge: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correct: %1%</source>
        <extracomment>The share of tiles in place.</extracomment>
        <translation>Richtig: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
</context>
<context>
    <name>KeptGameOffer</name>
    <message>
        <location filename="../src/dialogs/KeptGameOffer.cpp" line="+23"/>
        <source>Your last game was interrupted. Continue it?</source>
        <translation>Dein letztes Spiel wurde unterbrochen. Möchtest du es fortsetzen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Continue game?</source>
        <translation>Spiel fortsetzen?</translation>
    </message>
</context>
<context>
    <name>LevelNames</name>
    <message>
        <location filename="../src/dialogs/LevelNames.cpp" line="+31"/>
        <source>%1  %2</source>
        <extracomment>A level&apos;s number, two spaces, its name: &quot;12 Med Square Image&quot;.</extracomment>
        <translation>%1  %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Puzzle of the day</source>
        <translation>Tagesrätsel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Custom: %1, %2, %3</source>
        <extracomment>A custom level: its tile shape, background and tile size.</extracomment>
        <translation>Eigenes Level: %1, %2, %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Your picture: %1, %2, %3</source>
        <extracomment>A level of the player&apos;s own picture: its file name, tile shape and tile size.</extracomment>
        <translation>Dein Bild: %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>LevelTable</name>
    <message>
        <location filename="../src/play/LevelRun.cpp" line="+15"/>
        <source>Puzzle of the Day</source>
        <translation>Tagesrätsel</translation>
    </message>
    <message>
        <location filename="../src/play/LevelTable.cpp" line="+8"/>
        <source>Easy Tri Tiles</source>
        <translation>Leichte Dreiecke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easy Square Tiles</source>
        <translation>Leichte Quadrate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easy Hex Tiles</source>
        <translation>Leichte Sechsecke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easy Tri Image</source>
        <translation>Bild: leichte Dreiecke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easy Square Image</source>
        <translation>Bild: leichte Quadrate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easy Hex Image</source>
        <translation>Bild: leichte Sechsecke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Med Tri Tiles</source>
        <translation>Mittlere Dreiecke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Med Square Tiles</source>
        <translation>Mittlere Quadrate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Med HexTiles</source>
        <extracomment>&quot;HexTiles&quot; without a space is the game&apos;s own spelling; translate as &quot;Med Hex Tiles&quot;.</extracomment>
        <translation>Mittlere Sechsecke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Med Tri Image</source>
        <translation>Bild: mittlere Dreiecke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Med Square Image</source>
        <translation>Bild: mittlere Quadrate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Med Hex Image</source>
        <translation>Bild: mittlere Sechsecke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard Tri Tiles</source>
        <translation>Schwere Dreiecke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard Square Tiles</source>
        <translation>Schwere Quadrate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard Hex Tiles</source>
        <translation>Schwere Sechsecke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard Tri Image</source>
        <translation>Bild: schwere Dreiecke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard Square Image</source>
        <translation>Bild: schwere Quadrate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard Hex Image</source>
        <translation>Bild: schwere Sechsecke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insane Tri Tiles</source>
        <translation>Irre Dreiecke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insane Square Tiles</source>
        <translation>Irre Quadrate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insane Hex Tiles</source>
        <translation>Irre Sechsecke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insane Tri Image</source>
        <translation>Bild: irre Dreiecke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insane Square Image</source>
        <translation>Bild: irre Quadrate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insane Hex Image</source>
        <translation>Bild: irre Sechsecke</translation>
    </message>
    <message>
        <location filename="../src/play/LevelTable.h" line="+23"/>
        <source>Custom Level</source>
        <translation>Eigenes Level</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <location filename="../src/screens/MenuScreenKeys.cpp" line="+21"/>
        <source>Play game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start the table of 24 levels from the first</source>
        <translation>Die Reihe der 24 Levels vom ersten an spielen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play level</source>
        <translation>Level spielen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a shape, a picture and a tile size for one level</source>
        <translation>Form, Bild und Plättchengröße für ein Level wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go on with the saved game</source>
        <translation>Das gespeicherte Spiel fortsetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the maker&apos;s page about updates</source>
        <translation>Die Seite des Herstellers zu Updates öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End zelvo</source>
        <translation>zelvo beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Records</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the best time and the fewest moves of every level</source>
        <translation>Bestzeit und wenigste Züge jedes Levels zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzle of the day</source>
        <translation>Tagesrätsel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play today&apos;s board, the same for every player on this date</source>
        <translation>Das heutige Spielfeld spielen, für alle an diesem Tag dasselbe</translation>
    </message>
</context>
<context>
    <name>NewGameDialog</name>
    <message>
        <location filename="../src/dialogs/NewGameDialog.cpp" line="-17"/>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tile Shape</source>
        <translation>Plättchenform</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tile Size</source>
        <translation>Plättchengröße</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game code</source>
        <translation>Spielcode</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>optional, e.g. 1EMS-1TVS-MAZ4</source>
        <extracomment>The code itself is an example of a real code and stays as it is.</extracomment>
        <translation>optional, z. B. 1EMS-1TVS-MAZ4</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <location filename="../src/dialogs/OptionsDialog.cpp" line="+24"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number of Times to scramble puzzles with the following tile sizes:</source>
        <translation>So oft wird ein Level je nach Plättchengröße gemischt:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Small Tiles</source>
        <translation>Kleine Plättchen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Medium Tiles</source>
        <translation>Mittlere Plättchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>X-Large Tiles</source>
        <translation>Sehr große Plättchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Large Tiles</source>
        <translation>Große Plättchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show help screen at the start of each game?</source>
        <translation>Hilfe am Anfang jedes Spiels zeigen?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mute sound effects at startup?</source>
        <translation>Soundeffekte beim Start stummschalten?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enable additional animation effects?</source>
        <translation>Zusätzliche Animationseffekte einschalten?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark colours with symbols</source>
        <translation>Farben mit Symbolen kennzeichnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window size</source>
        <translation>Fenstergröße</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A new language is used from the next start.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 Options</source>
        <extracomment>%1 is the game&apos;s name and version, the same in every language.</extracomment>
        <translation>%1 – Optionen</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>System</source>
        <extracomment>The language of the system, as opposed to one of the listed languages.</extracomment>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>OwnPictures</name>
    <message>
        <location filename="../src/dialogs/OwnPictures.cpp" line="+42"/>
        <source>“%1” plays a picture of your own; Delete removes the chosen one of yours from the list.</source>
        <extracomment>%1 is the list&apos;s last item (&quot;Your picture…&quot;); Delete is the key.</extracomment>
        <translation>„%1“ spielt ein eigenes Bild; Entf entfernt das gewählte deiner Bilder aus der Liste.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your picture</source>
        <translation>Dein Bild</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Remove “%1” from your pictures?</source>
        <translation>„%1“ aus deinen Bildern entfernen?</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Remove “%1” from your pictures</source>
        <translation>„%1“ aus deinen Bildern entfernen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/OwnPictures.h" line="+24"/>
        <source>Your picture…</source>
        <translation>Dein Bild…</translation>
    </message>
</context>
<context>
    <name>PictureImport</name>
    <message>
        <location filename="../src/platform/PictureImport.cpp" line="+47"/>
        <source>it is %1 × %2 pixels; zelvo opens pictures of up to %3 megapixels.</source>
        <translation>es hat %1 × %2 Pixel; zelvo öffnet Bilder bis %3 Megapixel.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the picture in it is damaged or cut short.</source>
        <translation>das Bild darin ist beschädigt oder abgeschnitten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is not a picture in a format zelvo reads (JPEG, PNG, GIF, TIFF, BMP or WebP).</source>
        <translation>es ist kein Bild in einem Format, das zelvo liest (JPEG, PNG, GIF, TIFF, BMP oder WebP).</translation>
    </message>
    <message>
        <location line="+197"/>
        <source>the file holds no picture.</source>
        <translation>die Datei enthält kein Bild.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>the file is empty.</source>
        <translation>die Datei ist leer.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it is too large: zelvo opens pictures of up to %1 megapixels at an eighth of their size.</source>
        <translation>es ist zu groß: zelvo öffnet Bilder bis %1 Megapixel auf ein Achtel verkleinert.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>zelvo cannot use “%1”: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it cannot be used (one of the reasons below).</extracomment>
        <translation>zelvo kann „%1“ nicht verwenden: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is not an ordinary file but a pipe, a socket or a device.</source>
        <translation>es ist keine gewöhnliche Datei, sondern eine Pipe, ein Socket oder ein Gerät.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is not there.</source>
        <translation>die Datei ist nicht vorhanden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a folder, not a picture.</source>
        <translation>es ist ein Ordner, kein Bild.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>zelvo may not read the file.</source>
        <translation>zelvo darf die Datei nicht lesen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the file is %1 MB; zelvo opens picture files of up to %2 MB.</source>
        <translation>die Datei hat %1 MB; zelvo öffnet Bilddateien bis %2 MB.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is larger than %1 MB.</source>
        <translation>die Datei ist größer als %1 MB.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>it is %1 × %2 pixels; a board needs a picture at least %3 pixels on each side.</source>
        <translation>es hat %1 × %2 Pixel; ein Spielfeld braucht ein Bild mit mindestens %3 Pixeln auf jeder Seite.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is %1 × %2 pixels, too long and thin for a board: zelvo takes pictures with the long side at most %3 times the short one.</source>
        <translation>es hat %1 × %2 Pixel und ist zu lang und schmal für ein Spielfeld: zelvo nimmt Bilder, deren lange Seite höchstens %3-mal so lang ist wie die kurze.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Pictures (%1);;All files (*)</source>
        <extracomment>The file dialog&apos;s filters: keep &quot;;;&quot; and the patterns in brackets.</extracomment>
        <translation>Bilder (%1);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>PictureLibrary</name>
    <message>
        <location filename="../src/app/PictureLibrary.cpp" line="+71"/>
        <source>The picture is not %1 × %1 pixels.</source>
        <translation>Das Bild ist nicht %1 × %1 Pixel groß.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>zelvo could not store the picture in %1.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>zelvo konnte das Bild nicht in %1 ablegen.</translation>
    </message>
</context>
<context>
    <name>Puzzle</name>
    <message>
        <location filename="../src/puzzle/Puzzle.cpp" line="+48"/>
        <source>INvalid _board size.</source>
        <extracomment>The game&apos;s own wording, typing slips and &quot;_board&quot; included; translate the sense.</extracomment>
        <translation>Ungültige Spielfeldgröße.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to allocate puzzle _board</source>
        <translation>Kein Speicher für das Spielfeld</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <location line="+46"/>
        <source>Puzzle</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Failed to allocate the tile ids</source>
        <translation>Kein Speicher für die Nummern der Plättchen</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Failed to initialize the square puzzle with size.</source>
        <translation>Das Quadrat-Puzzle ließ sich in dieser Größe nicht einrichten.</translation>
    </message>
</context>
<context>
    <name>RecordsDialog</name>
    <message>
        <location filename="../src/dialogs/RecordsDialog.cpp" line="+96"/>
        <source>zelvo records</source>
        <extracomment>The window&apos;s title; &quot;zelvo&quot; is the game&apos;s name.</extracomment>
        <translation>zelvo – Rekorde</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Statistics…</source>
        <translation>&amp;Statistik…</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Level</source>
        <extracomment>&quot;Set on&quot; heads the column of the dates the records were set.</extracomment>
        <translation>Level</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set on</source>
        <translation>Erzielt am</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fewest moves</source>
        <translation>Wenigste Züge</translation>
    </message>
</context>
<context>
    <name>SaveWarning</name>
    <message>
        <location filename="../src/app/SaveWarning.cpp" line="+9"/>
        <source>You may play the game, but zelvo is unable to save your configuration information or game progress.</source>
        <translation>Du kannst spielen, aber zelvo kann deine Einstellungen und deinen Spielfortschritt nicht speichern.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to save</source>
        <translation>Speichern nicht möglich</translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <location filename="../src/game/Shortcuts.cpp" line="+63"/>
        <source>%1 or %2</source>
        <extracomment>Two keys that do the same: &quot;Ctrl+Q or Esc&quot;.</extracomment>
        <translation>%1 oder %2</translation>
    </message>
</context>
<context>
    <name>SolveChart</name>
    <message>
        <location filename="../src/dialogs/SolveChart.cpp" line="+61"/>
        <source>%1s</source>
        <extracomment>Seconds on the chart&apos;s time scale: &quot;45s&quot;.</extracomment>
        <translation>%1s</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1h</source>
        <extracomment>Whole hours on the chart&apos;s time scale: &quot;3h&quot;.</extracomment>
        <translation>%1h</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1h%2</source>
        <extracomment>Hours and minutes on the chart&apos;s time scale: &quot;3h05&quot;.</extracomment>
        <translation>%1h%2</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Statistics of %1</source>
        <translation>Statistik: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>none</source>
        <extracomment>Read by a screen reader for a figure that does not exist yet.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>%1.</source>
        <extracomment>A sentence of its own: the level&apos;s name, or the days solved in a row.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Played %L1, solved %L2, without help %L3.</source>
        <translation>Gespielt: %L1, gelöst: %L2, ohne Hilfe: %L3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Best time %1, median %2, fewest moves %3.</source>
        <translation>Bestzeit: %1, Median: %2, wenigste Züge: %3.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>The chart shows %Ln solve(s), oldest first.</source>
        <translation>
            <numerusform>Das Diagramm zeigt %Ln Lösung.</numerusform>
            <numerusform>Das Diagramm zeigt %Ln Lösungen, die älteste zuerst.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Not played yet.</source>
        <translation>Noch nicht gespielt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Played, not solved yet.</source>
        <translation>Gespielt, noch nicht gelöst.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Played  %L1</source>
        <translation>Gespielt  %L1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Solved  %L1</source>
        <translation>Gelöst  %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without help  %L1</source>
        <translation>Ohne Hilfe  %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best time  %1</source>
        <translation>Bestzeit  %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Median  %1</source>
        <translation>Median  %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fewest moves  %1</source>
        <translation>Wenigste Züge  %1</translation>
    </message>
    <message numerus="yes">
        <location line="+55"/>
        <source>%Ln solve(s), oldest first</source>
        <extracomment>Beneath the chart; the solves stand left to right, oldest first.</extracomment>
        <translation>
            <numerusform>%Ln Lösung</numerusform>
            <numerusform>%Ln Lösungen, die älteste zuerst</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>fewest moves</source>
        <translation>wenigste Züge</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>best time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>time</source>
        <extracomment>The name of the chart&apos;s left scale.</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>moves</source>
        <extracomment>The name of the chart&apos;s right scale.</extracomment>
        <translation>Züge</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <location filename="../src/dialogs/StatisticsDialog.cpp" line="+34"/>
        <source>zelvo statistics</source>
        <extracomment>The window&apos;s title; &quot;zelvo&quot; is the game&apos;s name.</extracomment>
        <translation>zelvo – Statistik</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Level</source>
        <translation>&amp;Level</translation>
    </message>
    <message numerus="yes">
        <location line="+71"/>
        <source>%Ln day(s) in a row</source>
        <translation>
            <numerusform>%Ln Tag in Folge</numerusform>
            <numerusform>%Ln Tage in Folge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <location filename="../src/game/Toolbar.cpp" line="+20"/>
        <source>Leave this game</source>
        <translation>Dieses Spiel verlassen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show the help screen</source>
        <translation>Hilfe zeigen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Display game options</source>
        <translation>Spieloptionen zeigen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pause the game</source>
        <translation>Spiel pausieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Toggle muting of sound effects</source>
        <translation>Soundeffekte stumm- oder einschalten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Undo</source>
        <translation>Zug zurücknehmen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Redo</source>
        <translation>Zug wiederholen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show the solution</source>
        <translation>Lösung zeigen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Restart the level from its scrambled start</source>
        <translation>Level vom gemischten Anfang neu starten</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tooltip: what it does, then its keys, &quot;Undo (Ctrl+Z or U)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/main.cpp" line="+87"/>
        <source>zelvo: cannot open the game window: no display</source>
        <translation>zelvo: das Spielfenster lässt sich nicht öffnen: keine Anzeige</translation>
    </message>
    <message>
        <location filename="../src/app/MessageLoop.cpp" line="+14"/>
        <source>zelvo: cannot open the game window</source>
        <translation>zelvo: das Spielfenster lässt sich nicht öffnen</translation>
    </message>
</context>
</TS>
