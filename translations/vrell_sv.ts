<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en">
<context>
    <name>ItemNames</name>
    <message>
        <source>red</source>
        <comment>soft1</comment>
        <translation>röd</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>soft2</comment>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>soft3</comment>
        <translation>gul</translation>
    </message>
    <message>
        <source>green</source>
        <comment>soft4</comment>
        <translation>grön</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>soft5</comment>
        <translation>blå</translation>
    </message>
    <message>
        <source>purple</source>
        <comment>soft6</comment>
        <translation>lila</translation>
    </message>
    <message>
        <source>pink</source>
        <comment>soft7</comment>
        <translation>rosa</translation>
    </message>
    <message>
        <source>brown</source>
        <comment>soft8</comment>
        <translation>brun</translation>
    </message>
    <message>
        <source>bright red</source>
        <comment>bright1</comment>
        <translation>klarröd</translation>
    </message>
    <message>
        <source>bright orange</source>
        <comment>bright2</comment>
        <translation>klarorange</translation>
    </message>
    <message>
        <source>bright yellow</source>
        <comment>bright3</comment>
        <translation>klargul</translation>
    </message>
    <message>
        <source>bright green</source>
        <comment>bright4</comment>
        <translation>klargrön</translation>
    </message>
    <message>
        <source>light blue</source>
        <comment>bright5</comment>
        <translation>ljusblå</translation>
    </message>
    <message>
        <source>dark blue</source>
        <comment>bright6</comment>
        <translation>mörkblå</translation>
    </message>
    <message>
        <source>bright purple</source>
        <comment>bright7</comment>
        <translation>klarlila</translation>
    </message>
    <message>
        <source>bright pink</source>
        <comment>bright8</comment>
        <translation>klarrosa</translation>
    </message>
    <message>
        <source>meadow</source>
        <comment>bg1</comment>
        <translation>äng</translation>
    </message>
    <message>
        <source>farm</source>
        <comment>bg2</comment>
        <translation>bondgård</translation>
    </message>
    <message>
        <source>castle</source>
        <comment>bg3</comment>
        <translation>slott</translation>
    </message>
    <message>
        <source>village</source>
        <comment>bg4</comment>
        <translation>by</translation>
    </message>
    <message>
        <source>beach</source>
        <comment>bg5</comment>
        <translation>strand</translation>
    </message>
    <message>
        <source>under the sea</source>
        <comment>bg6</comment>
        <translation>under havet</translation>
    </message>
    <message>
        <source>space</source>
        <comment>bg7</comment>
        <translation>rymden</translation>
    </message>
    <message>
        <source>camping</source>
        <comment>bg8</comment>
        <translation>camping</translation>
    </message>
    <message>
        <source>cat</source>
        <comment>obj08</comment>
        <translation>katt</translation>
    </message>
    <message>
        <source>bunny</source>
        <comment>obj09</comment>
        <translation>kanin</translation>
    </message>
    <message>
        <source>cow</source>
        <comment>obj10</comment>
        <translation>ko</translation>
    </message>
    <message>
        <source>pig</source>
        <comment>obj11</comment>
        <translation>gris</translation>
    </message>
    <message>
        <source>hen</source>
        <comment>obj12</comment>
        <translation>höna</translation>
    </message>
    <message>
        <source>dog</source>
        <comment>obj13</comment>
        <translation>hund</translation>
    </message>
    <message>
        <source>sheep</source>
        <comment>obj14</comment>
        <translation>får</translation>
    </message>
    <message>
        <source>horse</source>
        <comment>obj15</comment>
        <translation>häst</translation>
    </message>
    <message>
        <source>dragon</source>
        <comment>obj16</comment>
        <translation>drake</translation>
    </message>
    <message>
        <source>crown</source>
        <comment>obj17</comment>
        <translation>krona</translation>
    </message>
    <message>
        <source>carriage</source>
        <comment>obj18</comment>
        <translation>vagn</translation>
    </message>
    <message>
        <source>unicorn</source>
        <comment>obj19</comment>
        <translation>enhörning</translation>
    </message>
    <message>
        <source>slipper</source>
        <comment>obj20</comment>
        <translation>toffel</translation>
    </message>
    <message>
        <source>frog</source>
        <comment>obj21</comment>
        <translation>groda</translation>
    </message>
    <message>
        <source>treasure chest</source>
        <comment>obj22</comment>
        <translation>skattkista</translation>
    </message>
    <message>
        <source>princess</source>
        <comment>obj23</comment>
        <translation>prinsessa</translation>
    </message>
    <message>
        <source>octopus</source>
        <comment>obj24</comment>
        <translation>bläckfisk</translation>
    </message>
    <message>
        <source>fish</source>
        <comment>obj25</comment>
        <translation>fisk</translation>
    </message>
    <message>
        <source>crab</source>
        <comment>obj26</comment>
        <translation>krabba</translation>
    </message>
    <message>
        <source>whale</source>
        <comment>obj27</comment>
        <translation>val</translation>
    </message>
    <message>
        <source>turtle</source>
        <comment>obj28</comment>
        <translation>sköldpadda</translation>
    </message>
    <message>
        <source>submarine</source>
        <comment>obj29</comment>
        <translation>ubåt</translation>
    </message>
    <message>
        <source>seahorse</source>
        <comment>obj30</comment>
        <translation>sjöhäst</translation>
    </message>
    <message>
        <source>starfish</source>
        <comment>obj31</comment>
        <translation>sjöstjärna</translation>
    </message>
    <message>
        <source>star</source>
        <comment>obj32</comment>
        <translation>stjärna</translation>
    </message>
    <message>
        <source>moon</source>
        <comment>obj33</comment>
        <translation>måne</translation>
    </message>
    <message>
        <source>astronaut</source>
        <comment>obj34</comment>
        <translation>astronaut</translation>
    </message>
    <message>
        <source>rocket</source>
        <comment>obj35</comment>
        <translation>raket</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <comment>obj36</comment>
        <translation>flygande tefat</translation>
    </message>
    <message>
        <source>planet</source>
        <comment>obj37</comment>
        <translation>planet</translation>
    </message>
    <message>
        <source>alien</source>
        <comment>obj38</comment>
        <translation>utomjording</translation>
    </message>
    <message>
        <source>robot</source>
        <comment>obj39</comment>
        <translation>robot</translation>
    </message>
    <message>
        <source>eraser</source>
        <comment>eraser</comment>
        <translation>suddgummi</translation>
    </message>
    <message>
        <source>mirror</source>
        <comment>mirror</comment>
        <translation>spegel</translation>
    </message>
    <message>
        <source>small and big</source>
        <comment>half</comment>
        <translation>liten och stor</translation>
    </message>
    <message>
        <source>bright colours</source>
        <comment>bank</comment>
        <translation>klara färger</translation>
    </message>
    <message>
        <source>back</source>
        <comment>panel_back</comment>
        <translation>tillbaka</translation>
    </message>
    <message>
        <source>more</source>
        <comment>panel_next</comment>
        <translation>mer</translation>
    </message>
    <message>
        <source>games</source>
        <comment>games</comment>
        <translation>spel</translation>
    </message>
    <message>
        <source>picture one</source>
        <comment>picture1</comment>
        <translation>bild ett</translation>
    </message>
    <message>
        <source>picture two</source>
        <comment>picture2</comment>
        <translation>bild två</translation>
    </message>
    <message>
        <source>picture three</source>
        <comment>picture3</comment>
        <translation>bild tre</translation>
    </message>
    <message>
        <source>picture four</source>
        <comment>picture4</comment>
        <translation>bild fyra</translation>
    </message>
    <message>
        <source>undo</source>
        <comment>undo</comment>
        <translation>ångra</translation>
    </message>
    <message>
        <source>redo</source>
        <comment>redo</comment>
        <translation>gör om</translation>
    </message>
    <message>
        <source>about</source>
        <comment>about</comment>
        <translation>om spelet</translation>
    </message>
    <message>
        <source>start</source>
        <comment>start</comment>
        <translation>starta</translation>
    </message>
    <message>
        <source>game one</source>
        <comment>slot1</comment>
        <translation>spel ett</translation>
    </message>
    <message>
        <source>game two</source>
        <comment>slot2</comment>
        <translation>spel två</translation>
    </message>
    <message>
        <source>game three</source>
        <comment>slot3</comment>
        <translation>spel tre</translation>
    </message>
    <message>
        <source>game four</source>
        <comment>slot4</comment>
        <translation>spel fyra</translation>
    </message>
    <message>
        <source>game five</source>
        <comment>slot5</comment>
        <translation>spel fem</translation>
    </message>
    <message>
        <source>game six</source>
        <comment>slot6</comment>
        <translation>spel sex</translation>
    </message>
    <message>
        <source>game seven</source>
        <comment>slot7</comment>
        <translation>spel sju</translation>
    </message>
    <message>
        <source>game eight</source>
        <comment>slot8</comment>
        <translation>spel åtta</translation>
    </message>
    <message>
        <source>save this game</source>
        <comment>save</comment>
        <translation>spara det här spelet</translation>
    </message>
    <message>
        <source>quit the game</source>
        <comment>quit</comment>
        <translation>avsluta spelet</translation>
    </message>
    <message>
        <source>back to the picture</source>
        <comment>back</comment>
        <translation>tillbaka till bilden</translation>
    </message>
    <message>
        <source>cancel</source>
        <comment>cancel</comment>
        <translation>avbryt</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>GAMES</source>
        <extracomment>Drawn in capitals into the picture vrellbg (coloring.layout), in a place 64 pixels wide.</extracomment>
        <translation>SPEL</translation>
    </message>
    <message>
        <source>PICK A GAME TO LOAD OR SAVE THIS ONE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>VÄLJ ETT SPEL ATT ÖPPNA ELLER SPARA DETTA</translation>
    </message>
    <message>
        <source>ALL FULL! PICK A GAME TO SAVE OVER</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>ALLT ÄR FULLT! VÄLJ ETT SPEL ATT BYTA UT</translation>
    </message>
    <message>
        <source>EMPTY</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>TOM</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>AVBRYT</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>TILLBAKA</translation>
    </message>
    <message>
        <source>TO THE PICTURE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>TILL BILDEN</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>AVSLUTA</translation>
    </message>
    <message>
        <source>THE GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>SPELET</translation>
    </message>
    <message>
        <source>SAVE THIS GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 94 pixels wide.</extracomment>
        <translation>SPARA SPELET</translation>
    </message>
    <message>
        <source>CLICK ANYWHERE TO START</source>
        <extracomment>Drawn in capitals into the picture titlebg (title.layout), in a place 480 pixels wide.</extracomment>
        <translation>KLICKA VAR SOM HELST FÖR ATT BÖRJA</translation>
    </message>
</context>
</TS>
