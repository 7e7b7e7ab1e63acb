<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ScreenArt</name>
    <message>
        <source>PLAY
GAME</source>
        <translation>ИГРАТЬ</translation>
    </message>
    <message>
        <source>PLAY
LEVEL</source>
        <translation>УРОВЕНЬ</translation>
    </message>
    <message>
        <source>LOAD
GAME</source>
        <translation>ЗАГРУЗКА</translation>
    </message>
    <message>
        <source>update</source>
        <translation>обновить</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>уйти</translation>
    </message>
    <message>
        <source>records</source>
        <translation>рекорды</translation>
    </message>
    <message>
        <source>day&apos;s
puzzle</source>
        <translation>задача
дня</translation>
    </message>
    <message>
        <source>level</source>
        <translation>ур.</translation>
    </message>
    <message>
        <source>moves</source>
        <translation>ходы</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>образец</translation>
    </message>
    <message>
        <source>Drag along a line to turn it end for end.</source>
        <translation>Проведите вдоль линии, чтобы перевернуть её.</translation>
    </message>
    <message>
        <source>Press on a tile</source>
        <translation>Нажмите на плитку</translation>
    </message>
    <message>
        <source>Press the mouse button on any tile of the board and keep it held down.</source>
        <translation>Нажмите кнопку мыши на любой плитке поля и удерживайте её.</translation>
    </message>
    <message>
        <source>Drag along a line</source>
        <translation>Проведите вдоль линии</translation>
    </message>
    <message>
        <source>Arrows show the ways you can go: along a row, a column or a diagonal. Drag to another tile; its line lights up.</source>
        <translation>Стрелки показывают, куда можно вести: вдоль ряда, столбца или диагонали. Доведите до другой плитки — её линия подсветится.</translation>
    </message>
    <message>
        <source>Let go</source>
        <translation>Отпустите</translation>
    </message>
    <message>
        <source>The whole line is reversed end for end: the first tile goes to the last place, the last to the first.</source>
        <translation>Вся линия переворачивается: первая плитка встаёт на последнее место, последняя — на первое.</translation>
    </message>
    <message>
        <source>Put every tile home</source>
        <translation>Каждую плитку на место</translation>
    </message>
    <message>
        <source>Rebuild the picture, or match every colour to solve the level. The clock runs, pause stops it, the preview shows the goal.</source>
        <translation>Соберите картинку или сгруппируйте цвета, чтобы решить уровень. Время идёт, пауза его останавливает, образец показывает цель.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>пауза</translation>
    </message>
    <message>
        <source>Click anywhere or press Return to start</source>
        <translation>Щёлкните где угодно или нажмите Enter</translation>
    </message>
    <message>
        <source>Keys: arrows move, Space takes a tile, a direction key lights its line, Return moves it</source>
        <translation>Клавиши: стрелки — курсор, Пробел берёт плитку, направление подсвечивает линию, Enter — ход</translation>
    </message>
    <message>
        <source>Hexagons: Up/Down straight, Left/Right zig-zag. Triangles: Up/Down to the tile above/below</source>
        <translation>Шестиугольники: вверх/вниз прямо, влево/вправо зигзагом. Треугольники: вверх/вниз к соседней плитке</translation>
    </message>
    <message>
        <source>a tile puzzle</source>
        <translation>головоломка из плиток</translation>
    </message>
    <message>
        <source>turn the lines, put every tile home</source>
        <translation>переворачивайте линии, ставьте плитки на место</translation>
    </message>
    <message>
        <source>Game paused</source>
        <translation>Игра на паузе</translation>
    </message>
    <message>
        <source>Click to continue</source>
        <translation>Нажмите, чтобы продолжить</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Отлично!</translation>
    </message>
    <message>
        <source>You have solved this level.</source>
        <translation>Вы прошли этот уровень.</translation>
    </message>
    <message>
        <source>click to return to the start screen</source>
        <translation>Нажмите, чтобы вернуться в главное меню</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Поздравляем!</translation>
    </message>
    <message>
        <source>Level complete.</source>
        <translation>Уровень пройден.</translation>
    </message>
    <message>
        <source>click to go on to the next level</source>
        <translation>Нажмите, чтобы перейти к следующему уровню</translation>
    </message>
    <message>
        <source>Champion!</source>
        <translation>Чемпион!</translation>
    </message>
    <message>
        <source>You have beaten every level.</source>
        <translation>Вы прошли все уровни.</translation>
    </message>
    <message>
        <source>Ready?</source>
        <translation>Готовы?</translation>
    </message>
    <message>
        <source>Click on the board to start</source>
        <translation>Нажмите на поле, чтобы начать</translation>
    </message>
</context>
</TS>
