<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Inside: rooms to visit and pictures to paint</source>
        <translation>Внутри: комнаты и картинки для раскраски</translation>
    </message>
    <message>
        <source>Inside: thirty-two friends to color</source>
        <translation>Внутри: тридцать два друга для раскраски</translation>
    </message>
    <message>
        <source>Inside: tips for grown-ups and children</source>
        <translation>Внутри: советы для взрослых и детей</translation>
    </message>
    <message>
        <source>&amp;More info</source>
        <translation>&amp;Ещё</translation>
    </message>
    <message>
        <source>Ideas for the whole family, one click away:</source>
        <translation>Идеи для всей семьи, в один щелчок:</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell is made for young children to color.</source>
        <translation>Wemp&apos;s Glorb Vrell — раскраска для маленьких детей.</translation>
    </message>
    <message>
        <source>Pictures, rooms and code by the Vrell team</source>
        <translation>Картинки, комнаты и код: команда Vrell</translation>
    </message>
    <message>
        <source>The Vrell family manual</source>
        <translation>Руководство для семьи</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>Заходи в гости!</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>Много всего!</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell is a coloring toy for young children. There are four pictures to build, each from one of eight backgrounds and up to fifteen friends.</source>
        <translation>Wemp&apos;s Glorb Vrell — раскраска для малышей. Можно собрать четыре картинки, каждую из одного из восьми фонов и до пятнадцати друзей.</translation>
    </message>
    <message>
        <source>Every area can be filled with a color from the paint box; hold Shift for a surprise color. Objects can be dragged, mirrored and shrunk.</source>
        <translation>Любую область можно залить цветом из коробки красок; с Shift — цвет-сюрприз. Предметы можно двигать, отражать и уменьшать.</translation>
    </message>
    <message>
        <source>The game keeps the pictures when it closes and shows them again next time, and eight save slots hold more.</source>
        <translation>Игра сохраняет картинки при закрытии и показывает их в следующий раз, а восемь ячеек хранят ещё.</translation>
    </message>
    <message>
        <source>Press F1 in the game window for the instructions.</source>
        <translation>Нажми F1 в окне игры, чтобы увидеть инструкцию.</translation>
    </message>
    <message>
        <source>Language (from the next start):</source>
        <translation>Язык (со следующего запуска):</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Показывать при запуске</translation>
    </message>
    <message>
        <source>%1: About</source>
        <translation>%1: О программе</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О игре</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Wemp&apos;s Glorb Vrell, a coloring toy for young children.

Qt&apos;s standard options, such as -platform, -display, -style and -session, are passed on to Qt.</source>
        <translation>Wemp&apos;s Glorb Vrell — раскраска для маленьких детей.

Стандартные параметры Qt, такие как -platform, -display, -style и -session, передаются Qt.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Показать версию программы и выйти.</translation>
    </message>
    <message>
        <source>Draw every pixel of the game as an N x N block: 1 to %1, or 0 to fit the screen.</source>
        <translation>Рисовать каждый пиксель игры блоком N x N: от 1 до %1, или 0 — по размеру экрана.</translation>
    </message>
    <message>
        <source>Start in fullscreen.</source>
        <translation>Запустить во весь экран.</translation>
    </message>
    <message>
        <source>Play without sound this time (the sound setting is kept).</source>
        <translation>Играть без звука в этот раз (настройка звука сохраняется).</translation>
    </message>
    <message>
        <source>Write the four pictures of the last game as PNG files into DIR and end, without a window.</source>
        <translation>Записать четыре картинки последней игры в файлы PNG в DIR и выйти, без окна.</translation>
    </message>
    <message>
        <source>With --export-pictures: draw every picture pixel as an N x N block, 1 to %1 (default 4).</source>
        <translation>С --export-pictures: рисовать каждый пиксель блоком N x N, от 1 до %1 (по умолчанию 4).</translation>
    </message>
    <message>
        <source>Play in the language CODE this time (the language setting is kept).</source>
        <translation>Играть в этот раз на языке CODE (настройка языка сохраняется).</translation>
    </message>
    <message>
        <source>Play with switches this run: &apos;one&apos; (the highlight steps by itself, Space presses) or &apos;two&apos; (Space steps, Enter presses).</source>
        <translation>Играть с кнопками-переключателями в этот раз: &apos;one&apos; (подсветка идёт сама, Пробел нажимает) или &apos;two&apos; (Пробел двигает, Enter нажимает).</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Наберите «%1 --help», чтобы узнать больше.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Нет значения после «%1».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;; the program takes options only.</source>
        <translation>Неожиданный аргумент «%1»: программа принимает только параметры.</translation>
    </message>
    <message>
        <source>Option &apos;--%1&apos; given twice.</source>
        <translation>Параметр «--%1» указан дважды.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --zoom: give a whole number from 0 (fit the screen) to %2.</source>
        <translation>Неверное значение «%1» для --zoom: укажите целое число от 0 (по размеру экрана) до %2.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos; for --lang: give one of %2.</source>
        <translation>Неизвестный язык «%1» для --lang: укажите один из этих: %2.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --scan: give one or two.</source>
        <translation>Неверное значение «%1» для --scan: укажите one или two.</translation>
    </message>
    <message>
        <source>--export-pictures needs a folder.</source>
        <translation>Для --export-pictures нужна папка.</translation>
    </message>
    <message>
        <source>--scale works only with --export-pictures.</source>
        <translation>--scale работает только вместе с --export-pictures.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --scale: give a whole number from 1 to %2.</source>
        <translation>Неверное значение «%1» для --scale: укажите целое число от 1 до %2.</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>The Glorb Vrell is a coloring toy that lets you build and color your own pictures. You can have four pictures. Select the one you want to work on by clicking its thumbnail version at the bottom of the game window.</source>
        <translation>В Glorb Vrell ты собираешь и раскрашиваешь свои картинки. Их четыре. Щёлкни внизу окна по маленькой картинке, которую хочешь раскрасить.</translation>
    </message>
    <message>
        <source>On the right side of the Vrell is a panel of four backgrounds (top) and eight objects. Two of the backgrounds are plain, and two are randomly colored. Beneath these buttons is a slider switch that selects additional panels of backgrounds and objects.</source>
        <translation>Справа четыре фона (сверху) и восемь предметов. Два фона белые, два раскрашены наугад. Под ними переключатель открывает другие фоны и предметы.</translation>
    </message>
    <message>
        <source>Clicking a background button changes the background only - it doesn&apos;t affect objects you have put into the picture.</source>
        <translation>Щелчок по фону меняет только фон, а не предметы на картинке.</translation>
    </message>
    <message>
        <source>When you create an object, a tiny icon representing it appears beneath the picture. Click this icon at any time to select the object for repositioning. To the left of these icons are three buttons that operate on the selected object...</source>
        <translation>Для каждого предмета под картинкой появляется маленький значок. Щёлкни по нему, чтобы выбрать предмет и передвинуть. Слева от значков три кнопки для выбранного предмета...</translation>
    </message>
    <message>
        <source>At the bottom of the Glorb Vrell is a bank of 8 color buttons, and (at bottom left) a button that selects a second bank of colors. Click on an area in the main picture to fill it with the currently selected color.</source>
        <translation>Внизу 8 кнопок с цветами, а слева внизу — кнопка с другими цветами. Щёлкни по области большой картинки, чтобы залить её выбранным цветом.</translation>
    </message>
    <message>
        <source>TIP: If you press the Shift key when coloring an object, the area you click on will be filled with a random color instead of the current color from the paintbox.</source>
        <translation>СОВЕТ: если держать Shift при раскраске, область получит случайный цвет вместо выбранного.</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Instructions</source>
        <translation>Wemp&apos;s Glorb Vrell - Инструкция</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Назад</translation>
    </message>
    <message>
        <source>Forward &gt;&gt;</source>
        <translation>Далее &gt;&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Voice: say the names of colours and pictures</source>
        <translation>Голос: называть цвета и картинки</translation>
    </message>
    <message>
        <source>Clicking an object button adds the object to the center of the picture. From there you can drag it wherever you want.
    TIP: If you press the Shift key when creating an object, it will be randomly-colored instead of uncolored.</source>
        <translation>Щелчок по предмету ставит его в середину картинки. Оттуда его можно перетащить куда угодно.
    СОВЕТ: с Shift он будет раскрашен наугад.</translation>
    </message>
    <message>
        <source>The first button deletes the selected object; the second changes the object to its mirror image; the third shrinks the object to half its size.
    TIP 1: If you hold the Shift key while clicking the Delete button, ALL objects are deleted...</source>
        <translation>Первая кнопка удаляет предмет, вторая отражает его, как в зеркале, третья уменьшает вдвое.
    СОВЕТ 1: с Shift кнопка удаляет ВСЕ предметы...</translation>
    </message>
    <message>
        <source>TIP 2: Pressing the Ctrl while clicking the Delete button removes any coloring from the selected object.

TIP 3: Pressing Shift-Ctrl with the Delete button removes the coloring from ALL objects.</source>
        <translation>СОВЕТ 2: с Ctrl кнопка убирает цвета с выбранного предмета.

СОВЕТ 3: с Shift+Ctrl она убирает цвета со ВСЕХ предметов.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it! Have fun coloring!
Grown-ups: right-click a thumbnail (or press Ctrl+S or Ctrl+P in a picture) to save it as an image or print it. About... opens our family manual.</source>
        <translation>Вот и всё! Весёлой раскраски!
Взрослым: щелчок правой кнопкой по маленькой картинке (или Ctrl+S, Ctrl+P) сохраняет или печатает её. «Об игре...» открывает руководство.</translation>
    </message>
</context>
<context>
    <name>ItemNames</name>
    <message>
        <source>red</source>
        <comment>soft1</comment>
        <translation>красный</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>soft2</comment>
        <translation>оранжевый</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>soft3</comment>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>green</source>
        <comment>soft4</comment>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>soft5</comment>
        <translation>синий</translation>
    </message>
    <message>
        <source>purple</source>
        <comment>soft6</comment>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>pink</source>
        <comment>soft7</comment>
        <translation>розовый</translation>
    </message>
    <message>
        <source>brown</source>
        <comment>soft8</comment>
        <translation>коричневый</translation>
    </message>
    <message>
        <source>bright red</source>
        <comment>bright1</comment>
        <translation>ярко-красный</translation>
    </message>
    <message>
        <source>bright orange</source>
        <comment>bright2</comment>
        <translation>ярко-оранжевый</translation>
    </message>
    <message>
        <source>bright yellow</source>
        <comment>bright3</comment>
        <translation>ярко-жёлтый</translation>
    </message>
    <message>
        <source>bright green</source>
        <comment>bright4</comment>
        <translation>ярко-зелёный</translation>
    </message>
    <message>
        <source>light blue</source>
        <comment>bright5</comment>
        <translation>голубой</translation>
    </message>
    <message>
        <source>dark blue</source>
        <comment>bright6</comment>
        <translation>тёмно-синий</translation>
    </message>
    <message>
        <source>bright purple</source>
        <comment>bright7</comment>
        <translation>ярко-фиолетовый</translation>
    </message>
    <message>
        <source>bright pink</source>
        <comment>bright8</comment>
        <translation>ярко-розовый</translation>
    </message>
    <message>
        <source>meadow</source>
        <comment>bg1</comment>
        <translation>луг</translation>
    </message>
    <message>
        <source>farm</source>
        <comment>bg2</comment>
        <translation>ферма</translation>
    </message>
    <message>
        <source>castle</source>
        <comment>bg3</comment>
        <translation>замок</translation>
    </message>
    <message>
        <source>village</source>
        <comment>bg4</comment>
        <translation>деревня</translation>
    </message>
    <message>
        <source>beach</source>
        <comment>bg5</comment>
        <translation>пляж</translation>
    </message>
    <message>
        <source>under the sea</source>
        <comment>bg6</comment>
        <translation>под водой</translation>
    </message>
    <message>
        <source>space</source>
        <comment>bg7</comment>
        <translation>космос</translation>
    </message>
    <message>
        <source>camping</source>
        <comment>bg8</comment>
        <translation>поход</translation>
    </message>
    <message>
        <source>cat</source>
        <comment>obj08</comment>
        <translation>кошка</translation>
    </message>
    <message>
        <source>bunny</source>
        <comment>obj09</comment>
        <translation>зайчик</translation>
    </message>
    <message>
        <source>cow</source>
        <comment>obj10</comment>
        <translation>корова</translation>
    </message>
    <message>
        <source>pig</source>
        <comment>obj11</comment>
        <translation>свинья</translation>
    </message>
    <message>
        <source>hen</source>
        <comment>obj12</comment>
        <translation>курица</translation>
    </message>
    <message>
        <source>dog</source>
        <comment>obj13</comment>
        <translation>собака</translation>
    </message>
    <message>
        <source>sheep</source>
        <comment>obj14</comment>
        <translation>овечка</translation>
    </message>
    <message>
        <source>horse</source>
        <comment>obj15</comment>
        <translation>лошадка</translation>
    </message>
    <message>
        <source>dragon</source>
        <comment>obj16</comment>
        <translation>дракон</translation>
    </message>
    <message>
        <source>crown</source>
        <comment>obj17</comment>
        <translation>корона</translation>
    </message>
    <message>
        <source>carriage</source>
        <comment>obj18</comment>
        <translation>карета</translation>
    </message>
    <message>
        <source>unicorn</source>
        <comment>obj19</comment>
        <translation>единорог</translation>
    </message>
    <message>
        <source>slipper</source>
        <comment>obj20</comment>
        <translation>туфелька</translation>
    </message>
    <message>
        <source>frog</source>
        <comment>obj21</comment>
        <translation>лягушка</translation>
    </message>
    <message>
        <source>treasure chest</source>
        <comment>obj22</comment>
        <translation>сундук с сокровищами</translation>
    </message>
    <message>
        <source>princess</source>
        <comment>obj23</comment>
        <translation>принцесса</translation>
    </message>
    <message>
        <source>octopus</source>
        <comment>obj24</comment>
        <translation>осьминог</translation>
    </message>
    <message>
        <source>fish</source>
        <comment>obj25</comment>
        <translation>рыбка</translation>
    </message>
    <message>
        <source>crab</source>
        <comment>obj26</comment>
        <translation>краб</translation>
    </message>
    <message>
        <source>whale</source>
        <comment>obj27</comment>
        <translation>кит</translation>
    </message>
    <message>
        <source>turtle</source>
        <comment>obj28</comment>
        <translation>черепаха</translation>
    </message>
    <message>
        <source>submarine</source>
        <comment>obj29</comment>
        <translation>подводная лодка</translation>
    </message>
    <message>
        <source>seahorse</source>
        <comment>obj30</comment>
        <translation>морской конёк</translation>
    </message>
    <message>
        <source>starfish</source>
        <comment>obj31</comment>
        <translation>морская звезда</translation>
    </message>
    <message>
        <source>star</source>
        <comment>obj32</comment>
        <translation>звезда</translation>
    </message>
    <message>
        <source>moon</source>
        <comment>obj33</comment>
        <translation>луна</translation>
    </message>
    <message>
        <source>astronaut</source>
        <comment>obj34</comment>
        <translation>космонавт</translation>
    </message>
    <message>
        <source>rocket</source>
        <comment>obj35</comment>
        <translation>ракета</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <comment>obj36</comment>
        <translation>летающая тарелка</translation>
    </message>
    <message>
        <source>planet</source>
        <comment>obj37</comment>
        <translation>планета</translation>
    </message>
    <message>
        <source>alien</source>
        <comment>obj38</comment>
        <translation>инопланетянин</translation>
    </message>
    <message>
        <source>robot</source>
        <comment>obj39</comment>
        <translation>робот</translation>
    </message>
    <message>
        <source>eraser</source>
        <comment>eraser</comment>
        <translation>ластик</translation>
    </message>
    <message>
        <source>mirror</source>
        <comment>mirror</comment>
        <translation>зеркало</translation>
    </message>
    <message>
        <source>small and big</source>
        <comment>half</comment>
        <translation>маленький и большой</translation>
    </message>
    <message>
        <source>bright colours</source>
        <comment>bank</comment>
        <translation>яркие цвета</translation>
    </message>
    <message>
        <source>back</source>
        <comment>panel_back</comment>
        <translation>назад</translation>
    </message>
    <message>
        <source>more</source>
        <comment>panel_next</comment>
        <translation>ещё</translation>
    </message>
    <message>
        <source>games</source>
        <comment>games</comment>
        <translation>игры</translation>
    </message>
    <message>
        <source>picture one</source>
        <comment>picture1</comment>
        <translation>первая картинка</translation>
    </message>
    <message>
        <source>picture two</source>
        <comment>picture2</comment>
        <translation>вторая картинка</translation>
    </message>
    <message>
        <source>picture three</source>
        <comment>picture3</comment>
        <translation>третья картинка</translation>
    </message>
    <message>
        <source>picture four</source>
        <comment>picture4</comment>
        <translation>четвёртая картинка</translation>
    </message>
    <message>
        <source>undo</source>
        <comment>undo</comment>
        <translation>отменить</translation>
    </message>
    <message>
        <source>redo</source>
        <comment>redo</comment>
        <translation>повторить</translation>
    </message>
    <message>
        <source>about</source>
        <comment>about</comment>
        <translation>об игре</translation>
    </message>
    <message>
        <source>start</source>
        <comment>start</comment>
        <translation>начать</translation>
    </message>
    <message>
        <source>game one</source>
        <comment>slot1</comment>
        <translation>первая игра</translation>
    </message>
    <message>
        <source>game two</source>
        <comment>slot2</comment>
        <translation>вторая игра</translation>
    </message>
    <message>
        <source>game three</source>
        <comment>slot3</comment>
        <translation>третья игра</translation>
    </message>
    <message>
        <source>game four</source>
        <comment>slot4</comment>
        <translation>четвёртая игра</translation>
    </message>
    <message>
        <source>game five</source>
        <comment>slot5</comment>
        <translation>пятая игра</translation>
    </message>
    <message>
        <source>game six</source>
        <comment>slot6</comment>
        <translation>шестая игра</translation>
    </message>
    <message>
        <source>game seven</source>
        <comment>slot7</comment>
        <translation>седьмая игра</translation>
    </message>
    <message>
        <source>game eight</source>
        <comment>slot8</comment>
        <translation>восьмая игра</translation>
    </message>
    <message>
        <source>save this game</source>
        <comment>save</comment>
        <translation>сохранить эту игру</translation>
    </message>
    <message>
        <source>quit the game</source>
        <comment>quit</comment>
        <translation>выйти из игры</translation>
    </message>
    <message>
        <source>back to the picture</source>
        <comment>back</comment>
        <translation>назад к картинке</translation>
    </message>
    <message>
        <source>cancel</source>
        <comment>cancel</comment>
        <translation>отмена</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Press F1 for instructions</source>
        <translation>F1 — инструкция</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Об игре...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Close the game without saving it? What was done since it was last saved will be lost.</source>
        <translation>Закрыть игру без сохранения? Всё, что сделано после последнего сохранения, пропадёт.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&quot;This game&quot; cannot be played on a monochrome display.&apos;</source>
        <translation>В эту игру нельзя играть на чёрно-белом экране.</translation>
    </message>
    <message>
        <source>&quot;This game&quot; is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Игре нужно не меньше 256 цветов. Экран показывает только 16, поэтому картинки будут выглядеть хуже. Всё равно продолжить?</translation>
    </message>
    <message>
        <source>Display: invalid ImageData</source>
        <translation>Экран: неверные данные изображения</translation>
    </message>
    <message>
        <source>Caught an attempt to run an unknown script called &quot;%s&quot;</source>
        <translation>Попытка запустить неизвестный сценарий «%s»</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>Ты правда хочешь выйти из игры?</translation>
    </message>
    <message>
        <source>Sorry! We cannot find the needed file &quot;%s&quot;.</source>
        <translation>Простите! Не найден нужный файл «%s».</translation>
    </message>
    <message>
        <source>NIL pointer detected</source>
        <translation>Внутренняя ошибка: пустой указатель</translation>
    </message>
    <message>
        <source>Saved game is damaged.</source>
        <translation>Сохранённая игра повреждена.</translation>
    </message>
    <message>
        <source>Your current game has not been saved. Do you really wish to abandon it and load in the selected game?</source>
        <translation>Текущая игра не сохранена. Правда бросить её и загрузить выбранную игру?</translation>
    </message>
    <message>
        <source>Quit game?</source>
        <translation>Выйти из игры?</translation>
    </message>
    <message>
        <source>The game could not be saved.</source>
        <translation>Не удалось сохранить игру.</translation>
    </message>
    <message>
        <source>The saved game &quot;%s&quot; could not be read and is left as it is.</source>
        <translation>Сохранённую игру «%s» не удалось прочитать, она оставлена как есть.</translation>
    </message>
    <message>
        <source>The picture of the saved game could not be kept.</source>
        <translation>Не удалось сохранить картинку сохранённой игры.</translation>
    </message>
    <message>
        <source>The saved game could not be loaded.</source>
        <translation>Не удалось загрузить сохранённую игру.</translation>
    </message>
    <message>
        <source>It has been kept as &quot;%s&quot;. The pictures start afresh.</source>
        <translation>Она сохранена как «%s». Картинки начинаются заново.</translation>
    </message>
    <message>
        <source>%s encountered a problem on start-up: %s</source>
        <translation>%s: проблема при запуске: %s</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Remove all coloring in scene?</source>
        <translation>Убрать все цвета с картинки?</translation>
    </message>
    <message>
        <source>Delete all objects in scene?</source>
        <translation>Удалить все предметы с картинки?</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>GAMES</source>
        <extracomment>Drawn in capitals into the picture vrellbg (coloring.layout), in a place 64 pixels wide.</extracomment>
        <translation>ИГРЫ</translation>
    </message>
    <message>
        <source>PICK A GAME TO LOAD OR SAVE THIS ONE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>ВЫБЕРИ ИГРУ, ЧТОБЫ ОТКРЫТЬ, ИЛИ СОХРАНИ ЭТУ</translation>
    </message>
    <message>
        <source>ALL FULL! PICK A GAME TO SAVE OVER</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>ВСЁ ЗАНЯТО! ВЫБЕРИ ИГРУ ДЛЯ ЗАМЕНЫ</translation>
    </message>
    <message>
        <source>EMPTY</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>ПУСТО</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>TO THE PICTURE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>К КАРТИНКЕ</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>ВЫЙТИ</translation>
    </message>
    <message>
        <source>THE GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>ИЗ ИГРЫ</translation>
    </message>
    <message>
        <source>SAVE THIS GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 94 pixels wide.</extracomment>
        <translation>СОХРАНИТЬ ИГРУ</translation>
    </message>
    <message>
        <source>CLICK ANYWHERE TO START</source>
        <extracomment>Drawn in capitals into the picture titlebg (title.layout), in a place 480 pixels wide.</extracomment>
        <translation>НАЖМИ КУДА УГОДНО, ЧТОБЫ НАЧАТЬ</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Не удалось сохранить картинку.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Не удалось напечатать картинку.</translation>
    </message>
    <message>
        <source>Save picture as image...</source>
        <translation>Сохранить картинку как изображение...</translation>
    </message>
    <message>
        <source>Print picture...</source>
        <translation>Напечатать картинку...</translation>
    </message>
    <message>
        <source>The printer did not start.</source>
        <translation>Принтер не запустился.</translation>
    </message>
    <message>
        <source>Save picture as image</source>
        <translation>Сохранить картинку как изображение</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Картинка %1</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Напечатать картинку</translation>
    </message>
    <message>
        <source>Picture %1 %2.png</source>
        <translation>Картинка %1 %2.png</translation>
    </message>
</context>
<context>
    <name>Rooms</name>
    <message>
        <source>Wemp&apos;s Glorb Vrell</source>
        <translation>Wemp&apos;s Glorb Vrell</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 1</source>
        <translation>Wemp&apos;s Glorb Vrell - Картинка 1</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 2</source>
        <translation>Wemp&apos;s Glorb Vrell - Картинка 2</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 3</source>
        <translation>Wemp&apos;s Glorb Vrell - Картинка 3</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 4</source>
        <translation>Wemp&apos;s Glorb Vrell - Картинка 4</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Games</source>
        <translation>Wemp&apos;s Glorb Vrell - Игры</translation>
    </message>
</context>
</TS>
