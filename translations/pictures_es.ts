<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ScreenArt</name>
    <message>
        <source>PLAY
GAME</source>
        <translation>JUGAR</translation>
    </message>
    <message>
        <source>PLAY
LEVEL</source>
        <translation>UN
NIVEL</translation>
    </message>
    <message>
        <source>LOAD
GAME</source>
        <translation>CARGAR</translation>
    </message>
    <message>
        <source>update</source>
        <translation>actualizar</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>records</source>
        <translation>récords</translation>
    </message>
    <message>
        <source>day&apos;s
puzzle</source>
        <translation>puzle
del día</translation>
    </message>
    <message>
        <source>level</source>
        <translation>nivel</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>movim.</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>vista previa</translation>
    </message>
    <message>
        <source>Drag along a line to turn it end for end.</source>
        <translation>Arrastra a lo largo de una línea para invertirla.</translation>
    </message>
    <message>
        <source>Press on a tile</source>
        <translation>Pulsa una ficha</translation>
    </message>
    <message>
        <source>Press the mouse button on any tile of the board and keep it held down.</source>
        <translation>Pulsa el botón del ratón sobre cualquier ficha del tablero y mantenlo pulsado.</translation>
    </message>
    <message>
        <source>Drag along a line</source>
        <translation>Arrastra por una línea</translation>
    </message>
    <message>
        <source>Arrows show the ways you can go: along a row, a column or a diagonal. Drag to another tile; its line lights up.</source>
        <translation>Las flechas muestran hacia dónde puedes ir: por una fila, una columna o una diagonal. Arrastra hasta otra ficha; su línea se ilumina.</translation>
    </message>
    <message>
        <source>Let go</source>
        <translation>Suelta</translation>
    </message>
    <message>
        <source>The whole line is reversed end for end: the first tile goes to the last place, the last to the first.</source>
        <translation>Toda la línea se invierte: la primera ficha pasa al último sitio y la última, al primero.</translation>
    </message>
    <message>
        <source>Put every tile home</source>
        <translation>Cada ficha en su sitio</translation>
    </message>
    <message>
        <source>Rebuild the picture, or match every colour to solve the level. The clock runs, pause stops it, the preview shows the goal.</source>
        <translation>Reconstruye la imagen o agrupa cada color para resolver el nivel. El tiempo corre, la pausa lo detiene, la vista previa muestra la meta.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>Click anywhere or press Return to start</source>
        <translation>Haz clic en cualquier sitio o pulsa Intro</translation>
    </message>
    <message>
        <source>Keys: arrows move, Space takes a tile, a direction key lights its line, Return moves it</source>
        <translation>Teclas: flechas para moverte, Espacio toma una ficha, una dirección ilumina su línea, Intro la invierte</translation>
    </message>
    <message>
        <source>Hexagons: Up/Down straight, Left/Right zig-zag. Triangles: Up/Down to the tile above/below</source>
        <translation>Hexágonos: Arriba/Abajo recto, Izquierda/Derecha en zigzag. Triángulos: Arriba/Abajo a la ficha vecina</translation>
    </message>
    <message>
        <source>a tile puzzle</source>
        <translation>un puzle de fichas</translation>
    </message>
    <message>
        <source>turn the lines, put every tile home</source>
        <translation>invierte las líneas, pon cada ficha en su sitio</translation>
    </message>
    <message>
        <source>Game paused</source>
        <translation>Partida en pausa</translation>
    </message>
    <message>
        <source>Click to continue</source>
        <translation>Haz clic para continuar</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>¡Bien hecho!</translation>
    </message>
    <message>
        <source>You have solved this level.</source>
        <translation>Has resuelto este nivel.</translation>
    </message>
    <message>
        <source>click to return to the start screen</source>
        <translation>Haz clic para volver al menú principal</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>Level complete.</source>
        <translation>Nivel completado.</translation>
    </message>
    <message>
        <source>click to go on to the next level</source>
        <translation>Haz clic para pasar al siguiente nivel</translation>
    </message>
    <message>
        <source>Champion!</source>
        <translation>¡Campeón!</translation>
    </message>
    <message>
        <source>You have beaten every level.</source>
        <translation>Has superado todos los niveles.</translation>
    </message>
    <message>
        <source>Ready?</source>
        <translation>¿Listo?</translation>
    </message>
    <message>
        <source>Click on the board to start</source>
        <translation>Haz clic en el tablero para empezar</translation>
    </message>
</context>
</TS>
