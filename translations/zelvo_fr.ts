<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="+41"/>
        <source>zelvo: one picture at a time (&apos;%1&apos;)
</source>
        <translation>zelvo&#xa0;: une seule image à la fois («&#xa0;%1&#xa0;»)
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>zelvo: unknown option &apos;%1&apos; (try &apos;zelvo --help&apos;)
</source>
        <translation>zelvo&#xa0;: option inconnue «&#xa0;%1&#xa0;» (essayez «&#xa0;zelvo --help&#xa0;»)
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>zelvo: a game code and a picture cannot be played at once
</source>
        <translation>zelvo&#xa0;: un code de partie et une image ne peuvent pas être joués en même temps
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
        <translation>Usage&#xa0;: zelvo [OPTION] [IMAGE]
Un puzzle à pièces&#xa0;: faites glisser le long d’une ligne de pièces pour l’inverser.

  -h, --help       afficher cette aide et quitter
      --version    afficher la version et quitter
      --game CODE  jouer la partie d’un code, affiché à la fin d’une partie
  IMAGE            un fichier image (JPEG, PNG, GIF, TIFF, BMP, WebP) à jouer&#xa0;:
                   UN NIVEAU s’ouvre avec cette image choisie

Dans le jeu, Ctrl++ et Ctrl+- agrandissent et réduisent la fenêtre.
Les options et la partie sauvegardée sont dans ~/.config/Vantrope/Zelvo.conf.
</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>zelvo: --game needs a game code (try &apos;zelvo --help&apos;)
</source>
        <translation>zelvo&#xa0;: --game attend un code de partie (essayez «&#xa0;zelvo --help&#xa0;»)
</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>zelvo: bad game code: %1
</source>
        <translation>zelvo&#xa0;: code de partie incorrect&#xa0;: %1
</translation>
    </message>
</context>
<context>
    <name>CompletionNotes</name>
    <message>
        <location filename="../src/game/CompletionNotes.cpp" line="+38"/>
        <source>Best time %1   Fewest moves %2</source>
        <extracomment>The three spaces part the two records on one line.</extracomment>
        <translation>Meilleur temps %1   Moins de coups %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solved with help: no record.</source>
        <translation>Résolu avec de l’aide : pas de record.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>New best time!  Fewest moves yet!</source>
        <translation>Nouveau meilleur temps !  Jamais si peu de coups !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New best time!</source>
        <translation>Nouveau meilleur temps !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fewest moves yet!</source>
        <translation>Jamais si peu de coups !</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Day&apos;s puzzle: %n day(s) in a row   Code %1</source>
        <extracomment>%1 is the level&apos;s game code.</extracomment>
        <translation>
            <numerusform>Puzzle du jour : %n jour d’affilée   Code %1</numerusform>
            <numerusform>Puzzle du jour : %n jours d’affilée   Code %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Day&apos;s puzzle: %n day(s) in a row</source>
        <translation>
            <numerusform>Puzzle du jour : %n jour d’affilée</numerusform>
            <numerusform>Puzzle du jour : %n jours d’affilée</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game code %1</source>
        <translation>Code de partie %1</translation>
    </message>
</context>
<context>
    <name>CustomChoiceNames</name>
    <message>
        <location filename="../src/dialogs/CustomChoiceNames.h" line="+9"/>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hexagon</source>
        <translation>Hexagone</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/dialogs/NewGameDialog.cpp" line="+42"/>
        <source>Small</source>
        <translation>Petites</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/dialogs/NewGameDialog.cpp" line="-1"/>
        <source>Medium</source>
        <translation>Moyennes</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/dialogs/NewGameDialog.cpp" line="-1"/>
        <source>Large</source>
        <translation>Grandes</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/dialogs/NewGameDialog.cpp" line="-1"/>
        <source>Extra Large</source>
        <translation>Très grandes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Colored</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portal</source>
        <translation>Portail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forest Floor</source>
        <translation>Sous-bois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hoover Dam</source>
        <translation>Barrage Hoover</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sidewalk</source>
        <translation>Trottoir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ruins</source>
        <translation>Ruines</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waterfall</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dragon</source>
        <translation>Dragon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swirl</source>
        <translation>Tourbillon</translation>
    </message>
</context>
<context>
    <name>FrameDialog</name>
    <message>
        <location filename="../src/dialogs/FrameDialog.cpp" line="+14"/>
        <source>Frame your picture</source>
        <translation>Cadrer votre image</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose the square of “%1” to play. Drag the frame, or move it with the arrow keys (Shift: faster); + and − or the mouse wheel change its size, Home centres it.</source>
        <extracomment>%1 is the picture&apos;s file name. Shift, +, − and Home are keys.</extracomment>
        <translation>Choisissez le carré de «&#xa0;%1&#xa0;» à jouer. Faites glisser le cadre ou déplacez-le avec les flèches (Shift&#xa0;: plus vite)&#xa0;; + et − ou la molette de la souris changent sa taille, Origine le centre.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The board:</source>
        <translation>Le plateau&#xa0;:</translation>
    </message>
</context>
<context>
    <name>FramePreview</name>
    <message>
        <location filename="../src/dialogs/FramePreview.cpp" line="+23"/>
        <source>Square frame over the picture</source>
        <translation>Cadre carré sur l’image</translation>
    </message>
</context>
<context>
    <name>GameCodeWords</name>
    <message>
        <location filename="../src/app/GameCodeWords.cpp" line="+14"/>
        <source>A game code has %1 letters and digits; this one has more.</source>
        <translation>Un code de partie compte %1 lettres et chiffres&#xa0;; celui-ci en compte davantage.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A game code has %1 letters and digits; this one has %2.</source>
        <translation>Un code de partie compte %1 lettres et chiffres&#xa0;; celui-ci en compte %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No game code was given.</source>
        <translation>Aucun code de partie n’a été donné.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A game code never has the letter U.</source>
        <translation>Un code de partie ne contient jamais la lettre U.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A game code has only the letters A to Z and the digits 0 to 9.</source>
        <translation>Un code de partie ne contient que les lettres A à Z et les chiffres 0 à 9.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A game code has only the letters A to Z and the digits 0 to 9, never &apos;%1&apos;.</source>
        <translation>Un code de partie ne contient que les lettres A à Z et les chiffres 0 à 9, jamais «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This game code is of version %1, which this zelvo does not know (it reads version %2).</source>
        <translation>Ce code de partie est de la version %1, que ce zelvo ne connaît pas (il lit la version %2).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This game code has a mistyped letter or digit.</source>
        <translation>Ce code de partie contient une lettre ou un chiffre mal saisi.</translation>
    </message>
</context>
<context>
    <name>GameMessages</name>
    <message>
        <location filename="../src/game/GameMessages.cpp" line="+19"/>
        <source>Show a hint? The level will set no record.</source>
        <translation>Afficher un indice&#xa0;? Le niveau n’établira pas de record.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show hint?</source>
        <translation>Afficher un indice&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the solution from here? The level will set no record.</source>
        <translation>Afficher la solution à partir d’ici&#xa0;? Le niveau n’établira pas de record.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show solution?</source>
        <translation>Afficher la solution&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restart this level from its scrambled start?</source>
        <translation>Recommencer ce niveau depuis son départ mélangé&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart level?</source>
        <translation>Recommencer le niveau&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to quit zelvo?</source>
        <translation>Voulez-vous vraiment quitter zelvo&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit zelvo?</source>
        <translation>Quitter zelvo&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save your progress before exiting?</source>
        <translation>Sauvegarder votre progression avant de quitter&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save game?</source>
        <translation>Sauvegarder la partie&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>zelvo could not write your saved game.  Do you still wish to exit your game?</source>
        <extracomment>Two spaces between sentences and &quot;Can not&quot; are the game&apos;s own.</extracomment>
        <translation>zelvo n’a pas pu écrire votre partie sauvegardée. Voulez-vous quand même quitter la partie&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+7"/>
        <source>Can not save.  Exit anyway?</source>
        <translation>Sauvegarde impossible. Quitter quand même&#xa0;?</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>There is not enough memory to save your game.  You may try to save your game again after you close any other applications you may have open.  Do you still wish to exit your game?</source>
        <translation>La mémoire est insuffisante pour sauvegarder votre partie. Vous pouvez réessayer après avoir fermé les autres applications ouvertes. Voulez-vous quand même quitter la partie&#xa0;?</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Failed to create puzzle: Invalid Shape.</source>
        <translation>Impossible de créer le puzzle&#xa0;: forme non valide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location line="+11"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Failed to create puzzle: Invalid Size.</source>
        <translation>Impossible de créer le puzzle&#xa0;: taille non valide.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot create hexagon puzzle: Invalid size.</source>
        <extracomment>The caption names the game screen, as the game has always put it.</extracomment>
        <translation>Impossible de créer le puzzle d’hexagones&#xa0;: taille non valide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PuzzleView</source>
        <translation>Vue du puzzle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot create square puzzle: Invalid Size.</source>
        <translation>Impossible de créer le puzzle de carrés&#xa0;: taille non valide.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot create triangle puzzle: Invalid Size.</source>
        <translation>Impossible de créer le puzzle de triangles&#xa0;: taille non valide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzle View</source>
        <translation>Vue du puzzle</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The picture this game was played on is no longer among your pictures (it was removed or its file is gone). The level starts afresh with colored tiles.</source>
        <translation>L’image de cette partie n’est plus parmi vos images (elle a été retirée ou son fichier a disparu). Le niveau recommence avec des pièces de couleur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Picture not found</source>
        <translation>Image introuvable</translation>
    </message>
</context>
<context>
    <name>GameReadouts</name>
    <message>
        <location filename="../src/game/GameReadouts.cpp" line="+14"/>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>disc</source>
        <translation>disque</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cross</source>
        <translation>croix</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>frame</source>
        <translation>cadre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>triangle</source>
        <translation>triangle</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Row %1, column %2: empty</source>
        <translation>Rangée %1, colonne %2 : vide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Row %1, column %2: %3, %4</source>
        <extracomment>%3 is the tile&apos;s colour, %4 the symbol that marks it: &quot;red, disc&quot;.</extracomment>
        <translation>Rangée %1, colonne %2 : %3, %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Row %1, column %2: in place</source>
        <translation>Rangée %1, colonne %2 : à sa place</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Row %1, column %2</source>
        <translation>Rangée %1, colonne %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hint: reverse the line from row %1, column %2 to row %3, column %4.</source>
        <translation>Indice : retournez la ligne de la rangée %1, colonne %2 à la rangée %3, colonne %4.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Paused. Press P or click the board to go on.</source>
        <extracomment>P is the key.</extracomment>
        <translation>En pause. Appuyez sur P ou cliquez sur le plateau pour continuer.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Level solved in %n move(s), time %1.</source>
        <translation>
            <numerusform>Niveau résolu en %n coup, temps %1.</numerusform>
            <numerusform>Niveau résolu en %n coups, temps %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click the board or press Return for the next level.</source>
        <extracomment>Return is the key.</extracomment>
        <translation>Cliquez sur le plateau ou appuyez sur Entrée pour le niveau suivant.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click the board or press Return to start the level.</source>
        <translation>Cliquez sur le plateau ou appuyez sur Entrée pour commencer le niveau.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Board, taken: %1</source>
        <extracomment>%1 is the cell under the cursor: &quot;Row 2, column 5: in place&quot;.</extracomment>
        <translation>Plateau, pièce prise : %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Board: %1</source>
        <translation>Plateau : %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Level name: %1</source>
        <translation>Nom du niveau : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level: %1</source>
        <translation>Niveau : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moves: %1</source>
        <translation>Coups : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correct: %1%</source>
        <extracomment>The share of tiles in place.</extracomment>
        <translation>Bien placées : %1 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time: %1</source>
        <translation>Temps : %1</translation>
    </message>
</context>
<context>
    <name>KeptGameOffer</name>
    <message>
        <location filename="../src/dialogs/KeptGameOffer.cpp" line="+23"/>
        <source>Your last game was interrupted. Continue it?</source>
        <translation>Votre dernière partie a été interrompue. La reprendre&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Continue game?</source>
        <translation>Reprendre la partie&#xa0;?</translation>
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
        <translation>Puzzle du jour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Custom: %1, %2, %3</source>
        <extracomment>A custom level: its tile shape, background and tile size.</extracomment>
        <translation>Personnalisé&#xa0;: %1, %2, %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Your picture: %1, %2, %3</source>
        <extracomment>A level of the player&apos;s own picture: its file name, tile shape and tile size.</extracomment>
        <translation>Votre image&#xa0;: %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>LevelTable</name>
    <message>
        <location filename="../src/play/LevelRun.cpp" line="+15"/>
        <source>Puzzle of the Day</source>
        <translation>Puzzle du jour</translation>
    </message>
    <message>
        <location filename="../src/play/LevelTable.cpp" line="+8"/>
        <source>Easy Tri Tiles</source>
        <translation>Triangles faciles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easy Square Tiles</source>
        <translation>Carrés faciles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easy Hex Tiles</source>
        <translation>Hexagones faciles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easy Tri Image</source>
        <translation>Image&#xa0;: triangles faciles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easy Square Image</source>
        <translation>Image&#xa0;: carrés faciles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easy Hex Image</source>
        <translation>Image&#xa0;: hexagones faciles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Med Tri Tiles</source>
        <translation>Triangles moyens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Med Square Tiles</source>
        <translation>Carrés moyens</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Med HexTiles</source>
        <extracomment>&quot;HexTiles&quot; without a space is the game&apos;s own spelling; translate as &quot;Med Hex Tiles&quot;.</extracomment>
        <translation>Hexagones moyens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Med Tri Image</source>
        <translation>Image&#xa0;: triangles moyens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Med Square Image</source>
        <translation>Image&#xa0;: carrés moyens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Med Hex Image</source>
        <translation>Image&#xa0;: hexagones moyens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard Tri Tiles</source>
        <translation>Triangles difficiles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard Square Tiles</source>
        <translation>Carrés difficiles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard Hex Tiles</source>
        <translation>Hexagones difficiles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard Tri Image</source>
        <translation>Image&#xa0;: triangles difficiles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard Square Image</source>
        <translation>Image&#xa0;: carrés difficiles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard Hex Image</source>
        <translation>Image&#xa0;: hexagones difficiles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insane Tri Tiles</source>
        <translation>Triangles infernaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insane Square Tiles</source>
        <translation>Carrés infernaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insane Hex Tiles</source>
        <translation>Hexagones infernaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insane Tri Image</source>
        <translation>Image&#xa0;: triangles infernaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insane Square Image</source>
        <translation>Image&#xa0;: carrés infernaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insane Hex Image</source>
        <translation>Image&#xa0;: hexagones infernaux</translation>
    </message>
    <message>
        <location filename="../src/play/LevelTable.h" line="+23"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <location filename="../src/screens/MenuScreenKeys.cpp" line="+21"/>
        <source>Play game</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start the table of 24 levels from the first</source>
        <translation>Commencer la série de 24 niveaux par le premier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play level</source>
        <translation>Un niveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a shape, a picture and a tile size for one level</source>
        <translation>Choisir une forme, une image et une taille de pièces pour un niveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load game</source>
        <translation>Charger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go on with the saved game</source>
        <translation>Reprendre la partie sauvegardée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the maker&apos;s page about updates</source>
        <translation>Ouvrir la page de l’éditeur sur les mises à jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Sortir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End zelvo</source>
        <translation>Quitter zelvo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the best time and the fewest moves of every level</source>
        <translation>Afficher le meilleur temps et le moins de coups de chaque niveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzle of the day</source>
        <translation>Puzzle du jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play today&apos;s board, the same for every player on this date</source>
        <translation>Jouer le plateau du jour, le même pour tous les joueurs à cette date</translation>
    </message>
</context>
<context>
    <name>NewGameDialog</name>
    <message>
        <location filename="../src/dialogs/NewGameDialog.cpp" line="-17"/>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tile Shape</source>
        <translation>Forme des pièces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tile Size</source>
        <translation>Taille des pièces</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game code</source>
        <translation>Code de partie</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>optional, e.g. 1EMS-1TVS-MAZ4</source>
        <extracomment>The code itself is an example of a real code and stays as it is.</extracomment>
        <translation>facultatif, p. ex. 1EMS-1TVS-MAZ4</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number of Times to scramble puzzles with the following tile sizes:</source>
        <translation>Nombre de mélanges des niveaux selon la taille des pièces&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Small Tiles</source>
        <translation>Petites pièces</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Medium Tiles</source>
        <translation>Pièces moyennes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>X-Large Tiles</source>
        <translation>Très grandes pièces</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Large Tiles</source>
        <translation>Grandes pièces</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show help screen at the start of each game?</source>
        <translation>Afficher l’écran d’aide au début de chaque partie&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mute sound effects at startup?</source>
        <translation>Couper les effets sonores au démarrage&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enable additional animation effects?</source>
        <translation>Activer les effets d’animation supplémentaires&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark colours with symbols</source>
        <translation>Marquer les couleurs par des symboles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window size</source>
        <translation>Taille de la fenêtre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A new language is used from the next start.</source>
        <translation>Une nouvelle langue s’applique au prochain démarrage.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 Options</source>
        <extracomment>%1 is the game&apos;s name and version, the same in every language.</extracomment>
        <translation>Options de %1</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>System</source>
        <extracomment>The language of the system, as opposed to one of the listed languages.</extracomment>
        <translation>Système</translation>
    </message>
</context>
<context>
    <name>OwnPictures</name>
    <message>
        <location filename="../src/dialogs/OwnPictures.cpp" line="+42"/>
        <source>“%1” plays a picture of your own; Delete removes the chosen one of yours from the list.</source>
        <extracomment>%1 is the list&apos;s last item (&quot;Your picture…&quot;); Delete is the key.</extracomment>
        <translation>«&#xa0;%1&#xa0;» joue une image à vous&#xa0;; Suppr retire de la liste celle des vôtres qui est choisie.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your picture</source>
        <translation>Votre image</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Remove “%1” from your pictures?</source>
        <translation>Retirer «&#xa0;%1&#xa0;» de vos images&#xa0;?</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Remove “%1” from your pictures</source>
        <translation>Retirer «&#xa0;%1&#xa0;» de vos images</translation>
    </message>
    <message>
        <location filename="../src/dialogs/OwnPictures.h" line="+24"/>
        <source>Your picture…</source>
        <translation>Votre image…</translation>
    </message>
</context>
<context>
    <name>PictureImport</name>
    <message>
        <location filename="../src/platform/PictureImport.cpp" line="+47"/>
        <source>it is %1 × %2 pixels; zelvo opens pictures of up to %3 megapixels.</source>
        <translation>elle fait %1 × %2 pixels&#xa0;; zelvo ouvre les images jusqu’à %3 mégapixels.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the picture in it is damaged or cut short.</source>
        <translation>l’image qu’il contient est abîmée ou tronquée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is not a picture in a format zelvo reads (JPEG, PNG, GIF, TIFF, BMP or WebP).</source>
        <translation>ce n’est pas une image dans un format que zelvo lit (JPEG, PNG, GIF, TIFF, BMP ou WebP).</translation>
    </message>
    <message>
        <location line="+197"/>
        <source>the file holds no picture.</source>
        <translation>le fichier ne contient aucune image.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>the file is empty.</source>
        <translation>le fichier est vide.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it is too large: zelvo opens pictures of up to %1 megapixels at an eighth of their size.</source>
        <translation>elle est trop grande&#xa0;: zelvo ouvre les images jusqu’à %1 mégapixels au huitième de leur taille.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>zelvo cannot use “%1”: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it cannot be used (one of the reasons below).</extracomment>
        <translation>zelvo ne peut pas utiliser «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is not an ordinary file but a pipe, a socket or a device.</source>
        <translation>ce n’est pas un fichier ordinaire mais un tube, un socket ou un périphérique.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is not there.</source>
        <translation>le fichier n’existe pas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a folder, not a picture.</source>
        <translation>c’est un dossier, pas une image.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>zelvo may not read the file.</source>
        <translation>zelvo n’a pas le droit de lire le fichier.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the file is %1 MB; zelvo opens picture files of up to %2 MB.</source>
        <translation>le fichier fait %1 Mo&#xa0;; zelvo ouvre les fichiers image jusqu’à %2 Mo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is larger than %1 MB.</source>
        <translation>le fichier dépasse %1 Mo.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>it is %1 × %2 pixels; a board needs a picture at least %3 pixels on each side.</source>
        <translation>elle fait %1 × %2 pixels&#xa0;; un plateau demande une image d’au moins %3 pixels de côté.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is %1 × %2 pixels, too long and thin for a board: zelvo takes pictures with the long side at most %3 times the short one.</source>
        <translation>elle fait %1 × %2 pixels, trop longue et étroite pour un plateau&#xa0;: zelvo prend les images dont le grand côté mesure au plus %3 fois le petit.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Pictures (%1);;All files (*)</source>
        <extracomment>The file dialog&apos;s filters: keep &quot;;;&quot; and the patterns in brackets.</extracomment>
        <translation>Images (%1);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>PictureLibrary</name>
    <message>
        <location filename="../src/app/PictureLibrary.cpp" line="+71"/>
        <source>The picture is not %1 × %1 pixels.</source>
        <translation>L’image ne fait pas %1 × %1 pixels.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>zelvo could not store the picture in %1.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>zelvo n’a pas pu enregistrer l’image dans %1.</translation>
    </message>
</context>
<context>
    <name>Puzzle</name>
    <message>
        <location filename="../src/puzzle/Puzzle.cpp" line="+48"/>
        <source>INvalid _board size.</source>
        <extracomment>The game&apos;s own wording, typing slips and &quot;_board&quot; included; translate the sense.</extracomment>
        <translation>Taille de plateau non valide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to allocate puzzle _board</source>
        <translation>Impossible d’allouer le plateau</translation>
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
        <translation>Impossible d’allouer les numéros des pièces</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Failed to initialize the square puzzle with size.</source>
        <translation>Impossible d’initialiser le puzzle de carrés à cette taille.</translation>
    </message>
</context>
<context>
    <name>RecordsDialog</name>
    <message>
        <location filename="../src/dialogs/RecordsDialog.cpp" line="+96"/>
        <source>zelvo records</source>
        <extracomment>The window&apos;s title; &quot;zelvo&quot; is the game&apos;s name.</extracomment>
        <translation>Records de zelvo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Statistics…</source>
        <translation>&amp;Statistiques…</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Level</source>
        <extracomment>&quot;Set on&quot; heads the column of the dates the records were set.</extracomment>
        <translation>Niveau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best time</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set on</source>
        <translation>Établi le</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fewest moves</source>
        <translation>Moins de coups</translation>
    </message>
</context>
<context>
    <name>SaveWarning</name>
    <message>
        <location filename="../src/app/SaveWarning.cpp" line="+9"/>
        <source>You may play the game, but zelvo is unable to save your configuration information or game progress.</source>
        <translation>Vous pouvez jouer, mais zelvo ne peut pas sauvegarder vos réglages ni votre progression.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to save</source>
        <translation>Impossible de sauvegarder</translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <location filename="../src/game/Shortcuts.cpp" line="+63"/>
        <source>%1 or %2</source>
        <extracomment>Two keys that do the same: &quot;Ctrl+Q or Esc&quot;.</extracomment>
        <translation>%1 ou %2</translation>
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
        <translation>Statistiques&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>none</source>
        <extracomment>Read by a screen reader for a figure that does not exist yet.</extracomment>
        <translation>aucun</translation>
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
        <translation>Joués&#xa0;: %L1, résolus&#xa0;: %L2, sans aide&#xa0;: %L3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Best time %1, median %2, fewest moves %3.</source>
        <translation>Meilleur temps&#xa0;: %1, médiane&#xa0;: %2, moins de coups&#xa0;: %3.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>The chart shows %Ln solve(s), oldest first.</source>
        <translation>
            <numerusform>Le graphique montre %Ln résolution.</numerusform>
            <numerusform>Le graphique montre %Ln résolutions, la plus ancienne d’abord.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Not played yet.</source>
        <translation>Pas encore joué.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Played, not solved yet.</source>
        <translation>Joué, pas encore résolu.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Played  %L1</source>
        <translation>Joués  %L1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Solved  %L1</source>
        <translation>Résolus  %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without help  %L1</source>
        <translation>Sans aide  %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best time  %1</source>
        <translation>Meilleur temps  %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Median  %1</source>
        <translation>Médiane  %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fewest moves  %1</source>
        <translation>Moins de coups  %1</translation>
    </message>
    <message numerus="yes">
        <location line="+55"/>
        <source>%Ln solve(s), oldest first</source>
        <extracomment>Beneath the chart; the solves stand left to right, oldest first.</extracomment>
        <translation>
            <numerusform>%Ln résolution</numerusform>
            <numerusform>%Ln résolutions, la plus ancienne d’abord</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>fewest moves</source>
        <translation>moins de coups</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>best time</source>
        <translation>meilleur temps</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>time</source>
        <extracomment>The name of the chart&apos;s left scale.</extracomment>
        <translation>temps</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>moves</source>
        <extracomment>The name of the chart&apos;s right scale.</extracomment>
        <translation>coups</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <location filename="../src/dialogs/StatisticsDialog.cpp" line="+34"/>
        <source>zelvo statistics</source>
        <extracomment>The window&apos;s title; &quot;zelvo&quot; is the game&apos;s name.</extracomment>
        <translation>Statistiques de zelvo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Level</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message numerus="yes">
        <location line="+71"/>
        <source>%Ln day(s) in a row</source>
        <translation>
            <numerusform>%Ln jour d’affilée</numerusform>
            <numerusform>%Ln jours d’affilée</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <location filename="../src/game/Toolbar.cpp" line="+20"/>
        <source>Leave this game</source>
        <translation>Quitter cette partie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show the help screen</source>
        <translation>Afficher l’écran d’aide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Display game options</source>
        <translation>Afficher les options du jeu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pause the game</source>
        <translation>Mettre la partie en pause</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Toggle muting of sound effects</source>
        <translation>Couper ou rétablir les effets sonores</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Undo</source>
        <translation>Annuler le coup</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Redo</source>
        <translation>Rétablir le coup</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show the solution</source>
        <translation>Afficher la solution</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Restart the level from its scrambled start</source>
        <translation>Recommencer le niveau depuis son départ mélangé</translation>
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
        <translation>zelvo&#xa0;: impossible d’ouvrir la fenêtre du jeu&#xa0;: aucun affichage</translation>
    </message>
    <message>
        <location filename="../src/app/MessageLoop.cpp" line="+14"/>
        <source>zelvo: cannot open the game window</source>
        <translation>zelvo&#xa0;: impossible d’ouvrir la fenêtre du jeu</translation>
    </message>
</context>
</TS>
