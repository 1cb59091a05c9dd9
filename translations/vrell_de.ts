<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ItemNames</name>
    <message>
        <source>red</source>
        <comment>soft1</comment>
        <translation>rot</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>soft2</comment>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>soft3</comment>
        <translation>gelb</translation>
    </message>
    <message>
        <source>green</source>
        <comment>soft4</comment>
        <translation>grün</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>soft5</comment>
        <translation>blau</translation>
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
        <translation>braun</translation>
    </message>
    <message>
        <source>bright red</source>
        <comment>bright1</comment>
        <translation>knallrot</translation>
    </message>
    <message>
        <source>bright orange</source>
        <comment>bright2</comment>
        <translation>knallorange</translation>
    </message>
    <message>
        <source>bright yellow</source>
        <comment>bright3</comment>
        <translation>knallgelb</translation>
    </message>
    <message>
        <source>bright green</source>
        <comment>bright4</comment>
        <translation>knallgrün</translation>
    </message>
    <message>
        <source>light blue</source>
        <comment>bright5</comment>
        <translation>hellblau</translation>
    </message>
    <message>
        <source>dark blue</source>
        <comment>bright6</comment>
        <translation>dunkelblau</translation>
    </message>
    <message>
        <source>bright purple</source>
        <comment>bright7</comment>
        <translation>knalllila</translation>
    </message>
    <message>
        <source>bright pink</source>
        <comment>bright8</comment>
        <translation>knallpink</translation>
    </message>
    <message>
        <source>meadow</source>
        <comment>bg1</comment>
        <translation>Wiese</translation>
    </message>
    <message>
        <source>farm</source>
        <comment>bg2</comment>
        <translation>Bauernhof</translation>
    </message>
    <message>
        <source>castle</source>
        <comment>bg3</comment>
        <translation>Burg</translation>
    </message>
    <message>
        <source>village</source>
        <comment>bg4</comment>
        <translation>Dorf</translation>
    </message>
    <message>
        <source>beach</source>
        <comment>bg5</comment>
        <translation>Strand</translation>
    </message>
    <message>
        <source>under the sea</source>
        <comment>bg6</comment>
        <translation>unter dem Meer</translation>
    </message>
    <message>
        <source>space</source>
        <comment>bg7</comment>
        <translation>Weltraum</translation>
    </message>
    <message>
        <source>camping</source>
        <comment>bg8</comment>
        <translation>Zelten</translation>
    </message>
    <message>
        <source>cat</source>
        <comment>obj08</comment>
        <translation>Katze</translation>
    </message>
    <message>
        <source>bunny</source>
        <comment>obj09</comment>
        <translation>Hase</translation>
    </message>
    <message>
        <source>cow</source>
        <comment>obj10</comment>
        <translation>Kuh</translation>
    </message>
    <message>
        <source>pig</source>
        <comment>obj11</comment>
        <translation>Schwein</translation>
    </message>
    <message>
        <source>hen</source>
        <comment>obj12</comment>
        <translation>Huhn</translation>
    </message>
    <message>
        <source>dog</source>
        <comment>obj13</comment>
        <translation>Hund</translation>
    </message>
    <message>
        <source>sheep</source>
        <comment>obj14</comment>
        <translation>Schaf</translation>
    </message>
    <message>
        <source>horse</source>
        <comment>obj15</comment>
        <translation>Pferd</translation>
    </message>
    <message>
        <source>dragon</source>
        <comment>obj16</comment>
        <translation>Drache</translation>
    </message>
    <message>
        <source>crown</source>
        <comment>obj17</comment>
        <translation>Krone</translation>
    </message>
    <message>
        <source>carriage</source>
        <comment>obj18</comment>
        <translation>Kutsche</translation>
    </message>
    <message>
        <source>unicorn</source>
        <comment>obj19</comment>
        <translation>Einhorn</translation>
    </message>
    <message>
        <source>slipper</source>
        <comment>obj20</comment>
        <translation>Pantoffel</translation>
    </message>
    <message>
        <source>frog</source>
        <comment>obj21</comment>
        <translation>Frosch</translation>
    </message>
    <message>
        <source>treasure chest</source>
        <comment>obj22</comment>
        <translation>Schatztruhe</translation>
    </message>
    <message>
        <source>princess</source>
        <comment>obj23</comment>
        <translation>Prinzessin</translation>
    </message>
    <message>
        <source>octopus</source>
        <comment>obj24</comment>
        <translation>Krake</translation>
    </message>
    <message>
        <source>fish</source>
        <comment>obj25</comment>
        <translation>Fisch</translation>
    </message>
    <message>
        <source>crab</source>
        <comment>obj26</comment>
        <translation>Krebs</translation>
    </message>
    <message>
        <source>whale</source>
        <comment>obj27</comment>
        <translation>Wal</translation>
    </message>
    <message>
        <source>turtle</source>
        <comment>obj28</comment>
        <translation>Schildkröte</translation>
    </message>
    <message>
        <source>submarine</source>
        <comment>obj29</comment>
        <translation>U-Boot</translation>
    </message>
    <message>
        <source>seahorse</source>
        <comment>obj30</comment>
        <translation>Seepferdchen</translation>
    </message>
    <message>
        <source>starfish</source>
        <comment>obj31</comment>
        <translation>Seestern</translation>
    </message>
    <message>
        <source>star</source>
        <comment>obj32</comment>
        <translation>Stern</translation>
    </message>
    <message>
        <source>moon</source>
        <comment>obj33</comment>
        <translation>Mond</translation>
    </message>
    <message>
        <source>astronaut</source>
        <comment>obj34</comment>
        <translation>Astronaut</translation>
    </message>
    <message>
        <source>rocket</source>
        <comment>obj35</comment>
        <translation>Rakete</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <comment>obj36</comment>
        <translation>fliegende Untertasse</translation>
    </message>
    <message>
        <source>planet</source>
        <comment>obj37</comment>
        <translation>Planet</translation>
    </message>
    <message>
        <source>alien</source>
        <comment>obj38</comment>
        <translation>Außerirdischer</translation>
    </message>
    <message>
        <source>robot</source>
        <comment>obj39</comment>
        <translation>Roboter</translation>
    </message>
    <message>
        <source>eraser</source>
        <comment>eraser</comment>
        <translation>Radiergummi</translation>
    </message>
    <message>
        <source>mirror</source>
        <comment>mirror</comment>
        <translation>Spiegel</translation>
    </message>
    <message>
        <source>small and big</source>
        <comment>half</comment>
        <translation>klein und groß</translation>
    </message>
    <message>
        <source>bright colours</source>
        <comment>bank</comment>
        <translation>leuchtende Farben</translation>
    </message>
    <message>
        <source>back</source>
        <comment>panel_back</comment>
        <translation>zurück</translation>
    </message>
    <message>
        <source>more</source>
        <comment>panel_next</comment>
        <translation>mehr</translation>
    </message>
    <message>
        <source>games</source>
        <comment>games</comment>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>picture one</source>
        <comment>picture1</comment>
        <translation>Bild eins</translation>
    </message>
    <message>
        <source>picture two</source>
        <comment>picture2</comment>
        <translation>Bild zwei</translation>
    </message>
    <message>
        <source>picture three</source>
        <comment>picture3</comment>
        <translation>Bild drei</translation>
    </message>
    <message>
        <source>picture four</source>
        <comment>picture4</comment>
        <translation>Bild vier</translation>
    </message>
    <message>
        <source>undo</source>
        <comment>undo</comment>
        <translation>rückgängig</translation>
    </message>
    <message>
        <source>redo</source>
        <comment>redo</comment>
        <translation>wiederholen</translation>
    </message>
    <message>
        <source>about</source>
        <comment>about</comment>
        <translation>über das Spiel</translation>
    </message>
    <message>
        <source>start</source>
        <comment>start</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>game one</source>
        <comment>slot1</comment>
        <translation>Spiel eins</translation>
    </message>
    <message>
        <source>game two</source>
        <comment>slot2</comment>
        <translation>Spiel zwei</translation>
    </message>
    <message>
        <source>game three</source>
        <comment>slot3</comment>
        <translation>Spiel drei</translation>
    </message>
    <message>
        <source>game four</source>
        <comment>slot4</comment>
        <translation>Spiel vier</translation>
    </message>
    <message>
        <source>game five</source>
        <comment>slot5</comment>
        <translation>Spiel fünf</translation>
    </message>
    <message>
        <source>game six</source>
        <comment>slot6</comment>
        <translation>Spiel sechs</translation>
    </message>
    <message>
        <source>game seven</source>
        <comment>slot7</comment>
        <translation>Spiel sieben</translation>
    </message>
    <message>
        <source>game eight</source>
        <comment>slot8</comment>
        <translation>Spiel acht</translation>
    </message>
    <message>
        <source>save this game</source>
        <comment>save</comment>
        <translation>dieses Spiel speichern</translation>
    </message>
    <message>
        <source>quit the game</source>
        <comment>quit</comment>
        <translation>Spiel beenden</translation>
    </message>
    <message>
        <source>back to the picture</source>
        <comment>back</comment>
        <translation>zurück zum Bild</translation>
    </message>
    <message>
        <source>cancel</source>
        <comment>cancel</comment>
        <translation>abbrechen</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>GAMES</source>
        <extracomment>Drawn in capitals into the picture vrellbg (coloring.layout), in a place 64 pixels wide.</extracomment>
        <translation>SPIELE</translation>
    </message>
    <message>
        <source>PICK A GAME TO LOAD OR SAVE THIS ONE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>WÄHLE EIN SPIEL ZUM LADEN ODER SPEICHERN</translation>
    </message>
    <message>
        <source>ALL FULL! PICK A GAME TO SAVE OVER</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>ALLES VOLL! WELCHES SPIEL ERSETZEN?</translation>
    </message>
    <message>
        <source>EMPTY</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>LEER</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>TO THE PICTURE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>ZUM BILD</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>THE GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>DES SPIELS</translation>
    </message>
    <message>
        <source>SAVE THIS GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 94 pixels wide.</extracomment>
        <translation>SPIEL SPEICHERN</translation>
    </message>
    <message>
        <source>CLICK ANYWHERE TO START</source>
        <extracomment>Drawn in capitals into the picture titlebg (title.layout), in a place 480 pixels wide.</extracomment>
        <translation>KLICKE IRGENDWOHIN, UM ZU BEGINNEN</translation>
    </message>
</context>
</TS>
