<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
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
</TS>
