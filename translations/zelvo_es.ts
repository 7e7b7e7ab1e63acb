<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="+41"/>
        <source>zelvo: one picture at a time (&apos;%1&apos;)
</source>
        <translation>zelvo: solo una imagen a la vez («%1»)
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>zelvo: unknown option &apos;%1&apos; (try &apos;zelvo --help&apos;)
</source>
        <translation>zelvo: opción desconocida «%1» (prueba «zelvo --help»)
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>zelvo: a game code and a picture cannot be played at once
</source>
        <translation>zelvo: no se pueden jugar a la vez un código de partida y una imagen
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
        <translation>Uso: zelvo [OPCIÓN] [IMAGEN]
Un puzle de fichas: arrastra a lo largo de una línea de fichas para invertirla.

  -h, --help       muestra esta ayuda y termina
      --version    muestra la versión y termina
      --game CÓDIGO
                   juega la partida de un código, tal como la muestra una
                   partida terminada
  IMAGEN           un archivo de imagen (JPEG, PNG, GIF, TIFF, BMP, WebP) para
                   jugar: UN NIVEL se abre con ella elegida

En el juego, Ctrl++ y Ctrl+- agrandan y reducen la ventana.
Las opciones y la partida guardada están en ~/.config/Vantrope/Zelvo.conf.
</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>zelvo: --game needs a game code (try &apos;zelvo --help&apos;)
</source>
        <translation>zelvo: --game necesita un código de partida (prueba «zelvo --help»)
</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>zelvo: bad game code: %1
</source>
        <translation>zelvo: código de partida no válido: %1
</translation>
    </message>
</context>
<context>
    <name>CompletionNotes</name>
    <message>
        <location filename="../src/game/CompletionNotes.cpp" line="+38"/>
        <source>Best time %1   Fewest moves %2</source>
        <extracomment>The three spaces part the two records on one line.</extracomment>
        <translation>Mejor tiempo %1   Menos jugadas %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solved with help: no record.</source>
        <translation>Resuelto con ayuda: sin récord.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>New best time!  Fewest moves yet!</source>
        <translation>¡Nuevo mejor tiempo!  ¡Menos jugadas que nunca!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New best time!</source>
        <translation>¡Nuevo mejor tiempo!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fewest moves yet!</source>
        <translation>¡Menos jugadas que nunca!</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Day&apos;s puzzle: %n day(s) in a row   Code %1</source>
        <extracomment>%1 is the level&apos;s game code.</extracomment>
        <translation>
            <numerusform>Puzle del día: %n día seguido   Código %1</numerusform>
            <numerusform>Puzle del día: %n días seguidos   Código %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Day&apos;s puzzle: %n day(s) in a row</source>
        <translation>
            <numerusform>Puzle del día: %n día seguido</numerusform>
            <numerusform>Puzle del día: %n días seguidos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game code %1</source>
        <translation>Código de partida %1</translation>
    </message>
</context>
<context>
    <name>CustomChoiceNames</name>
    <message>
        <location filename="../src/dialogs/CustomChoiceNames.h" line="+9"/>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hexagon</source>
        <translation>Hexágono</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/dialogs/NewGameDialog.cpp" line="+42"/>
        <source>Small</source>
        <translation>Pequeñas</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/dialogs/NewGameDialog.cpp" line="-1"/>
        <source>Medium</source>
        <translation>Medianas</translation>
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
        <translation>Muy grandes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Colored</source>
        <translation>Colores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portal</source>
        <translation>Portal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forest Floor</source>
        <translation>Suelo del bosque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hoover Dam</source>
        <translation>Presa Hoover</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sidewalk</source>
        <translation>Acera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ruins</source>
        <translation>Ruinas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waterfall</source>
        <translation>Cascada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dragon</source>
        <translation>Dragón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swirl</source>
        <translation>Remolino</translation>
    </message>
</context>
<context>
    <name>FrameDialog</name>
    <message>
        <location filename="../src/dialogs/FrameDialog.cpp" line="+14"/>
        <source>Frame your picture</source>
        <translation>Encuadra tu imagen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose the square of “%1” to play. Drag the frame, or move it with the arrow keys (Shift: faster); + and − or the mouse wheel change its size, Home centres it.</source>
        <extracomment>%1 is the picture&apos;s file name. Shift, +, − and Home are keys.</extracomment>
        <translation>Elige el cuadrado de «%1» que quieres jugar. Arrastra el marco o muévelo con las flechas (Shift: más rápido); + y − o la rueda del ratón cambian su tamaño, Inicio lo centra.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The board:</source>
        <translation>El tablero:</translation>
    </message>
</context>
<context>
    <name>FramePreview</name>
    <message>
        <location filename="../src/dialogs/FramePreview.cpp" line="+23"/>
        <source>Square frame over the picture</source>
        <translation>Marco cuadrado sobre la imagen</translation>
    </message>
</context>
<context>
    <name>GameCodeWords</name>
    <message>
        <location filename="../src/app/GameCodeWords.cpp" line="+14"/>
        <source>A game code has %1 letters and digits; this one has more.</source>
        <translation>Un código de partida tiene %1 letras y cifras; este tiene más.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A game code has %1 letters and digits; this one has %2.</source>
        <translation>Un código de partida tiene %1 letras y cifras; este tiene %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No game code was given.</source>
        <translation>No se ha indicado ningún código de partida.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A game code never has the letter U.</source>
        <translation>Un código de partida nunca lleva la letra U.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A game code has only the letters A to Z and the digits 0 to 9.</source>
        <translation>Un código de partida solo lleva las letras de la A a la Z y las cifras del 0 al 9.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A game code has only the letters A to Z and the digits 0 to 9, never &apos;%1&apos;.</source>
        <translation>Un código de partida solo lleva las letras de la A a la Z y las cifras del 0 al 9, nunca «%1».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This game code is of version %1, which this zelvo does not know (it reads version %2).</source>
        <translation>Este código de partida es de la versión %1, que este zelvo no conoce (lee la versión %2).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This game code has a mistyped letter or digit.</source>
        <translation>Este código de partida tiene una letra o una cifra mal escrita.</translation>
    </message>
</context>
<context>
    <name>GameMessages</name>
    <message>
        <location filename="../src/game/GameMessages.cpp" line="+19"/>
        <source>Show a hint? The level will set no record.</source>
        <translation>¿Mostrar una pista? El nivel no contará para los récords.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show hint?</source>
        <translation>¿Mostrar una pista?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the solution from here? The level will set no record.</source>
        <translation>¿Mostrar la solución desde aquí? El nivel no contará para los récords.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show solution?</source>
        <translation>¿Mostrar la solución?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restart this level from its scrambled start?</source>
        <translation>¿Reiniciar este nivel desde su inicio mezclado?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart level?</source>
        <translation>¿Reiniciar el nivel?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to quit zelvo?</source>
        <translation>¿Seguro que quieres salir de zelvo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit zelvo?</source>
        <translation>¿Salir de zelvo?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save your progress before exiting?</source>
        <translation>¿Guardar tu progreso antes de salir?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save game?</source>
        <translation>¿Guardar la partida?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>zelvo could not write your saved game.  Do you still wish to exit your game?</source>
        <extracomment>Two spaces between sentences and &quot;Can not&quot; are the game&apos;s own.</extracomment>
        <translation>zelvo no ha podido escribir tu partida guardada. ¿Quieres salir de la partida de todos modos?</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+7"/>
        <source>Can not save.  Exit anyway?</source>
        <translation>No se puede guardar. ¿Salir de todos modos?</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>There is not enough memory to save your game.  You may try to save your game again after you close any other applications you may have open.  Do you still wish to exit your game?</source>
        <translation>No hay memoria suficiente para guardar tu partida. Puedes volver a intentarlo después de cerrar otras aplicaciones abiertas. ¿Quieres salir de la partida de todos modos?</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Failed to create puzzle: Invalid Shape.</source>
        <translation>No se pudo crear el puzle: forma no válida.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location line="+11"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Failed to create puzzle: Invalid Size.</source>
        <translation>No se pudo crear el puzle: tamaño no válido.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot create hexagon puzzle: Invalid size.</source>
        <extracomment>The caption names the game screen, as the game has always put it.</extracomment>
        <translation>No se puede crear el puzle de hexágonos: tamaño no válido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PuzzleView</source>
        <translation>Vista del puzle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot create square puzzle: Invalid Size.</source>
        <translation>No se puede crear el puzle de cuadrados: tamaño no válido.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot create triangle puzzle: Invalid Size.</source>
        <translation>No se puede crear el puzle de triángulos: tamaño no válido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzle View</source>
        <translation>Vista del puzle</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The picture this game was played on is no longer among your pictures (it was removed or its file is gone). The level starts afresh with colored tiles.</source>
        <translation>La imagen con la que se jugó esta partida ya no está entre tus imágenes (se quitó o su archivo ya no existe). El nivel empieza de nuevo con fichas de colores.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Picture not found</source>
        <translation>Imagen no encontrada</translation>
    </message>
</context>
<context>
    <name>GameReadouts</name>
    <message>
        <location filename="../src/game/GameReadouts.cpp" line="+14"/>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>disc</source>
        <translation>disco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cross</source>
        <translation>cruz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>frame</source>
        <translation>marco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>triangle</source>
        <translation>triángulo</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Row %1, column %2: empty</source>
        <translation>Fila %1, columna %2: vacía</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Row %1, column %2: %3, %4</source>
        <extracomment>%3 is the tile&apos;s colour, %4 the symbol that marks it: &quot;red, disc&quot;.</extracomment>
        <translation>Fila %1, columna %2: %3, %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Row %1, column %2: in place</source>
        <translation>Fila %1, columna %2: en su sitio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Row %1, column %2</source>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hint: reverse the line from row %1, column %2 to row %3, column %4.</source>
        <translation>Pista: invierte la línea desde la fila %1, columna %2 hasta la fila %3, columna %4.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Paused. Press P or click the board to go on.</source>
        <extracomment>P is the key.</extracomment>
        <translation>En pausa. Pulsa P o haz clic en el tablero para seguir.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Level solved in %n move(s), time %1.</source>
        <translation>
            <numerusform>Nivel resuelto en %n jugada, tiempo %1.</numerusform>
            <numerusform>Nivel resuelto en %n jugadas, tiempo %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click the board or press Return for the next level.</source>
        <extracomment>Return is the key.</extracomment>
        <translation>Haz clic en el tablero o pulsa Intro para el siguiente nivel.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click the board or press Return to start the level.</source>
        <translation>Haz clic en el tablero o pulsa Intro para empezar el nivel.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Board, taken: %1</source>
        <extracomment>%1 is the cell under the cursor: &quot;Row 2, column 5: in place&quot;.</extracomment>
        <translation>Tablero, tomada: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Board: %1</source>
        <translation>Tablero: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Level name: %1</source>
        <translation>Nombre del nivel: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level: %1</source>
        <translation>Nivel: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moves: %1</source>
        <translation>Jugadas: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correct: %1%</source>
        <extracomment>The share of tiles in place.</extracomment>
        <translation>Correctas: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time: %1</source>
        <translation>Tiempo: %1</translation>
    </message>
</context>
<context>
    <name>KeptGameOffer</name>
    <message>
        <location filename="../src/dialogs/KeptGameOffer.cpp" line="+23"/>
        <source>Your last game was interrupted. Continue it?</source>
        <translation>Tu última partida se interrumpió. ¿Quieres continuarla?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Continue game?</source>
        <translation>¿Continuar la partida?</translation>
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
        <translation>Puzle del día</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Custom: %1, %2, %3</source>
        <extracomment>A custom level: its tile shape, background and tile size.</extracomment>
        <translation>Personalizado: %1, %2, %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Your picture: %1, %2, %3</source>
        <extracomment>A level of the player&apos;s own picture: its file name, tile shape and tile size.</extracomment>
        <translation>Tu imagen: %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>LevelTable</name>
    <message>
        <location filename="../src/play/LevelRun.cpp" line="+15"/>
        <source>Puzzle of the Day</source>
        <translation>Puzle del día</translation>
    </message>
    <message>
        <location filename="../src/play/LevelTable.cpp" line="+8"/>
        <source>Easy Tri Tiles</source>
        <translation>Triángulos fáciles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easy Square Tiles</source>
        <translation>Cuadrados fáciles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easy Hex Tiles</source>
        <translation>Hexágonos fáciles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easy Tri Image</source>
        <translation>Imagen: triángulos fáciles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easy Square Image</source>
        <translation>Imagen: cuadrados fáciles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easy Hex Image</source>
        <translation>Imagen: hexágonos fáciles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Med Tri Tiles</source>
        <translation>Triángulos intermedios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Med Square Tiles</source>
        <translation>Cuadrados intermedios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Med HexTiles</source>
        <extracomment>&quot;HexTiles&quot; without a space is the game&apos;s own spelling; translate as &quot;Med Hex Tiles&quot;.</extracomment>
        <translation>Hexágonos intermedios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Med Tri Image</source>
        <translation>Imagen: triángulos intermedios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Med Square Image</source>
        <translation>Imagen: cuadrados intermedios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Med Hex Image</source>
        <translation>Imagen: hexágonos intermedios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard Tri Tiles</source>
        <translation>Triángulos difíciles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard Square Tiles</source>
        <translation>Cuadrados difíciles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard Hex Tiles</source>
        <translation>Hexágonos difíciles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard Tri Image</source>
        <translation>Imagen: triángulos difíciles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard Square Image</source>
        <translation>Imagen: cuadrados difíciles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard Hex Image</source>
        <translation>Imagen: hexágonos difíciles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insane Tri Tiles</source>
        <translation>Triángulos demenciales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insane Square Tiles</source>
        <translation>Cuadrados demenciales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insane Hex Tiles</source>
        <translation>Hexágonos demenciales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insane Tri Image</source>
        <translation>Imagen: triángulos demenciales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insane Square Image</source>
        <translation>Imagen: cuadrados demenciales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insane Hex Image</source>
        <translation>Imagen: hexágonos demenciales</translation>
    </message>
    <message>
        <location filename="../src/play/LevelTable.h" line="+23"/>
        <source>Custom Level</source>
        <translation>Nivel personalizado</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <location filename="../src/screens/MenuScreenKeys.cpp" line="+21"/>
        <source>Play game</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start the table of 24 levels from the first</source>
        <translation>Empezar la serie de 24 niveles por el primero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play level</source>
        <translation>Un nivel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a shape, a picture and a tile size for one level</source>
        <translation>Elegir una forma, una imagen y un tamaño de ficha para un nivel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load game</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go on with the saved game</source>
        <translation>Continuar la partida guardada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the maker&apos;s page about updates</source>
        <translation>Abrir la página del fabricante sobre actualizaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End zelvo</source>
        <translation>Salir de zelvo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Records</source>
        <translation>Récords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the best time and the fewest moves of every level</source>
        <translation>Mostrar el mejor tiempo y el menor número de jugadas de cada nivel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzle of the day</source>
        <translation>Puzle del día</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play today&apos;s board, the same for every player on this date</source>
        <translation>Jugar el tablero de hoy, el mismo para todos los jugadores en esta fecha</translation>
    </message>
</context>
<context>
    <name>NewGameDialog</name>
    <message>
        <location filename="../src/dialogs/NewGameDialog.cpp" line="-17"/>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tile Shape</source>
        <translation>Forma de ficha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tile Size</source>
        <translation>Tamaño de ficha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game code</source>
        <translation>Código de partida</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>optional, e.g. 1EMS-1TVS-MAZ4</source>
        <extracomment>The code itself is an example of a real code and stays as it is.</extracomment>
        <translation>opcional, p. ej., 1EMS-1TVS-MAZ4</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <location filename="../src/dialogs/OptionsDialog.cpp" line="+24"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number of Times to scramble puzzles with the following tile sizes:</source>
        <translation>Veces que se mezclan los niveles según el tamaño de ficha:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Small Tiles</source>
        <translation>Fichas pequeñas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Medium Tiles</source>
        <translation>Fichas medianas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>X-Large Tiles</source>
        <translation>Fichas muy grandes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Large Tiles</source>
        <translation>Fichas grandes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show help screen at the start of each game?</source>
        <translation>¿Mostrar la pantalla de ayuda al empezar cada partida?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mute sound effects at startup?</source>
        <translation>¿Silenciar los efectos de sonido al iniciar?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enable additional animation effects?</source>
        <translation>¿Activar efectos de animación adicionales?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark colours with symbols</source>
        <translation>Marcar los colores con símbolos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window size</source>
        <translation>Tamaño de la ventana</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A new language is used from the next start.</source>
        <translation>El nuevo idioma se usará a partir del próximo inicio.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 Options</source>
        <extracomment>%1 is the game&apos;s name and version, the same in every language.</extracomment>
        <translation>Opciones de %1</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>System</source>
        <extracomment>The language of the system, as opposed to one of the listed languages.</extracomment>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>OwnPictures</name>
    <message>
        <location filename="../src/dialogs/OwnPictures.cpp" line="+42"/>
        <source>“%1” plays a picture of your own; Delete removes the chosen one of yours from the list.</source>
        <extracomment>%1 is the list&apos;s last item (&quot;Your picture…&quot;); Delete is the key.</extracomment>
        <translation>«%1» juega una imagen propia; Supr quita de la lista la tuya elegida.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your picture</source>
        <translation>Tu imagen</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Remove “%1” from your pictures?</source>
        <translation>¿Quitar «%1» de tus imágenes?</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Remove “%1” from your pictures</source>
        <translation>Quitar «%1» de tus imágenes</translation>
    </message>
    <message>
        <location filename="../src/dialogs/OwnPictures.h" line="+24"/>
        <source>Your picture…</source>
        <translation>Tu imagen…</translation>
    </message>
</context>
<context>
    <name>PictureImport</name>
    <message>
        <location filename="../src/platform/PictureImport.cpp" line="+47"/>
        <source>it is %1 × %2 pixels; zelvo opens pictures of up to %3 megapixels.</source>
        <translation>mide %1 × %2 píxeles; zelvo abre imágenes de hasta %3 megapíxeles.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the picture in it is damaged or cut short.</source>
        <translation>la imagen que contiene está dañada o cortada.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is not a picture in a format zelvo reads (JPEG, PNG, GIF, TIFF, BMP or WebP).</source>
        <translation>no es una imagen en un formato que zelvo lea (JPEG, PNG, GIF, TIFF, BMP o WebP).</translation>
    </message>
    <message>
        <location line="+197"/>
        <source>the file holds no picture.</source>
        <translation>el archivo no contiene ninguna imagen.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>the file is empty.</source>
        <translation>el archivo está vacío.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it is too large: zelvo opens pictures of up to %1 megapixels at an eighth of their size.</source>
        <translation>es demasiado grande: zelvo abre imágenes de hasta %1 megapíxeles a un octavo de su tamaño.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>zelvo cannot use “%1”: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it cannot be used (one of the reasons below).</extracomment>
        <translation>zelvo no puede usar «%1»: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is not an ordinary file but a pipe, a socket or a device.</source>
        <translation>no es un archivo normal, sino una tubería, un socket o un dispositivo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is not there.</source>
        <translation>el archivo no existe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a folder, not a picture.</source>
        <translation>es una carpeta, no una imagen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>zelvo may not read the file.</source>
        <translation>zelvo no tiene permiso para leer el archivo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the file is %1 MB; zelvo opens picture files of up to %2 MB.</source>
        <translation>el archivo ocupa %1 MB; zelvo abre archivos de imagen de hasta %2 MB.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is larger than %1 MB.</source>
        <translation>el archivo ocupa más de %1 MB.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>it is %1 × %2 pixels; a board needs a picture at least %3 pixels on each side.</source>
        <translation>mide %1 × %2 píxeles; un tablero necesita una imagen de al menos %3 píxeles por lado.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is %1 × %2 pixels, too long and thin for a board: zelvo takes pictures with the long side at most %3 times the short one.</source>
        <translation>mide %1 × %2 píxeles, demasiado larga y estrecha para un tablero: zelvo acepta imágenes cuyo lado largo mide como mucho %3 veces el corto.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Pictures (%1);;All files (*)</source>
        <extracomment>The file dialog&apos;s filters: keep &quot;;;&quot; and the patterns in brackets.</extracomment>
        <translation>Imágenes (%1);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>PictureLibrary</name>
    <message>
        <location filename="../src/app/PictureLibrary.cpp" line="+71"/>
        <source>The picture is not %1 × %1 pixels.</source>
        <translation>La imagen no mide %1 × %1 píxeles.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>zelvo could not store the picture in %1.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>zelvo no ha podido guardar la imagen en %1.</translation>
    </message>
</context>
<context>
    <name>Puzzle</name>
    <message>
        <location filename="../src/puzzle/Puzzle.cpp" line="+48"/>
        <source>INvalid _board size.</source>
        <extracomment>The game&apos;s own wording, typing slips and &quot;_board&quot; included; translate the sense.</extracomment>
        <translation>Tamaño de tablero no válido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to allocate puzzle _board</source>
        <translation>No se pudo reservar memoria para el tablero</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <location line="+46"/>
        <source>Puzzle</source>
        <translation>Puzle</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Failed to allocate the tile ids</source>
        <translation>No se pudo reservar memoria para los números de las fichas</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Failed to initialize the square puzzle with size.</source>
        <translation>No se pudo preparar el puzle de cuadrados con ese tamaño.</translation>
    </message>
</context>
<context>
    <name>RecordsDialog</name>
    <message>
        <location filename="../src/dialogs/RecordsDialog.cpp" line="+96"/>
        <source>zelvo records</source>
        <extracomment>The window&apos;s title; &quot;zelvo&quot; is the game&apos;s name.</extracomment>
        <translation>Récords de zelvo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Statistics…</source>
        <translation>&amp;Estadísticas…</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Level</source>
        <extracomment>&quot;Set on&quot; heads the column of the dates the records were set.</extracomment>
        <translation>Nivel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best time</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set on</source>
        <translation>Logrado el</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fewest moves</source>
        <translation>Menos jugadas</translation>
    </message>
</context>
<context>
    <name>SaveWarning</name>
    <message>
        <location filename="../src/app/SaveWarning.cpp" line="+9"/>
        <source>You may play the game, but zelvo is unable to save your configuration information or game progress.</source>
        <translation>Puedes jugar, pero zelvo no puede guardar tu configuración ni tu progreso.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to save</source>
        <translation>No se puede guardar</translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <location filename="../src/game/Shortcuts.cpp" line="+63"/>
        <source>%1 or %2</source>
        <extracomment>Two keys that do the same: &quot;Ctrl+Q or Esc&quot;.</extracomment>
        <translation>%1 o %2</translation>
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
        <translation>Estadísticas: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>none</source>
        <extracomment>Read by a screen reader for a figure that does not exist yet.</extracomment>
        <translation>ninguno</translation>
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
        <translation>Jugados: %L1, resueltos: %L2, sin ayuda: %L3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Best time %1, median %2, fewest moves %3.</source>
        <translation>Mejor tiempo: %1, mediana: %2, menos jugadas: %3.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>The chart shows %Ln solve(s), oldest first.</source>
        <translation>
            <numerusform>El gráfico muestra %Ln resolución.</numerusform>
            <numerusform>El gráfico muestra %Ln resoluciones, la más antigua primero.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Not played yet.</source>
        <translation>Aún no jugado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Played, not solved yet.</source>
        <translation>Jugado, aún sin resolver.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Played  %L1</source>
        <translation>Jugados  %L1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Solved  %L1</source>
        <translation>Resueltos  %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without help  %L1</source>
        <translation>Sin ayuda  %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best time  %1</source>
        <translation>Mejor tiempo  %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Median  %1</source>
        <translation>Mediana  %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fewest moves  %1</source>
        <translation>Menos jugadas  %1</translation>
    </message>
    <message numerus="yes">
        <location line="+55"/>
        <source>%Ln solve(s), oldest first</source>
        <extracomment>Beneath the chart; the solves stand left to right, oldest first.</extracomment>
        <translation>
            <numerusform>%Ln resolución</numerusform>
            <numerusform>%Ln resoluciones, la más antigua primero</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>fewest moves</source>
        <translation>menos jugadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>best time</source>
        <translation>mejor tiempo</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>time</source>
        <extracomment>The name of the chart&apos;s left scale.</extracomment>
        <translation>tiempo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>moves</source>
        <extracomment>The name of the chart&apos;s right scale.</extracomment>
        <translation>jugadas</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <location filename="../src/dialogs/StatisticsDialog.cpp" line="+34"/>
        <source>zelvo statistics</source>
        <extracomment>The window&apos;s title; &quot;zelvo&quot; is the game&apos;s name.</extracomment>
        <translation>Estadísticas de zelvo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Level</source>
        <translation>&amp;Nivel</translation>
    </message>
    <message numerus="yes">
        <location line="+71"/>
        <source>%Ln day(s) in a row</source>
        <translation>
            <numerusform>%Ln día seguido</numerusform>
            <numerusform>%Ln días seguidos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <location filename="../src/game/Toolbar.cpp" line="+20"/>
        <source>Leave this game</source>
        <translation>Salir de esta partida</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show the help screen</source>
        <translation>Mostrar la pantalla de ayuda</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Display game options</source>
        <translation>Mostrar las opciones del juego</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pause the game</source>
        <translation>Pausar la partida</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Toggle muting of sound effects</source>
        <translation>Silenciar o activar los efectos de sonido</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Undo</source>
        <translation>Deshacer la jugada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Redo</source>
        <translation>Rehacer la jugada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show the solution</source>
        <translation>Mostrar la solución</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Restart the level from its scrambled start</source>
        <translation>Reiniciar el nivel desde su inicio mezclado</translation>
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
        <translation>zelvo: no se puede abrir la ventana del juego: no hay pantalla</translation>
    </message>
    <message>
        <location filename="../src/app/MessageLoop.cpp" line="+14"/>
        <source>zelvo: cannot open the game window</source>
        <translation>zelvo: no se puede abrir la ventana del juego</translation>
    </message>
</context>
</TS>
