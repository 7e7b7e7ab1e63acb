<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ScreenArt</name>
    <message>
        <source>PLAY
GAME</source>
        <translation>JOUER</translation>
    </message>
    <message>
        <source>PLAY
LEVEL</source>
        <translation>UN
NIVEAU</translation>
    </message>
    <message>
        <source>LOAD
GAME</source>
        <translation>CHARGER</translation>
    </message>
    <message>
        <source>update</source>
        <translation>mise
à jour</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>sortir</translation>
    </message>
    <message>
        <source>records</source>
        <translation>records</translation>
    </message>
    <message>
        <source>day&apos;s
puzzle</source>
        <translation>puzzle
du jour</translation>
    </message>
    <message>
        <source>level</source>
        <translation>niveau</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>coups</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>aperçu</translation>
    </message>
    <message>
        <source>Drag along a line to turn it end for end.</source>
        <translation>Faites glisser le long d&apos;une ligne pour l&apos;inverser.</translation>
    </message>
    <message>
        <source>Press on a tile</source>
        <translation>Appuyez sur une pièce</translation>
    </message>
    <message>
        <source>Press the mouse button on any tile of the board and keep it held down.</source>
        <translation>Appuyez sur le bouton de la souris sur une pièce du plateau et maintenez-le enfoncé.</translation>
    </message>
    <message>
        <source>Drag along a line</source>
        <translation>Glissez le long d&apos;une ligne</translation>
    </message>
    <message>
        <source>Arrows show the ways you can go: along a row, a column or a diagonal. Drag to another tile; its line lights up.</source>
        <translation>Les flèches montrent où aller&#xa0;: le long d&apos;une rangée, d&apos;une colonne ou d&apos;une diagonale. Glissez vers une autre pièce&#xa0;; sa ligne s&apos;allume.</translation>
    </message>
    <message>
        <source>Let go</source>
        <translation>Relâchez</translation>
    </message>
    <message>
        <source>The whole line is reversed end for end: the first tile goes to the last place, the last to the first.</source>
        <translation>Toute la ligne est inversée&#xa0;: la première pièce passe à la dernière place, la dernière à la première.</translation>
    </message>
    <message>
        <source>Put every tile home</source>
        <translation>Chaque pièce à sa place</translation>
    </message>
    <message>
        <source>Rebuild the picture, or match every colour to solve the level. The clock runs, pause stops it, the preview shows the goal.</source>
        <translation>Reconstituez l&apos;image ou regroupez chaque couleur pour résoudre le niveau. Le temps court, la pause l&apos;arrête, l&apos;aperçu montre le but.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>Click anywhere or press Return to start</source>
        <translation>Cliquez n&apos;importe où ou appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Keys: arrows move, Space takes a tile, a direction key lights its line, Return moves it</source>
        <translation>Touches&#xa0;: flèches pour aller, Espace prend une pièce, une direction allume sa ligne, Entrée la joue</translation>
    </message>
    <message>
        <source>Hexagons: Up/Down straight, Left/Right zig-zag. Triangles: Up/Down to the tile above/below</source>
        <translation>Hexagones&#xa0;: Haut/Bas tout droit, Gauche/Droite en zigzag. Triangles&#xa0;: Haut/Bas vers la pièce voisine</translation>
    </message>
    <message>
        <source>a tile puzzle</source>
        <translation>un puzzle de pièces</translation>
    </message>
    <message>
        <source>turn the lines, put every tile home</source>
        <translation>inversez les lignes, remettez chaque pièce à sa place</translation>
    </message>
    <message>
        <source>Game paused</source>
        <translation>Partie en pause</translation>
    </message>
    <message>
        <source>Click to continue</source>
        <translation>Cliquez pour continuer</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Bravo&#xa0;!</translation>
    </message>
    <message>
        <source>You have solved this level.</source>
        <translation>Vous avez résolu ce niveau.</translation>
    </message>
    <message>
        <source>click to return to the start screen</source>
        <translation>Cliquez pour revenir au menu principal</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Félicitations&#xa0;!</translation>
    </message>
    <message>
        <source>Level complete.</source>
        <translation>Niveau terminé.</translation>
    </message>
    <message>
        <source>click to go on to the next level</source>
        <translation>Cliquez pour passer au niveau suivant</translation>
    </message>
    <message>
        <source>Champion!</source>
        <translation>Champion&#xa0;!</translation>
    </message>
    <message>
        <source>You have beaten every level.</source>
        <translation>Vous avez battu tous les niveaux.</translation>
    </message>
    <message>
        <source>Ready?</source>
        <translation>Prêt&#xa0;?</translation>
    </message>
    <message>
        <source>Click on the board to start</source>
        <translation>Cliquez sur le plateau pour commencer</translation>
    </message>
</context>
</TS>
