<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>ItemNames</name>
    <message>
        <source>red</source>
        <comment>soft1</comment>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>soft2</comment>
        <translation>pomarańczowy</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>soft3</comment>
        <translation>żółty</translation>
    </message>
    <message>
        <source>green</source>
        <comment>soft4</comment>
        <translation>zielony</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>soft5</comment>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>purple</source>
        <comment>soft6</comment>
        <translation>fioletowy</translation>
    </message>
    <message>
        <source>pink</source>
        <comment>soft7</comment>
        <translation>różowy</translation>
    </message>
    <message>
        <source>brown</source>
        <comment>soft8</comment>
        <translation>brązowy</translation>
    </message>
    <message>
        <source>bright red</source>
        <comment>bright1</comment>
        <translation>jaskrawy czerwony</translation>
    </message>
    <message>
        <source>bright orange</source>
        <comment>bright2</comment>
        <translation>jaskrawy pomarańczowy</translation>
    </message>
    <message>
        <source>bright yellow</source>
        <comment>bright3</comment>
        <translation>jaskrawy żółty</translation>
    </message>
    <message>
        <source>bright green</source>
        <comment>bright4</comment>
        <translation>jaskrawy zielony</translation>
    </message>
    <message>
        <source>light blue</source>
        <comment>bright5</comment>
        <translation>jasnoniebieski</translation>
    </message>
    <message>
        <source>dark blue</source>
        <comment>bright6</comment>
        <translation>ciemnoniebieski</translation>
    </message>
    <message>
        <source>bright purple</source>
        <comment>bright7</comment>
        <translation>jaskrawy fioletowy</translation>
    </message>
    <message>
        <source>bright pink</source>
        <comment>bright8</comment>
        <translation>jaskrawy różowy</translation>
    </message>
    <message>
        <source>meadow</source>
        <comment>bg1</comment>
        <translation>łąka</translation>
    </message>
    <message>
        <source>farm</source>
        <comment>bg2</comment>
        <translation>farma</translation>
    </message>
    <message>
        <source>castle</source>
        <comment>bg3</comment>
        <translation>zamek</translation>
    </message>
    <message>
        <source>village</source>
        <comment>bg4</comment>
        <translation>wioska</translation>
    </message>
    <message>
        <source>beach</source>
        <comment>bg5</comment>
        <translation>plaża</translation>
    </message>
    <message>
        <source>under the sea</source>
        <comment>bg6</comment>
        <translation>pod morzem</translation>
    </message>
    <message>
        <source>space</source>
        <comment>bg7</comment>
        <translation>kosmos</translation>
    </message>
    <message>
        <source>camping</source>
        <comment>bg8</comment>
        <translation>biwak</translation>
    </message>
    <message>
        <source>cat</source>
        <comment>obj08</comment>
        <translation>kot</translation>
    </message>
    <message>
        <source>bunny</source>
        <comment>obj09</comment>
        <translation>króliczek</translation>
    </message>
    <message>
        <source>cow</source>
        <comment>obj10</comment>
        <translation>krowa</translation>
    </message>
    <message>
        <source>pig</source>
        <comment>obj11</comment>
        <translation>świnka</translation>
    </message>
    <message>
        <source>hen</source>
        <comment>obj12</comment>
        <translation>kura</translation>
    </message>
    <message>
        <source>dog</source>
        <comment>obj13</comment>
        <translation>pies</translation>
    </message>
    <message>
        <source>sheep</source>
        <comment>obj14</comment>
        <translation>owca</translation>
    </message>
    <message>
        <source>horse</source>
        <comment>obj15</comment>
        <translation>koń</translation>
    </message>
    <message>
        <source>dragon</source>
        <comment>obj16</comment>
        <translation>smok</translation>
    </message>
    <message>
        <source>crown</source>
        <comment>obj17</comment>
        <translation>korona</translation>
    </message>
    <message>
        <source>carriage</source>
        <comment>obj18</comment>
        <translation>kareta</translation>
    </message>
    <message>
        <source>unicorn</source>
        <comment>obj19</comment>
        <translation>jednorożec</translation>
    </message>
    <message>
        <source>slipper</source>
        <comment>obj20</comment>
        <translation>pantofelek</translation>
    </message>
    <message>
        <source>frog</source>
        <comment>obj21</comment>
        <translation>żaba</translation>
    </message>
    <message>
        <source>treasure chest</source>
        <comment>obj22</comment>
        <translation>skrzynia skarbów</translation>
    </message>
    <message>
        <source>princess</source>
        <comment>obj23</comment>
        <translation>księżniczka</translation>
    </message>
    <message>
        <source>octopus</source>
        <comment>obj24</comment>
        <translation>ośmiornica</translation>
    </message>
    <message>
        <source>fish</source>
        <comment>obj25</comment>
        <translation>ryba</translation>
    </message>
    <message>
        <source>crab</source>
        <comment>obj26</comment>
        <translation>krab</translation>
    </message>
    <message>
        <source>whale</source>
        <comment>obj27</comment>
        <translation>wieloryb</translation>
    </message>
    <message>
        <source>turtle</source>
        <comment>obj28</comment>
        <translation>żółw</translation>
    </message>
    <message>
        <source>submarine</source>
        <comment>obj29</comment>
        <translation>łódź podwodna</translation>
    </message>
    <message>
        <source>seahorse</source>
        <comment>obj30</comment>
        <translation>konik morski</translation>
    </message>
    <message>
        <source>starfish</source>
        <comment>obj31</comment>
        <translation>rozgwiazda</translation>
    </message>
    <message>
        <source>star</source>
        <comment>obj32</comment>
        <translation>gwiazda</translation>
    </message>
    <message>
        <source>moon</source>
        <comment>obj33</comment>
        <translation>księżyc</translation>
    </message>
    <message>
        <source>astronaut</source>
        <comment>obj34</comment>
        <translation>astronauta</translation>
    </message>
    <message>
        <source>rocket</source>
        <comment>obj35</comment>
        <translation>rakieta</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <comment>obj36</comment>
        <translation>latający talerz</translation>
    </message>
    <message>
        <source>planet</source>
        <comment>obj37</comment>
        <translation>planeta</translation>
    </message>
    <message>
        <source>alien</source>
        <comment>obj38</comment>
        <translation>kosmita</translation>
    </message>
    <message>
        <source>robot</source>
        <comment>obj39</comment>
        <translation>robot</translation>
    </message>
    <message>
        <source>eraser</source>
        <comment>eraser</comment>
        <translation>gumka</translation>
    </message>
    <message>
        <source>mirror</source>
        <comment>mirror</comment>
        <translation>lustro</translation>
    </message>
    <message>
        <source>small and big</source>
        <comment>half</comment>
        <translation>mały i duży</translation>
    </message>
    <message>
        <source>bright colours</source>
        <comment>bank</comment>
        <translation>jaskrawe kolory</translation>
    </message>
    <message>
        <source>back</source>
        <comment>panel_back</comment>
        <translation>wstecz</translation>
    </message>
    <message>
        <source>more</source>
        <comment>panel_next</comment>
        <translation>więcej</translation>
    </message>
    <message>
        <source>games</source>
        <comment>games</comment>
        <translation>gry</translation>
    </message>
    <message>
        <source>picture one</source>
        <comment>picture1</comment>
        <translation>obrazek pierwszy</translation>
    </message>
    <message>
        <source>picture two</source>
        <comment>picture2</comment>
        <translation>obrazek drugi</translation>
    </message>
    <message>
        <source>picture three</source>
        <comment>picture3</comment>
        <translation>obrazek trzeci</translation>
    </message>
    <message>
        <source>picture four</source>
        <comment>picture4</comment>
        <translation>obrazek czwarty</translation>
    </message>
    <message>
        <source>undo</source>
        <comment>undo</comment>
        <translation>cofnij</translation>
    </message>
    <message>
        <source>redo</source>
        <comment>redo</comment>
        <translation>ponów</translation>
    </message>
    <message>
        <source>about</source>
        <comment>about</comment>
        <translation>o grze</translation>
    </message>
    <message>
        <source>start</source>
        <comment>start</comment>
        <translation>start</translation>
    </message>
    <message>
        <source>game one</source>
        <comment>slot1</comment>
        <translation>gra pierwsza</translation>
    </message>
    <message>
        <source>game two</source>
        <comment>slot2</comment>
        <translation>gra druga</translation>
    </message>
    <message>
        <source>game three</source>
        <comment>slot3</comment>
        <translation>gra trzecia</translation>
    </message>
    <message>
        <source>game four</source>
        <comment>slot4</comment>
        <translation>gra czwarta</translation>
    </message>
    <message>
        <source>game five</source>
        <comment>slot5</comment>
        <translation>gra piąta</translation>
    </message>
    <message>
        <source>game six</source>
        <comment>slot6</comment>
        <translation>gra szósta</translation>
    </message>
    <message>
        <source>game seven</source>
        <comment>slot7</comment>
        <translation>gra siódma</translation>
    </message>
    <message>
        <source>game eight</source>
        <comment>slot8</comment>
        <translation>gra ósma</translation>
    </message>
    <message>
        <source>save this game</source>
        <comment>save</comment>
        <translation>zapisz tę grę</translation>
    </message>
    <message>
        <source>quit the game</source>
        <comment>quit</comment>
        <translation>zakończ grę</translation>
    </message>
    <message>
        <source>back to the picture</source>
        <comment>back</comment>
        <translation>wróć do obrazka</translation>
    </message>
    <message>
        <source>cancel</source>
        <comment>cancel</comment>
        <translation>anuluj</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>GAMES</source>
        <extracomment>Drawn in capitals into the picture vrellbg (coloring.layout), in a place 64 pixels wide.</extracomment>
        <translation>GRY</translation>
    </message>
    <message>
        <source>PICK A GAME TO LOAD OR SAVE THIS ONE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>WYBIERZ GRĘ DO OTWARCIA LUB ZAPISZ TĘ</translation>
    </message>
    <message>
        <source>ALL FULL! PICK A GAME TO SAVE OVER</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>WSZYSTKO PEŁNE! WYBIERZ GRĘ DO ZAMIANY</translation>
    </message>
    <message>
        <source>EMPTY</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>PUSTE</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>ANULUJ</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>WRÓĆ</translation>
    </message>
    <message>
        <source>TO THE PICTURE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>DO OBRAZKA</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>ZAKOŃCZ</translation>
    </message>
    <message>
        <source>THE GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>GRĘ</translation>
    </message>
    <message>
        <source>SAVE THIS GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 94 pixels wide.</extracomment>
        <translation>ZAPISZ GRĘ</translation>
    </message>
    <message>
        <source>CLICK ANYWHERE TO START</source>
        <extracomment>Drawn in capitals into the picture titlebg (title.layout), in a place 480 pixels wide.</extracomment>
        <translation>KLIKNIJ GDZIEKOLWIEK, ABY ZACZĄĆ</translation>
    </message>
</context>
</TS>
