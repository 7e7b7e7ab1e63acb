<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="+41"/>
        <source>zelvo: one picture at a time (&apos;%1&apos;)
</source>
        <translation>zelvo: только одна картинка за раз («%1»)
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>zelvo: unknown option &apos;%1&apos; (try &apos;zelvo --help&apos;)
</source>
        <translation>zelvo: неизвестный параметр «%1» (попробуйте «zelvo --help»)
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>zelvo: a game code and a picture cannot be played at once
</source>
        <translation>zelvo: нельзя играть одновременно по коду игры и с картинкой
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
        <translation>Использование: zelvo [ПАРАМЕТР] [КАРТИНКА]
Головоломка из плиток: проведите вдоль линии плиток, чтобы перевернуть её.

  -h, --help       показать эту справку и выйти
      --version    показать версию и выйти
      --game КОД   сыграть игру по коду, который показывает законченная игра
  КАРТИНКА         файл с картинкой (JPEG, PNG, GIF, TIFF, BMP, WebP) для игры:
                   УРОВЕНЬ откроется с этой картинкой

В игре Ctrl++ и Ctrl+- увеличивают и уменьшают окно.
Настройки и сохранённая игра хранятся в ~/.config/Vantrope/Zelvo.conf.
</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>zelvo: --game needs a game code (try &apos;zelvo --help&apos;)
</source>
        <translation>zelvo: для --game нужен код игры (попробуйте «zelvo --help»)
</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>zelvo: bad game code: %1
</source>
        <translation>zelvo: неверный код игры: %1
</translation>
    </message>
</context>
<context>
    <name>CompletionNotes</name>
    <message>
        <location filename="../src/game/CompletionNotes.cpp" line="+38"/>
        <source>Best time %1   Fewest moves %2</source>
        <extracomment>The three spaces part the two records on one line.</extracomment>
        <translation>Лучшее время %1   Меньше всего ходов %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solved with help: no record.</source>
        <translation>Решено с подсказками: без рекорда.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>New best time!  Fewest moves yet!</source>
        <translation>Новое лучшее время!  Меньше ходов, чем когда-либо!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New best time!</source>
        <translation>Новое лучшее время!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fewest moves yet!</source>
        <translation>Меньше ходов, чем когда-либо!</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Day&apos;s puzzle: %n day(s) in a row   Code %1</source>
        <extracomment>%1 is the level&apos;s game code.</extracomment>
        <translation>
            <numerusform>Задача дня: %n день подряд   Код %1</numerusform>
            <numerusform>Задача дня: %n дня подряд   Код %1</numerusform>
            <numerusform>Задача дня: %n дней подряд   Код %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Day&apos;s puzzle: %n day(s) in a row</source>
        <translation>
            <numerusform>Задача дня: %n день подряд</numerusform>
            <numerusform>Задача дня: %n дня подряд</numerusform>
            <numerusform>Задача дня: %n дней подряд</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game code %1</source>
        <translation>Код игры %1</translation>
    </message>
</context>
<context>
    <name>CustomChoiceNames</name>
    <message>
        <location filename="../src/dialogs/CustomChoiceNames.h" line="+9"/>
        <source>Triangle</source>
        <translation>Треугольник</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Square</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hexagon</source>
        <translation>Шестиугольник</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/dialogs/NewGameDialog.cpp" line="+42"/>
        <source>Small</source>
        <translation>Маленькие</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/dialogs/NewGameDialog.cpp" line="-1"/>
        <source>Medium</source>
        <translation>Средние</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/dialogs/NewGameDialog.cpp" line="-1"/>
        <source>Large</source>
        <translation>Большие</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/dialogs/NewGameDialog.cpp" line="-1"/>
        <source>Extra Large</source>
        <translation>Очень большие</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Colored</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portal</source>
        <translation>Портал</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forest Floor</source>
        <translation>Лесная подстилка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hoover Dam</source>
        <translation>Плотина Гувера</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sidewalk</source>
        <translation>Тротуар</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ruins</source>
        <translation>Руины</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waterfall</source>
        <translation>Водопад</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dragon</source>
        <translation>Дракон</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swirl</source>
        <translation>Вихрь</translation>
    </message>
</context>
<context>
    <name>FrameDialog</name>
    <message>
        <location filename="../src/dialogs/FrameDialog.cpp" line="+14"/>
        <source>Frame your picture</source>
        <translation>Выбор квадрата картинки</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose the square of “%1” to play. Drag the frame, or move it with the arrow keys (Shift: faster); + and − or the mouse wheel change its size, Home centres it.</source>
        <extracomment>%1 is the picture&apos;s file name. Shift, +, − and Home are keys.</extracomment>
        <translation>Выберите квадрат картинки «%1» для игры. Перетащите рамку или двигайте её стрелками (с Shift — быстрее); + и − или колесо мыши меняют её размер, Home ставит её в центр.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The board:</source>
        <translation>Поле:</translation>
    </message>
</context>
<context>
    <name>FramePreview</name>
    <message>
        <location filename="../src/dialogs/FramePreview.cpp" line="+23"/>
        <source>Square frame over the picture</source>
        <translation>Квадратная рамка на картинке</translation>
    </message>
</context>
<context>
    <name>GameCodeWords</name>
    <message>
        <location filename="../src/app/GameCodeWords.cpp" line="+14"/>
        <source>A game code has %1 letters and digits; this one has more.</source>
        <translation>Код игры состоит из %1 букв и цифр, а в этом их больше.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A game code has %1 letters and digits; this one has %2.</source>
        <translation>Код игры состоит из %1 букв и цифр, а этот — из %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No game code was given.</source>
        <translation>Код игры не указан.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A game code never has the letter U.</source>
        <translation>В коде игры не бывает буквы U.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A game code has only the letters A to Z and the digits 0 to 9.</source>
        <translation>Код игры состоит только из латинских букв от A до Z и цифр от 0 до 9.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A game code has only the letters A to Z and the digits 0 to 9, never &apos;%1&apos;.</source>
        <translation>Код игры состоит только из латинских букв от A до Z и цифр от 0 до 9, но не «%1».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This game code is of version %1, which this zelvo does not know (it reads version %2).</source>
        <translation>Этот код игры версии %1, которую эта версия zelvo не знает (она читает версию %2).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This game code has a mistyped letter or digit.</source>
        <translation>В этом коде игры опечатка в букве или цифре.</translation>
    </message>
</context>
<context>
    <name>GameMessages</name>
    <message>
        <location filename="../src/game/GameMessages.cpp" line="+19"/>
        <source>Show a hint? The level will set no record.</source>
        <translation>Показать подсказку? Рекорд на этом уровне не засчитается.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show hint?</source>
        <translation>Показать подсказку?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the solution from here? The level will set no record.</source>
        <translation>Показать решение с этого места? Рекорд на этом уровне не засчитается.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show solution?</source>
        <translation>Показать решение?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restart this level from its scrambled start?</source>
        <translation>Начать этот уровень заново с перемешанного начала?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart level?</source>
        <translation>Начать уровень заново?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to quit zelvo?</source>
        <translation>Вы действительно хотите выйти из zelvo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit zelvo?</source>
        <translation>Выйти из zelvo?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save your progress before exiting?</source>
        <translation>Сохранить прогресс перед выходом?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save game?</source>
        <translation>Сохранить игру?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>zelvo could not write your saved game.  Do you still wish to exit your game?</source>
        <extracomment>Two spaces between sentences and &quot;Can not&quot; are the game&apos;s own.</extracomment>
        <translation>zelvo не удалось записать сохранённую игру. Всё равно выйти из игры?</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+7"/>
        <source>Can not save.  Exit anyway?</source>
        <translation>Не удаётся сохранить. Всё равно выйти?</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>There is not enough memory to save your game.  You may try to save your game again after you close any other applications you may have open.  Do you still wish to exit your game?</source>
        <translation>Недостаточно памяти, чтобы сохранить игру. Можно попробовать ещё раз, закрыв другие открытые программы. Всё равно выйти из игры?</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Failed to create puzzle: Invalid Shape.</source>
        <translation>Не удалось создать головоломку: неверная форма.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location line="+11"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Failed to create puzzle: Invalid Size.</source>
        <translation>Не удалось создать головоломку: неверный размер.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot create hexagon puzzle: Invalid size.</source>
        <extracomment>The caption names the game screen, as the game has always put it.</extracomment>
        <translation>Нельзя создать головоломку из шестиугольников: неверный размер.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PuzzleView</source>
        <translation>Вид головоломки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot create square puzzle: Invalid Size.</source>
        <translation>Нельзя создать головоломку из квадратов: неверный размер.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot create triangle puzzle: Invalid Size.</source>
        <translation>Нельзя создать головоломку из треугольников: неверный размер.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzle View</source>
        <translation>Вид головоломки</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The picture this game was played on is no longer among your pictures (it was removed or its file is gone). The level starts afresh with colored tiles.</source>
        <translation>Картинки, с которой шла эта игра, больше нет среди ваших картинок (её убрали или её файл пропал). Уровень начнётся заново с цветными плитками.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Picture not found</source>
        <translation>Картинка не найдена</translation>
    </message>
</context>
<context>
    <name>GameReadouts</name>
    <message>
        <location filename="../src/game/GameReadouts.cpp" line="+14"/>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>magenta</source>
        <translation>пурпурный</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>disc</source>
        <translation>круг</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>plus</source>
        <translation>плюс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cross</source>
        <translation>крест</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>frame</source>
        <translation>рамка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>triangle</source>
        <translation>треугольник</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Row %1, column %2: empty</source>
        <translation>Ряд %1, столбец %2: пусто</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Row %1, column %2: %3, %4</source>
        <extracomment>%3 is the tile&apos;s colour, %4 the symbol that marks it: &quot;red, disc&quot;.</extracomment>
        <translation>Ряд %1, столбец %2: %3, %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Row %1, column %2: in place</source>
        <translation>Ряд %1, столбец %2: на месте</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Row %1, column %2</source>
        <translation>Ряд %1, столбец %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hint: reverse the line from row %1, column %2 to row %3, column %4.</source>
        <translation>Подсказка: переверните линию от ряда %1, столбца %2 до ряда %3, столбца %4.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Paused. Press P or click the board to go on.</source>
        <extracomment>P is the key.</extracomment>
        <translation>На паузе. Нажмите P или щёлкните по полю, чтобы продолжить.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Level solved in %n move(s), time %1.</source>
        <translation>
            <numerusform>Уровень решён за %n ход, время %1.</numerusform>
            <numerusform>Уровень решён за %n хода, время %1.</numerusform>
            <numerusform>Уровень решён за %n ходов, время %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click the board or press Return for the next level.</source>
        <extracomment>Return is the key.</extracomment>
        <translation>Щёлкните по полю или нажмите Enter, чтобы перейти к следующему уровню.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click the board or press Return to start the level.</source>
        <translation>Щёлкните по полю или нажмите Enter, чтобы начать уровень.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Board</source>
        <translation>Поле</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Board, taken: %1</source>
        <extracomment>%1 is the cell under the cursor: &quot;Row 2, column 5: in place&quot;.</extracomment>
        <translation>Поле, взята: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Board: %1</source>
        <translation>Поле: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Level name: %1</source>
        <translation>Название уровня: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level: %1</source>
        <translation>Уровень: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moves: %1</source>
        <translation>Ходы: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Correct: %1%</source>
        <extracomment>The share of tiles in place.</extracomment>
        <translation>На месте: %1%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time: %1</source>
        <translation>Время: %1</translation>
    </message>
</context>
<context>
    <name>KeptGameOffer</name>
    <message>
        <location filename="../src/dialogs/KeptGameOffer.cpp" line="+23"/>
        <source>Your last game was interrupted. Continue it?</source>
        <translation>Ваша последняя игра была прервана. Продолжить её?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Continue game?</source>
        <translation>Продолжить игру?</translation>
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
        <translation>Задача дня</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Custom: %1, %2, %3</source>
        <extracomment>A custom level: its tile shape, background and tile size.</extracomment>
        <translation>Свой уровень: %1, %2, %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Your picture: %1, %2, %3</source>
        <extracomment>A level of the player&apos;s own picture: its file name, tile shape and tile size.</extracomment>
        <translation>Ваша картинка: %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>LevelTable</name>
    <message>
        <location filename="../src/play/LevelRun.cpp" line="+15"/>
        <source>Puzzle of the Day</source>
        <translation>Задача дня</translation>
    </message>
    <message>
        <location filename="../src/play/LevelTable.cpp" line="+8"/>
        <source>Easy Tri Tiles</source>
        <translation>Лёгкие треугольники</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easy Square Tiles</source>
        <translation>Лёгкие квадраты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easy Hex Tiles</source>
        <translation>Лёгкие шестиугольники</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easy Tri Image</source>
        <translation>Картинка: лёгкие треугольники</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easy Square Image</source>
        <translation>Картинка: лёгкие квадраты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Easy Hex Image</source>
        <translation>Картинка: лёгкие шестиугольники</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Med Tri Tiles</source>
        <translation>Средние треугольники</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Med Square Tiles</source>
        <translation>Средние квадраты</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Med HexTiles</source>
        <extracomment>&quot;HexTiles&quot; without a space is the game&apos;s own spelling; translate as &quot;Med Hex Tiles&quot;.</extracomment>
        <translation>Средние шестиугольники</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Med Tri Image</source>
        <translation>Картинка: средние треугольники</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Med Square Image</source>
        <translation>Картинка: средние квадраты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Med Hex Image</source>
        <translation>Картинка: средние шестиугольники</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard Tri Tiles</source>
        <translation>Трудные треугольники</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard Square Tiles</source>
        <translation>Трудные квадраты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard Hex Tiles</source>
        <translation>Трудные шестиугольники</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard Tri Image</source>
        <translation>Картинка: трудные треугольники</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard Square Image</source>
        <translation>Картинка: трудные квадраты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hard Hex Image</source>
        <translation>Картинка: трудные шестиугольники</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insane Tri Tiles</source>
        <translation>Безумные треугольники</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insane Square Tiles</source>
        <translation>Безумные квадраты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insane Hex Tiles</source>
        <translation>Безумные шестиугольники</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insane Tri Image</source>
        <translation>Картинка: безумные треугольники</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insane Square Image</source>
        <translation>Картинка: безумные квадраты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insane Hex Image</source>
        <translation>Картинка: безумные шестиугольники</translation>
    </message>
    <message>
        <location filename="../src/play/LevelTable.h" line="+23"/>
        <source>Custom Level</source>
        <translation>Свой уровень</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <location filename="../src/screens/MenuScreenKeys.cpp" line="+21"/>
        <source>Play game</source>
        <translation>Играть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start the table of 24 levels from the first</source>
        <translation>Начать серию из 24 уровней с первого</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a shape, a picture and a tile size for one level</source>
        <translation>Выбрать форму, картинку и размер плиток для одного уровня</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load game</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go on with the saved game</source>
        <translation>Продолжить сохранённую игру</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the maker&apos;s page about updates</source>
        <translation>Открыть страницу разработчика об обновлениях</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Уйти</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End zelvo</source>
        <translation>Выйти из zelvo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Records</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the best time and the fewest moves of every level</source>
        <translation>Показать лучшее время и наименьшее число ходов на каждом уровне</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puzzle of the day</source>
        <translation>Задача дня</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play today&apos;s board, the same for every player on this date</source>
        <translation>Сыграть сегодняшнее поле — одно и то же для всех игроков в этот день</translation>
    </message>
</context>
<context>
    <name>NewGameDialog</name>
    <message>
        <location filename="../src/dialogs/NewGameDialog.cpp" line="-17"/>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tile Shape</source>
        <translation>Форма плиток</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tile Size</source>
        <translation>Размер плиток</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game code</source>
        <translation>Код игры</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>optional, e.g. 1EMS-1TVS-MAZ4</source>
        <extracomment>The code itself is an example of a real code and stays as it is.</extracomment>
        <translation>по желанию, напр. 1EMS-1TVS-MAZ4</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <location filename="../src/dialogs/OptionsDialog.cpp" line="+24"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number of Times to scramble puzzles with the following tile sizes:</source>
        <translation>Сколько раз перемешивать уровни с плитками такого размера:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Small Tiles</source>
        <translation>Маленькие плитки</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Medium Tiles</source>
        <translation>Средние плитки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>X-Large Tiles</source>
        <translation>Очень большие плитки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Large Tiles</source>
        <translation>Большие плитки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show help screen at the start of each game?</source>
        <translation>Показывать справку в начале каждой игры?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mute sound effects at startup?</source>
        <translation>Выключать звуковые эффекты при запуске?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enable additional animation effects?</source>
        <translation>Включить дополнительные эффекты анимации?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark colours with symbols</source>
        <translation>Отмечать цвета значками</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window size</source>
        <translation>Размер окна</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A new language is used from the next start.</source>
        <translation>Новый язык будет использоваться со следующего запуска.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 Options</source>
        <extracomment>%1 is the game&apos;s name and version, the same in every language.</extracomment>
        <translation>Настройки %1</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>System</source>
        <extracomment>The language of the system, as opposed to one of the listed languages.</extracomment>
        <translation>Системный</translation>
    </message>
</context>
<context>
    <name>OwnPictures</name>
    <message>
        <location filename="../src/dialogs/OwnPictures.cpp" line="+42"/>
        <source>“%1” plays a picture of your own; Delete removes the chosen one of yours from the list.</source>
        <extracomment>%1 is the list&apos;s last item (&quot;Your picture…&quot;); Delete is the key.</extracomment>
        <translation>«%1» — игра со своей картинкой; Delete убирает выбранную вашу картинку из списка.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your picture</source>
        <translation>Ваша картинка</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Remove “%1” from your pictures?</source>
        <translation>Убрать «%1» из ваших картинок?</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Remove “%1” from your pictures</source>
        <translation>Убрать «%1» из ваших картинок</translation>
    </message>
    <message>
        <location filename="../src/dialogs/OwnPictures.h" line="+24"/>
        <source>Your picture…</source>
        <translation>Ваша картинка…</translation>
    </message>
</context>
<context>
    <name>PictureImport</name>
    <message>
        <location filename="../src/platform/PictureImport.cpp" line="+47"/>
        <source>it is %1 × %2 pixels; zelvo opens pictures of up to %3 megapixels.</source>
        <translation>её размер — %1 × %2; zelvo открывает картинки не больше %3 Мпикс.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the picture in it is damaged or cut short.</source>
        <translation>картинка в нём повреждена или обрезана.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is not a picture in a format zelvo reads (JPEG, PNG, GIF, TIFF, BMP or WebP).</source>
        <translation>это не картинка в формате, который читает zelvo (JPEG, PNG, GIF, TIFF, BMP или WebP).</translation>
    </message>
    <message>
        <location line="+197"/>
        <source>the file holds no picture.</source>
        <translation>в файле нет картинки.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>the file is empty.</source>
        <translation>файл пуст.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it is too large: zelvo opens pictures of up to %1 megapixels at an eighth of their size.</source>
        <translation>она слишком большая: zelvo открывает картинки до %1 Мпикс. с уменьшением в восемь раз.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>zelvo cannot use “%1”: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it cannot be used (one of the reasons below).</extracomment>
        <translation>zelvo не может открыть «%1»: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is not an ordinary file but a pipe, a socket or a device.</source>
        <translation>это не обычный файл, а канал, сокет или устройство.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the file is not there.</source>
        <translation>файла нет.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a folder, not a picture.</source>
        <translation>это папка, а не картинка.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>zelvo may not read the file.</source>
        <translation>у zelvo нет прав на чтение файла.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the file is %1 MB; zelvo opens picture files of up to %2 MB.</source>
        <translation>файл занимает %1 МБ; zelvo открывает файлы картинок до %2 МБ.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the file is larger than %1 MB.</source>
        <translation>файл больше %1 МБ.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>it is %1 × %2 pixels; a board needs a picture at least %3 pixels on each side.</source>
        <translation>её размер — %1 × %2; для поля нужна картинка не меньше %3 пикс. с каждой стороны.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is %1 × %2 pixels, too long and thin for a board: zelvo takes pictures with the long side at most %3 times the short one.</source>
        <translation>её размер — %1 × %2, она слишком длинная и узкая для поля: zelvo берёт картинки, у которых длинная сторона не больше короткой в %3 раза.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Pictures (%1);;All files (*)</source>
        <extracomment>The file dialog&apos;s filters: keep &quot;;;&quot; and the patterns in brackets.</extracomment>
        <translation>Картинки (%1);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>PictureLibrary</name>
    <message>
        <location filename="../src/app/PictureLibrary.cpp" line="+71"/>
        <source>The picture is not %1 × %1 pixels.</source>
        <translation>Размер картинки — не %1 × %1 пикселей.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>zelvo could not store the picture in %1.</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>zelvo не удалось сохранить картинку в %1.</translation>
    </message>
</context>
<context>
    <name>Puzzle</name>
    <message>
        <location filename="../src/puzzle/Puzzle.cpp" line="+48"/>
        <source>INvalid _board size.</source>
        <extracomment>The game&apos;s own wording, typing slips and &quot;_board&quot; included; translate the sense.</extracomment>
        <translation>Неверный размер поля.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to allocate puzzle _board</source>
        <translation>Не удалось выделить память для поля</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <location line="+46"/>
        <source>Puzzle</source>
        <translation>Головоломка</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Failed to allocate the tile ids</source>
        <translation>Не удалось выделить память для номеров плиток</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Failed to initialize the square puzzle with size.</source>
        <translation>Не удалось подготовить головоломку из квадратов такого размера.</translation>
    </message>
</context>
<context>
    <name>RecordsDialog</name>
    <message>
        <location filename="../src/dialogs/RecordsDialog.cpp" line="+96"/>
        <source>zelvo records</source>
        <extracomment>The window&apos;s title; &quot;zelvo&quot; is the game&apos;s name.</extracomment>
        <translation>Рекорды zelvo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Statistics…</source>
        <translation>&amp;Статистика…</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Level</source>
        <extracomment>&quot;Set on&quot; heads the column of the dates the records were set.</extracomment>
        <translation>Уровень</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best time</source>
        <translation>Лучшее время</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set on</source>
        <translation>Дата</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fewest moves</source>
        <translation>Мин. ходов</translation>
    </message>
</context>
<context>
    <name>SaveWarning</name>
    <message>
        <location filename="../src/app/SaveWarning.cpp" line="+9"/>
        <source>You may play the game, but zelvo is unable to save your configuration information or game progress.</source>
        <translation>Играть можно, но zelvo не может сохранить ваши настройки и прогресс в игре.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to save</source>
        <translation>Не удаётся сохранить</translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <location filename="../src/game/Shortcuts.cpp" line="+63"/>
        <source>%1 or %2</source>
        <extracomment>Two keys that do the same: &quot;Ctrl+Q or Esc&quot;.</extracomment>
        <translation>%1 или %2</translation>
    </message>
</context>
<context>
    <name>SolveChart</name>
    <message>
        <location filename="../src/dialogs/SolveChart.cpp" line="+61"/>
        <source>%1s</source>
        <extracomment>Seconds on the chart&apos;s time scale: &quot;45s&quot;.</extracomment>
        <translation>%1с</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1h</source>
        <extracomment>Whole hours on the chart&apos;s time scale: &quot;3h&quot;.</extracomment>
        <translation>%1ч</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1h%2</source>
        <extracomment>Hours and minutes on the chart&apos;s time scale: &quot;3h05&quot;.</extracomment>
        <translation>%1ч%2</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Statistics of %1</source>
        <translation>Статистика: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>none</source>
        <extracomment>Read by a screen reader for a figure that does not exist yet.</extracomment>
        <translation>нет</translation>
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
        <translation>Сыграно: %L1, решено: %L2, без помощи: %L3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Best time %1, median %2, fewest moves %3.</source>
        <translation>Лучшее время: %1, медиана: %2, меньше всего ходов: %3.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>The chart shows %Ln solve(s), oldest first.</source>
        <translation>
            <numerusform>На графике %Ln решение, сначала самые старые.</numerusform>
            <numerusform>На графике %Ln решения, сначала самые старые.</numerusform>
            <numerusform>На графике %Ln решений, сначала самые старые.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Not played yet.</source>
        <translation>Ещё не сыграно.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Played, not solved yet.</source>
        <translation>Сыграно, но ещё не решено.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Played  %L1</source>
        <translation>Сыграно  %L1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Solved  %L1</source>
        <translation>Решено  %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Without help  %L1</source>
        <translation>Без помощи  %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best time  %1</source>
        <translation>Лучшее время  %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Median  %1</source>
        <translation>Медиана  %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fewest moves  %1</source>
        <translation>Меньше всего ходов  %1</translation>
    </message>
    <message numerus="yes">
        <location line="+55"/>
        <source>%Ln solve(s), oldest first</source>
        <extracomment>Beneath the chart; the solves stand left to right, oldest first.</extracomment>
        <translation>
            <numerusform>%Ln решение, сначала старые</numerusform>
            <numerusform>%Ln решения, сначала старые</numerusform>
            <numerusform>%Ln решений, сначала старые</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>fewest moves</source>
        <translation>меньше всего ходов</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>best time</source>
        <translation>лучшее время</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>time</source>
        <extracomment>The name of the chart&apos;s left scale.</extracomment>
        <translation>время</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>moves</source>
        <extracomment>The name of the chart&apos;s right scale.</extracomment>
        <translation>ходы</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <location filename="../src/dialogs/StatisticsDialog.cpp" line="+34"/>
        <source>zelvo statistics</source>
        <extracomment>The window&apos;s title; &quot;zelvo&quot; is the game&apos;s name.</extracomment>
        <translation>Статистика zelvo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Level</source>
        <translation>&amp;Уровень</translation>
    </message>
    <message numerus="yes">
        <location line="+71"/>
        <source>%Ln day(s) in a row</source>
        <translation>
            <numerusform>%Ln день подряд</numerusform>
            <numerusform>%Ln дня подряд</numerusform>
            <numerusform>%Ln дней подряд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <location filename="../src/game/Toolbar.cpp" line="+20"/>
        <source>Leave this game</source>
        <translation>Выйти из этой игры</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show the help screen</source>
        <translation>Показать справку</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Display game options</source>
        <translation>Показать настройки игры</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pause the game</source>
        <translation>Поставить игру на паузу</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Toggle muting of sound effects</source>
        <translation>Выключить или включить звуковые эффекты</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Undo</source>
        <translation>Отменить ход</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Redo</source>
        <translation>Повторить ход</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show the solution</source>
        <translation>Показать решение</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Restart the level from its scrambled start</source>
        <translation>Начать уровень заново с перемешанного начала</translation>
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
        <translation>zelvo: не удаётся открыть окно игры: нет дисплея</translation>
    </message>
    <message>
        <location filename="../src/app/MessageLoop.cpp" line="+14"/>
        <source>zelvo: cannot open the game window</source>
        <translation>zelvo: не удаётся открыть окно игры</translation>
    </message>
</context>
</TS>
